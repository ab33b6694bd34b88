/*
 * Puts a survey on a panel of ready-made art, one question at a time, and sends the answers as a
 * form once a connection has been found. loadGame fits the panel and loads the question file,
 * readQuestions turns it into parallel arrays indexed by question, and showQuestion fills the rows
 * and creates the choice buttons. Clicks go to choose, which opens the button leading on to
 * nextQuestion or finish. The probe and the post of one try share a scope of their own, so a
 * failed try can be dropped while the answers stay in memory.
 */
#include "screens/feedBack_Act.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/Art.h"
#include "platform/Http.h"
#include "platform/Loaders.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "shell/Clips.h"

namespace screens {

namespace {
// A null field, or one that is not a text field, is passed over, so callers can hand in the result
// of part() unchecked.
void setText(rt::DisplayObject* field, const std::string& text) {
  if (auto* t = dynamic_cast<rt::TextField*>(field)) t->setText(text);
}
std::string textOf(rt::DisplayObject* field) {
  auto* t = dynamic_cast<rt::TextField*>(field);
  return t ? t->text() : std::string();
}
// The back button's room in the corner: 0.12 of the screen height and a
// gap, plus its inset from the edge (30 px on a notched screen).
constexpr double kBackRoom = 0.16;
constexpr double kBackInset = 30;
constexpr double kMaxPanelHeight = 0.96;
constexpr double kMaxPanelWidth = 0.98;
// A choice button stands this many of its widths left of its option's text,
// and never on the panel's border (this much of the panel's width).
constexpr double kChoiceGap = 0.5;
constexpr double kPanelBorder = 0.04;

// Multiplies the present scale instead of setting it, the same on both axes, so proportions stay.
// An object 200 high at scale 0.5, fitted to 300, gets the factor 1.5 and ends at scale 0.75. The
// height test also keeps the division from meeting zero.
void fit(rt::DisplayObject* o, double height) {
  if (!o || !(o->height() > 0)) return;
  const double f = height / o->height();
  o->setScaleX(o->scaleX() * f);
  o->setScaleY(o->scaleY() * f);
}
// The options of a question, each followed by "," as the file is read.
std::vector<std::string> splitOptions(const std::string& joined) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : joined) {
    if (c == ',') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // Whatever follows the last comma is dropped, so "Yes,No," gives two options and "Yes,No" would
  // give only one.
  return out;
}
constexpr int PROBE_TIMEOUT_MS = 5000;
}  // namespace

// The order matters: onProbe pairs name and answer by index, so the first question of the file is
// posted as "age".
const std::vector<std::string>& feedBack_Act::fields() {
  static const std::vector<std::string> names{"age",     "comeAcrossApp", "codingConcepts", "completedAllLevels",
                                              "addMore", "recommend",     "aboutApp"};
  return names;
}

feedBack_Act::feedBack_Act(rt::Stage& stage) : m_stage(stage) {
  // The longer side is taken as the width whichever way round the stage reports itself: 720 x 1280
  // still gives a width of 1280.
  m_w = std::max(stage.stageWidth(), stage.stageHeight());
  m_h = std::min(stage.stageWidth(), stage.stageHeight());
}

feedBack_Act::~feedBack_Act() {
  // This ends any sending and empties the question's controls; the cover is not among what it
  // takes down, so it is handed over separately below.
  removeAllStuff();
  m_scope.cancel();
  shell::takeOffAsOwnerGoes({m_cover.get()});
}

// Null until loadGame has found the panel, and for a name the art lacks, so results are tested
// before use.
rt::DisplayObject* feedBack_Act::part(const std::string& name) const {
  return m_main ? m_main->getChildByName(name) : nullptr;
}

rt::MovieClip* feedBack_Act::button(const char* name) const { return dynamic_cast<rt::MovieClip*>(part(name)); }

