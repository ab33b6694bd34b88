// Logged addresses carry no credentials, query, fragment or ";" parameters
// in any form an address parser would accept.
#include <gtest/gtest.h>

#include "platform/Device.h"
#include "support/LogCapture.h"

namespace {

TEST(AddressGuardTest, CredentialsAreCutFromEveryFormAParserReads) {
  struct Case {
    std::string url, shown;
  };
  const Case cases[] = {
      // Slashes and backslashes in any mix after the scheme.
      {"https:/\\u:SECRET@h/", "https:/\\h/"},
      {"https:\\\\u:SECRET@h/x", "https:\\\\h/x"},
      {"https:/u:SECRET@h/x", "https:/h/x"},
      {"https:u:SECRET@h/x", "https:h/x"},
      {"https:///u:SECRET@h", "https:///h"},
      {"HTTPS://u:SECRET@h/", "HTTPS://h/"},
      // The authority ends at a backslash too.
      {"https://u:SECRET@h\\path@x", "https://h\\path@x"},
      // Line breaks and tabs are dropped by parsers before they read.
      {"https://u:SEC\nRET@h/", "https://h/"},
      {"https://u:SEC\tRET@h/", "https://h/"},
      {"ht\ntps://u:SECRET@h/", "https://h/"},
      // Path parameters, query and fragment, wherever they start.
      {"https://h/a;jsessionid=SECRET", "https://h/a"},
      {"https://h/a;x=1/b?c", "https://h/a"},
      {"https://h/#SECRET", "https://h/"},
      // Without a scheme, or protocol-relative.
      {"//u:SECRET@h/x", "//h/x"},
      {"u:SECRET@h", "u:h"},
      // A mail address keeps its '@'.
      {"mailto:help@example.com;SECRET", "mailto:help@example.com"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const std::string shown = rt::Device::loggableAddress(c.url);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(shown.find("SECRET"), std::string::npos);
    EXPECT_EQ(shown.find("RET"), std::string::npos);
  }
}

TEST(AddressGuardTest, OpeningAnOddlyWrittenAddressLogsNoSecret) {
  rt::Device::get().reset();
  cgtest::LogCapture logs;
  EXPECT_TRUE(rt::Device::get().openAddress("https:/\\u:SECRET@store.example/app;token=SECRET2"));
  ASSERT_EQ(logs.lines().size(), 1u);
  EXPECT_EQ(logs.all().find("SECRET"), std::string::npos) << logs.all();
  EXPECT_NE(logs.all().find("store.example/app"), std::string::npos) << logs.all();
  rt::Device::get().reset();
}

}  // namespace
