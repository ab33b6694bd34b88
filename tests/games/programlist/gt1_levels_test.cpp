// The program-list truck game's shipped levels, played through the game:
// every level of the FNC, LOOP and ADV bands is won by a program that fits
// the strips and is lost without the band's key; every debugging level's
// given program loses as given and wins once blocks are moved or deleted.
#include "pl_fixture.h"

namespace pltest {
namespace {

class Gt1LevelsTest : public ProgramListTest<games::GarbageTruck1> {
 protected:
  Gt1LevelsTest() : ProgramListTest("GarbageTruck1", "gt1-levels-tmp") {}

};

TEST_F(Gt1LevelsTest, EveryFunctionsLevelIsWonWithTheFunctionStrip) { winEveryLevelOfBand("FNC"); }
TEST_F(Gt1LevelsTest, EveryLoopsLevelIsWonWithALoop) { winEveryLevelOfBand("LOOP"); }
TEST_F(Gt1LevelsTest, EveryAdvancedLevelIsWonWithinTheStrips) { winEveryLevelOfBand("ADV"); }

TEST_F(Gt1LevelsTest, EveryDebuggingLevelsGivenProgramLosesAndAFixOfItWins) {
  EXPECT_GE(fixEveryDebuggingLevel(45), 2) << "later levels need more than one edit";
}

}  // namespace
}  // namespace pltest
