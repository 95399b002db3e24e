#pragma once

#include <string>

namespace novaferry {

// A name as Windows takes it, from UTF-8, and back.
std::wstring wideOf(const std::string& text);
std::string utf8Of(const std::wstring& text);

}  // namespace novaferry
