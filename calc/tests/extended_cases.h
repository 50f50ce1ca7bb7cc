#pragma once
// Operands for comparing the two backends of the extended format: every
// operation of Ext on operands drawn from distributions that each aim at a
// way of getting the rounding wrong, from a portable generator, so that the
// same seed gives the same operands on every processor and compiler.
//
// - UniformBits: any sign, exponent and significand (canonical encodings:
//   the integer bit set exactly when the exponent is nonzero), a quarter of
//   them infinities, NaNs (quiet and signalling), zeros and subnormals.
// - Doubles: values with the shape of doubles (53-bit significands, the
//   double exponent range, double subnormals).
// - NearEqual: a and b a few units of the last place apart: cancellation.
// - ShortSignificands: at most 8 significant bits, exponents close: exact
//   ties in sums, products and quotients.
// - SparseSignificands: the integer bit and one or two low bits, exponents
//   60 to 200 apart: only a kept sticky bit rounds these right.
// - NearUnderflow: results about the smallest normal 2^-16382 and among the
//   subnormals: denormalized with their sticky bits and rounded once.
// - NearOverflow: results about 2^16384: overflow to infinity.
// - ToDoubleSubnormal: values about the double subnormals (2^-1074 ...
//   2^-1022), exact ties among them.
// - ToDoubleOverflow: values about 2^1024, the tie 2^1024 - 2^970 among them.
// - SignedZeros: zeros of both signs, x and -x, the smallest subnormals.
// - RoundingCarries: significands of all ones, the largest subnormal: a
//   rounding that carries into the exponent.
//
// No std:: distribution (their algorithms differ between libraries) and no
// draw as an argument of a call that draws again (the order of evaluation of
// arguments is unspecified): every draw is a statement of its own.

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "calc/extended.h"

namespace calc::testing {

// splitmix64 (Steele, Lea, Flood 2014), written out.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }
  // 0 ... n - 1 (the small bias of the modulo does not matter here).
  std::uint64_t Below(std::uint64_t n) { return Next() % n; }
  // lo ... hi.
  int Between(int lo, int hi) {
    const std::uint64_t span = static_cast<std::uint64_t>(hi - lo + 1);
    return lo + static_cast<int>(Below(span));
  }

 private:
  std::uint64_t state_;
};

// The bit pattern of an extended value.
struct ExtBits {
  std::uint16_t se = 0;
  std::uint64_t m = 0;
  friend bool operator==(const ExtBits&, const ExtBits&) = default;
};

enum class Distribution {
  UniformBits,
  Doubles,
  NearEqual,
  ShortSignificands,
  SparseSignificands,
  NearUnderflow,
  NearOverflow,
  ToDoubleSubnormal,
  ToDoubleOverflow,
  SignedZeros,
  RoundingCarries,
};
inline constexpr std::array kDistributions = {
    Distribution::UniformBits,       Distribution::Doubles,       Distribution::NearEqual,
    Distribution::ShortSignificands, Distribution::SparseSignificands, Distribution::NearUnderflow,
    Distribution::NearOverflow,      Distribution::ToDoubleSubnormal, Distribution::ToDoubleOverflow,
    Distribution::SignedZeros,       Distribution::RoundingCarries,
};
inline constexpr std::array<std::string_view, kDistributions.size()> kDistributionNames = {
    "UniformBits",       "Doubles",      "NearEqual",         "ShortSignificands",
    "SparseSignificands", "NearUnderflow", "NearOverflow",      "ToDoubleSubnormal",
    "ToDoubleOverflow",  "SignedZeros",  "RoundingCarries",
};

enum class Operation {
  Add,
  Subtract,
  Multiply,
  Divide,
  Compare,
  Abs,
  Negate,
  FromDouble,
  FromInteger,
  ToDouble,
  RoundToInteger,
};
inline constexpr std::array kOperations = {
    Operation::Add,      Operation::Subtract,    Operation::Multiply, Operation::Divide,
    Operation::Compare,  Operation::Abs,         Operation::Negate,   Operation::FromDouble,
    Operation::FromInteger, Operation::ToDouble, Operation::RoundToInteger,
};
inline constexpr std::array<std::string_view, kOperations.size()> kOperationNames = {
    "Add", "Subtract", "Multiply", "Divide", "Compare", "Abs", "Negate",
    "FromDouble", "FromInteger", "ToDouble", "RoundToInteger",
};

// Two extended operands and a 64-bit word, the bits of a double or an
// integer for the conversions to the format.
struct Operands {
  ExtBits a, b;
  std::uint64_t word = 0;
};

