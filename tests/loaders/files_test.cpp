// Local loads (data and storage folders), storage files and safe names.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>

#include "Support.h"
#include "platform/Loaders.h"
#include "platform/SafeName.h"

namespace {

using cgtest::LoaderTest;
namespace fs = std::filesystem;

enum class Kind { Text, Xml, Json, Binary };

// Starts a load of any kind; counts the callbacks and keeps the error.
struct Outcome {
  int done = 0;
  int errors = 0;
  std::string error;
};
void startLoad(Kind kind, const rt::FileRef& file, Outcome& out, rt::Token token = {}) {
  auto onError = [&out](const std::string& m) {
    ++out.errors;
    out.error = m;
  };
  switch (kind) {
    case Kind::Text: rt::loadText(file, [&out](std::string) { ++out.done; }, onError, token); break;
    case Kind::Xml: rt::loadXml(file, [&out](rt::XmlPtr) { ++out.done; }, onError, token); break;
    case Kind::Json: rt::loadJson(file, [&out](nlohmann::json) { ++out.done; }, onError, token); break;
    case Kind::Binary: rt::loadBinary(file, [&out](std::vector<std::uint8_t>) { ++out.done; }, onError, token); break;
  }
}

TEST_F(LoaderTest, LoadsEachKindInALaterCallback) {
  writeData("Text/a.txt", "\xEF\xBB\xBFline one\nline two");
  writeData("Xml/levels.xml",
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<!-- levels of the first page -->\n\n"
            "  <levels count=\"2\">\n"
            "    <level id=\"1\" name=\"Canci\xC3\xB3n\"/>  <!-- the easy one -->\n"
            "    <level id=\"2\"/>\n"
            "  </levels>\n  \n");
  writeData("Json/cfg.json", "\xEF\xBB\xBF{\n  // a comment\n  \"lang\": \"es\", \"pages\": [1, 2, 3]\n}\n");
  const std::string bin("\x00\xFF\n\r\x00\x7F", 6);
  writeData("Bin/b.dat", bin);

  std::optional<std::string> text;
  rt::XmlPtr xml;
  std::optional<nlohmann::json> json;
  std::optional<std::vector<std::uint8_t>> bytes;
  int errors = 0;
  auto onError = [&](const std::string&) { ++errors; };
  rt::loadText("Text/a.txt", [&](std::string s) { text = s; }, onError);
  rt::loadXml("/Xml/levels.xml", [&](rt::XmlPtr d) { xml = d; }, onError);
  rt::loadJson(rt::FileRef::data("Json/cfg.json"), [&](nlohmann::json j) { json = j; }, onError);
  rt::loadBinary(rt::FileRef::absolute(dataFile("Bin/b.dat")), [&](std::vector<std::uint8_t> b) { bytes = b; },
                 onError);
  // Nothing completes inside the calls, even though the files are there.
  EXPECT_FALSE(text || xml || json || bytes);

  m_rt.advance(0);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(text, "line one\nline two");
  ASSERT_TRUE(xml);
  const auto levels = xml->child("levels");
  EXPECT_EQ(levels.attribute("count").as_int(), 2);
  EXPECT_STREQ(levels.first_child().attribute("name").value(), "Canci\xC3\xB3n");
  EXPECT_EQ(std::distance(levels.children("level").begin(), levels.children("level").end()), 2);
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["lang"], "es");
  EXPECT_EQ((*json)["pages"].size(), 3u);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), bin);
}

TEST_F(LoaderTest, LoadsFromTheStorageFolder) {
  ASSERT_TRUE(rt::storage::writeFile("Saves", "state.json", R"({"level": 7})"));
  int level = 0;
  rt::loadJson(rt::FileRef::storage("Saves/state.json"), [&](nlohmann::json j) { level = j["level"]; },
               [](const std::string& m) { ADD_FAILURE() << m; });
  m_rt.advance(0);
  EXPECT_EQ(level, 7);
}

