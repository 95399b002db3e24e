#include "core/script_numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace novaferry {

namespace {

// Whether a decimal text stands for a value below 1: its first significant
// digit, exponent included, lies right of the point.
bool decimalBelowOne(std::string_view text) {
  const std::size_t e = text.find_first_of("eE");
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = text.substr(e + 1);
    if (digits.starts_with('+')) {
      digits.remove_prefix(1);
    }
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
  }
  const std::string_view mantissa = text.substr(0, e);
  const std::size_t lead = mantissa.find_first_not_of("0.");
  if (lead == std::string_view::npos) {
    return true;
  }
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const long long power = lead < point ? static_cast<long long>(point - lead) - 1
                                       : -static_cast<long long>(lead - point);
  return power + exponent < 0;
}

// Whether a decimal text is below 0, even where strtod rounds it to -0.
bool decimalNegative(std::string_view text) {
  return text.starts_with('-') &&
         text.substr(0, text.find_first_of("eE")).find_first_of("123456789") !=
             std::string_view::npos;
}

}  // namespace

std::string quote(std::string_view word) {
  constexpr std::size_t kShown = 32;
  return word.size() <= kShown ? std::string(word) : std::string(word.substr(0, kShown)) + "...";
}

long long parseWhole(std::string_view word, long long lo, long long hi, const char* what) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size()) {
    throw ScriptError{"bad number '" + quote(word) + "'"};
  }
  if (v < lo || v > hi) {
    throw ScriptError{std::string(what) + " " + quote(word) + " out of range " +
                      std::to_string(lo) + ".." + std::to_string(hi)};
  }
  return v;
}

// Not every standard library the driver is built with reads a double with
// std::from_chars; strtod in the program's "C" locale reads the same decimal
// forms once a sign, hexadecimal and leading blanks are ruled out. Its
// ERANGE is not looked at: the C libraries set it differently for a value
// too small for a normal double, and every such value is 0 here anyway.
float parseRandom(std::string_view word) {
  const std::string text(word);
  const bool decimal = !text.empty() && text[0] != '+' &&
                       !std::isspace(static_cast<unsigned char>(text[0])) &&
                       text.find_first_of("xXpP") == std::string::npos;
  char* end = nullptr;
  double v = decimal ? std::strtod(text.c_str(), &end) : 0.0;
  if (!decimal || end != text.c_str() + text.size() || !std::isfinite(v)) {
    throw ScriptError{"bad number '" + quote(word) + "'"};
  }
  if (v == 1.0 && decimalBelowOne(word)) {
    v = std::nextafter(1.0, 0.0);
  }
  if (decimalNegative(word) || !(v >= 0.0 && v < 1.0)) {
    throw ScriptError{"random value " + quote(word) + " out of range 0 <= V < 1"};
  }
  if (v < std::numeric_limits<float>::min()) {
    return 0.0f;
  }
  float f = static_cast<float>(v);
  if (static_cast<double>(f) > v) {
    f = std::nextafter(f, 0.0f);
  }
  return f;
}

}  // namespace novaferry
