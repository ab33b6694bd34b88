#pragma once
// The fixture of the balloon game's tests: the sequence games' fixture with
// the balloon game, its looks drawn from a fixed seed, and what only its
// tests need (adverts allowed or not, every level open, the stored counts).
#include <string>
#include <vector>

#include "games/sequence/PopTheBalloons.h"
#include "sequence_fixture.h"
#include "services/RemoteConfigFirebase.h"

namespace poptest {

namespace fs = std::filesystem;
using seqgames::kData;
using cgtest::Report;
using Logs = cgtest::LogCapture;

class PopTest : public seqgames::SequenceGameTest {
 protected:
  void SetUp() override {
    SequenceGameTest::SetUp();
    runtime.random().seed(7);
    countResets();
  }

  // Adverts allowed or not, as the remote switch leaves it in its record.
  static void allowAdverts(bool allowed) {
    rt::Record& r = rt::records(services::RemoteConfigFirebase::RECORD);
    r.set(services::RemoteConfigFirebase::KEY, allowed ? "true" : "false");
    r.flush();
  }
  // Opens every level, as a child who has won them all would have it.
  static void openAllLevels() {
    rt::Record& rec = rt::records("PopTheBalloons");
    rec.set("unlockedLevels", rt::Value::List{16, 16, 16});
    rec.set("curSelction", 0);
    rec.set("currentselLevel", 1);
    rec.set("Tutorials", rt::Value::List{});
    rec.flush();
  }

  // Launches the balloon game as the shell does, with the texts of `lang`.
  void launch(const std::string& lang = "en") {
    texts = loadTexts(lang);
    SequenceGameTest::launch("PopTheBalloons");
  }

  [[nodiscard]] static std::vector<int> unlocked() {
    std::vector<int> out;
    for (const rt::Value& v : rt::records("PopTheBalloons").getList("unlockedLevels"))
      out.push_back(static_cast<int>(v.asNumber(-1)));
    return out;
  }
};

}  // namespace poptest
