// The three ride games played as a child plays them, headless on their own
// art: every shipped level won by dragging its pieces from the tray onto the
// fill marker; a decoy on the path and a piece entered from the wrong side
// failing; the train's crash and the pieces flying back; the water on the
// fire; and Back in the middle of each leaving nothing running.
#include <gtest/gtest.h>

#include "frames/pathtile/PathTileHarness.h"
#include "games/pathtile/RariDorari.h"
#include "games/pathtile/RirezavozOviZare.h"
#include "games/pathtile/RuvedUvadizeVevedi.h"

namespace pathtest {
namespace {

using Phase = PathTileGame::Phase;

class RideTest : public PathTileHarness {
 protected:
  template <class Game>
  void launch(const std::string& name, std::vector<int> open = {1, 0, 0}) {
    rt::Record& r = rt::records(name);
    r.set("unlockedLevels", rt::Value::List{open[0], open[1], open[2]});
    r.flush();
    loadArt(name);
    game = std::make_shared<Game>(runtime.stage());
    placeGame(name);
  }
  rt::MovieClip* trayPieceOf(const std::string& label) const {
    for (int i = 1; i <= game->tileValues().trayClips; ++i)
      if (auto* t = game->trayClip(i); t && t->visible() && t->currentLabel() == label) return t;
    return nullptr;
  }
  void put(const std::string& label) {
    auto* t = trayPieceOf(label);
    ASSERT_TRUE(t) << "no " << label << " in the tray";
    dragTo(t, centre(game->marker()));
  }
  void putAll(const std::vector<std::string>& labels) {
    for (const auto& l : labels) put(l);
  }
  // In a slot level: the tray piece `label` dropped on the strip's marker.
  void write(const std::string& label) {
    auto* t = trayPieceOf(label);
    ASSERT_TRUE(t) << "no " << label << " in the tray";
    dragTo(t, centre(truck()->mainClip()->findPath("slate/tracker")));
  }
  [[nodiscard]] games::RirezavozOviZare* truck() const { return dynamic_cast<games::RirezavozOviZare*>(game.get()); }
  void open(int screen, int number) {
    // The second screen's lower buttons lie below the view: scroll to its end first.
    if (screen > 1 && number > 5 && game->levelList()) game->levelList()->scrollTo(0, game->levelList()->maxPosition().y);
    auto* button = game->selectionScreens().at(screen - 1)->getChildByName("lvl" + std::to_string(number));
    tap(button);
    ASSERT_TRUE(game->inLevel()) << "level " << number << " of screen " << screen << " did not open";
  }
  [[nodiscard]] static bool onlyMusic() {
    for (const auto& ch : rt::SoundMixer::get().playing())
      if (ch->path().find("bg") == std::string::npos) return false;
    return true;
  }
  [[nodiscard]] static bool playing(const std::string& path) {
    for (const auto& ch : rt::SoundMixer::get().playing())
      if (ch->path() == path) return true;
    return false;
  }
  [[nodiscard]] bool placed(int pos) const { return game->board()->at(pos).has_value(); }
  // Plays the open level with its answer; true when it was won and the next level (or the selection) came.
  void winLevel(int number, bool last) {
    ASSERT_EQ(game->level(), number - 1);
    ASSERT_EQ(game->phase(), Phase::Placing) << "level " << number;
    if (truck() && truck()->slotLevel()) {
      for (const auto& l : game->board()->level().answer) write(l);
    } else {
      putAll(game->board()->level().answer);
    }
    ASSERT_GE(waitUntil([&] { return count("Level Copmpleted " + std::to_string(number)) == 1; }, 30000, 10), 0)
        << "level " << number << " was not won";
    ASSERT_GE(waitUntil([&] {
                return last ? !game->inLevel() : game->level() == number && game->phase() == Phase::Placing;
              }, 30000, 10), 0)
        << "level " << number << " did not lead on";
  }
};

TEST_F(RideTest, EveryBoatLevelIsWonAndTheFifteenthReturnsByBack) {
  launch<games::RariDorari>("RariDorari");
  ASSERT_EQ(game->levels().size(), 15u);
  for (const auto& L : game->levels()) EXPECT_TRUE(L.valid) << L.problem;
  EXPECT_EQ(game->levels()[0].decoys, (std::vector<std::string>{"T_right_back"}));
  EXPECT_TRUE(game->levels()[8].decoys.empty());
  open(1, 1);
  for (int n = 1; n <= 15; ++n) {
    winLevel(n, n == 15);
    if (HasFatalFailure()) return;
  }
  for (const auto& e : events()) EXPECT_EQ(e.find("Level Failed"), std::string::npos) << e;
  EXPECT_EQ(count("Back Button Pressed 16"), 1);
  EXPECT_EQ(events().back(), "Back Button Pressed 16");
  EXPECT_EQ(stored("RariDorari", "unlockedLevels"), (rt::Value(rt::Value::List{15, 1, 0})));
  EXPECT_EQ(stored("RariDorari", "currentselLevel").asNumber(-1), 15);
}

TEST_F(RideTest, EveryTrainLevelIsWonUnderEitherTileInOneRecord) {
  launch<games::RuvedUvadizeVevedi>("RuvedUvadizeVevedi");
  ASSERT_EQ(game->levels().size(), 30u);
  ASSERT_EQ(game->selectionScreens().size(), 2u);
  open(1, 1);
  for (int n = 1; n <= 15; ++n) {
    winLevel(n, n == 15);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(count("Back Button Pressed 16"), 1);  // the fifteenth returns as Back does
  // The second screen opened its first level; its levels lead on to the thirtieth.
  open(2, 1);
  for (int n = 16; n < 30; ++n) {
    winLevel(n, false);
    if (HasFatalFailure()) return;
  }
  // The thirtieth won: "Play Again" shows and plays it again; nothing more opens.
  putAll(game->board()->level().answer);
  auto* dialog = dynamic_cast<rt::MovieClip*>(game->mainClip()->getChildByName("playAgain"));
  ASSERT_TRUE(dialog);
  ASSERT_GE(waitUntil([&] { return dialog->visible(); }, 30000, 10), 0);
  EXPECT_EQ(count("Level Copmpleted 30"), 1);
  EXPECT_TRUE(game->ownBackButton()->visible());
  tap(dialog->getChildByName("replaybtn"));
  EXPECT_FALSE(dialog->visible());
  EXPECT_EQ(game->level(), 29);
  EXPECT_EQ(game->phase(), Phase::Placing);
  EXPECT_EQ(count("Level Started 30"), 2);
  EXPECT_EQ(stored("RuvedUvadizeVevedi", "unlockedLevels"), (rt::Value(rt::Value::List{15, 15, 0})));
  for (const auto& e : events()) EXPECT_EQ(e.find("Level Failed"), std::string::npos) << e;
}

TEST_F(RideTest, EveryFireLevelIsWonFromOneToThirtyAndTheLastReturnsByBack) {
  launch<games::RirezavozOviZare>("RirezavozOviZare");
  ASSERT_EQ(game->levels().size(), 30u);
  for (const auto& L : game->levels()) {
    EXPECT_TRUE(L.valid) << L.problem;
    EXPECT_EQ(L.goal, L.cells.back().step(frames::pathtile::Dir::Right));
  }
  open(1, 1);
  for (int n = 1; n <= 30; ++n) {
    winLevel(n, n == 30);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(count("Back Button Pressed 31"), 1);
  EXPECT_EQ(stored("RirezavozOviZare", "unlockedLevels"), (rt::Value(rt::Value::List{15, 15, 0})));
}

TEST_F(RideTest, ADecoyOnThePathFailsAndOnlyItFliesBack) {
  launch<games::RariDorari>("RariDorari");
  open(1, 1);
  putAll({"T_right", "T_right", "T_right_back"});
  // Three cells in 1.5 s onto the decoy, which points off the path: the run fails there.
  const double took = waitUntil([&] { return game->phase() == Phase::Failing; }, 5000);
  EXPECT_NEAR(took, 1500, 60);
  EXPECT_EQ(count("Level Failed 1"), 1);
  EXPECT_TRUE(playing("CommonSounds/WhistleShort10.mp3"));
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Placing; }, 2000), 0);
  EXPECT_TRUE(placed(0));
  EXPECT_TRUE(placed(1));
  EXPECT_FALSE(placed(2));
  EXPECT_TRUE(trayPieceOf("T_right_back"));
  EXPECT_NEAR(centre(game->marker()).x, centre(game->cellAt({2, 4})).x, 1);
  EXPECT_NEAR(centre(game->marker()).y, centre(game->cellAt({2, 4})).y, 1);
  // The right piece now wins: the chest opens 1200 ms into the last leg of 2 s.
  runtime.advance(600);
  put("T_right");
  EXPECT_GE(waitUntil([&] { return playing("CommonSounds/WhistleShort14.mp3"); }, 1500, 10), 0);
  ASSERT_GE(waitUntil([&] { return count("Level Copmpleted 1") == 1; }, 3000), 0);
  EXPECT_GE(waitUntil([&] { return game->level() == 1; }, 6000, 10), 0);
}

TEST_F(RideTest, APieceEnteredFromTheWrongSideEndsTheRideOnIt) {
  launch<games::RariDorari>("RariDorari", {2, 0, 0});
  open(1, 2);
  putAll({"A_right", "A_back", "A_right"});
  // Two cells onto it; set A knows no reverse, so it is entered travelling right and fails.
  const double took = waitUntil([&] { return game->phase() == Phase::Failing; }, 5000);
  EXPECT_NEAR(took, 1000, 60);
  EXPECT_EQ(count("Level Failed 2"), 1);
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Placing; }, 2000), 0);
  EXPECT_TRUE(placed(0));
  EXPECT_FALSE(placed(1));
  EXPECT_TRUE(placed(2));
}

