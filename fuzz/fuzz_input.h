#pragma once
// What the fuzz targets share: the decimal separator taken from the head of
// an input, and a check that stops the run with a readable message.
//
// The head of an input names the separator. A first byte below 0x80 is the
// separator itself, any ASCII character (digits, blanks, signs and "e"
// included: the locale decides, not the program). A first byte from 0x80 on
// starts a three-byte head whose low 21 bits give a code point beyond ASCII,
// taken modulo 0x110000, surrogates moved up by 0x800 into the private use
// area, so that every head names one real character:
//   ".12.5"          -> separator ".", text "12.5"
//   "\x80\x00\xB7x"  -> separator U+00B7 (middle dot), text "x"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

struct SeparatorAndText {
  char32_t decimalPoint;
  std::string_view text;
};

inline SeparatorAndText SplitInput(const std::uint8_t* data, std::size_t size) {
  const auto all = std::string_view(reinterpret_cast<const char*>(data), size);
  if (size == 0) return {U'.', all};
  if (data[0] < 0x80) return {data[0], all.substr(1)};
  if (size < 3) return {U'.', all.substr(size)};
  char32_t c = ((char32_t{data[0]} & 0x1F) << 16 | char32_t{data[1]} << 8 | char32_t{data[2]}) % 0x110000;
  if (c < 0x80) c += 0x80;
  if (c >= 0xD800 && c <= 0xDFFF) c += 0x800;
  return {c, all.substr(3)};
}

// The separator's UTF-8 bytes, written out here rather than taken from the
// code under test.
inline std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// The text with every byte outside printable ASCII escaped, for messages.
inline std::string Printable(std::string_view text) {
  std::string s;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      s += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      s += escaped;
    }
  }
  return s;
}

// Stops the run: libFuzzer keeps the input that got here as a crash.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

// Numbers read from the bytes of an input, for the section targets: a byte
// below 0x80 and the next give a short length, (b0·256 + b1)/1024 + offset,
// in steps of about a millimetre; a byte from 0x80 on is followed by the 8
// bytes of any double's bit pattern. Missing bytes read as 0.
class NumberReader {
 public:
  NumberReader(const std::uint8_t* data, std::size_t size, double offset = 0)
      : data_(data), size_(size), offset_(offset) {}

  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

  double Next() {
    const std::uint8_t head = Byte();
    if (head < 0x80) return (head * 256.0 + Byte()) / 1024 + offset_;
    std::uint64_t bits = 0;
    for (int k = 0; k < 8; ++k) bits = bits << 8 | Byte();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  double offset_;
  std::size_t at_ = 0;
};

}  // namespace fuzz
