// A game has one name: the title its level screens show (looked up by the
// game's title key) reads as the caption of its tile, in every language.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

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

TEST(GameNames, TitleKeysNameEachGameAsItsTileDoes) {
  std::ifstream in(std::string(CG_TEST_SOURCE_DIR) + "/data/Localization_Tutorials.txt");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  const auto table = nlohmann::json::parse(text);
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

}  // namespace