// A value from a sign, an unbiased exponent e and a significand m with its
// top bit set (m * 2^(e - 63)), truncated to the format's subnormals below
// the normal range, to zero below them, to infinity beyond the largest.
inline ExtBits Compose(bool negative, int e, std::uint64_t m) {
  const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
  if (e > 16383) return {static_cast<std::uint16_t>(sign | 0x7FFF), std::uint64_t{1} << 63};
  if (e >= -16382) return {static_cast<std::uint16_t>(sign | (e + 16383)), m};
  const int shift = -16382 - e;
  if (shift >= 64) return {sign, 0};
  return {sign, m >> shift};
}

inline ExtBits Canonical(std::uint16_t se, std::uint64_t m) {
  if ((se & 0x7FFF) == 0)
    m &= ~(std::uint64_t{1} << 63);
  else
    m |= std::uint64_t{1} << 63;
  return {se, m};
}

inline constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

inline ExtBits DrawExtended(Distribution distribution, SplitMix64& rng, const ExtBits* first) {
  const std::uint64_t r = rng.Next();
  const bool negative = (r & 1) != 0;
  switch (distribution) {
    case Distribution::UniformBits: {
      const std::uint64_t m = rng.Next();
      auto se = static_cast<std::uint16_t>(r >> 48);
      // One in eight an infinity or NaN, one in eight zero or subnormal.
      const std::uint64_t special = rng.Below(8);
      if (special == 0) se |= 0x7FFF;
      if (special == 1) se &= 0x8000;
      return Canonical(se, m);
    }
    case Distribution::Doubles: {
      const int e = rng.Between(-1074, 1023);
      const std::uint64_t m = (rng.Next() | kTop) & ~std::uint64_t{0x7FF};
      // A double below 2^-1022 keeps fewer bits: its last is 2^-1074.
      const int kept = e < -1022 ? 53 - (-1022 - e) : 53;
      const std::uint64_t mask = kept >= 64 ? ~std::uint64_t{0} : ~((std::uint64_t{1} << (64 - kept)) - 1);
      return Compose(negative, e, (m & mask) | kTop);
    }
    case Distribution::NearEqual: {
      if (first != nullptr && rng.Below(8) != 0) {
        // The first operand moved by a few units of the last place, or to
        // the next binade's edge; its sign either way.
        const std::uint64_t step = rng.Below(1024);
        const bool down = (rng.Next() & 1) != 0;
        ExtBits b = *first;
        if ((b.se & 0x7FFF) == 0 || (b.se & 0x7FFF) == 0x7FFF) return b;
        b.m = down ? b.m - step : b.m + step;
        if ((b.m & kTop) == 0) b.m = ~std::uint64_t{0} - rng.Below(16);
        b.se = static_cast<std::uint16_t>((b.se & 0x7FFF) | (negative ? 0x8000 : 0));
        return b;
      }
      const int e = rng.Between(-200, 200);
      const std::uint64_t m = rng.Next() | kTop;
      return Compose(negative, e, m);
    }
    case Distribution::ShortSignificands: {
      const int bits = rng.Between(1, 8);
      const std::uint64_t m = ((rng.Next() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1))) << (64 - bits);
      const int e = rng.Between(-70, 70);
      return Compose(negative, e, m);
    }
    case Distribution::SparseSignificands: {
      std::uint64_t m = kTop;
      const std::uint64_t extra = rng.Below(4);
      if ((extra & 1) != 0) {
        const int low = rng.Between(0, 12);
        m |= std::uint64_t{1} << low;
      }
      if ((extra & 2) != 0) {
        const int other = rng.Between(0, 62);
        m |= std::uint64_t{1} << other;
      }
      int e = rng.Between(-20, 20);
      if (first != nullptr) {
        // Often just beyond the 64 bits of the first: the round bit and
        // the sticky bits of the sum are the second's.
        const bool near = rng.Below(2) == 0;
        const int apart = near ? rng.Between(62, 68) : rng.Between(60, 200);
        const int firstExponent = (first->se & 0x7FFF) - 16383;
        e = firstExponent - apart;
      }
      return Compose(negative, e, m);
    }
    case Distribution::NearUnderflow: {
      const std::uint64_t m = rng.Next() | kTop;
      const std::uint64_t shape = rng.Below(4);
      if (first != nullptr && shape < 2) {
        // A factor or divisor about 1, so that the product or quotient
        // lands where the first operand is: about the smallest normal.
        const int e = rng.Between(-66, 66);
        return Compose(negative, e, m);
      }
      if (shape == 2) {
        // A short significand: exact ties once denormalized.
        const int bits = rng.Between(1, 12);
        const std::uint64_t s = ((m >> (64 - bits)) | 1) << (64 - bits);
        const int e = rng.Between(-16450, -16370);
        return Compose(negative, e, s | kTop);
      }
      const int e = rng.Between(-16450, -16300);
      return Compose(negative, e, m);
    }
    case Distribution::NearOverflow: {
      const std::uint64_t m = rng.Next() | kTop;
      if (first != nullptr && rng.Below(2) == 0) {
        const int e = rng.Between(-66, 66);
        return Compose(negative, e, m);
      }
      const int e = rng.Between(16300, 16383);
      if (rng.Below(4) == 0) return Compose(negative, 16383, ~std::uint64_t{0} - rng.Below(4096));
      return Compose(negative, e, m);
    }
    case Distribution::ToDoubleSubnormal: {
      const std::uint64_t m = rng.Next() | kTop;
      const int e = rng.Between(-1080, -1015);
      const std::uint64_t shape = rng.Below(3);
      if (shape == 0) {
        // At most a few bits beyond the double's last place: ties.
        const int bits = rng.Between(1, 66);
        const std::uint64_t mask = bits >= 64 ? ~std::uint64_t{0} : ~((std::uint64_t{1} << (64 - bits)) - 1);
        return Compose(negative, e, (m & mask) | kTop);
      }
      if (shape == 1) {
        // Exactly 2^-1075, 2^-1075 and a little, the largest double subnormal and around.
        const std::uint64_t little = rng.Below(4);
        return Compose(negative, rng.Between(-1076, -1074), kTop + little);
      }
      return Compose(negative, e, m);
    }
    case Distribution::ToDoubleOverflow: {
      const std::uint64_t shape = rng.Below(4);
      const std::uint64_t step = rng.Below(2048);
      const bool down = (rng.Next() & 1) != 0;
      if (shape == 0) {
        // About the tie 2^1024 - 2^970: significand 0xFFFFFFFFFFFFFC00.
        const std::uint64_t tie = 0xFFFFFFFFFFFFFC00;
        return Compose(negative, 1023, down ? tie - step : (step >= 0x400 ? tie : tie + step));
      }
      if (shape == 1) return Compose(negative, 1024, kTop + step);
      const std::uint64_t m = rng.Next() | kTop;
      return Compose(negative, rng.Between(1020, 1025), m);
    }
    case Distribution::SignedZeros: {
      const std::uint64_t pick = rng.Below(6);
      if (first != nullptr && pick >= 4) {
        ExtBits b = *first;
        b.se = static_cast<std::uint16_t>(b.se ^ (pick == 4 ? 0x8000 : 0));
        return b;
      }
      if (pick <= 1) return {static_cast<std::uint16_t>(negative ? 0x8000 : 0), 0};
      if (pick == 2) return {static_cast<std::uint16_t>(negative ? 0x8000 : 0), 1 + rng.Below(3)};
      const std::uint64_t m = rng.Next() | kTop;
      return Compose(negative, rng.Between(-3, 3), m);
    }
    case Distribution::RoundingCarries: {
      const std::uint64_t shape = rng.Below(4);
      const std::uint64_t ones = ~std::uint64_t{0} - rng.Below(3);
      if (shape == 0) return Compose(negative, rng.Between(-5, 5), ones);
      if (shape == 1) return {static_cast<std::uint16_t>(negative ? 0x8000 : 0), ones >> 1};  // largest subnormals
      if (shape == 2) return {static_cast<std::uint16_t>(negative ? 0x8000 : 0), 1 + rng.Below(3)};
      // Just above 1, to multiply a run of ones up by a little.
      const int e = rng.Between(-1, 1);
      const std::uint64_t little = rng.Below(4);
      return Compose(negative, e, kTop + little);
    }
  }
  return {};
}

