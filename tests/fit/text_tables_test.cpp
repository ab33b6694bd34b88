// What the text tables must hold: one name per game, and a Spanish text
// for every wording the desktop stand-ins of the phone services show.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

nlohmann::json gameTextTable() {
  std::ifstream in(std::string(CG_TEST_SOURCE_DIR) + "/data/Localization_Tutorials.txt");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return nlohmann::json::parse(text);
}

// A caption's words on one line: "Carrot \nHunt" reads "Carrot Hunt".
std::string oneLine(const std::string& s) {
  std::string out;
  for (char c : s) {
    const bool blank = c == ' ' || c == '\n';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A game's title on its level screens (looked up by its title key) reads
// as the caption of its tile, in every language.
TEST(TextTables, TitleKeysNameEachGameAsItsTileDoes) {
  const auto table = gameTextTable();
  // Title key (as the game looks it up) and the game's tile.
  const std::pair<const char*, const char*> games[] = {
      {"Zodure Rorav", "ZodureRorav_SEQ"},         {"Vede Vuv Ozu", "VedeVuvOzu_SEQ"},
      {"Vedorudez ARor", "VedorudezAror_SEQ"},     {"Pop the Balloons", "PopTheBalloons_SEQ"},
      {"Dered orir Evedi", "DeredorirEvedi_SEQ"},  {"Rari Dorari", "RariDorari_BASIC"},
      {"Ruzuv Idizoze", "RuvedUvadizeVevedi_BASIC"},
  };
  for (const char* lang : {"en", "es"})
    for (const auto& [key, tile] : games) {
      const auto& texts = table.at(lang);
      ASSERT_TRUE(texts.contains(key) && texts.contains(tile)) << lang << " " << key;
      EXPECT_EQ(texts.at(key).get<std::string>(), oneLine(texts.at(tile).get<std::string>())) << lang << " " << key;
    }
}

// The stand-ins show their drawn wordings, and the rating dialog's labels,
// through the text table: each has an entry in both languages.
TEST(TextTables, EveryStandInWordingHasBothLanguages) {
  const auto table = gameTextTable();
  pugi::xml_document art;
  ASSERT_TRUE(art.load_file((std::string(CG_TEST_SOURCE_DIR) + "/data/ServicesSwf/Services.art").c_str()));
  std::vector<std::string> wordings = {"Do You Love Vemby Coding ?",
                                       "Give us 5 stars to help make this app even MORE awesome!",
                                       "Yes, I love it!", "No, Thanks!", "Ask Me Later", "Close", "Enjoying the app?"};
  for (const auto& t : art.select_nodes("//text")) wordings.emplace_back(t.node().child_value());
  for (const char* lang : {"en", "es"})
    for (const std::string& w : wordings)
      EXPECT_TRUE(table.at(lang).contains(w)) << lang << " has no text for \"" << w << "\"";
}

}  // namespace
