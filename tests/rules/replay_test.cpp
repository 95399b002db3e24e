/*
 * Drives runReplay with scripts and streams and checks its JSON-lines output, its error messages
 * and its exit status. The status is 0 on success, 2 for a bad or unreadable script, and 1 when
 * output fails. replay runs a script held in a string and splits the output into lines, and
 * firstRollScript builds a script whose last tick exposes one exit roll. FailingOutput and
 * FailingScript are stream buffers that make writing or reading fail at a chosen point. Each
 * output line is one event carrying the full state, sprites, platform calls, printed text and
 * message boxes.
 */
#include "tools/replay/replay.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace novaferry {
namespace {

// Exit status, output lines and error text of one run.
struct ReplayRun {
  int status;
  std::vector<std::string> lines;
  std::string err;
};

std::vector<std::string> linesOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  // getline drops each newline, so output that ends in one yields no empty last line.
  for (std::string l; std::getline(in, l);) {
    lines.push_back(l);
  }
  return lines;
}

ReplayRun replay(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  // The name is the one that error messages quote.
  const int status = runReplay(in, "test.replay", out, err);
  return {status, linesOf(out.str()), err.str()};
}

// A script of 63 ticks in which cab 0 enters the shaft at 365 on the last one
// (its 250th draw) and draws its first exit roll from `roll`.
std::string firstRollScript(const std::string& roll) {
  // The 249 draws of 0.5 cover the cruising ticks before cab 0's 250th draw, the 0 that takes it
  // into the shaft; the roll value follows, then two more 0.5 draws.
  std::string script = "key 32\nrand";
  for (int i = 0; i < 249; ++i) {
    script += " 0.5";
  }
  return script + " 0 " + roll + " 0.5 0.5\ntick 63\n";
}

TEST(Replay, WritesTheLoadEventWithTheWindowAsDesigned) {
  // An empty script still writes the load event.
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
  // Comment and blank lines are skipped. A tick before any key fires no timer and logs event none,
  // the key starts the game and Timer1, and the next tick moves the taxi from 200 to 195.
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
  // Going right for 33 ticks takes the taxi from 195 to 360, within 16 of 365, so the up key locks
  // it into that shaft.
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
  // After the box no timer runs, so the remaining ticks log event none.
  EXPECT_NE(r.lines.back().find(R"({"ev":"none",)"), std::string::npos);
}

TEST(Replay, StopsAtTheFirstBadLineAfterTheEventsBeforeIt) {
  // Events from the lines before the bad one are already written, so the expected count includes
  // the load event; a tick that runs out of random values writes none of its events.
  const struct {
    std::string script;
    std::size_t lines;
    std::string err;
  } cases[] = {
      {"key 32\nfly 3\n", 2, "line 2: unknown command 'fly'\n"},
      {"key x\n", 1, "line 1: bad number 'x'\n"},
      {"key 65536\n", 1, "line 1: key code 65536 out of range 0..65535\n"},
      {"key 1 2 3\n", 1, "line 1: key: too many arguments\n"},
      {"tick -1\n", 1, "line 1: tick count -1 out of range 0..2147483647\n"},
      {"rand 0.5 1\n", 1, "line 1: random value 1 out of range 0 <= V < 1\n"},
      {"rand\n", 1, "line 1: rand: missing argument\n"},
      {"rand nan\n", 1, "line 1: bad number 'nan'\n"},
      {"rand inf\n", 1, "line 1: bad number 'inf'\n"},
      {"rand 0x0.8\n", 1, "line 1: bad number '0x0.8'\n"},
      {"rand 1.0\n", 1, "line 1: random value 1.0 out of range 0 <= V < 1\n"},
      {"rand 1e0\n", 1, "line 1: random value 1e0 out of range 0 <= V < 1\n"},
      {"rand 1.00000000000000000001\n", 1,
       "line 1: random value 1.00000000000000000001 out of range 0 <= V < 1\n"},
      {"rand 0.99999999999999999999e1\n", 1,
       "line 1: random value 0.99999999999999999999e1 out of range 0 <= V < 1\n"},
      {"rand -0.5\n", 1, "line 1: random value -0.5 out of range 0 <= V < 1\n"},
      {"rand -1e-400\n", 1, "line 1: random value -1e-400 out of range 0 <= V < 1\n"},
      {"key 32\n\nrand 0.5\ntick 3\n", 2, "line 4: random queue empty\n"},
      // A bad word is quoted up to 32 bytes, however long it is.
      {"key " + std::string(32, '7') + "\n", 1,
       "line 1: bad number '" + std::string(32, '7') + "'\n"},
      {"key " + std::string(100000, '7') + "\n", 1,
       "line 1: bad number '" + std::string(32, '7') + "...'\n"},
      {"key " + std::string(40, '0') + "65536\n", 1,
       "line 1: key code " + std::string(32, '0') + "... out of range 0..65535\n"},
      {"rand 1." + std::string(40, '0') + "\n", 1,
       "line 1: random value 1." + std::string(30, '0') + "... out of range 0 <= V < 1\n"},
      {std::string(50, 'x') + "\n", 1,
       "line 1: unknown command '" + std::string(32, 'x') + "...'\n"},
  };
  for (const auto& c : cases) {
    const ReplayRun r = replay(c.script);
    EXPECT_EQ(r.status, 2) << c.script.substr(0, 60);
    EXPECT_EQ(r.lines.size(), c.lines) << c.script.substr(0, 60);
    EXPECT_EQ(r.err, c.err) << c.script.substr(0, 60);
  }
}