TEST_F(RideTest, BackDuringTheChestWinsNothingAndLeavesNothingRunning) {
  launch<games::RariDorari>("RariDorari");
  open(1, 1);
  putAll({"T_right", "T_right", "T_right"});
  ASSERT_GE(waitUntil([&] { return playing("CommonSounds/WhistleShort14.mp3"); }, 3000), 0);
  tap(game->ownBackButton().get());
  EXPECT_FALSE(game->inLevel());
  EXPECT_TRUE(onlyMusic());
  runtime.advance(8000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(count("Level Copmpleted 1"), 0);
  EXPECT_EQ(stored("RariDorari", "unlockedLevels"), (rt::Value(rt::Value::List{1, 0, 0})));
  EXPECT_TRUE(onlyMusic());
}

TEST_F(RideTest, TheTrainCrashesThenTheWrongPiecesFlyBackTogether) {
  launch<games::RuvedUvadizeVevedi>("RuvedUvadizeVevedi", {4, 0, 0});
  open(1, 4);
  putAll({"T_right_back", "T_right", "T_right"});
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Failing; }, 3000), 0);
  EXPECT_FALSE(playing("CommonSounds/toy-train-whistle-blow_M1ONoPV_.mp3"));
  EXPECT_TRUE(onlyMusic());  // no failure sound
  auto* bunny = dynamic_cast<rt::MovieClip*>(game->character()->getChildByName("bunny"));
  ASSERT_TRUE(bunny);
  EXPECT_EQ(bunny->currentFrame(), 2);
  // The first and the third fly back when the crash ends; the second stays.
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Placing; }, 3000), 0);
  EXPECT_FALSE(placed(0));
  EXPECT_TRUE(placed(1));
  EXPECT_FALSE(placed(2));
  EXPECT_EQ(game->character()->currentLabel(), "right");
  EXPECT_EQ(count("Level Failed 4"), 1);
}

