#pragma once
#include "frames/pathtile/PathTileGame.h"

namespace games {

// The ice-cream truck of Coding Basics: the child lays the path to a
// waiting child; the truck drives it, stops on the last piece and the
// child at the goal gets an ice cream. Fifteen levels of
// Xml/Ice_Cream_Truck.xml, progress in the record "RuvodIvuVozir".
class RuvodIvuVozir : public frames::pathtile::PathTileGame {
 public:
  explicit RuvodIvuVozir(rt::Stage& stage);
  [[nodiscard]] static frames::pathtile::PathTileValues truckValues();
};

}  // namespace games
