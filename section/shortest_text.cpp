#include "section/shortest_text.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace section {

namespace {

// The bits of a double (emscripten's C++ library has no std::bit_cast).
std::uint64_t BitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A non-negative integer of up to 40 32-bit words. The largest the digit
// loop below holds is 10·s for the smallest subnormal's s = 2^1076, below
// 2^1080, so 40 words (1280 bits) are enough.
class Big {
 public:
  explicit Big(std::uint64_t value = 0) {
    words_[0] = static_cast<std::uint32_t>(value);
    words_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = words_[1] != 0 ? 2 : words_[0] != 0 ? 1 : 0;
  }

  void ShiftLeft(int bits) {
    if (size_ == 0) return;
    const int wordShift = bits / 32, bitShift = bits % 32;
    if (bitShift != 0) {
      std::uint32_t carry = 0;
      for (int k = 0; k < size_; ++k) {
        const std::uint64_t shifted = std::uint64_t{words_[static_cast<std::size_t>(k)]} << bitShift | carry;
        words_[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(shifted);
        carry = static_cast<std::uint32_t>(shifted >> 32);
      }
      if (carry != 0) words_[static_cast<std::size_t>(size_++)] = carry;
    }
    if (wordShift != 0) {
      for (int k = size_ - 1; k >= 0; --k)
        words_[static_cast<std::size_t>(k + wordShift)] = words_[static_cast<std::size_t>(k)];
      for (int k = 0; k < wordShift; ++k) words_[static_cast<std::size_t>(k)] = 0;
      size_ += wordShift;
    }
  }

  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int k = 0; k < size_; ++k) {
      const std::uint64_t product = std::uint64_t{words_[static_cast<std::size_t>(k)]} * factor + carry;
      words_[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) words_[static_cast<std::size_t>(size_++)] = static_cast<std::uint32_t>(carry);
  }

  void MultiplyByPowerOfTen(int exponent) {
    for (; exponent >= 9; exponent -= 9) Multiply(1000000000);
    for (; exponent > 0; --exponent) Multiply(10);
  }