TEST_F(LoaderTest, FailuresGiveAClearMessageAndOneLogLine) {
  writeData("bad.xml", "<a>\n  <b>\n</a>\n");
  writeData("bom-bad.xml", "\xEF\xBB\xBF<!-- c -->\n<a>\n  <b x=\"1>\n</a>\n");
  writeData("empty.xml", "");
  writeData("bad.json", "{\n  \"a\": 1,\n  oops\n}\n");
  writeData("huge.json", "{\"a\": 1e999}");
  // Damaged copies far past any packaged file: too many elements, too many bytes.
  std::string many = "<game>";
  for (int i = 0; i < 60000; ++i) many += "<a/>";
  writeData("many-elements.xml", many + "</game>");
  writeData("too-large.xml", "<game><!--" + std::string(5u * 1024 * 1024, 'x') + "--></game>");
  fs::create_directories(m_root / "data" / "Folder");
  struct Case {
    Kind kind;
    std::string file;
    std::vector<std::string> said;  // parts the message must hold besides the path
  };
  const std::vector<Case> cases = {
      {Kind::Text, "missing.txt", {"cannot read", "No such file"}},
      {Kind::Xml, "missing.xml", {"cannot read", "No such file"}},
      {Kind::Json, "missing.json", {"cannot read", "No such file"}},
      {Kind::Binary, "missing.bin", {"cannot read", "No such file"}},
      {Kind::Text, "Folder", {"is a folder"}},
      {Kind::Xml, "bad.xml", {"XML error", "line 3", "mismatch"}},
      {Kind::Xml, "bom-bad.xml", {"XML error", "line 3"}},
      {Kind::Xml, "empty.xml", {"XML error", "No document element"}},
      {Kind::Json, "bad.json", {"JSON error", "line 3", "column 3"}},
      {Kind::Json, "huge.json", {"JSON error", "number overflow"}},
      {Kind::Xml, "many-elements.xml", {"refused", "60001 elements, more than the 50000"}},
      {Kind::Xml, "too-large.xml", {"refused", "bytes, more than the 4194304"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    m_log.clear();
    Outcome out;
    startLoad(c.kind, c.file, out);
    EXPECT_EQ(out.errors, 0);
    m_rt.advance(0);
    EXPECT_EQ(out.done, 0);
    ASSERT_EQ(out.errors, 1);
    EXPECT_NE(out.error.find(dataFile(c.file)), std::string::npos) << out.error;
    for (const auto& part : c.said) EXPECT_NE(out.error.find(part), std::string::npos) << out.error;
    EXPECT_EQ(m_log.lines().size(), 1u);
    EXPECT_EQ(m_log.count(dataFile(c.file)), 1);
  }
}

TEST_F(LoaderTest, CancelledTokenMeansNoCallbackAtAll) {
  writeData("a.txt", "text");
  rt::Scope scope;
  for (const auto& file : {"a.txt", "missing.txt"}) {
    for (auto kind : {Kind::Text, Kind::Xml, Kind::Json, Kind::Binary}) {
      Outcome out;
      startLoad(kind, file, out, scope.token());
      scope.cancel();
      m_rt.advance(100);
      EXPECT_EQ(out.done + out.errors, 0) << file;
      scope.renew();
    }
  }
  EXPECT_TRUE(m_log.lines().empty());
  EXPECT_EQ(m_rt.loop().jobsInFlight(), 0);
}

TEST(SafeName, ReducesOutsideNamesToOneFileName) {
  const std::string longName = std::string(300, 'a') + ".png";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"../../x", "x"},
      {"/etc/passwd", "etc_passwd"},
      {"a/b", "a_b"},
      {"a\\b", "a_b"},
      {"a/../../b", "a_._._b"},
      {"", "file"},
      {".", "file"},
      {"..", "file"},
      {"...///...", "file"},
      {std::string("con\0x", 5), "con_x"},
      {"con", "_con"},
      {"LPT1.txt", "_LPT1.txt"},
      {".hidden", "hidden"},
      {"-rf", "rf"},
      {"x...y", "x.y"},
      {"name. . ", "name"},
      {"Canci\xC3\xB3n.mp3", "Canci_n.mp3"},
      {"tab\there\n", "tab_here_"},
      {"level 3 (new)_v-2.xml", "level 3 (new)_v-2.xml"},
      {longName, std::string(rt::kMaxSafeNameLength - 4, 'a') + ".png"},
  };
  for (const auto& [in, want] : cases) {
    const std::string got = rt::safeName(in);
    SCOPED_TRACE(in);
    EXPECT_EQ(got, want);
    ASSERT_FALSE(got.empty());
    EXPECT_LE(got.size(), rt::kMaxSafeNameLength);
    EXPECT_EQ(got.find(".."), std::string::npos);
    EXPECT_NE(got.front(), '.');
    for (const char c : got)
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::string_view("._ -()").find(c) != std::string_view::npos)
          << int(c);
    EXPECT_EQ(rt::safeName(got), got);  // already safe: unchanged
  }
}

