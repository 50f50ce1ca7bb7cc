#pragma once
// Texts cross from the logic (UTF-8) to the window system (UTF-16) here and
// nowhere else.

#include <string>
#include <string_view>

namespace uiwin {

// UTF-8 as UTF-16. A byte that starts no valid sequence becomes U+FFFD, as
// the system's own conversion makes it.
std::wstring Widen(std::string_view utf8);

// UTF-16 as UTF-8. A lone surrogate (an edit box holds any 16-bit units)
// becomes U+FFFD.
std::string Narrow(std::wstring_view utf16);

}  // namespace uiwin
