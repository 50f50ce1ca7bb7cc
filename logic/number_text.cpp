#include "logic/number_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "calc/numeric.h"

#if SECTION_EXTENDED_X87
#include <cfenv>
#endif

namespace logic {

namespace {

using calc::NumericRulesScope;

#include "logic/powers_of_ten.inc"

static_assert(sizeof(kPowersSmall) / sizeof(kPowersSmall[0]) == 32);
static_assert(sizeof(kPowersMiddle) / sizeof(kPowersMiddle[0]) == 15);
static_assert(sizeof(kPowersLarge) / sizeof(kPowersLarge[0]) == 9);
using calc::Ext;

// Scales below this give 0: 10^-5120 lies far below the smallest extended
// subnormal (about 3.6e-4951).
constexpr std::int64_t kSmallestScale = -5120;

// m brought to the scale k: multiplied (k > 0) or divided (k < 0) by
// 10^(|k| mod 32), then 10^(32*((|k| div 32) mod 16)), then
// 10^(512*(|k| div 512)), leaving out factors of 10^0, each step rounded.
// |k| div 512 is at most 9 for the scales that reach here: a text's exponent
// is below 5000 and a shown value's scale within -291 ... 341.
inline Ext Scale(Ext m, std::int64_t k) {
  if (k == 0) return m;
  if (k <= kSmallestScale) return 0;
  const auto a = static_cast<std::uint64_t>(k < 0 ? -k : k);
  const std::uint64_t small = a % 32;
  const std::uint64_t middle = (a / 32) % 16;
  const std::uint64_t large = a / 512;
  if (k > 0) {
    if (small != 0) m = m * kPowersSmall[small];
    if (middle != 0) m = m * kPowersMiddle[middle - 1];
    if (large != 0) m = m * kPowersLarge[large - 1];
  } else {
    if (small != 0) m = m / kPowersSmall[small];
    if (middle != 0) m = m / kPowersMiddle[middle - 1];
    if (large != 0) m = m / kPowersLarge[large - 1];
  }
  return m;
}

// The decimal separator as UTF-8 bytes, without allocating.
struct SeparatorBytes {
  char bytes[4];
  std::size_t size;
};

inline SeparatorBytes Encode(char32_t c) {
  SeparatorBytes s{};
  if (c < 0x80) {
    s.bytes[0] = static_cast<char>(c);
    s.size = 1;
  } else if (c < 0x800) {
    s.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
    s.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 2;
  } else if (c < 0x10000) {
    s.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
    s.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 3;
  } else {
    s.bytes[0] = static_cast<char>(0xF0 | (c >> 18));
    s.bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s.bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s.bytes[3] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 4;
  }
  return s;
}

// The exponent e2 of a finite nonzero double, 2^e2 <= |x| < 2^(e2+1), from
// its bits; a subnormal's is that of its highest set fraction bit.
int BinaryExponent(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased != 0) return biased - 1023;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  return -1075 + (64 - __builtin_clzll(fraction));
}

// "00", "01", ... "99": the two digits of every number below 100, so that
// a text is written two digits a lookup.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int k = 0; k < 100; ++k) {
    pairs[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
    pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
  }
  return pairs;
}();
static_assert(kDigitPairs[0] == '0' && kDigitPairs[1] == '0' && kDigitPairs[14] == '0' &&
              kDigitPairs[15] == '7' && kDigitPairs[198] == '9' && kDigitPairs[199] == '9');

// The two digits of k < 100.
const char* DigitPair(std::uint32_t k) { return &kDigitPairs[2 * k]; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The overflow of the extended format that TextToNumber meets is its own:
// it leaves no flag of it behind, whichever way the text is then rejected.
// (The software format keeps no flags.)
void ForgetOverflow() {
#if SECTION_EXTENDED_X87
  std::feclearexcept(FE_OVERFLOW | FE_INEXACT);
#endif
}

}  // namespace

NumberTextError::NumberTextError(std::string_view text) : text_(text) {
  message_.reserve(kBefore.size() + text.size() + kAfter.size());
  message_ += kBefore;
  message_ += text;
  message_ += kAfter;
}

std::string NumberTextError::ShortMessage(std::size_t most) const {
  // The byte where the character after the first `most` starts, if any: a
  // character starts at every byte that is not a continuation (10xxxxxx).
  std::size_t characters = 0;
  for (std::size_t k = 0; k < text_.size(); ++k) {
    if ((static_cast<unsigned char>(text_[k]) & 0xC0) == 0x80) continue;
    if (characters == most) return std::string(kBefore) + text_.substr(0, k) + "…" + std::string(kAfter);
    ++characters;
  }
  return message_;
}

