// The app's own defaults on a desktop: the device facts are a phone's unless
// a flag says otherwise, and the locale flag takes both spellings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "platform/Device.h"
#include "platform/Sound.h"
#include "shell/DoccumentClass.h"
#include "support/TempDir.h"

namespace {

// Each row goes through the real argument parser and then a started app, so both the parsing and
// the use of the flags are covered.
TEST(AppDefaults, TheDeviceIsAPhonesUnlessTheCpuFlagSaysOtherwise) {
  struct Case {
    std::vector<std::string> flags;
    const char* cpu;
    bool mutes;           // going to the background mutes until the return
    const char* region;   // of the locale the shell reads
  };
  // A null region leaves the locale unchecked, as that row passes no --locale. The last row
  // changes the CPU and expects no muting in the background.
  for (const Case& c : {Case{{}, "ARM64", true, nullptr}, Case{{"--locale", "en_US"}, "ARM64", true, "US"},
                        Case{{"--locale", "es-MX"}, "ARM64", true, "MX"},
                        Case{{"--cpu", "x86_64", "--locale", "en_GB"}, "x86_64", false, "GB"}}) {
    std::string joined;
    for (const auto& f : c.flags) joined += f + " ";
    SCOPED_TRACE(joined);
    const cgtest::TempDir dir;
    // The first word stands for the program's name. All words are added before their pointers are
    // taken below, because growing the vector could move the strings and leave argv dangling.
    std::vector<std::string> words = {"coding-games", "--headless", "--storage", dir.path().string()};
    words.insert(words.end(), c.flags.begin(), c.flags.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    app::Options options;
    std::string error;
    ASSERT_TRUE(app::parseArgs(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
    // The device outlives each app, so flags from the row before are dropped before the next app
    // applies its own.
    rt::Device::get().reset();
    {
      app::App a(options);
      ASSERT_TRUE(a.start(error)) << error;
      EXPECT_EQ(rt::Device::get().cpuArchitecture(), c.cpu);
      a.runtime().advance(200);
      ASSERT_NE(a.shellObject(), nullptr);
      if (c.region) {
        EXPECT_EQ(a.shellObject()->localeID, c.region);
      }
      rt::Device::get().deactivate();
      // ARM64 rows expect 0 here and the x86_64 row expects 1; after activate() both must be at 1,
      // so muting is undone and the other case is left alone.
      EXPECT_EQ(rt::SoundMixer::get().volume(), c.mutes ? 0 : 1);
      rt::Device::get().activate();
      EXPECT_EQ(rt::SoundMixer::get().volume(), 1);
    }
    rt::Device::get().reset();
  }
}

TEST(AppDefaults, TheCommandLineNamesWhatIsWrongWithABadWord) {
  struct Case {
    std::vector<std::string> words;
    const char* error;  // nullptr: accepted
  };
  // The last row is valid and guards against a parser that refuses everything.
  for (const Case& c : {Case{{"--size", "12"}, "--size takes WxH, e.g. 1280x720"},
                        Case{{"--seed", "x"}, "--seed takes a number"}, Case{{"--data"}, "--data needs a value"},
                        Case{{"stray"}, "unknown argument: stray"}, Case{{"--size", "800x600", "--seed", "7"}, nullptr}}) {
    std::vector<std::string> words = {"coding-games"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    app::Options options;
    std::string error;
    const bool ok = app::parseArgs(static_cast<int>(argv.size()), argv.data(), options, error);
    // words[1] is the row's first argument; it exists because no row is empty.
    EXPECT_EQ(ok, c.error == nullptr) << words[1];
    if (c.error) {
      EXPECT_EQ(error, c.error);
    }
  }
  // Both spellings of a locale reach the device as a tag; --lang is the device's language list.
  std::vector<std::string> words = {"coding-games", "--locale", "en_US", "--lang", "es"};
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  app::Options options;
  std::string error;
  ASSERT_TRUE(app::parseArgs(static_cast<int>(argv.size()), argv.data(), options, error));
  using Flag = std::pair<std::string, std::string>;
  // The underscore in en_US becomes a hyphen, --lang is stored under the name --langs, and the
  // flags keep the order they were given in.
  EXPECT_EQ(options.deviceFlags, (std::vector<Flag>{{"--locale", "en-US"}, {"--langs", "es"}}));
}

}  // namespace
