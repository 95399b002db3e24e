#include "tools/replay/replay.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace novaferry {
namespace {

struct ReplayRun {
  int status;
  std::vector<std::string> lines;
  std::string err;
};

ReplayRun replay(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  ReplayRun r{runReplay(in, out, err), {}, err.str()};
  std::istringstream lines(out.str());
  for (std::string l; std::getline(lines, l);) {
    r.lines.push_back(l);
  }
  return r;
}

TEST(Replay, WritesTheLoadEventWithTheWindowAsDesigned) {
  const ReplayRun r = replay("");
  ASSERT_EQ(r.status, 0);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0],
            R"({"ev":"load","jikiX":200,"jikiY":75,"jikiDX":-5,"jikiDY":0,"score":0,"started":0,)"
            R"("carry":0,"rider":0,"tekiSpeed":3,"tekiX":[160,160],"tekiY":[285,215],)"
            R"("tekiDX":[3,3],"tekiDY":[0,0],"tekiMode":[0,0],"tekiRoll":[0,0],)"
            R"("hitoX":[48,48,48,48],"hitoY":[91,161,231,301],"hitoWaiting":[1,1,1,1],)"
            R"("floorFilled":[0,0,0,0],"timer1":0,"timer2":0,"title":1,"jiki0":[176,500,1,2],)"
            R"("teki0":[288,500,1,3],"teki1":[248,500,1,3],"hito0":[35,500,1,4],)"
            R"("hito1":[440,500,1,4],"hito2":[40,500,1,4],"hito3":[40,500,1,4],)"
            R"("calls":["randomize","pic jiki0 2","pic teki0 3","pic teki1 3",)"
            R"("show hito0","pic hito0 4","show hito1","pic hito1 4","show hito2","pic hito2 4",)"
            R"("show hito3","pic hito3 4","drawTitleScreen"],"print":[],"msgbox":[]})");
}

TEST(Replay, RoutesFiringsToTheRunningTimer) {
  const ReplayRun r = replay(
      "# comment\n"
      "\n"
      "tick\n"
      "key 38 4\n"
      "rand 0.5 0.5 0.5 0.5\n"
      "tick\n");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 4u);
  EXPECT_NE(r.lines[1].find(R"({"ev":"none",)"), std::string::npos);
  EXPECT_NE(r.lines[2].find(R"({"ev":"key",)"), std::string::npos);
  EXPECT_NE(r.lines[2].find(R"("timer1":1,)"), std::string::npos);
  EXPECT_NE(r.lines[3].find(R"({"ev":"Timer1","jikiX":195,)"), std::string::npos);
  EXPECT_NE(r.lines[3].find(R"("jiki0":[195,75,1,2],)"), std::string::npos);
  EXPECT_NE(r.lines[3].find(R"("print":["SCORE 0"],"msgbox":[]})"), std::string::npos);
}

TEST(Replay, RecordsAndDismissesTheGameOverBox) {
  // The taxi waits at the top of the shaft at 365; cab 0 enters that shaft
  // on tick 63 (its 250th draw) and rides up into it.
  std::string script = "key 32\nrand";
  for (int i = 0; i < 1000; ++i) {
    script += i == 249 ? " 0" : " 0.5";
  }
  script += "\ntick\nkey 39\ntick 33\nkey 38\ntick 200\n";
  const ReplayRun r = replay(script);
  ASSERT_EQ(r.status, 0) << r.err;
  int boxes = 0;
  for (const std::string& l : r.lines) {
    if (l.find(R"("msgbox":[["GAME OVER","SCORE 0"]])") != std::string::npos) {
      ++boxes;
      EXPECT_NE(l.find(R"("started":0,)"), std::string::npos);
      EXPECT_NE(l.find(R"("timer1":0,"timer2":0,"title":1,)"), std::string::npos);
    }
  }
  EXPECT_EQ(boxes, 1);
  EXPECT_NE(r.lines.back().find(R"({"ev":"none",)"), std::string::npos);
}

TEST(Replay, StopsAtTheFirstBadLineAfterTheEventsBeforeIt) {
  const struct {
    const char* script;
    std::size_t lines;
    const char* err;
  } cases[] = {
      {"key 32\nfly 3\n", 2, "line 2: unknown command 'fly'\n"},
      {"key x\n", 1, "line 1: bad number 'x'\n"},
      {"key 65536\n", 1, "line 1: key code 65536 out of range 0..65535\n"},
      {"key 1 2 3\n", 1, "line 1: key: too many arguments\n"},
      {"tick -1\n", 1, "line 1: tick count -1 out of range 0..2147483647\n"},
      {"rand 0.5 1\n", 1, "line 1: random value 1 out of range 0 <= V < 1\n"},
      {"rand\n", 1, "line 1: rand: missing argument\n"},
      {"rand nan\n", 1, "line 1: bad number 'nan'\n"},
      {"key 32\n\nrand 0.5\ntick 3\n", 2, "line 4: random queue empty\n"},
  };
  for (const auto& c : cases) {
    const ReplayRun r = replay(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_EQ(r.lines.size(), c.lines) << c.script;
    EXPECT_EQ(r.err, c.err) << c.script;
  }
}

// A value just below 1 must stay below 1 in single precision.
TEST(Replay, KeepsRandomValuesBelowOne) {
  const ReplayRun r = replay("key 32\nrand 0.99999999999 0.99999999999 0.5 0.5\ntick\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.lines.back().find(R"("tekiMode":[0,0])"), std::string::npos);
}

TEST(Replay, SameScriptSameOutput) {
  const std::string script = "key 1\nrand 0.01 0.9 0.2 0.02 0.3 0.4 0.05 0.6\ntick 2\nkey 40\n";
  EXPECT_EQ(replay(script).lines, replay(script).lines);
}

}  // namespace
}  // namespace novaferry
