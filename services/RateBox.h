#pragma once

namespace services {

// The store rating prompt. The first three requests over all runs open the
// store's in-app review (or the rating service's own dialog where in-app
// review is missing); from the fourth on, the shell's rate dialog opens
// (ShellLink::rateTheApp). The count is kept in the record "ratingDone"
// (`ratingsShownTimes`).
class RateBox {
 public:
  static constexpr const char* RECORD = "ratingDone";

  // Initialises the rating service, configures it and reports one launch.
  static void init();
  // One rating request.
  static void showRateBox();

  static void reset();

 private:
  static void dialogEnded(const char* how);
  static void dialogRate();
};

}  // namespace services
