#include "screens/SupportMail.h"

#include <sys/utsname.h>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace screens::mail {

namespace {
// The lines above the part the user should not edit, each with its break.
std::string head() {
  return std::string("Hello,\n") + "\n" + "Your feedback for us : \n" + "\n\n\n" + '\b' +
         "----- DO NOT EDIT BELOW -----\n";
}
}  // namespace

std::string settingsBody(const std::string& appVersion) {
  return head() + std::string(38, '*') + " \n" + "Vemby Coding Version : " + appVersion + "\n";
}

std::string rateBody(const std::string& appVersion, const std::string& device, const std::string& osVersion) {
  return head() + std::string(52, '*') + "\n" + "RuruzUzir Coding School Version : " + appVersion + "\n" +
         "Device Type : " + device + "\n" + "iOS Version : " + osVersion + "\n";
}

std::string percentEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string address(const std::string& to, const std::string& subject, const std::string& body) {
  return "mailto:" + to + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body);
}

void open(const std::string& subject, const std::string& body) {
  const std::string to = rt::settings().text("support.mail");
  // The address is a setting: one that could add its own fields is not used.
  if (to.empty() || to.find_first_of("?&#%/: \t\r\n") != std::string::npos) {
    rt::log("support mail: the setting support.mail is not a plain mail address; no mail opened");
    return;
  }
  rt::Device::get().openAddress(address(to, subject, body));
}

std::string deviceDescription() {
  const rt::Device& d = rt::Device::get();
  return d.osName() + " " + d.cpuArchitecture();
}

std::string osVersion() {
  utsname u{};
  return uname(&u) == 0 ? std::string(u.release) : std::string("unknown");
}

}  // namespace screens::mail