  // *this /= divisor; returns the remainder.
  std::uint32_t Divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int k = size_ - 1; k >= 0; --k) {
      const std::uint64_t part = remainder << 32 | words_[static_cast<std::size_t>(k)];
      words_[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
  }

  bool IsZero() const { return size_ == 0; }

  int BitLength() const {
    if (size_ == 0) return 0;
    return 32 * (size_ - 1) + static_cast<int>(std::bit_width(words_[static_cast<std::size_t>(size_ - 1)]));
  }


  friend Big operator+(const Big& a, const Big& b) {
    Big sum;
    std::uint64_t carry = 0;
    const int size = a.size_ > b.size_ ? a.size_ : b.size_;
    for (int k = 0; k < size; ++k) {
      const std::uint64_t total = std::uint64_t{a.Word(k)} + b.Word(k) + carry;
      sum.words_[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(total);
      carry = total >> 32;
    }
    sum.size_ = size;
    if (carry != 0) sum.words_[static_cast<std::size_t>(sum.size_++)] = static_cast<std::uint32_t>(carry);
    return sum;
  }

  // *this -= b, for b <= *this.
  void Subtract(const Big& b) {
    std::int64_t borrow = 0;
    for (int k = 0; k < size_; ++k) {
      std::int64_t difference = std::int64_t{Word(k)} - b.Word(k) - borrow;
      borrow = difference < 0 ? 1 : 0;
      if (difference < 0) difference += std::int64_t{1} << 32;
      words_[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(difference);
    }
    Trim();
  }

  friend int Compare(const Big& a, const Big& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int k = a.size_ - 1; k >= 0; --k)
      if (a.Word(k) != b.Word(k)) return a.Word(k) < b.Word(k) ? -1 : 1;
    return 0;
  }

 private:
  std::uint32_t Word(int k) const { return k < size_ ? words_[static_cast<std::size_t>(k)] : 0; }
  void Trim() {
    while (size_ > 0 && words_[static_cast<std::size_t>(size_ - 1)] == 0) --size_;
  }

  std::array<std::uint32_t, 40> words_{};
  int size_ = 0;
};

// The fewest decimal digits that read back to `value` (finite, > 0), and the
// exponent k with value ≈ 0.digits × 10^k. Burger and Dybvig, "Printing
// floating-point numbers quickly and accurately" (1996), free format: r/s is
// the value, m+/s and m-/s the distances to the midpoints with its
// neighbours, which belong to it when its significand is even (round half to
// even reads them back to it).
struct Digits {
  char digits[20];
  int count = 0;
  int exponent = 0;
};

Digits ShortestDigits(double value) {
  const std::uint64_t bits = BitsOf(value);
  const int biased = static_cast<int>(bits >> 52 & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  // value = f · 2^e with f an integer.
  const std::uint64_t f = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const int e = (biased == 0 ? 1 : biased) - 1075;
  const bool boundariesIncluded = f % 2 == 0;
  // The gap below is half the one above where the binary exponent steps.
  const bool narrowBelow = fraction == 0 && biased > 1;

  Big r(f), s(1), mPlus(1), mMinus(1);
  if (e >= 0) {
    r.ShiftLeft(e + (narrowBelow ? 2 : 1));
    s = Big(narrowBelow ? 4 : 2);
    mPlus.ShiftLeft(narrowBelow ? e + 1 : e);
    mMinus.ShiftLeft(e);
  } else {
    r.ShiftLeft(narrowBelow ? 2 : 1);
    s.ShiftLeft(narrowBelow ? 2 - e : 1 - e);
    if (narrowBelow) mPlus = Big(2);
  }

  // An estimate of k = ceil(log10(value)), one low at most (the bit length
  // of f less one, plus e, times log10(2)); the loops below make it exact.
  const int bitLength = 64 - std::countl_zero(f);
  int k = static_cast<int>(std::ceil((bitLength - 1 + e) * 0.30102999566398114 - 1e-10));
  if (k >= 0) {
    s.MultiplyByPowerOfTen(k);
  } else {
    r.MultiplyByPowerOfTen(-k);
    mPlus.MultiplyByPowerOfTen(-k);
    mMinus.MultiplyByPowerOfTen(-k);
  }
  const auto high = [&](const Big& rest) {
    const int c = Compare(rest + mPlus, s);
    return boundariesIncluded ? c >= 0 : c > 0;
  };
  while (high(r)) {
    s.Multiply(10);
    ++k;
  }

  Digits out;
  out.exponent = k;
  for (;;) {
    r.Multiply(10);
    mPlus.Multiply(10);
    mMinus.Multiply(10);
    int digit = 0;
    while (Compare(r, s) >= 0) {
      r.Subtract(s);
      ++digit;
    }
    const int low = Compare(r, mMinus);
    const bool lowEnds = boundariesIncluded ? low <= 0 : low < 0;
    const bool highEnds = high(r);
    if (!lowEnds && !highEnds) {
      out.digits[out.count++] = static_cast<char>('0' + digit);
      continue;
    }
    if (lowEnds && highEnds) {
      // Both ways end here: the nearer, the even one on a tie.
      const int c = Compare(r + r, s);
      if (c > 0 || (c == 0 && digit % 2 == 1)) ++digit;
    } else if (highEnds) {
      ++digit;
    }
    out.digits[out.count++] = static_cast<char>('0' + digit);
    break;
  }
  // A digit rounded up to ten carries into the ones before it.
  for (int p = out.count - 1; p > 0 && out.digits[p] > '9'; --p) {
    out.digits[p] = '0';
    ++out.digits[p - 1];
  }
  if (out.digits[0] > '9') {
    out.digits[0] = '1';
    out.count = 1;
    ++out.exponent;
  }
  while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;
  return out;
}

// The digits of an integer f · 2^e, e > 0, exactly.
std::string IntegerDigits(std::uint64_t f, int e) {
  Big value(f);
  value.ShiftLeft(e);
  std::string reversed;
  while (!value.IsZero()) reversed += static_cast<char>('0' + value.Divide(10));
  return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace

namespace {

std::string Utf8(char32_t character) {
  std::string utf8;
  const auto c = static_cast<std::uint32_t>(character);
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
  } else if (c < 0x800) {
    utf8 += static_cast<char>(0xC0 | c >> 6);
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    utf8 += static_cast<char>(0xE0 | c >> 12);
    utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    utf8 += static_cast<char>(0xF0 | c >> 18);
    utf8 += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  return utf8;
}

std::string Text(double value, char32_t decimalPoint, int significantDigits) {
  if (std::isnan(value)) return "nan";
  std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";

  Digits d = ShortestDigits(std::fabs(value));
  bool rounded = false;
  if (d.count > significantDigits) {
    // Half up on the shortest digits: for the messages' amounts, whose last
    // places are the rounding of the arithmetic.
    rounded = true;
    const bool up = d.digits[significantDigits] >= '5';
    d.count = significantDigits;
    for (int p = d.count - 1; up && p >= 0; --p) {
      if (d.digits[p] != '9') {
        ++d.digits[p];
        break;
      }
      d.digits[p] = '0';
      if (p == 0) {
        d.digits[0] = '1';
        ++d.exponent;
      }
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  }
  const std::string digits(d.digits, static_cast<std::size_t>(d.count));
  const int n = d.count, k = d.exponent;

  std::string fixed;
  if (k <= 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-k), '0') + digits;
  } else if (k < n) {
    fixed = digits.substr(0, static_cast<std::size_t>(k)) + "." + digits.substr(static_cast<std::size_t>(k));
  } else {
    // An integer written out in full, as std::to_chars does: its exact
    // digits, not the shortest ones padded with zeros (doubles of 2^53 and
    // more are integers, and only there do the two differ).
    const std::uint64_t bits = BitsOf(std::fabs(value));
    const int e = static_cast<int>(bits >> 52) - 1075;
    fixed = e > 0 && !rounded ? IntegerDigits((bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52, e)
                  : digits + std::string(static_cast<std::size_t>(k - n), '0');
  }
  std::string scientific = digits.substr(0, 1);
  if (n > 1) scientific += "." + digits.substr(1);
  const int power = k - 1;
  const int magnitude = power < 0 ? -power : power;
  scientific += power < 0 ? "e-" : "e+";
  if (magnitude < 10) scientific += '0';
  scientific += std::to_string(magnitude);

  std::string text = sign + (fixed.size() <= scientific.size() ? fixed : scientific);
  if (decimalPoint != U'.') {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, Utf8(decimalPoint));
  }
  return text;
}

}  // namespace

std::string ShortestText(double value, char32_t decimalPoint) { return Text(value, decimalPoint, 17); }

std::string RoundedText(double value, int significantDigits, char32_t decimalPoint) {
  return Text(value, decimalPoint, significantDigits);
}

std::string PrecisionText(double value, int significantDigits, char32_t decimalPoint) {
  if (std::isnan(value)) return "nan";
  const std::string sign = std::signbit(value) && value != 0 ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  const int p = significantDigits;
  std::string digits;
  int k = 1;  // the value is 0.digits × 10^k
  if (value == 0) {
    digits.assign(static_cast<std::size_t>(p), '0');
  } else {
    Digits d = ShortestDigits(std::fabs(value));
    k = d.exponent;
    if (d.count > p) {
      const bool up = d.digits[p] >= '5';
      d.count = p;
      for (int q = p - 1; up && q >= 0; --q) {
        if (d.digits[q] != '9') {
          ++d.digits[q];
          break;
        }
        d.digits[q] = '0';
        if (q == 0) {
          d.digits[0] = '1';
          ++k;
        }
      }
    }
    digits.assign(d.digits, static_cast<std::size_t>(d.count));
    digits.resize(static_cast<std::size_t>(p), '0');
  }
  const std::string point = Utf8(decimalPoint);
  const int power = k - 1;
  std::string text;
  if (power < -6 || power >= p) {
    text = digits.substr(0, 1);
    if (p > 1) text += point + digits.substr(1);
    text += power < 0 ? "E-" : "E";
    text += std::to_string(power < 0 ? -power : power);
  } else if (power < 0) {
    text = "0" + point + std::string(static_cast<std::size_t>(-power - 1), '0') + digits;
  } else {
    text = digits.substr(0, static_cast<std::size_t>(power + 1));
    if (power + 1 < p) text += point + digits.substr(static_cast<std::size_t>(power + 1));
  }
  return sign + text;
}

std::optional<double> ReadDecimal(std::string_view text) {
  std::size_t k = 0;
  const bool negative = k < text.size() && text[k] == '-';
  if (k < text.size() && (text[k] == '-' || text[k] == '+')) ++k;
  // The digits without leading zeros, the decimal exponent of the last one.
  std::string digits;
  int exponent = 0;
  bool anyDigit = false, point = false;
  for (; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      anyDigit = true;
      if (!(digits.empty() && c == '0')) digits += c;
      if (point) --exponent;
      if (digits.size() > kMostDecimalDigits) return std::nullopt;
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
    ++k;
    const bool down = k < text.size() && text[k] == '-';
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) ++k;
    if (k == text.size()) return std::nullopt;
    int written = 0;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k)
      if (written < 100000) written = written * 10 + (text[k] - '0');
    exponent += down ? -written : written;
  }
  if (k != text.size()) return std::nullopt;
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  if (digits.empty()) return negative ? -0.0 : 0.0;
  // The value lies in [10^(magnitude − 1), 10^magnitude).
  const int magnitude = exponent + static_cast<int>(digits.size());
  if (magnitude < kLeastDecimalMagnitude || magnitude > kMostDecimalMagnitude) return std::nullopt;

  // The common case exactly: at most 15 digits make an integer below
  // 10^15 < 2^53, and 10^0 .. 10^22 are doubles, so one multiplication or
  // division of two exact doubles, rounded once by IEEE 754, is the nearest
  // double (Clinger's fast path).
  if (digits.size() <= 15 && exponent >= -22 && exponent <= 22) {
    double whole = 0;
    for (const char c : digits) whole = whole * 10 + (c - '0');
    double power = 1;
    for (int j = 0; j < (exponent < 0 ? -exponent : exponent); ++j) power *= 10;
    const double value = exponent < 0 ? whole / power : whole * power;
    return negative ? -value : value;
  }

  // value = numerator / denominator, scaled by 2^shift until the quotient has
  // 54 bits: [2^53, 2^54). With at most 40 digits and the magnitudes above,
  // no number here passes 1190 bits, inside Big's 1280.
  Big numerator, denominator(1);
  for (const char c : digits) {
    numerator.Multiply(10);
    numerator = numerator + Big(static_cast<std::uint64_t>(c - '0'));
  }
  if (exponent >= 0) numerator.MultiplyByPowerOfTen(exponent);
  else denominator.MultiplyByPowerOfTen(-exponent);
  int shift = 54 - (numerator.BitLength() - denominator.BitLength());
  if (shift > 0) numerator.ShiftLeft(shift);
  else denominator.ShiftLeft(-shift);
  // The quotient now lies in (2^53, 2^55); above 2^54, one bit less.
  Big top = denominator;
  top.ShiftLeft(54);
  if (Compare(numerator, top) >= 0) {
    denominator.ShiftLeft(1);
    --shift;
  }
  // Long division, one bit of the quotient at a time.
  std::uint64_t quotient = 0;
  for (int bit = 53; bit >= 0; --bit) {
    Big part = denominator;
    part.ShiftLeft(bit);
    if (Compare(numerator, part) >= 0) {
      numerator.Subtract(part);
      quotient |= std::uint64_t{1} << bit;
    }
  }
  // To 53 bits, half to even: the dropped bit and the remainder decide.
  const bool half = (quotient & 1) != 0;
  const bool beyondHalf = !numerator.IsZero();
  quotient >>= 1;
  if (half && (beyondHalf || (quotient & 1) != 0)) ++quotient;
  const double value = std::ldexp(static_cast<double>(quotient), 1 - shift);
  return negative ? -value : value;
}

}  // namespace section