Ext TextToNumber(std::string_view text, char32_t decimalPoint) {
  const NumericRulesScope rules;
  const SeparatorBytes separator = Encode(decimalPoint);
  const std::size_t n = text.size();
  std::size_t i = 0;

  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  // m := m*10 + digit over all digits. While m*10 + digit stays below 2^64
  // every step is exact in the 64-bit significand, so it runs in integers
  // while m <= (2^64 - 1 - 9)/10 (19 digits at least); after that in the
  // extended format, whose steps are exact too as long as they stay below
  // 2^64, so where the switch falls changes no result.
  constexpr std::uint64_t kExactBound = (UINT64_MAX - 9) / 10;
  std::uint64_t exact = 0;
  Ext m = 0;
  bool inexact = false;
  bool tooLarge = false;
  // A digit once exact is beyond kExactBound (readDigits takes them in
  // integers until then): m goes on in the extended format.
  auto addDigit = [&](char c) {
    // Once m is beyond the range the text is invalid; only its syntax is
    // left to read (and arithmetic on an infinity is slow on the x87 unit).
    if (tooLarge) return;
    const auto digit = static_cast<unsigned>(c - '0');
    if (!inexact) {
      inexact = true;
      m = static_cast<Ext>(exact);
    }
    m = m * 10 + static_cast<Ext>(digit);
    if (calc::IsInf(m)) {
      ForgetOverflow();
      tooLarge = true;
    }
  };

  // The digits from i on: in integers as long as they fit, then one by one.
  // Returns how many there were.
  const auto readDigits = [&]() -> std::size_t {
    const std::size_t first = i;
    // exact stays beyond kExactBound once the extended path has taken over.
    while (i < n && exact <= kExactBound) {
      const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
      if (digit > 9) return i - first;
      exact = exact * 10 + digit;
      ++i;
    }
    while (i < n && IsDigit(text[i])) addDigit(text[i++]);
    return i - first;
  };

  bool mantissa = readDigits() != 0;  // a digit or the separator was taken
  std::int64_t fractionDigits = 0;
  const bool atSeparator =
      separator.size == 1
          ? i < n && text[i] == separator.bytes[0]
          : n - i >= separator.size &&
                text.compare(i, separator.size, std::string_view(separator.bytes, separator.size)) == 0;
  if (atSeparator) {
    i += separator.size;
    mantissa = true;
    fractionDigits = static_cast<std::int64_t>(readDigits());
  }
  if (!mantissa) throw NumberTextError(text);

  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponentNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      exponentNegative = text[i] == '-';
      ++i;
    }
    // Digits are read while the exponent so far is below 500: so at most
    // 4999 is read, and a further digit is left over.
    while (i < n && IsDigit(text[i]) && exponent < 500) exponent = exponent * 10 + (text[i++] - '0');
    if (exponentNegative) exponent = -exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) throw NumberTextError(text);

  if (!inexact) m = static_cast<Ext>(exact);
  if (!tooLarge) {
    m = Scale(m, exponent - fractionDigits);
    tooLarge = calc::IsInf(m);
  }
  if (tooLarge) {
    if (calc::IsInf(m)) ForgetOverflow();
    throw NumberTextError(text);
  }
  return negative ? -m : m;
}

Ext TextToNumberOrZero(std::string_view text, char32_t decimalPoint) {
  if (text.empty()) return 0;
  return TextToNumber(text, decimalPoint);
}

