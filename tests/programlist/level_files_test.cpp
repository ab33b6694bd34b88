// The shipped level files of every game: no file holds the same level twice
// (two levels that differ only in their number or category band).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace {

// Files of data/Xml that hold no levels.
const std::set<std::string> kNotLevels{"Listing.xml", "feedback_page.xml", "onBoardingXML.xml"};

// What a level is: its tag, its attributes but the number and the band, and
// its whole content.
std::string levelKey(const pugi::xml_node& level) {
  std::string key = level.name();
  std::map<std::string, std::string> attrs;
  for (const pugi::xml_attribute& a : level.attributes())
    if (std::string(a.name()) != "no" && std::string(a.name()) != "category") attrs[a.name()] = a.value();
  for (const auto& [name, value] : attrs) key += " " + name + "=" + value;
  std::ostringstream inner;
  for (const pugi::xml_node& child : level.children()) child.print(inner, "", pugi::format_raw);
  return key + ">" + inner.str();
}

// Groups of level numbers (from 1) that are the same level.
std::vector<std::vector<int>> repeatedLevels(const pugi::xml_document& doc) {
  std::map<std::string, std::vector<int>> seen;
  int n = 0;
  for (const pugi::xml_node& level : doc.document_element().children())
    if (level.type() == pugi::node_element) seen[levelKey(level)].push_back(++n);
  std::vector<std::vector<int>> out;
  for (const auto& [key, numbers] : seen)
    if (numbers.size() > 1) out.push_back(numbers);
  return out;
}

std::string listed(const std::vector<std::vector<int>>& groups) {
  std::string s;
  for (const auto& g : groups) {
    s += s.empty() ? "" : "; ";
    for (size_t i = 0; i < g.size(); ++i) s += (i ? " = " : "level ") + std::to_string(g[i]);
  }
  return s;
}

TEST(LevelFiles, NoGameFileHoldsALevelTwice) {
  const std::filesystem::path dir = std::filesystem::path(CG_TEST_SOURCE_DIR) / "data" / "Xml";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".xml" || kNotLevels.count(name)) continue;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(entry.path().c_str())) << name;
    ++files;
    const auto groups = repeatedLevels(doc);
    EXPECT_TRUE(groups.empty()) << name << ": " << listed(groups);
  }
  EXPECT_GE(files, 30);
}

// The check itself: levels apart only in number and band are the same; a
// level with another given program or one more cell is not.
TEST(LevelFiles, SameLevelIsFoundAcrossBandsAndNumbers) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(
      "<game>"
      "<level no=\"1\" category=\"loops\"><player>1,1</player><stars>1,2</stars></level>"
      "<level no=\"2\" category=\"functions\"><player>1,1</player><stars>1,2</stars></level>"
      "<level no=\"3\" category=\"loops\"><player>1,1</player><stars>1,2</stars><ip>up</ip></level>"
      "<level no=\"4\" category=\"loops\"><player>1,1</player><stars>1,2</stars><stars>1,3</stars></level>"
      "</game>"));
  EXPECT_EQ(listed(repeatedLevels(doc)), "level 1 = 2");
}

}  // namespace
