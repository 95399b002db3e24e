#pragma once

#include <string>
#include <string_view>

namespace novaferry {

// A script line the driver cannot play; the message follows "line N: ".
struct ScriptError {
  std::string message;
};

// A bad word as an error line quotes it: never more than a short prefix, so
// that a huge line makes a short message.
std::string quote(std::string_view word);

// A whole decimal number in lo..hi; `what` names it in the error.
long long parseWhole(std::string_view word, long long lo, long long hi, const char* what);

// A random value in [0, 1), as the single precision number the platform
// hands out: rounded toward zero, so that a value just below 1 never becomes
// 1, and read as 0 below the smallest normal float, so that no build's
// handling of denormal numbers can tell two runs apart.
float parseRandom(std::string_view word);

}  // namespace novaferry