TEST_F(RideTest, AMovedTrackPieceKeepsItsFace) {
  launch<games::RuvedUvadizeVevedi>("RuvedUvadizeVevedi", {8, 0, 0});
  open(1, 8);
  // "T_back" dropped where "T_forward" belongs shows as "T_forward".
  put("T_back");
  auto* first = game->cellAt(game->board()->level().cells[0]);
  auto* inner = dynamic_cast<rt::MovieClip*>(first->getChildByName("inner"));
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->currentLabel(), "T_forward");
  EXPECT_TRUE(game->board()->right(0));
  putAll({"T_forward", "T_forward_right", "T_right"});
  // Moved onto the fifth cell, which wants "T_back", it stays "T_forward".
  dragTo(inner, centre(game->marker()));
  EXPECT_EQ(game->board()->at(4)->label, "T_forward");
  EXPECT_FALSE(game->board()->right(4));
}

TEST_F(RideTest, BackDuringTheCrashLeavesNoLandingBehind) {
  launch<games::RuvedUvadizeVevedi>("RuvedUvadizeVevedi", {4, 0, 0});
  open(1, 4);
  putAll({"T_right_back", "T_right", "T_right"});
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Failing; }, 3000), 0);
  tap(game->ownBackButton().get());
  EXPECT_EQ(count("Back Button Pressed 4"), 1);
  runtime.advance(5000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(game->mainClip()->currentFrame(), 1);
  EXPECT_TRUE(onlyMusic());
}

