#pragma once
// The 80-bit extended format in software: the same bits as the x87 unit
// gives, on any processor.
//
// A value is the format's own bit pattern: a sign bit and a 15-bit biased
// exponent (bias 16383) in one 16-bit word, and a 64-bit significand whose
// top bit is the explicit integer bit. Exponent 0 holds zero and the
// subnormals (integer bit clear), exponent 0x7FFF infinity (significand
// 2^63) and the NaNs. Only these canonical encodings are made: pseudo-
// denormals and unnormals, which the x87 unit also reads, never arise from
// the conversions and the operations here.
//
// Every operation is correctly rounded, to nearest with ties to even, as
// the x87 unit does under the numeric rules (64-bit significand, every
// exception masked):
// - the exact result is formed in 128 bits, with the bits beyond them
//   jammed into the lowest one (a "sticky" bit), and rounded once;
// - a result below the normal range is denormalized with its sticky bits
//   and rounded once at its own precision (no double rounding); the
//   largest subnormal may round up into the smallest normal;
// - a result beyond the largest finite value is infinity;
// - an exact zero sum is +0, except (-0) + (-0) = -0; x - x = +0.
// Invalid operations (inf - inf, 0 * inf, 0/0, inf/inf) give the x87's
// default NaN (sign set, significand 0xC000000000000000); a NaN operand
// comes back quieted, chosen among two as the x87 unit does. No flag is
// kept: the formulas find their faults by testing operands and results
// (numeric.h).
//
// Nothing here depends on the processor's floating-point unit: the
// conversions from and to double go through the bits, the arithmetic
// through 64- and 128-bit integers (unsigned __int128, GCC and Clang).

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

namespace calc {

// std::bit_cast, which the C++ library of some toolchains (Emscripten
// 3.1) lacks; GCC and Clang have the builtin.
template <class To, class From>
constexpr To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}

class SoftExtended {
 public:
  constexpr SoftExtended() = default;  // +0

  // Exact: every double is an extended value. A NaN keeps its payload and
  // comes back quiet, as the x87 unit loads it.
  constexpr SoftExtended(double x) {  // NOLINT(google-explicit-constructor): exact
    const auto bits = BitCast<std::uint64_t>(x);
    const auto sign = static_cast<std::uint16_t>((bits >> 63) << 15);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & kDoubleFraction;
    if (biased == 0x7FF) {
      signExponent_ = sign | kSpecial;
      significand_ = fraction == 0 ? kIntegerBit : kIntegerBit | kQuietBit | (fraction << 11);
    } else if (biased != 0) {
      signExponent_ = static_cast<std::uint16_t>(sign | (biased - 1023 + kBias));
      significand_ = kIntegerBit | (fraction << 11);
    } else if (fraction != 0) {
      const int lead = std::countl_zero(fraction);
      signExponent_ = static_cast<std::uint16_t>(sign | (-1011 - lead + kBias));
      significand_ = fraction << lead;
    } else {
      signExponent_ = sign;
    }
  }

  // Not from long double: that would go through double on the way.
  SoftExtended(long double) = delete;

  // Exact for every integer of at most 64 bits.
  template <std::integral I>
  constexpr SoftExtended(I v) {  // NOLINT(google-explicit-constructor): exact
    static_assert(sizeof(I) <= 8);
    std::uint64_t magnitude;
    std::uint16_t sign = 0;
    if constexpr (std::is_signed_v<I>) {
      magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
      if (v < 0) sign = kSignBit;
    } else {
      magnitude = v;
    }
    if (magnitude == 0) {
      signExponent_ = sign;
      return;
    }
    const int lead = std::countl_zero(magnitude);
    signExponent_ = static_cast<std::uint16_t>(sign | (63 - lead + kBias));
    significand_ = magnitude << lead;
  }

