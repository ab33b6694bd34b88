// The program-list fruit monster game's shipped levels, played through the
// game: every level of the FNC and LOOP bands is won by a program that fits
// the strips and is lost without the band's key; every debugging level's
// given program loses as given (the result dialog, or the spikes' retry)
// and wins once blocks are moved or deleted.
#include "games/programlist/ChompTheFruits1.h"
#include "pl_fixture.h"

namespace pltest {
namespace {

class Ct1LevelsTest : public ProgramListTest<games::ChompTheFruits1> {
 protected:
  Ct1LevelsTest() : ProgramListTest("ChompTheFruits1", "ct1-levels-tmp") { progressRecord = "ChompTheFruits"; }
};

TEST_F(Ct1LevelsTest, EveryFunctionsLevelIsWonWithTheFunctionStrip) { winEveryLevelOfBand("FNC"); }
TEST_F(Ct1LevelsTest, EveryLoopsLevelIsWonWithALoop) { winEveryLevelOfBand("LOOP"); }

// A given program may also lose at a spike: the board is back without a dialog.
TEST_F(Ct1LevelsTest, EveryDebuggingLevelsGivenProgramLosesAndAFixOfItWins) {
  EXPECT_GE(fixEveryDebuggingLevel(45, true), 2) << "later levels need more than one edit";
}

}  // namespace
}  // namespace pltest
