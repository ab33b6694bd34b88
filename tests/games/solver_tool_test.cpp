// The level solver's command line as the level generators call it: a game
// named by its class brings its own rules (the car's crash included), so a
// caller passes no frame numbers.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/AppRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using ToolRun = cgtest::AppRun;

ToolRun solver(const std::string& args) {
  const cgtest::TempDir tmp("solver");
  return cgtest::runCommand(std::string(CG_TEST_BINARY_DIR) + "/sequence-solver " + args, tmp.path());
}

std::string shipped(const std::string& game) { return std::string(CG_TEST_SOURCE_DIR) + "/data/Xml/" + game + ".xml"; }

TEST(SolverTool, EveryShippedLevelSolvesInItsGamesOwnRules) {
  struct Case {
    const char* game;
    const char* extra;
    const char* summary;
  };
  for (const Case& c : {Case{"ZodureRorav", "", "30 levels, 0 with problems"},
                        Case{"VedeVuvOzu", "", "30 levels, 0 with problems"},
                        Case{"VedorudezAror", "--check-answers", "45 levels, 0 with problems"},
                        Case{"PopTheBalloons", "--check-answers", "45 levels, 0 with problems"}}) {
    SCOPED_TRACE(c.game);
    const ToolRun r = solver(std::string("--game ") + c.game + " " + c.extra + " " + shipped(c.game));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find(std::string("\n") + c.summary + "\n"), std::string::npos) << r.out;
  }
}

TEST(SolverTool, TheCarGameBringsItsCrash) {
  // An answer that first drives into the off-road cell beside the car, then
  // goes around it: a crash by the car's own rules, a wasted move without them.
  const cgtest::TempDir tmp;
  const fs::path file = tmp / "car_crash.xml";
  std::ofstream(file) << "<game><level><player>0,0</player><dir>right</dir><stars>0,2</stars><floors>0,1</floors>"
                         "<answer>up_right_up_left_up_up_left_up</answer></level></game>";
  const std::string frames = "--rows 4 --cols 4 --open 10 --goal 11 --taken 10 --floors 1 --blocking 1 ";
  const ToolRun byName = solver("--game VedeVuvOzu --check-answers " + file.string());
  const ToolRun spelt = solver(frames + "--crash 1 --check-answers " + file.string());
  const ToolRun noCrash = solver(frames + "--check-answers " + file.string());
  EXPECT_EQ(byName.status, 1);
  EXPECT_NE(byName.out.find("does not win"), std::string::npos) << byName.out;
  EXPECT_EQ(byName.out, spelt.out);
  EXPECT_EQ(noCrash.status, 0) << noCrash.out;
  EXPECT_NE(noCrash.out.find("answer wins"), std::string::npos) << noCrash.out;
}

TEST(SolverTool, AGameChecksOnlyItsOwnLevelsOfAFile) {
  // A file that holds another game's level after the car's thirty.
  std::ifstream in(shipped("VedeVuvOzu"));
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  const size_t end = text.rfind("</game>");
  ASSERT_NE(end, std::string::npos);
  text.insert(end, "<level><input>program</input></level>\n");
  const cgtest::TempDir tmp;
  const fs::path file = tmp / "car_more.xml";
  std::ofstream(file) << text;
  const ToolRun byName = solver("--game VedeVuvOzu " + file.string());
  const ToolRun spelt = solver("--rows 4 --cols 4 --open 10 --goal 11 --taken 10 --floors 1 --blocking 1 --crash 1 " +
                               file.string());
  // A generator's batch of boards asks about every level of its file.
  const ToolRun all = solver("--game VedeVuvOzu --all-levels " + file.string());
  EXPECT_EQ(byName.status, 0) << byName.out;
  EXPECT_NE(byName.out.find("\n30 levels, 0 with problems\n"), std::string::npos) << byName.out;
  EXPECT_EQ(spelt.status, 1) << "without a game every level of the file counts";
  EXPECT_NE(spelt.out.find("level 31: invalid"), std::string::npos) << spelt.out;
  EXPECT_EQ(all.status, 1);
  EXPECT_NE(all.out.find("level 31: invalid"), std::string::npos) << all.out;
}

TEST(SolverTool, WrongGameOrMixedOptionsAreRefused) {
  const ToolRun unknown = solver("--game NoSuchGame " + shipped("ZodureRorav"));
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("no sequence game \"NoSuchGame\""), std::string::npos) << unknown.err;
  EXPECT_NE(unknown.err.find("VedeVuvOzu"), std::string::npos) << "the known games are listed";
  const ToolRun mixed = solver("--game ZodureRorav --model absolute " + shipped("ZodureRorav"));
  EXPECT_EQ(mixed.status, 2);
}

}  // namespace