  // The value of a bit pattern: sign and biased exponent, significand.
  //   FromBits(0x3FFF, 0x8000000000000000) = 1
  //   FromBits(0x3FFE, 0xA147AE147AE147AE) = 0.63 (nearest)
  static constexpr SoftExtended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    SoftExtended x;
    x.signExponent_ = signAndExponent;
    x.significand_ = significand;
    return x;
  }
  constexpr std::uint16_t SignAndExponent() const { return signExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, 0); }
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, kSignBit); }
  friend SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
  friend SoftExtended operator/(SoftExtended a, SoftExtended b) { return DivideValues(a, b); }
  friend constexpr SoftExtended operator-(SoftExtended a) {
    a.signExponent_ ^= kSignBit;
    return a;
  }

  // IEEE comparisons: a NaN is unordered, -0 == +0.
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    if (a.IsNaNValue() || b.IsNaNValue()) return std::partial_ordering::unordered;
    if (a.IsZeroValue() && b.IsZeroValue()) return std::partial_ordering::equivalent;
    const bool negative = (a.signExponent_ & kSignBit) != 0;
    if (negative != ((b.signExponent_ & kSignBit) != 0))
      return negative ? std::partial_ordering::less : std::partial_ordering::greater;
    // Same sign: the canonical encodings order by (exponent, significand).
    const int ea = a.signExponent_ & kExponentMask, eb = b.signExponent_ & kExponentMask;
    std::partial_ordering magnitude = std::partial_ordering::equivalent;
    if (ea != eb) {
      magnitude = ea < eb ? std::partial_ordering::less : std::partial_ordering::greater;
    } else if (a.significand_ != b.significand_) {
      magnitude = a.significand_ < b.significand_ ? std::partial_ordering::less
                                                  : std::partial_ordering::greater;
    }
    return negative ? 0 <=> magnitude : magnitude;
  }
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }

  friend constexpr SoftExtended Abs(SoftExtended a) {
    a.signExponent_ &= kExponentMask;
    return a;
  }
  friend constexpr bool IsNaN(SoftExtended a) { return a.IsNaNValue(); }
  friend constexpr bool IsInf(SoftExtended a) {
    return (a.signExponent_ & kExponentMask) == kSpecial && a.significand_ == kIntegerBit;
  }

  // Rounded to double, to nearest with ties to even, with gradual
  // underflow; `overflow` tells whether a finite value rounded beyond the
  // largest double (to infinity): from 2^1024 - 2^970 on, the midpoint
  // between the largest double and 2^1024, whose tie goes to the even 2^1024.
  // 2^-1075 exactly rounds to 0, anything above it to 2^-1074.
  friend double ToDouble(SoftExtended a, bool& overflow) { return a.RoundToDouble(overflow); }
  friend double ToDouble(SoftExtended a) {
    bool overflow;
    return a.RoundToDouble(overflow);
  }

  // Rounded to an integer, ties to even, as llrint does under round to
  // nearest; beyond the range of long long (and for NaN and infinity) the
  // x87's "integer indefinite", the smallest long long.
  friend long long RoundToInteger(SoftExtended a) { return a.RoundToLongLong(); }

 private:
  __extension__ typedef unsigned __int128 U128;  // GCC and Clang

  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint16_t kExponentMask = 0x7FFF;
  static constexpr std::uint16_t kSpecial = 0x7FFF;  // infinity and NaN
  static constexpr int kBias = 16383;
  static constexpr int kMinExponent = 1 - kBias;  // of the normal range, -16382
  static constexpr int kMaxExponent = kBias;      // 16383
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
  static constexpr std::uint64_t kDoubleFraction = (std::uint64_t{1} << 52) - 1;

  constexpr bool IsZeroValue() const {
    return (signExponent_ & kExponentMask) == 0 && significand_ == 0;
  }
  constexpr bool IsNaNValue() const {
    return (signExponent_ & kExponentMask) == kSpecial && (significand_ << 1) != 0;
  }

  static constexpr SoftExtended Make(std::uint16_t sign, int biased, std::uint64_t significand) {
    return FromBits(static_cast<std::uint16_t>(sign | biased), significand);
  }
  static constexpr SoftExtended DefaultNaN() { return FromBits(0xFFFF, kIntegerBit | kQuietBit); }

  // A finite nonzero value as m * 2^(e - 63) with 2^63 <= m < 2^64; a
  // subnormal's e lies below kMinExponent.
  struct Unpacked {
    int e;
    std::uint64_t m;
  };
  constexpr Unpacked Unpack() const {
    const int biased = signExponent_ & kExponentMask;
    if (biased != 0) [[likely]]
      return {biased - kBias, significand_};
    const int lead = std::countl_zero(significand_);
    return {kMinExponent - lead, significand_ << lead};
  }

  // The NaN an operation gives back for its NaN operands, as the x87 unit
  // chooses it: of two, a quiet one before a signalling one, then the
  // larger significand, then the positive one; quieted.
  static SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
    SoftExtended r = a.IsNaNValue() ? a : b;
    if (a.IsNaNValue() && b.IsNaNValue()) {
      const bool quietA = (a.significand_ & kQuietBit) != 0, quietB = (b.significand_ & kQuietBit) != 0;
      if (quietA != quietB)
        r = quietA ? a : b;
      else if (a.significand_ != b.significand_)
        r = a.significand_ > b.significand_ ? a : b;
      else
        r = (a.signExponent_ & kSignBit) == 0 ? a : b;
    }
    r.significand_ |= kQuietBit;
    return r;
  }

  // sig * 2^(e - 127), sig with its top bit set and the bits beyond its
  // lowest one jammed into it, rounded once to the format.
  static SoftExtended Round(std::uint16_t sign, int e, U128 sig) {
    std::uint64_t hi = static_cast<std::uint64_t>(sig >> 64);
    const auto lo = static_cast<std::uint64_t>(sig);
    if (e >= kMinExponent) [[likely]] {
      if (lo > kIntegerBit || (lo == kIntegerBit && (hi & 1) != 0)) {
        if (++hi == 0) {  // 1.11...1 rounded up: a carry into the exponent
          hi = kIntegerBit;
          ++e;
        }
      }
      if (e > kMaxExponent) return Make(sign, kSpecial, kIntegerBit);
      return Make(sign, e + kBias, hi);
    }
    // Below the normal range: in units of the smallest subnormal 2^-16445
    // the value is sig / 2^(64 + shift). From shift 65 on it is below half
    // a unit and rounds to zero.
    const int shift = kMinExponent - e;
    if (shift > 64) return Make(sign, 0, 0);
    std::uint64_t q = shift == 64 ? 0 : hi >> shift;
    const bool half = ((hi >> (shift - 1)) & 1) != 0;
    const bool sticky = (hi & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0 || lo != 0;
    if (half && (sticky || (q & 1) != 0)) ++q;
    // q = 2^63 is the smallest normal: exponent 1.
    return Make(sign, (q & kIntegerBit) != 0 ? 1 : 0, q);
  }

  static SoftExtended Add(SoftExtended a, SoftExtended b, std::uint16_t negateB) {
    std::uint16_t sa = a.signExponent_ & kSignBit;
    std::uint16_t sb = (b.signExponent_ ^ negateB) & kSignBit;
    const int ea = a.signExponent_ & kExponentMask, eb = b.signExponent_ & kExponentMask;
    if (ea == kSpecial || eb == kSpecial) [[unlikely]] {
      if (a.IsNaNValue() || b.IsNaNValue()) return PropagateNaN(a, b);
      if (ea == kSpecial && eb == kSpecial) return sa == sb ? a : DefaultNaN();
      return ea == kSpecial ? a : Make(sb, kSpecial, kIntegerBit);
    }
    if (b.IsZeroValue()) {
      // x + 0 = x; (-0) + (-0) = -0, any other sum of zeros +0.
      if (a.IsZeroValue()) return Make(sa & sb, 0, 0);
      return a;
    }
    if (a.IsZeroValue()) return FromBits(static_cast<std::uint16_t>(sb | eb), b.significand_);

    Unpacked x = a.Unpack(), y = b.Unpack();
    if (x.e < y.e || (x.e == y.e && x.m < y.m)) {  // |a| >= |b| from here
      const Unpacked t = x;
      x = y;
      y = t;
      const std::uint16_t s = sa;
      sa = sb;
      sb = s;
    }
    const int d = x.e - y.e;
    const U128 big = static_cast<U128>(x.m) << 64;
    U128 small;
    if (d <= 64) {
      small = static_cast<U128>(y.m) << (64 - d);  // exact
    } else if (d < 128) {
      const int out = d - 64;  // bits of y.m shifted out: the sticky bit
      small = (y.m >> out) | ((y.m & ((std::uint64_t{1} << out) - 1)) != 0 ? 1 : 0);
    } else {
      small = 1;  // all of it sticky
    }
    if (sa == sb) {
      U128 sum = big + small;
      int e = x.e;
      if (sum < big) {  // carry out of 128 bits
        sum = (sum >> 1) | (sum & 1) | (static_cast<U128>(1) << 127);
        ++e;
      }
      return Round(sa, e, sum);
    }
    U128 difference = big - small;
    if (difference == 0) return Make(0, 0, 0);  // x - x = +0
    const auto high = static_cast<std::uint64_t>(difference >> 64);
    const int lead = high != 0 ? std::countl_zero(high)
                               : 64 + std::countl_zero(static_cast<std::uint64_t>(difference));
    difference <<= lead;
    return Round(sa, x.e - lead, difference);
  }

  static SoftExtended Multiply(SoftExtended a, SoftExtended b) {
    const std::uint16_t sign = (a.signExponent_ ^ b.signExponent_) & kSignBit;
    const int ea = a.signExponent_ & kExponentMask, eb = b.signExponent_ & kExponentMask;
    if (ea == kSpecial || eb == kSpecial) [[unlikely]] {
      if (a.IsNaNValue() || b.IsNaNValue()) return PropagateNaN(a, b);
      if (a.IsZeroValue() || b.IsZeroValue()) return DefaultNaN();  // 0 * inf
      return Make(sign, kSpecial, kIntegerBit);
    }
    if (a.IsZeroValue() || b.IsZeroValue()) return Make(sign, 0, 0);
    const Unpacked x = a.Unpack(), y = b.Unpack();
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
    U128 product = static_cast<U128>(x.m) * y.m;
    int e = x.e + y.e;
    if ((product >> 127) != 0)
      ++e;
    else
      product <<= 1;
    return Round(sign, e, product);
  }

  static SoftExtended DivideValues(SoftExtended a, SoftExtended b) {
    const std::uint16_t sign = (a.signExponent_ ^ b.signExponent_) & kSignBit;
    const int ea = a.signExponent_ & kExponentMask, eb = b.signExponent_ & kExponentMask;
    if (ea == kSpecial || eb == kSpecial) [[unlikely]] {
      if (a.IsNaNValue() || b.IsNaNValue()) return PropagateNaN(a, b);
      if (ea == kSpecial && eb == kSpecial) return DefaultNaN();  // inf / inf
      return ea == kSpecial ? Make(sign, kSpecial, kIntegerBit) : Make(sign, 0, 0);
    }
    if (b.IsZeroValue()) return a.IsZeroValue() ? DefaultNaN() : Make(sign, kSpecial, kIntegerBit);
    if (a.IsZeroValue()) return Make(sign, 0, 0);
    const Unpacked x = a.Unpack(), y = b.Unpack();
    // The dividend placed so that the quotient of one 128/64-bit division
    // has exactly 64 bits, [2^63, 2^64); the remainder then tells the rest:
    // zero (exact), below, at or above half a unit of the last place.
    U128 dividend;
    int e;
    if (x.m >= y.m) {
      dividend = static_cast<U128>(x.m) << 63;
      e = x.e - y.e;
    } else {
      dividend = static_cast<U128>(x.m) << 64;
      e = x.e - y.e - 1;
    }
    const auto q = static_cast<std::uint64_t>(dividend / y.m);
    const std::uint64_t r = static_cast<std::uint64_t>(dividend) - q * y.m;
    std::uint64_t rest = 0;
    if (r != 0) {
      const std::uint64_t toDivisor = y.m - r;
      if (r < toDivisor)
        rest = 1;
      else if (r == toDivisor)
        rest = kIntegerBit;
      else
        rest = kIntegerBit | 1;
    }
    return Round(sign, e, (static_cast<U128>(q) << 64) | rest);
  }

  double RoundToDouble(bool& overflow) const {
    overflow = false;
    const std::uint64_t sign = static_cast<std::uint64_t>(signExponent_ >> 15) << 63;
    const int biased = signExponent_ & kExponentMask;
    if (biased == kSpecial) {
      if ((significand_ << 1) == 0) return BitCast<double>(sign | (std::uint64_t{0x7FF} << 52));
      // A NaN keeps the top of its payload and is quiet.
      return BitCast<double>(sign | (std::uint64_t{0x7FF} << 52) | (std::uint64_t{1} << 51) |
                                   ((significand_ >> 11) & kDoubleFraction));
    }
    if (IsZeroValue()) return BitCast<double>(sign);
    Unpacked x = Unpack();
    if (x.e >= -1022) {
      std::uint64_t m = x.m >> 11;
      const std::uint64_t rest = x.m & 0x7FF;
      if (rest > 0x400 || (rest == 0x400 && (m & 1) != 0)) {
        if (++m == (std::uint64_t{1} << 53)) {
          m >>= 1;
          ++x.e;
        }
      }
      if (x.e > 1023) {
        overflow = true;
        return BitCast<double>(sign | (std::uint64_t{0x7FF} << 52));
      }
      return BitCast<double>(sign | (static_cast<std::uint64_t>(x.e + 1023) << 52) |
                                   (m & kDoubleFraction));
    }
    // A double subnormal: in units of 2^-1074 the value is m / 2^shift;
    // from shift 65 on it is below half a unit.
    const int shift = -1011 - x.e;
    if (shift > 64) return BitCast<double>(sign);
    std::uint64_t q = shift == 64 ? 0 : x.m >> shift;
    const bool half = ((x.m >> (shift - 1)) & 1) != 0;
    const bool sticky = (x.m & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
    if (half && (sticky || (q & 1) != 0)) ++q;
    return BitCast<double>(sign | q);  // q = 2^52: the smallest normal
  }

  long long RoundToLongLong() const {
    constexpr long long kIndefinite = INT64_MIN;
    if ((signExponent_ & kExponentMask) == kSpecial) return kIndefinite;
    if (IsZeroValue()) return 0;
    const Unpacked x = Unpack();
    if (x.e >= 63) return kIndefinite;  // |x| >= 2^63 (-2^63 is the same bits)
    if (x.e < -1) return 0;              // |x| < 1/2
    const int shift = 63 - x.e;          // 1 ... 64
    std::uint64_t q = shift == 64 ? 0 : x.m >> shift;
    const bool half = ((x.m >> (shift - 1)) & 1) != 0;
    const bool sticky = (x.m & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
    if (half && (sticky || (q & 1) != 0)) ++q;
    if (q >= kIntegerBit) return kIndefinite;  // rounded up to 2^63
    const auto magnitude = static_cast<long long>(q);
    return (signExponent_ & kSignBit) != 0 ? -magnitude : magnitude;
  }

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

// The functions declared here as well, so that a qualified call
// (calc::Abs(x)) finds them, not only one found through the argument.
constexpr SoftExtended Abs(SoftExtended a);
constexpr bool IsNaN(SoftExtended a);
constexpr bool IsInf(SoftExtended a);
double ToDouble(SoftExtended a, bool& overflow);
double ToDouble(SoftExtended a);
long long RoundToInteger(SoftExtended a);

}  // namespace calc
