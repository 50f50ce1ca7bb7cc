#pragma once
// Included before every source of the browser build (the `web` preset).
// Debian's emscripten 3.1.6 ships a C++ library that predates std::bit_cast;
// its clang has the builtin that the standard function is made of.

#include <bit>
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bit_cast needs types of one size");
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
