/*
 * Serializes one event as a single JSON object line. It holds the event name, the game state's
 * fields and arrays, both timer intervals, whether the title shows, seven named sprites, and the
 * event's recorded calls, printed lines and message boxes. writeString quotes and escapes text,
 * and writeArray writes any range of streamable values. Fields puts a comma before each key, which
 * is why "ev" is written by hand first.
 */
#include "tools/replay/event_json.h"

#include <cstdio>
#include <ostream>

namespace novaferry {

namespace {

void writeString(std::ostream& out, std::string_view text) {
  out << '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out << escaped;
    } else {
      out << c;
    }
  }
  out << '"';
}

void writeStrings(std::ostream& out, const std::vector<std::string>& texts) {
  out << '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    out << (i ? "," : "");
    writeString(out, texts[i]);
  }
  out << ']';
}

template <typename Range>
void writeArray(std::ostream& out, const Range& values) {
  out << '[';
  bool first = true;
  for (const auto& v : values) {
    out << (first ? "" : ",") << v;
    first = false;
  }
  out << ']';
}

class Fields {
 public:
  explicit Fields(std::ostream& out) : out_(out) {}
  std::ostream& key(std::string_view name) {
    out_ << ',';
    writeString(out_, name);
    return out_ << ':';
  }

 private:
  std::ostream& out_;
};

}  // namespace

void writeEventJson(std::ostream& out, std::string_view ev, const GameState& s,
                    const ScriptedPlatform& p) {
  Fields f(out);
  out << "{\"ev\":";
  writeString(out, ev);
  f.key("jikiX") << s.jikiX;
  f.key("jikiY") << s.jikiY;
  f.key("jikiDX") << s.jikiDX;
  f.key("jikiDY") << s.jikiDY;
  f.key("score") << s.score;
  f.key("started") << s.started;
  f.key("carry") << s.carry;
  f.key("rider") << s.rider;
  f.key("tekiSpeed") << s.tekiSpeed;
  writeArray(f.key("tekiX"), s.tekiX);
  writeArray(f.key("tekiY"), s.tekiY);
  writeArray(f.key("tekiDX"), s.tekiDX);
  writeArray(f.key("tekiDY"), s.tekiDY);
  writeArray(f.key("tekiMode"), s.tekiMode);
  writeArray(f.key("tekiRoll"), s.tekiRoll);
  writeArray(f.key("hitoX"), s.hitoX);
  writeArray(f.key("hitoY"), s.hitoY);
  writeArray(f.key("hitoWaiting"), s.hitoWaiting);
  writeArray(f.key("floorFilled"), s.floorFilled);
  f.key("timer1") << p.timer1;
  f.key("timer2") << p.timer2;
  f.key("title") << (p.titleVisible() ? 1 : 0);

  struct Named {
    const char* name;
    SpriteArray array;
    int index;
  };
  // Each listed sprite is written under its name, such as "teki1", as [x, y, visible as 1 or 0,
  // source slot or -1].
  static constexpr Named kSprites[] = {
      {"jiki0", SpriteArray::jiki, 0}, {"teki0", SpriteArray::teki, 0},
      {"teki1", SpriteArray::teki, 1}, {"hito0", SpriteArray::hito, 0},
      {"hito1", SpriteArray::hito, 1}, {"hito2", SpriteArray::hito, 2},
      {"hito3", SpriteArray::hito, 3},
  };
  for (const Named& n : kSprites) {
    const SpriteView v = p.sprite(n.array, n.index);
    const int fields[] = {v.x, v.y, v.visible ? 1 : 0, v.picture};
    writeArray(f.key(n.name), fields);
  }

  writeStrings(f.key("calls"), p.calls);
  writeStrings(f.key("print"), p.printed);
  // Each box goes out as a two-string array in its stored order, title then prompt.
  f.key("msgbox") << '[';
  for (std::size_t i = 0; i < p.messageBoxes.size(); ++i) {
    out << (i ? ",[" : "[");
    writeString(out, p.messageBoxes[i].first);
    out << ',';
    writeString(out, p.messageBoxes[i].second);
    out << ']';
  }
  // The trailing newline keeps each event on its own output line.
  out << "]}\n";
}

}  // namespace novaferry