void feedBack_Act::arm(const char* name, bool on) {
  rt::DisplayObject* b = part(name);
  if (!b) return;
  // The earlier listener goes first in both cases. choose arms the same button at every click, and
  // without this one click could run the handler several times.
  b->removeEventListener(rt::ev::CLICK, "survey");
  if (!on) return;
  rt::ListenOptions opt;
  opt.key = "survey";
  opt.token = m_scope.token();
  // Worked out here so that the handler keeps a plain flag and not the name pointer. Any name
  // other than "nextQuestion" leads to finish.
  const bool next = std::string(name) == "nextQuestion";
  b->addEventListener(rt::ev::CLICK, [this, next](rt::Event&) { next ? nextQuestion() : finish(); }, opt);
}

void feedBack_Act::fitPanel() {
  // The panel is drawn with its border at its edges, so it is fitted whole
  // into the screen, clear of the back button in the top-left corner: either
  // beside it (the panel narrower than the screen by the button's room on
  // each side) or below it (the panel lower than the screen by that room
  // above and below), whichever leaves the panel larger.
  fit(m_main, m_h);
  const double h0 = m_main->height(), w0 = m_main->width();
  if (!(h0 > 0) || !(w0 > 0)) return;
  const double aspect = w0 / h0;
  // On a 1280 x 720 screen the room is 0.16 * 720 + 30 = 145.2. A panel of aspect 1.5 could be
  // (1280 - 290.4) / 1.5 = 659.7 high beside the button but only 429.6 below it, so 659.7 is
  // taken.
  const double room = kBackRoom * m_h + kBackInset;
  const double beside = (m_w - 2 * room) / aspect;
  const double below = m_h - 2 * room;
  double h = std::max(beside, below);
  // The caps matter on wide screens: at 1600 x 720 the same panel would come out 873 high beside
  // the button, and is held to 0.96 * 720 = 691.2.
  h = std::min({h, kMaxPanelHeight * m_h, kMaxPanelWidth * m_w / aspect});
  fit(m_main, h);
  m_main->setPos(m_w / 2, m_h / 2);
}

double feedBack_Act::choiceX(rt::DisplayObject* choice, const rt::Rect& row) const {
  // Just left of its option's text, inside the panel's border.
  const double w = choice->width();
  const rt::Rect panel = m_main->getBounds(&m_stage);
  // Positions are centres. With a choice 40 wide and a row starting at 300, x is 300 - 20 - 20 =
  // 260, which leaves 20 between button and text. In a panel at 100 and 800 wide the result cannot
  // go below 100 + 32 + 20 = 152.
  const double x = row.x - kChoiceGap * w - w / 2;
  return std::max(x, panel.x + kPanelBorder * panel.width + w / 2);
}

void feedBack_Act::loadGame(const rt::ClipPtr& clip, bool allow) {
  m_clip = clip;
  allowEntry = allow;
  m_main = clip ? dynamic_cast<rt::Container*>(clip->getChildByName("mainAct")) : nullptr;
  if (!m_main) {
    rt::log("feedback survey: the art has no mainAct");
    return;
  }
  // Must come before the first question is shown, because choice sizes and positions are measured
  // from the fitted panel.
  fitPanel();
  // Frame 2 is the closed look and frame 1 the open one. The look and the listener are separate,
  // so each change of state sets both.
  if (auto* next = button("nextQuestion")) next->gotoAndStop(2);
  arm("nextQuestion", false);
  if (auto* done = button("finished")) {
    done->setVisible(false);
    done->gotoAndStop(2);
  }
  arm("finished", false);
  // The callbacks use this object; the scope's token ties them to its lifetime, as the destructor
  // cancels that scope.
  rt::loadText(QUESTIONS, [this](std::string xml) {
    if (readQuestions(xml)) showQuestion(0);
  }, [](const std::string& error) { rt::log(std::string("feedback survey: ") + QUESTIONS + " not loaded: " + error); },
               m_scope.token());
}

