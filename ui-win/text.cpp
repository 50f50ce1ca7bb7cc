/*
 * Converts text between UTF-8 and UTF-16 with two system calls each way: one measures the result,
 * the next fills a string of that size.
 */
#include "ui-win/text.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace uiwin {

namespace {

int Length(std::size_t size) {
  // The system calls take int lengths; a larger size would not survive the cast.
  if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long");
  return static_cast<int>(size);
}

}  // namespace

std::wstring Widen(std::string_view utf8) {
  // The system call rejects a length of 0.
  if (utf8.empty()) return {};
  const int length = Length(utf8.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int length = Length(utf16.size());
  // With an explicit length no terminator is needed or counted: the single unit U+00E9 gives 2.
  const int size = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, narrow.data(), size, nullptr, nullptr);
  return narrow;
}

}  // namespace uiwin
