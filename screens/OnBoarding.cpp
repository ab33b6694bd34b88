#include "screens/OnBoarding.h"

#include <algorithm>

#include <pugixml.hpp>

#include "frames/common/FrameText.h"
#include "frames/common/SelectionScreen.h"
#include "platform/Art.h"
#include "platform/Loaders.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "shell/BuiltInFiles.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"
#include "shell/SoundManager.h"

namespace screens {

namespace {

constexpr const char* VO = "/onboardingVO/";

// The voice-over lines by their number (1 to 16).
const char* const kLines[] = {
    "01_Welcome to coding school.mp3",
    "02_We'd like to understand your Kid's learning level....mp3",
    "03_It will only take few minutes.mp3",
    "04_Let's begin2.mp3",
    "05_What are your child's interests.mp3",
    "06_Help us understand what your child likes.mp3",
    "07_Does your child find creative ways to play with toys.mp3",
    "08_Does your child find it easy to concentrate on something for period of time.mp3",
    "09_Is your child curious.mp3",
    "10_Does your child love a challenging puzzle....mp3",
    "11_Is your child a good observer.mp3",
    "12_Which of the following things does your child need to improve.mp3",
    "13_Analyzing your answers.mp3",
    "14_Curaring a personalized learning path for you....mp3",
    "15_TADA! Here is what your child can start with.mp3",
    "16_These games include your child's favorites .mp3",
};
// The word each interest button says when ticked (gamebtn1 to gamebtn8).
const char* const kInterests[] = {"Monsters.mp3", "Animals.mp3",  "Vehicles.mp3", "Icecream.mp3",
                                  "Aliens.mp3",   "Coloring.mp3", "Balloons.mp3", "ZerivezEdoVere.mp3"};
constexpr int kInterestCount = 8;
constexpr int kCheckBoxCount = 4;

std::string line(int number) { return std::string(VO) + kLines[number - 1]; }

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The English texts name the child by a placeholder word.
std::string withChild(std::string text) {
  const std::string placeholder = "child_name";
  if (const size_t at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), "your child");
  return text;
}

}  // namespace

onBoarding::onBoarding(rt::Stage& stage) : m_stage(stage) {
  (void)rt::records(RECORD);
  const rt::Point screen = frames::measuredScreen(stage);
  _width = screen.x;
  _height = screen.y;
}

onBoarding::~onBoarding() {
  m_scope.cancel();
  m_pageScope.cancel();
  tmr.cancel();
  // At the app's own end the runtime takes everything down at once.
  const rt::Runtime* runtime = rt::Runtime::current();
  if (m_ended || !runtime || runtime->closing()) return;
  stopVoices();
  shell::takeOffAsOwnerGoes({skipBtn.get(), swf_Loader.get()});
}

void onBoarding::setHome(const std::string& font, const std::string& fontClass, shell::loadFont* fonts,
                         const std::string& lang, bool /*allow*/, bool /*iphoneX*/) {
  customFont = font;
  customFontClass = fontClass;
  fontLoader = fonts;
  language = lang.empty() ? "en" : lang;
  // The questions come from the packaged file, or from the copy built into
  // the app when it cannot be read; then the art.
  auto loadArt = [this] {
    rt::ArtLibrary::instance().load(
        ART, [this] { postloader(); },
        [this](const std::string& message) {
          rt::log(std::string("onboarding: ") + ART + ": " + message);
          leaveForNextStart("its art cannot be read");
        },
        m_scope.token());
  };
  rt::loadXml(
      QUESTIONS,
      [this, loadArt](const rt::XmlPtr& doc) {
        processXMLang(*doc);
        loadArt();
      },
      [this, loadArt](const std::string& message) {
        pugi::xml_document builtIn;
        const std::string copy = shell::useBuiltInCopy(QUESTIONS, "it cannot be read (" + message + ")");
        if (builtIn.load_buffer(copy.data(), copy.size())) readQuestions(builtIn);
        loadArt();
      },
      m_scope.token());
}

bool onBoarding::readQuestions(const pugi::xml_document& doc) {
  std::string code = language;
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  langValArr.clear();
  const pugi::xml_node texts = doc.child("LOADQUE").child(code.c_str());
  for (pugi::xml_node d = texts.child("DATAB"); d && langValArr.size() < kQuestionTexts; d = d.next_sibling("DATAB"))
    langValArr.emplace_back(d.text().get());
  const bool whole = langValArr.size() == kQuestionTexts &&
                     std::none_of(langValArr.begin(), langValArr.end(), [](const std::string& t) { return t.empty(); });
  if (!whole) langValArr.clear();
  return whole;
}