bool feedBack_Act::readQuestions(const std::string& xml) {
  pugi::xml_document doc;
  if (!doc.load_string(xml.c_str())) {
    rt::log(std::string("feedback survey: ") + QUESTIONS + " is not XML");
    return false;
  }
  // Everything is gathered in locals and moved to the members only after the whole file has
  // passed, so a refused file leaves the earlier state untouched.
  std::vector<std::string> questions, kinds, options;
  std::vector<int> counts;
  for (pugi::xml_node q : doc.child("feedback_page").children()) {
    // Comments and loose text between the questions are not elements and must not count as
    // questions.
    if (q.type() != pugi::node_element) continue;
    std::string joined;
    int n = 0;
    bool commaFree = true;
    for (pugi::xml_node o : q.children("optionText")) {
      const std::string text = o.text().get();
      commaFree = commaFree && text.find(',') == std::string::npos;
      joined += text + ",";
      ++n;
    }
    // A missing optNum becomes -1, which no count of options can equal, so such a question is
    // refused.
    const int declared = q.attribute("optNum").as_int(-1);
    if (declared != n || n < 1 || n > ROWS || !commaFree) {
      rt::log(std::string("feedback survey: ") + QUESTIONS + " question " + std::to_string(questions.size() + 1) +
              " has " + std::to_string(n) + " options for optNum " + std::to_string(declared) +
              " (1 to 6, without commas); the survey is not shown");
      return false;
    }
    questions.emplace_back(q.attribute("question").value());
    kinds.emplace_back(q.attribute("chooseOpt").value());
    counts.push_back(n);
    options.push_back(joined);
  }
  // The finished button starts hidden and only nextQuestion reveals it, so a survey of one
  // question could not be completed.
  if (questions.size() < 2) {
    rt::log(std::string("feedback survey: ") + QUESTIONS + " holds fewer than two questions");
    return false;
  }
  questionArr2 = std::move(questions);
  chooseOptArr2 = std::move(kinds);
  optNumArr2 = std::move(counts);
  optTxtArr = std::move(options);
  userAns.assign(questionArr2.size(), "");
  curQuestion = 0;
  return true;
}

void feedBack_Act::showQuestion(int i) {
  // An index past the end changes nothing, not even curQuestion.
  if (!m_main || i < 0 || i >= static_cast<int>(questionArr2.size())) return;
  curQuestion = i;
  setText(part("queNum"), std::to_string(i + 1));
  setText(part("questionText"), questionArr2[i]);
  const bool several = severalChoices(i);
  const std::vector<std::string> options = splitOptions(optTxtArr[i]);
  clearOptions();
  // All rows are closed first. After a question with six options, one with three would otherwise
  // keep rows 4 to 6 visible and clickable.
  for (int k = 1; k <= ROWS; ++k) {
    rt::DisplayObject* row = part("ans" + std::to_string(k));
    if (row) {
      row->setVisible(false);
      row->setMouseEnabled(false);
    }
    if (auto* area = part("area" + std::to_string(k))) area->removeEventListener(rt::ev::CLICK, "survey");
  }
  rt::ListenOptions opt;
  opt.key = "survey";
  opt.token = m_scope.token();
  for (int k = 1; k <= optNumArr2[i] && k <= static_cast<int>(options.size()); ++k) {
    rt::DisplayObject* row = part("ans" + std::to_string(k));
    rt::ClipPtr choice = rt::ArtLibrary::instance().create(several ? "chkBoxbtn" : "radiobtn");
    if (choice) {
      choice->setName((several ? "chkBoxBtn" : "radioBtn") + std::to_string(k));
      m_stage.addChild(choice);
      // Sized with the panel, as it would be with the panel 1.04 of the screen high.
      fit(choice.get(), (several ? 0.08 : 0.07) / 1.04 * m_main->height());
      // Measured in stage coordinates because the choice is a child of the stage, not of the
      // panel.
      const rt::Rect r = row ? row->getBounds(&m_stage) : rt::Rect{};
      choice->setPos(choiceX(choice.get(), r), r.y + r.height / 2 - (several ? 0.01 * m_h : 0));
      if (auto* mark = choice->getChildByName("_selected")) mark->setVisible(false);
      choice->addEventListener(rt::ev::CLICK, [this, k](rt::Event&) { choose(k); }, opt);
      m_choices.push_back(choice);
    }
    if (row) {
      row->setVisible(true);
      // This text is more than display: collectAnswer reads it back as the answer.
      setText(row, options[static_cast<size_t>(k - 1)]);
    }
    if (auto* area = part("area" + std::to_string(k)))
      area->addEventListener(rt::ev::CLICK, [this, k](rt::Event&) { choose(k); }, opt);
  }
}