TEST_F(LoaderTest, HostileNamesStayInsideTheirFolder) {
  const std::vector<std::string> hostile = {"../../x", "/etc/passwd", "a/b", "", "..", std::string("con\0x", 5),
                                            "../storage/../../y", "~/z"};
  const fs::path folder = storageDir() / "Downloads" / "Art";
  for (const auto& name : hostile) {
    SCOPED_TRACE(name);
    const std::string body = "body of " + name;
    ASSERT_TRUE(rt::storage::writeFile("Downloads/Art", name, body));
    EXPECT_TRUE(rt::storage::exists("Downloads/Art", name));
    EXPECT_EQ(rt::storage::readFile("Downloads/Art", name), body);
    EXPECT_EQ(fs::path(rt::storage::pathOf("Downloads/Art", name)).parent_path(), folder);
  }
  // Every file written sits directly in the folder, and nothing else was made.
  const auto files = allFiles();
  EXPECT_EQ(files.size(), hostile.size() - 1);  // "" and ".." are both "file"
  for (const auto& f : files) EXPECT_EQ((m_root / f).parent_path(), folder) << f;

  for (const auto& name : hostile) rt::storage::remove("Downloads/Art", name);
  EXPECT_TRUE(allFiles().empty());
}

TEST_F(LoaderTest, StorageFilesReplaceWholeAndRefuseFoldersOutside) {
  ASSERT_TRUE(rt::storage::writeFile("", "top.txt", "first"));
  ASSERT_TRUE(rt::storage::writeFile("", "top.txt", "second, longer"));
  EXPECT_EQ(rt::storage::readFile("", "top.txt"), "second, longer");
  EXPECT_EQ(allFiles(), std::vector<std::string>{"storage/top.txt"});  // no temporary left

  m_log.clear();
  for (const auto& folder : {"../outside", "a/../../b", "/../up", "a/..", "a\\..\\b"}) {
    SCOPED_TRACE(folder);
    EXPECT_FALSE(rt::storage::writeFile(folder, "x.txt", "no"));
    EXPECT_FALSE(rt::storage::readFile(folder, "x.txt"));
    EXPECT_FALSE(rt::storage::exists(folder, "x.txt"));
  }
  EXPECT_GE(m_log.count("refused"), 5);
  EXPECT_EQ(allFiles(), std::vector<std::string>{"storage/top.txt"});

  EXPECT_FALSE(rt::storage::readFile("Saves", "none.txt"));
  EXPECT_EQ(m_log.count("none.txt"), 1);
  EXPECT_TRUE(rt::storage::remove("", "top.txt"));
  EXPECT_FALSE(rt::storage::exists("", "top.txt"));
}

}  // namespace
