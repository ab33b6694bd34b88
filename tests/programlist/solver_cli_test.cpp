// The level tool programlist-solver on the fixture's level file, as the
// level generators call it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct ToolRun {
  int status = -1;
  std::string out;
};

// The arguments go unquoted through the shell, so one string can carry several options. The tool's
// error stream is discarded; only its standard output is kept.
ToolRun solver(const std::string& args) {
  const std::string cmd = std::string(CG_TEST_BINARY_DIR) + "/programlist-solver " + args + " " +
                          CG_TEST_SOURCE_DIR + "/tests/programlist/data/Xml/FixtureProgramList.xml 2>/dev/null";
  ToolRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.out += buf;
  const int raw = pclose(p);
  // pclose gives a wait status, not the exit code. A tool killed by a signal has no exit code and
  // keeps -1, as does one that could not be started, so neither can pass for 0 or 1.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

TEST(ProgramListSolverTool, PrintsShortestProgramsAndFixesAndFailsOnBadLevels) {
  const ToolRun plain = solver("--from 1 --to 2 --json");
  EXPECT_EQ(plain.status, 0) << plain.out;
  // Two levels were asked for, so only the text up to the first line break is parsed as level 1's
  // object.
  const auto first = nlohmann::json::parse(plain.out.substr(0, plain.out.find('\n')));
  EXPECT_EQ(first["level"], 1);
  EXPECT_EQ(first["slots"], 4);

  const ToolRun fix = solver("--from 16 --to 16 --debug --json");
  EXPECT_EQ(fix.status, 0) << fix.out;
  EXPECT_EQ(nlohmann::json::parse(fix.out)["edits"], 2);

  // Too few slots for level 1, and the invalid levels 13 and 14.
  EXPECT_EQ(solver("--from 1 --to 1 --slots 2 --keys up,right,down,left,w").status, 1);
  const ToolRun bad = solver("--from 13 --to 14");
  EXPECT_EQ(bad.status, 1);
  // The message must be on standard output, since the other stream is dropped.
  EXPECT_NE(bad.out.find("no `player`"), std::string::npos) << bad.out;
}

}  // namespace