inline std::uint64_t DrawWord(Distribution distribution, SplitMix64& rng, const ExtBits& a) {
  const std::uint64_t r = rng.Next();
  switch (distribution) {
    case Distribution::UniformBits:
      return r;
    case Distribution::ShortSignificands:
    case Distribution::SignedZeros: {
      // Small integers and the bits of small doubles, zeros among them.
      const int shift = rng.Between(0, 63);
      return r >> shift;
    }
    default: {
      // The double with a's sign and top significand bits, its exponent
      // wrapped into the double range: every double class but NaN.
      const std::uint64_t sign = static_cast<std::uint64_t>(a.se >> 15) << 63;
      const std::uint64_t exponent = (static_cast<std::uint64_t>(a.se & 0x7FFF) % 2047) << 52;
      return sign | exponent | ((a.m >> 11) & ((std::uint64_t{1} << 52) - 1));
    }
  }
}

inline Operands Draw(Distribution distribution, SplitMix64& rng) {
  Operands o;
  o.a = DrawExtended(distribution, rng, nullptr);
  o.b = DrawExtended(distribution, rng, &o.a);
  o.word = DrawWord(distribution, rng, o.a);
  return o;
}

// What one operation gave, as bits: an extended result in (se, m); a
// double's bits in m, with se 1 when rounding it overflowed; an integer in
// m; a comparison as 0 (less), 1 (equal), 2 (greater) or 3 (unordered).
using Outcome = ExtBits;