void feedBack_Act::choose(int option) {
  if (option < 1 || option > static_cast<int>(m_choices.size())) return;
  rt::playSound(PICK_SOUND);
  // finish disarms its button, so after a failed try a new click on a choice is what arms it
  // again.
  if (lastQuestion()) {
    arm("finished", true);
    if (auto* done = button("finished")) done->gotoAndStop(1);
  }
  auto mark = [this](int k) { return m_choices[static_cast<size_t>(k - 1)]->getChildByName("_selected"); };
  if (!severalChoices(curQuestion)) {
    if (auto* next = button("nextQuestion")) next->gotoAndStop(1);
    arm("nextQuestion", true);
    for (int k = 1; k <= static_cast<int>(m_choices.size()); ++k)
      if (auto* m = mark(k)) m->setVisible(k == option);
    curOptNum = option;
    return;
  }
  if (auto* m = mark(option)) m->setVisible(!m->visible());
  // Counted afresh from the visible marks. With options 1 and 3 marked, a click on 3 leaves one
  // and the next button stays open; a click on 1 then leaves none and closes it.
  chkSelected = 0;
  for (int k = 1; k <= static_cast<int>(m_choices.size()); ++k)
    if (auto* m = mark(k); m && m->visible()) ++chkSelected;
  arm("nextQuestion", chkSelected > 0);
  if (auto* next = button("nextQuestion")) next->gotoAndStop(chkSelected > 0 ? 1 : 2);
}

void feedBack_Act::collectAnswer() {
  if (curQuestion < 0 || curQuestion >= static_cast<int>(userAns.size())) return;
  std::string answer;
  // curOptNum is not cleared between questions. It belongs to this one because the buttons leading
  // here are armed only after a choice has been made.
  if (!severalChoices(curQuestion)) {
    answer = textOf(part("ans" + std::to_string(curOptNum)));
  } else {
    for (int k = 1; k <= static_cast<int>(m_choices.size()); ++k) {
      auto* m = m_choices[static_cast<size_t>(k - 1)]->getChildByName("_selected");
      // Marked options 1 "Games" and 3 "Friends" give "Games - Friends - ", with the separator
      // also after the last.
      if (m && m->visible()) answer += textOf(part("ans" + std::to_string(k))) + " - ";
    }
  }
  userAns[static_cast<size_t>(curQuestion)] = answer;
}

// Takes the buttons off the stage before letting go of them, and blanks all rows, so an answer not
// yet collected is lost.
void feedBack_Act::clearOptions() {
  for (auto& c : m_choices) c->removeFromParent();
  m_choices.clear();
  for (int k = 1; k <= ROWS; ++k) setText(part("ans" + std::to_string(k)), "");
}

void feedBack_Act::nextQuestion() {
  // Has to run before clearOptions, which removes the marks and texts it reads.
  collectAnswer();
  rt::playSound(NEXT_SOUND);
  chkSelected = 0;
  if (auto* next = button("nextQuestion")) next->gotoAndStop(2);
  arm("nextQuestion", false);
  clearOptions();
  showQuestion(curQuestion + 1);
  // showQuestion has already moved curQuestion on. With three questions this holds after leaving
  // the second, when curQuestion is 2.
  if (lastQuestion()) {
    if (auto* done = button("finished")) {
      done->setVisible(true);
      done->gotoAndStop(2);
    }
    arm("finished", false);
    if (auto* next = button("nextQuestion")) next->setVisible(false);
  }
}