void onBoarding::processXMLang(const pugi::xml_document& doc) {
  if (readQuestions(doc)) return;
  std::string code = language;
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  pugi::xml_document builtIn;
  const std::string copy =
      shell::useBuiltInCopy(QUESTIONS, "it has no " + std::to_string(kQuestionTexts) + " question texts for " + code);
  if (builtIn.load_buffer(copy.data(), copy.size())) readQuestions(builtIn);
}

void onBoarding::leaveForNextStart(const std::string& why) {
  // Start-up goes on to the title; the questionnaire comes back next time.
  rt::log("onboarding: " + why + "; the questionnaire is left for the next start");
  m_ended = true;
  m_stage.dispatchEvent("maybeLater_OnBoarding");
}

void onBoarding::postloader() {
  rt::ClipPtr root = rt::ArtLibrary::instance().create(ART_CLASS);
  PAGE = root ? root->childAs<rt::MovieClip>("pages") : nullptr;
  if (!PAGE) return leaveForNextStart("the art has no page clip");
  auto holder = std::make_shared<rt::Container>();
  holder->setName("onBoardingArt");
  holder->addChild(root);
  swf_Loader = holder;
  m_stage.addChild(holder);
  PAGE->setPos(0.5 * _width, 0.5 * _height);
  frames::fitToHeight(PAGE, 1.01, _height);
  PAGE->gotoAndStop(1);
  // On a screen narrower than 16:9 the page is fitted to the width instead,
  // so its texts and buttons stay whole on the screen.
  if (auto* bg = PAGE->getChildByName("bg")) {
    const double w = bg->getBounds(&m_stage).width;
    if (w > 1.01 * _width) PAGE->setScale(PAGE->scaleX() * 1.01 * _width / w);
  }
  coverScreen();
  pageTexts();
  pageButtons();
  addTopSkip();
}

void onBoarding::coverScreen() {
  // Each page's background is drawn for 16:9; on a wider or narrower screen
  // it is enlarged (keeping its shape) to the screen's edges while the page
  // keeps its size, so neither the stage nor the screen beneath shows.
  auto* bg = PAGE ? PAGE->getChildByName("bg") : nullptr;
  if (!bg) return;
  rt::Stage& stage = m_stage;
  const rt::Rect r = bg->getBounds(&stage);
  if (r.width <= 0 || r.height <= 0) return;
  const double k = std::max({1.0, _width / r.width, _height / r.height});
  bg->setScaleX(bg->scaleX() * k);
  bg->setScaleY(bg->scaleY() * k);
}

void onBoarding::addTopSkip() {
  skipBtn = rt::ArtLibrary::instance().create("SkipSplash");
  if (!skipBtn) return;  // logged by the library
  skipBtn->setName("onBoardingSkip");
  m_stage.addChild(skipBtn);
  // A fifth of the screen wide at 0.87 of its width, but never past its right edge.
  const double w = skipBtn->width();
  if (w > 0) skipBtn->setScale(std::min(0.2, 0.99 - 0.87) * _width / w * skipBtn->scaleX());
  skipBtn->setPos(0.87 * _width, 0);
  text(skipBtn.get(), "skip/txt", " ", 18, "0xffffff");
  rt::ListenOptions o;
  o.token = m_scope.token();
  skipBtn->addEventListener(rt::ev::CLICK, [this](rt::Event&) { onBoardingSkip(); }, o);
}

// ---- Pages ----------------------------------------------------------------------------

void onBoarding::nextPage() {
  if (m_ended || !PAGE || PAGE->currentFrame() >= PAGE->totalFrames()) return;
  m_pageScope.renew();
  PAGE->gotoAndStop(PAGE->currentFrame() + 1);
  coverScreen();
  stopVoices();
  pageTexts();
  pageButtons();
  const std::string label = PAGE->currentLabel();
  if (startsWith(label, "que") || label == "chkbox" || label == "LastPage") {
    const std::string question = queCount < static_cast<int>(langValArr.size()) ? langValArr[queCount] : "";
    if (question.empty()) rt::log("onboarding: no question text at position " + std::to_string(queCount));
    text("queTxt", withChild(question), 50);
    ++queCount;
  }
  checking(label);
}