TEST_F(RideTest, TheEngineSpraysTheFireOutThenTheNextLevelOpens) {
  launch<games::RirezavozOviZare>("RirezavozOviZare");
  open(1, 1);
  auto* hand = dynamic_cast<games::RirezavozOviZare*>(game.get());
  EXPECT_TRUE(hand->handShown());
  putAll({"T_right", "T_right"});
  EXPECT_FALSE(hand->handShown());
  // Two cells in 1 s, then the water.
  ASSERT_GE(waitUntil([&] { return playing("firetrucksounds/water fire.mp3"); }, 3000), 0);
  EXPECT_EQ(game->character()->currentFrame(), 2);
  EXPECT_FALSE(playing("CommonSounds/engine loop.mp3"));
  ASSERT_GE(waitUntil([&] { return game->cellAt({1, 4})->currentFrame() == 6; }, 3000), 0);
  ASSERT_GE(waitUntil([&] { return count("Level Copmpleted 1") == 1; }, 6000), 0);
  EXPECT_GE(waitUntil([&] { return playing("CommonSounds/Cheerkids1.mp3"); }, 500), 0);
  EXPECT_GE(waitUntil([&] { return game->level() == 1 && game->phase() == Phase::Placing; }, 8000, 10), 0);
}

TEST_F(RideTest, AWrongRoadFailsWithItsWhistleAndBackDuringTheSprayWinsNothing) {
  launch<games::RirezavozOviZare>("RirezavozOviZare", {6, 0, 0});
  open(1, 6);
  const auto answer = game->board()->level().answer;
  std::vector<std::string> reversed(answer.rbegin(), answer.rend());
  ASSERT_NE(reversed, answer);
  putAll(reversed);
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Failing; }, 8000), 0);
  EXPECT_EQ(count("Level Failed 6"), 1);
  EXPECT_TRUE(playing("CommonSounds/WhistleShort11.mp3"));
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Placing; }, 2000), 0);
  // The wrong ones are back in the tray; laying them right wins the road.
  for (int k = 0; k < game->board()->size(); ++k)
    if (!placed(k)) put(answer[k]);
  ASSERT_GE(waitUntil([&] { return playing("firetrucksounds/water fire.mp3"); }, 8000), 0);
  tap(game->ownBackButton().get());
  EXPECT_FALSE(game->inLevel());
  runtime.advance(8000);
  EXPECT_EQ(count("Level Copmpleted 6"), 0);
  EXPECT_FALSE(game->inLevel());
  // The water plays to its end; nothing else but the music.
  for (const auto& ch : rt::SoundMixer::get().playing())
    EXPECT_TRUE(ch->path() == "BgSounds/firefighterbg.mp3" || ch->path() == "firetrucksounds/water fire.mp3") << ch->path();
}

TEST_F(RideTest, TheStripFillsFromItsMarkerAndItsPiecesMoveOrGoBack) {
  launch<games::RirezavozOviZare>("RirezavozOviZare", {15, 6, 0});
  open(2, 6);  // level 21
  ASSERT_TRUE(truck()->slotLevel());
  const auto answer = game->board()->level().answer;
  const int n = static_cast<int>(answer.size());
  ASSERT_GE(n, 4);
  // The road lies ready; the hand shows until the first press.
  for (int k = 0; k < n; ++k) EXPECT_EQ(game->board()->at(k)->label, answer[k]);
  EXPECT_TRUE(truck()->handShown());
  write(answer[0]);
  EXPECT_FALSE(truck()->handShown());
  write(answer[1]);
  write(answer[2]);
  EXPECT_EQ(truck()->markedSlot(), 4);
  EXPECT_NEAR(centre(game->marker()).x, centre(game->cellAt(game->board()->level().cells[3])).x, 1);
  // Slot 2's piece moved onto the marker at 4: slot 2 empties and the marker goes back there.
  dragTo(truck()->slot(2), centre(truck()->mainClip()->findPath("slate/tracker")));
  auto strip = truck()->slots();
  EXPECT_EQ(strip[1], "");
  EXPECT_EQ(strip[3], answer[1]);
  EXPECT_EQ(truck()->markedSlot(), 2);
  EXPECT_NEAR(centre(game->marker()).x, centre(game->cellAt(game->board()->level().cells[1])).x, 1);
  // A tap on a filled slot removes its piece with the puff and its sound; the tray shows it again.
  tap(truck()->slot(1));
  runtime.advance(20);
  EXPECT_EQ(truck()->slots()[0], "");
  EXPECT_EQ(truck()->markedSlot(), 1);
  EXPECT_TRUE(playing("CommonSounds/removingbutton.mp3"));
  EXPECT_TRUE(truck()->mainClip()->findPath("deleteEffect")->visible());
  EXPECT_TRUE(trayPieceOf(answer[0]));
  // Nothing beyond the road's slots is ever marked or judged.
  for (int k = n; k < 10; ++k) EXPECT_EQ(truck()->slots()[k], "");
}