void feedBack_Act::finish() {
  // Disarmed at once, so that a second click cannot start another sending.
  arm("finished", false);
  collectAnswer();
  removeCover();
  m_cover = rt::ArtLibrary::instance().create("feedbackCover");
  if (m_cover) {
    m_cover->setName("feedbackCover");
    m_stage.addChild(m_cover);
    fit(m_cover.get(), 1.01 * m_h);
    m_cover->setPos(m_w / 2, m_h / 2);
  }
  // Each try gets a new child scope; its token is passed to both the probe and the post.
  m_sending = m_scope.child();
  const std::string probe = rt::settings().text("feedback.probeAddress");
  // An unset probe address or host takes the same path as an unreachable network.
  if (probe.empty() || rt::settings().text("feedback.host").empty()) {
    onProbe(false);
    return;
  }
  rt::http::probe(probe, PROBE_TIMEOUT_MS, [this](bool reachable) { onProbe(reachable); }, m_sending->token());
}

void feedBack_Act::onProbe(bool reachable) {
  if (!reachable) {
    removeCover();
    showOffline();
    return;
  }
  try {
    rt::http::Fields form;
    // The form has every field whatever the file holds: five questions leave "recommend" and
    // "aboutApp" empty, and an eighth answer would not be posted.
    for (size_t i = 0; i < fields().size(); ++i)
      form.emplace_back(fields()[i], i < userAns.size() ? userAns[i] : std::string());
    std::string host = rt::settings().text("feedback.host");
    if (!host.empty() && host.back() != '/') host += '/';
    rt::http::postForm(host + ENDPOINT, form, {}, [this](rt::http::Response) {
      removeCover();
      m_sending.reset();
      m_stage.dispatchEvent(DONE_EVENT);
    }, [this](const std::string& error) {
      // The endpoint refused or the network failed: the answers stay for another try.
      rt::log("feedback survey: the post failed: " + error);
      removeCover();
      showOffline();
    }, m_sending->token());
  } catch (const std::exception& e) {
    rt::log(std::string("feedback survey: the post could not start: ") + e.what());
    removeCover();
    showOffline();
  }
}

void feedBack_Act::showOffline() {
  m_sending.reset();  // nothing of this try arrives afterwards
  // A notice from an earlier try is removed first, so notices do not pile up.
  shell::takeOff(m_offline);
  m_offline = rt::ArtLibrary::instance().create("addActCoverBg");
  if (!m_offline) return;
  m_offline->setName("addActCoverBg");
  m_stage.addChild(m_offline);
  fit(m_offline.get(), 1.01 * m_h);
  m_offline->setPos(m_w / 2, m_h / 2);
  if (auto* ok = m_offline->getChildByName("btnOk")) {
    rt::ListenOptions opt;
    // The object's own scope is used here because the sending scope has just been dropped, and the
    // button must still work.
    opt.token = m_scope.token();
    ok->addEventListener(rt::ev::CLICK, [this](rt::Event&) { shell::takeOff(m_offline); }, opt);
  }
}

void feedBack_Act::removeCover() { shell::takeOff(m_cover); }

void feedBack_Act::removeAllStuff() {
  m_sending.reset();
  // When the runtime is closing, the stage is left alone and only the references below are
  // dropped.
  if (!rt::Runtime::current() || !rt::Runtime::current()->closing()) {
    clearOptions();
    shell::takeOff(m_offline);
  }
  m_choices.clear();
  m_offline.reset();
  // With the arrays empty, showQuestion and collectAnswer turn every index away.
  questionArr2.clear();
  chooseOptArr2.clear();
  optNumArr2.clear();
  optTxtArr.clear();
  userAns.clear();
}

}  // namespace screens
