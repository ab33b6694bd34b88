#pragma once
#include <optional>
#include <string>

#include "services/ServiceTypes.h"

namespace services {

// The analytics event names the app sends.
struct FirebaseEvents {
  const char* LANGUAGE_CHANGE = "Language_Changed";
  const char* CATEGORY_OPENED_SUBSCRIBED = "Category_Opened_Subscribed";
  const char* GAME_OPENED_SUBSCRIBED = "Game_Opened_Subscribed";
  const char* SETTING = "Setting_Btn_Click";
  const char* USER_RATED = "User_Rated";
  const char* FEEDBACK = "Feedback_Click";
};

// Their parameter names (spelt as the analytics reports know them).
struct FirebaseParams {
  const char* TOOL_NAME = "tool_name";
  const char* CATEGORY_NAME_SUBSCRIBED = "category_name_subscriped";
  const char* GAME_NAME_SUBSCRIBED = "game_name_subscriped";
};

// Analytics events: a name and at most one text parameter, fire and forget.
class FirebaseHandler {
 public:
  // The event names the app sends and their parameter names.
  static constexpr FirebaseEvents events{};
  static constexpr FirebaseParams params{};

  // Initialises the analytics service when the device has one; its result
  // goes to the debug log only.
  static void init();
  // Sends one event. A failure is written to the debug log with the event's
  // name and the caller goes on; nothing is queued or retried.
  static void fireEvent(const std::string& name, const std::optional<Params>& parameters = std::nullopt);

  static void reset();

 private:
  static bool s_init;
};

}  // namespace services