TEST_F(RideTest, AWrongOrderFliesEveryPieceBackAndTheRightOneDrivesToTheFire) {
  launch<games::RirezavozOviZare>("RirezavozOviZare", {15, 6, 0});
  open(2, 6);
  const auto answer = game->board()->level().answer;
  std::vector<rt::Point> homes;
  for (int i = 1; i <= static_cast<int>(answer.size()); ++i) homes.push_back({game->trayClip(i)->x(), game->trayClip(i)->y()});
  std::vector<std::string> reversed(answer.rbegin(), answer.rend());
  ASSERT_NE(reversed, answer);
  for (const auto& l : reversed) write(l);
  // Judged at once: every piece flies back, the first landing resets the strip.
  EXPECT_TRUE(truck()->mainClip()->findPath("fakeClip1")->visible());
  runtime.advance(500);
  EXPECT_EQ(count("Level Failed 21"), 0);
  ASSERT_GE(waitUntil([&] { return truck()->markedSlot() == 1; }, 1200), 0);
  for (const auto& l : truck()->slots()) EXPECT_EQ(l, "");
  for (int i = 1; i <= static_cast<int>(answer.size()); ++i) {
    EXPECT_TRUE(game->trayClip(i)->visible());
    EXPECT_EQ(game->trayClip(i)->x(), homes[i - 1].x);
  }
  EXPECT_FALSE(truck()->mainClip()->findPath("fakeClip1")->visible());
  for (const auto& l : answer) write(l);
  ASSERT_GE(waitUntil([&] { return playing("firetrucksounds/water fire.mp3"); }, 10000), 0);
  ASSERT_GE(waitUntil([&] { return count("Level Copmpleted 21") == 1; }, 8000), 0);
}

TEST_F(RideTest, BackWhileTheStripFliesBackLeavesNoResetBehind) {
  launch<games::RirezavozOviZare>("RirezavozOviZare", {15, 6, 0});
  open(2, 6);
  const auto answer = game->board()->level().answer;
  for (auto it = answer.rbegin(); it != answer.rend(); ++it) write(*it);
  runtime.advance(300);
  tap(game->ownBackButton().get());
  runtime.advance(3000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(game->mainClip()->currentFrame(), 1);
  EXPECT_TRUE(onlyMusic());
}

TEST_F(RideTest, WithAdvertsBackHidesAtOnceStopsTheDriveAndReturnsAfterThePause) {
  rt::Record& user = rt::records("UserDetails");
  user.set("canShowAds", std::string("true"));
  user.flush();
  launch<games::RirezavozOviZare>("RirezavozOviZare");
  open(1, 1);
  putAll({"T_right", "T_right"});
  ASSERT_GE(waitUntil([&] { return playing("firetrucksounds/water fire.mp3"); }, 3000), 0);
  tap(game->ownBackButton().get());
  EXPECT_EQ(count("Back Button Pressed 1"), 1);
  EXPECT_FALSE(game->ownBackButton()->visible());
  EXPECT_TRUE(game->inLevel());
  runtime.advance(1400);
  EXPECT_TRUE(game->inLevel());
  EXPECT_EQ(count("Level Copmpleted 1"), 0);  // the spray's win does not come in the pause
  runtime.advance(200);
  EXPECT_FALSE(game->inLevel());
  runtime.advance(6000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(count("Level Copmpleted 1"), 0);
  EXPECT_EQ(count("Level Started 2"), 0);
  EXPECT_EQ(stored("RirezavozOviZare", "unlockedLevels"), (rt::Value(rt::Value::List{1, 0, 0})));
}

}  // namespace
}  // namespace pathtest
