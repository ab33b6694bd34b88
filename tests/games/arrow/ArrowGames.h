// The three arrow games, by name and a maker, for the tables of the arrow
// games' tests.
#pragma once

#include <memory>

#include "frames/arrow/ArrowGame.h"
#include "games/arrow/Goal.h"
#include "games/arrow/HelicopterLanding.h"
#include "games/arrow/ReachTheLocation.h"
#include "platform/Stage.h"

namespace arrowtest {

using frames::arrow::ArrowGame;

struct Game {
  const char* name;
  std::shared_ptr<ArrowGame> (*make)(rt::Stage&);
};

template <class G>
std::shared_ptr<ArrowGame> makeGame(rt::Stage& s) {
  return std::make_shared<G>(s);
}

inline const Game kGames[] = {{"Goal", makeGame<games::Goal>},
                              {"HelicopterLanding", makeGame<games::HelicopterLanding>},
                              {"ReachTheLocation", makeGame<games::ReachTheLocation>}};

}  // namespace arrowtest