template <class E>
E FromBitsOf(const ExtBits& bits);
template <class E>
ExtBits BitsOf(const E& value);

template <>
inline SoftExtended FromBitsOf<SoftExtended>(const ExtBits& bits) {
  return SoftExtended::FromBits(bits.se, bits.m);
}
template <>
inline ExtBits BitsOf<SoftExtended>(const SoftExtended& value) {
  return {value.SignAndExponent(), value.Significand()};
}

// To double with its overflow: the software backend reports it; for the
// x87 unit the caller supplies a reading of its overflow flag.
inline Outcome DoubleOutcome(double d, bool overflow) {
  return {static_cast<std::uint16_t>(overflow ? 1 : 0), BitCast<std::uint64_t>(d)};
}

// (A division by zero is one of the operations compared: not a fault of the
// test, so the sanitizer's check of it is off here.)
template <class E, class ToDoubleWithOverflow>
__attribute__((no_sanitize("float-divide-by-zero")))
Outcome Apply(Operation operation, const Operands& o, ToDoubleWithOverflow toDouble) {
  const E a = FromBitsOf<E>(o.a);
  const E b = FromBitsOf<E>(o.b);
  switch (operation) {
    case Operation::Add:
      return BitsOf<E>(a + b);
    case Operation::Subtract:
      return BitsOf<E>(a - b);
    case Operation::Multiply:
      return BitsOf<E>(a * b);
    case Operation::Divide:
      return BitsOf<E>(a / b);
    case Operation::Compare: {
      std::uint64_t order = 3;
      if (a < b) order = 0;
      if (a == b) order = 1;
      if (a > b) order = 2;
      // <= and >= and != must agree with them.
      const bool consistent = (a <= b) == (order <= 1) && (a >= b) == (order == 1 || order == 2) &&
                              (a != b) == (order != 1);
      return {static_cast<std::uint16_t>(consistent ? 0 : 1), order};
    }
    case Operation::Abs:
      return BitsOf<E>(Abs(a));
    case Operation::Negate:
      return BitsOf<E>(-a);
    case Operation::FromDouble:
      return BitsOf<E>(E(BitCast<double>(o.word)));
    case Operation::FromInteger: {
      // Signed and unsigned, by the word's lowest bit.
      if ((o.word & 1) != 0) return BitsOf<E>(E(static_cast<std::int64_t>(o.word)));
      return BitsOf<E>(E(o.word));
    }
    case Operation::ToDouble:
      return toDouble(a);
    case Operation::RoundToInteger:
      return {0, static_cast<std::uint64_t>(RoundToInteger(a))};
  }
  return {};
}

inline Outcome ApplySoft(Operation operation, const Operands& o) {
  return Apply<SoftExtended>(operation, o, [](SoftExtended x) {
    bool overflow = false;
    const double d = ToDouble(x, overflow);
    return DoubleOutcome(d, overflow);
  });
}

// FNV-1a over the outcomes of one row, 64 bits.
class OutcomeHash {
 public:
  void Add(const Outcome& outcome) {
    Mix(outcome.se);
    Mix(outcome.m);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  void Mix(std::uint64_t word) {
    for (int k = 0; k < 8; ++k) {
      hash_ ^= (word >> (8 * k)) & 0xFF;
      hash_ *= 0x100000001B3;
    }
  }
  std::uint64_t hash_ = 0xCBF29CE484222325;
};

// The seed of the row (operation, distribution): the same on every machine.
inline std::uint64_t RowSeed(std::size_t operation, std::size_t distribution) {
  return 0x5EC7104E00000000 + operation * 64 + distribution;
}

}  // namespace calc::testing
