#pragma once
#include <string>

namespace screens {

// The mails to the makers' support address: the settings page's and the
// rate dialog's, each with its fixed subject and body form. The address is
// handed to the device with the subject and every text of the body
// percent-encoded, so no version or device text can change what it says.
namespace mail {

inline constexpr const char* SETTINGS_SUBJECT = "Feedback for Vemby Coding Android";
inline constexpr const char* RATE_SUBJECT = "Feedback for RuruzUzir Coding School";

// The settings page's body: ends with "Vemby Coding Version : " + version.
std::string settingsBody(const std::string& appVersion);
// The rate dialog's body: the version, the device and its system's version.
std::string rateBody(const std::string& appVersion, const std::string& device, const std::string& osVersion);
// "mailto:" + to + "?subject=" + subject + "&body=" + body, subject and body
// percent-encoded (everything but letters, digits and "-._~").
std::string address(const std::string& to, const std::string& subject, const std::string& body);
std::string percentEncode(const std::string& text);
// The support address of the settings; opens the mail through the device.
void open(const std::string& subject, const std::string& body);
// What the rate dialog's mail says about the device: its system and
// processor, and the system's release.
std::string deviceDescription();
std::string osVersion();

}  // namespace mail
}  // namespace screens
