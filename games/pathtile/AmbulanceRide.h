#pragma once
#include "frames/pathtile/PathTileGame.h"

namespace games {

// The ambulance of Coding Basics: it drives the laid path to the hospital,
// drives into it, shrinking as it arrives, and the hospital lights up.
// Fifteen levels of Xml/Ambulance_Ride.xml, progress in "AmbulanceRide".
class AmbulanceRide : public frames::pathtile::PathTileGame {
 public:
  explicit AmbulanceRide(rt::Stage& stage);
  [[nodiscard]] static frames::pathtile::PathTileValues ambulanceValues();

 protected:
  void goalAnimation(const frames::pathtile::Outcome& end) override;
  void onReset() override;
};

}  // namespace games