void onBoarding::pageTexts() {
  const std::string label = PAGE->currentLabel();
  const bool en = language == "en";
  if (label == "firstPage") {
    text("p1_txt1", en ? "WELCOME TO CODING SCHOOL" : "Bienvenido a Coding School", en ? 70 : 68);
    text("p1_txt2",
         en ? "We'd like to understand your kid's learning level with a few easy questions in order to design a "
              "better learning experience for them."
            : "Nos gustaría comprender el nivel de aprendizaje de su hijo con algunas preguntas sencillas para poder "
              "diseñar una mejor experiencia de aprendizaje para ellos.",
         en ? 40 : 35);
    text("p1_txt3", en ? "It will only take a few minutes." : "Sólo te llevará unos minutos.", en ? 40 : 35);
    voice({line(1), line(2), line(3), line(4)});
  } else if (label == "likes") {
    text("p2_txt1", en ? "What are your Child's Interests?" : "¿Cuáles son los intereses de su hijo?", 55);
    text("p2_txt2", en ? "Help us understand what your child likes!" : "¡Ayúdanos a entender lo que le gusta a tu hijo!",
         35);
    voice({line(5), line(6)});
  } else if (startsWith(label, "que")) {
    voice({line(7 + queCount)});
  } else if (label == "chkbox") {
    voice({line(12)});
  } else if (label == "Analyzing1") {
    text("p9_txt1", en ? "Analyzing your answers..." : "Analizando tus respuestas...", 55);
    voice({line(13)});
  } else if (label == "Analyzing2") {
    text("p10_txt1",
         en ? "Curating a personalized learning path for you..."
            : "Seleccionando una ruta de aprendizaje personalizada para usted...",
         55);
    voice({line(14)});
  }
  // The last page's own texts and voice come with its set-up (onLastPage).
}

void onBoarding::pageButtons() {
  if (rt::DisplayObject* btn = PAGE->getChildByName("btn")) {
    face(btn);
    onTap(btn, [this] { nextPage(); });
  }
  if (rt::DisplayObject* yes = PAGE->getChildByName("btnYes")) {
    face(yes);
    onTap(yes, [this] { nextPage(); });
    if (rt::DisplayObject* no = PAGE->getChildByName("btnNo")) {
      face(no);
      onTap(no, [this] { nextPage(); });
    }
  }
}

void onBoarding::checking(const std::string& label) {
  if (label == "likes") {
    choices("gamebtn", kInterestCount, "tick", [this](rt::MovieClip* b, int i) { likebtnTapped(b, i); });
  } else if (label == "chkbox") {
    choices("chkBox", kCheckBoxCount, "check", [this](rt::MovieClip* b, int) { checkTapped(b); });
  } else if (label == "Analyzing1" || label == "Analyzing2") {
    tmr.cancel();
    tmr = rt::delayCall(label == "Analyzing1" ? ANALYSING1_MS : ANALYSING2_MS, [this] { nextPage(); },
                        m_pageScope.token());
  } else if (label == "LastPage") {
    onLastPage();
  }
}

void onBoarding::choices(const char* prefix, int count, const char* mark,
                         const std::function<void(rt::MovieClip*, int)>& tapped) {
  enableNext(false);
  for (int i = 1; i <= count; ++i) {
    auto* button = PAGE->childAs<rt::MovieClip>(prefix + std::to_string(i));
    if (!button) continue;
    face(button);
    if (rt::DisplayObject* m = button->getChildByName(mark)) m->setVisible(false);
    onTap(button, [tapped, button, i] { tapped(button, i); });
  }
}

void onBoarding::likebtnTapped(rt::MovieClip* button, int number) {
  rt::DisplayObject* tick = button->getChildByName("tick");
  if (!tick) return;
  if (tick->visible()) {
    tick->setVisible(false);
  } else {
    tick->setVisible(true);
    if (voiceOn()) {
      shell::SoundManager::getInstance().stopSound(sounds[0]);
      sounds[0] = shell::SoundManager::getInstance().playSound(std::string(VO) + kInterests[number - 1]);
    }
  }
  enableNext(anyShown("gamebtn", kInterestCount, "tick"));
}

void onBoarding::checkTapped(rt::MovieClip* box) {
  if (rt::DisplayObject* check = box->getChildByName("check")) check->setVisible(!check->visible());
  enableNext(anyShown("chkBox", kCheckBoxCount, "check"));
}

bool onBoarding::anyShown(const char* prefix, int count, const char* mark) const {
  for (int i = 1; i <= count; ++i) {
    auto* button = PAGE->childAs<rt::Container>(prefix + std::to_string(i));
    rt::DisplayObject* m = button ? button->getChildByName(mark) : nullptr;
    if (m && m->visible()) return true;
  }
  return false;
}

