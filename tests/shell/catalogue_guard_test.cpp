// Tile names from the catalogue never lead out of the data folder; a
// catalogue that names one is damaged and the built-in copy stands in.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "shell/DoccumentClass.h"
#include "shell/StartUp.h"
#include "ShellFixture.h"

namespace {

// Hands catalogues built in memory straight to processedXML() and watches which art it asks for,
// which tiles it keeps and what it logs. The replaced art loader only notes the paths and never
// reports a result, so no art is really loaded.
class CatalogueGuardTest : public shelltest::ShellTest {};

TEST_F(CatalogueGuardTest, TileNamesThatClimbOutAreNeverLoadedAndTheBuiltInCatalogueStandsIn) {
  pugi::xml_document catalogue;
  // One ordinary name stands among names that climb with slashes, with backslashes and from the
  // middle of a path; the bad ones discard the whole list.
  ASSERT_TRUE(catalogue.load_string(R"(<application>
      <button name="../../../../etc/passwd_SEQ"/>
      <button name="ZodureRorav_SEQ"/>
      <button name="..\..\x_SEQ"/>
      <button name="a/../../b_SEQ"/>
    </application>)"));
  shell::DoccumentClass doc;
  std::vector<std::string> asked;
  doc.artLoader = [&](const std::string& path, std::function<void(bool)>) { asked.push_back(path); };
  doc.startUp().processedXML(catalogue);
  for (const std::string& path : asked) EXPECT_EQ(path.find(".."), std::string::npos) << path;
  // The catalogue above has only four entries, so more than 30 requests must come from the
  // built-in copy.
  EXPECT_GT(asked.size(), 30u);
  EXPECT_EQ(doc.startUp().tileNames.front(), "RuvedUvadizeVevedi_BASIC");
  EXPECT_EQ(logs.count({"Xml/Listing.xml", "is not a game and category", "the copy built into the app is used"}), 1)
      << logs.all();
}

TEST_F(CatalogueGuardTest, AHugeCatalogueLoadsEachPackageOnceAndShowsEachTileOnce) {
  // A damaged copy of the catalogue: one tile named 3000 times, then another.
  std::string xml = "<application>";
  for (int i = 0; i < 3000; ++i) xml += "<button name=\"RuvedUvadizeVevedi_BASIC\"/>";
  xml += "<button name=\"RirezavozOviZare_BASIC\"/></application>";
  pugi::xml_document catalogue;
  ASSERT_TRUE(catalogue.load_string(xml.c_str()));
  shell::DoccumentClass doc;
  std::vector<std::string> asked;
  doc.artLoader = [&](const std::string& path, std::function<void(bool)>) { asked.push_back(path); };
  doc.startUp().processedXML(catalogue);
  EXPECT_EQ(asked, std::vector<std::string>{"iconSwf/RuvedUvadizeVevedi_BASIC.art"});
  // The second tile is entry 3001, past the 1000 that are read, so it never appears; the 1000
  // equal entries shrink to one.
  EXPECT_EQ(doc.startUp().tileNames, std::vector<std::string>{"RuvedUvadizeVevedi_BASIC"});
  EXPECT_EQ(logs.count("lists 3001 tiles; only the first 1000 are read"), 1) << logs.all();
  EXPECT_EQ(logs.count("the tile RuvedUvadizeVevedi_BASIC is listed 1000 times; only its first place is used"), 1)
      << logs.all();
}

}  // namespace