namespace detail {

char* WriteNumberTextInto(char* out, double value, char32_t decimalPoint) {
  // From the first test on: under denormals-are-zero a subnormal value
  // would compare equal to 0.
  const NumericRulesScope rules;
  const auto put = [&out](const char* from, std::size_t size) {
    std::memcpy(out, from, size);
    out += size;
  };
  if (value == 0) {
    *out++ = '0';
    return out;
  }
  if (std::isnan(value)) {
    put("NAN", 3);
    return out;
  }
  if (std::isinf(value)) {
    if (value < 0) *out++ = '-';
    put("INF", 3);
    return out;
  }

  const Ext x = calc::Abs(Ext(value));
  // 2^e2 <= |x| < 2^(e2+1); 19728/65536 is a little below log10(2), and the
  // shift floors also for negative e2.
  const int e2 = BinaryExponent(value);
  int E0 = ((e2 * 19728) >> 16) + 1;

  // y: |x| at the scale 18 - E, rounded to an integer of exactly 18 digits,
  // ties to even. The scaled value stays below 2^63: it is below
  // 2 * 10^17 * 10^(e2*log10(2) - floor(e2*19728/65536)) < 2.03 * 10^18.
  constexpr std::int64_t k1e17 = 100'000'000'000'000'000;
  constexpr std::int64_t k1e18 = 1'000'000'000'000'000'000;
  std::uint64_t digits18;
  int E;
  for (;;) {
    const std::int64_t y = calc::RoundToInteger(Scale(x, 18 - E0));
    if (y >= k1e18) {
      digits18 = static_cast<std::uint64_t>(calc::RoundToInteger(static_cast<Ext>(y) / 10));
      E = E0 + 1;
      break;
    }
    if (y < k1e17) {
      --E0;
      continue;
    }
    digits18 = static_cast<std::uint64_t>(y);
    E = E0;
    break;
  }

  // Round half up at the 15th digit, judging the half by the 16th digit alone.
  std::uint64_t digits15 = digits18 / 1000;
  if ((digits18 / 100) % 10 >= 5) {
    ++digits15;
    if (digits15 == 1'000'000'000'000'000) {
      digits15 = 100'000'000'000'000;
      ++E;
    }
  }
  // The 15 digits, two a step from the right: 10^14 <= digits15 < 10^15, so
  // the first 7 fit 32 bits, and so do the last 8.
  // 32 bytes, zeros behind the 15 digits: every piece of the text below is
  // copied as a fixed 16 bytes (a copy of fixed size compiles to two moves,
  // one of variable size to a call), of which only the piece's own count.
  char digits[32];
  std::memset(digits + 15, '0', sizeof digits - 15);
  auto high = static_cast<std::uint32_t>(digits15 / 100'000'000);
  auto low = static_cast<std::uint32_t>(digits15 % 100'000'000);
  for (int k = 13; k >= 7; k -= 2) {
    std::memcpy(digits + k, DigitPair(low % 100), 2);
    low /= 100;
  }
  for (int k = 5; k >= 1; k -= 2) {
    std::memcpy(digits + k, DigitPair(high % 100), 2);
    high /= 100;
  }
  digits[0] = static_cast<char>('0' + high);
  int count = 15;
  while (digits[count - 1] == '0') --count;

  // The pieces; each writes at most 16 bytes, and the text's own bytes are
  // at most 25, so that nothing lands beyond NumberText::kRoom.
  const auto putDigits = [&out, &digits](std::size_t from, std::size_t size) {
    std::memcpy(out, digits + from, 16);
    out += size;
  };
  const SeparatorBytes separator = Encode(decimalPoint);
  const auto putSeparator = [&out, &separator] {
    std::memcpy(out, separator.bytes, sizeof separator.bytes);
    out += separator.size;
  };
  const auto shown = static_cast<std::size_t>(count);
  if (std::signbit(value)) *out++ = '-';
  if (E > 15 || E < -3) {
    *out++ = digits[0];
    if (shown > 1) {
      putSeparator();
      putDigits(1, shown - 1);
    }
    *out++ = 'E';
    if (E - 1 < 0) *out++ = '-';
    auto power = static_cast<std::uint32_t>(E - 1 < 0 ? 1 - E : E - 1);
    // At most 3 digits: the exponents of doubles lie within -324 ... 308.
    if (power >= 100) {
      *out++ = static_cast<char>('0' + power / 100);
      put(DigitPair(power % 100), 2);
    } else if (power >= 10) {
      put(DigitPair(power), 2);
    } else {
      *out++ = static_cast<char>('0' + power);
    }
  } else if (E >= 1) {
    // The digits beyond the shown ones are zeros: E of them fill up to the point.
    const auto whole = static_cast<std::size_t>(E);
    putDigits(0, whole);
    if (shown > whole) {
      putSeparator();
      putDigits(whole, shown - whole);
    }
  } else {
    *out++ = '0';
    putSeparator();
    std::memcpy(out, "000", 4);
    out += -E;
    putDigits(0, shown);
  }
  return out;
}

}  // namespace detail

NumberText WriteNumberText(double value, char32_t decimalPoint) {
  NumberText text;
  text.size_ = static_cast<std::size_t>(detail::WriteNumberTextInto(text.bytes_, value, decimalPoint) -
                                        text.bytes_);
  return text;
}

std::string NumberToText(double value, char32_t decimalPoint) {
  const NumberText text = WriteNumberText(value, decimalPoint);
  return std::string(text.View());
}

std::string DecimalPointText(char32_t decimalPoint) {
  const SeparatorBytes s = Encode(decimalPoint);
  return std::string(s.bytes, s.size);
}

char32_t DecimalPointFromText(std::string_view separator) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(separator[k]); };
  const std::size_t n = separator.size();
  if (n == 0) return U'.';
  const unsigned char lead = byte(0);
  std::size_t length;
  char32_t c;
  char32_t smallest;
  if (lead < 0x80) {
    length = 1, c = lead, smallest = 0;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1Fu, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0Fu, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07u, smallest = 0x10000;
  } else {
    return U'.';
  }
  if (n != length) return U'.';
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return U'.';
    c = (c << 6) | (byte(k) & 0x3Fu);
  }
  // Overlong forms, surrogates and values beyond Unicode are no character.
  if (c < smallest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return U'.';
  return c;
}

}  // namespace logic