void onBoarding::enableNext(bool on) {
  rt::DisplayObject* btn = PAGE->getChildByName("btn");
  if (!btn) return;
  btn->setAlpha(on ? 1.0 : 0.5);
  btn->setMouseEnabled(on);
  if (auto* c = dynamic_cast<rt::Container*>(btn)) c->setMouseChildren(on);
}

// ---- The last page and the two skips ----------------------------------------------------

void onBoarding::onLastPage() {
  shell::takeOff(skipBtn);
  const bool en = language == "en";
  text("last_txt1",
       en ? "These games include your child's favorites and also go perfectly with your child's learning level."
          : "Estos juegos incluyen los favoritos de su hijo y también combinan perfectamente con su nivel de "
            "aprendizaje.",
       25, "0xffffff");
  rt::Record& record = rt::records(RECORD);
  record.set("FirstTime", true);
  record.flush();
  voice({line(15), line(16)});
  for (const char* name : {"pp", "TandC", "skip"})
    if (rt::DisplayObject* b = PAGE->getChildByName(name)) face(b);
  const auto link = [this](const char* setting) {
    shell::DoccumentClass::link_test = rt::settings().text(setting);
    m_stage.dispatchEvent("privacyPolicy_OnBoarding");
  };
  if (rt::DisplayObject* pp = PAGE->getChildByName("pp")) onTap(pp, [link] { link("legal.privacyPolicy"); });
  if (rt::DisplayObject* tc = PAGE->getChildByName("TandC")) onTap(tc, [link] { link("legal.termsOfService"); });
  if (rt::DisplayObject* skip = PAGE->getChildByName("skip")) onTap(skip, [this] { lastSkip(); });
}

void onBoarding::lastSkip() {
  if (m_lastSkipUsed) return;
  m_lastSkipUsed = true;
  m_ended = true;
  shell::takeOff(swf_Loader);
  PAGE = nullptr;
  stopVoices();
  m_pageScope.cancel();
  m_stage.dispatchEvent("mainScreen_OnBoarding");
}

void onBoarding::onBoardingSkip() {
  if (m_ended) return;
  m_ended = true;
  shell::takeOff(skipBtn);
  tmr.cancel();
  m_pageScope.cancel();
  stopVoices();
  // Whatever the art still plays stops with its package.
  rt::ArtLibrary::instance().unload(ART);
  shell::takeOff(swf_Loader);
  PAGE = nullptr;
  m_stage.dispatchEvent("maybeLater_OnBoarding");
}

// ---- Helpers ------------------------------------------------------------------------------

void onBoarding::text(const std::string& name, const std::string& words, double size, const char* colour) {
  text(PAGE, name, words, size, colour);
}

void onBoarding::text(rt::Container* in, const std::string& path, const std::string& words, double size,
                      const char* colour) {
  rt::DisplayObject* field = in ? in->findPath(path) : nullptr;
  frames::drawGameText(field, words, size, {fontLoader, customFont, customFontClass, true}, std::string(colour));
}

void onBoarding::face(rt::DisplayObject* button) const {
  if (auto* clip = dynamic_cast<rt::MovieClip*>(button)) clip->gotoAndStop(language == "en" ? 1 : 2);
}

void onBoarding::onTap(rt::DisplayObject* target, std::function<void()> action) {
  rt::ListenOptions o;
  o.token = m_pageScope.token();
  target->addEventListener(rt::ev::CLICK, [action = std::move(action)](rt::Event&) { action(); }, o);
}

bool onBoarding::voiceOn() const {
  const auto* doc = shell::DoccumentClass::instance;
  return language == "en" && doc && doc->VO_active;
}

void onBoarding::voice(std::vector<std::string> lines, int slot) {
  if (lines.empty() || slot >= static_cast<int>(sounds.size()) || !voiceOn()) return;
  const std::string first = lines.front();
  lines.erase(lines.begin());
  shell::SoundCallBack then;
  if (!lines.empty()) then = [this, rest = std::move(lines), slot]() mutable { voice(std::move(rest), slot + 1); };
  sounds[slot] = shell::SoundManager::getInstance().playSound(first, 1, std::move(then));
}

void onBoarding::stopVoices() {
  for (int& handle : sounds) {
    if (handle) shell::SoundManager::getInstance().stopSound(handle);
    handle = 0;
  }
}

}  // namespace screens