// A decimal below 1 stays below 1 in single precision, even where the double
// nearest to it is 1: the largest float below 1 gives the top roll, 16.
TEST(Replay, KeepsRandomValuesBelowOne) {
  const struct {
    const char* value;
    int roll;
  } cases[] = {
      {"0.99999999999", 16},
      {"0.99999999999999999999", 16},
      {".99999999999999999999", 16},
      {"00.99999999999999999999e0", 16},
      {"9.99999999999999999999e-1", 16},
      {"99999999999999999999999e-23", 16},
      {"0.0000099999999999999999999e+5", 16},
      {"0.0666666", 2},
      {"0.0667", 3},
      // Below the smallest normal float every value reads as 0, the lowest
      // roll, also where the C library calls the double out of range.
      {"1.1754944e-38", 2},
      {"1.1754942e-38", 2},
      {"4.9e-324", 2},
      {"1e-400", 2},
  };
  // Each value becomes cab 0's first exit roll, which the last event shows in tekiRoll.
  for (const auto& c : cases) {
    const ReplayRun r = replay(firstRollScript(c.value));
    ASSERT_EQ(r.status, 0) << c.value << ": " << r.err;
    const std::string roll = R"("tekiRoll":[)" + std::to_string(c.roll) + ",0]";
    EXPECT_NE(r.lines.back().find(roll), std::string::npos) << c.value;
  }
}

// An output that takes `room` characters, then fails as a write would, with
// errno set to `error`; with `failSync` it also fails every flush.
class FailingOutput : public std::streambuf {
 public:
  // No put area is set, so every character goes through overflow and room counts characters
  // exactly.
  FailingOutput(std::size_t room, int error, bool failSync = false)
      : room_(room), error_(error), failSync_(failSync) {}

 protected:
  int_type overflow(int_type c) override {
    if (room_ == 0) {
      // runReplay reports errno, and in the case that leaves it 0 it reports EIO instead.
      errno = error_;
      return traits_type::eof();
    }
    --room_;
    return c;
  }
  int sync() override {
    if (failSync_) {
      errno = error_;
      return -1;
    }
    return 0;
  }

 private:
  std::size_t room_;
  int error_;
  bool failSync_;
};

// A script that reads `text` and then fails as reading a directory does.
class FailingScript : public std::streambuf {
 public:
  explicit FailingScript(const std::string& text) : text_(text) {
    // The whole text sits in the get area, so underflow runs only once it has all been read.
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override {
    errno = EISDIR;
    // The exception reaches the istream, which marks the read as failed after the key line has
    // been handled.
    throw std::runtime_error("read failed");
  }

 private:
  std::string text_;
};

std::string cannotWrite(int error) {
  return std::string("novaferry-replay: cannot write the output: ") + std::strerror(error) + "\n";
}

TEST(Replay, StopsAtTheFirstFailedWrite) {
  // The array is not const because each run writes through its FailingOutput.
  struct {
    const char* what;
    std::string script;
    FailingOutput output;
    std::string err;
  } cases[] = {
      {"nothing written", "", {0, ENOSPC}, cannotWrite(ENOSPC)},
      // Two billion firings on the title screen end in time only if the
      // first failed line stops them.
      {"a long tick", "tick 2147483647\n", {2500, ENOSPC}, cannotWrite(ENOSPC)},
      {"the last flush", "key 32\n", {1u << 20, EPIPE, true}, cannotWrite(EPIPE)},
      {"no errno", "key 32\n", {100, 0}, cannotWrite(EIO)},
      {"before a bad line", "key 32\nfly\n", {1u << 20, ENOSPC, true}, cannotWrite(ENOSPC)},
  };
  // In the last case the failed flush gives status 1 and only the write error; nothing is said
  // about the bad line.
  for (auto& c : cases) {
    std::istringstream in(c.script);
    std::ostream out(&c.output);
    std::ostringstream err;
    EXPECT_EQ(runReplay(in, "test.replay", out, err), 1) << c.what;
    EXPECT_EQ(err.str(), c.err) << c.what;
  }
}

TEST(Replay, ReportsAScriptThatCannotBeRead) {
  // The missing file leaves the stream failed from the start, so runReplay writes nothing and
  // quotes the system's text for ENOENT.
  std::ifstream missing("/nonexistent/test.replay");
  std::ostringstream out, err;
  EXPECT_EQ(runReplay(missing, "/nonexistent/test.replay", out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "novaferry-replay: cannot read /nonexistent/test.replay: No such file or directory\n");

  FailingScript buffer("key 32\n");
  std::istream broken(&buffer);
  std::ostringstream out2, err2;
  EXPECT_EQ(runReplay(broken, "test.replay", out2, err2), 2);
  // The load and key events were written before the read failed.
  EXPECT_EQ(linesOf(out2.str()).size(), 2u);
  EXPECT_EQ(err2.str(), "novaferry-replay: cannot read test.replay: Is a directory\n");
}

TEST(Replay, SameScriptSameOutput) {
  const std::string script = "key 1\nrand 0.01 0.9 0.2 0.02 0.3 0.4 0.05 0.6\ntick 2\nkey 40\n";
  // Two runs of the same script give identical lines, the random values included.
  EXPECT_EQ(replay(script).lines, replay(script).lines);
}

}  // namespace
}  // namespace novaferry
