#pragma once
// Ext, the value type of every formula and of both number conversions: the
// extended format (64-bit significand with explicit integer bit, 15-bit
// exponent, round to nearest with ties to even, subnormals, overflow to
// infinity), from one of two backends with the same bits:
//
// - the x87 unit, where long double is that format (GCC and Clang on
//   x86-64): Ext is long double itself, and every operation below is the
//   unit's own instruction;
// - SoftExtended (soft_extended.h), the format in 64- and 128-bit integers,
//   everywhere else: aarch64 and WebAssembly, whose long double is IEEE
//   binary128, MSVC, whose long double is double, and x86-64 builds
//   configured with SECTION_SOFT_EXTENDED=ON.
//
// Both offer + - * /, comparisons, unary minus, the exact conversions from
// double and from integers of up to 64 bits, and these functions:
//   Abs(x)                |x|
//   IsNaN(x), IsInf(x)
//   ToDouble(x)           rounded to double, nearest even, gradual underflow
//   RoundToInteger(x)     nearest even; beyond long long its smallest value
//   ExtFromBits(se, m)    a constant from its bit pattern: the sign and the
//                         biased exponent (bias 16383) in se, the
//                         significand with its integer bit in m
// The formulas are written once, on Ext, and read the same with either.

#include <cfloat>
#include <cstdint>

#include "calc/soft_extended.h"

#if defined(__FAST_MATH__)
#error "the numeric rules need IEEE arithmetic: do not build with -ffast-math"
#endif
#if defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#error "the number texts test for infinity: do not build with -ffinite-math-only"
#endif

// Whether long double is the x87 extended format here, so that the x87
// backend can be built (the tests compare the two backends where it can).
#if defined(__x86_64__) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define SECTION_X87_AVAILABLE 1
#else
#define SECTION_X87_AVAILABLE 0
#endif

// Whether Ext is the x87 unit's long double.
#if SECTION_X87_AVAILABLE && !defined(SECTION_SOFT_EXTENDED)
#define SECTION_EXTENDED_X87 1
#else
#define SECTION_EXTENDED_X87 0
#endif

namespace calc {

#if SECTION_X87_AVAILABLE
// The x87 backend: long double and its operations.
inline long double Abs(long double x) { return __builtin_fabsl(x); }
inline bool IsNaN(long double x) { return x != x; }
inline bool IsInf(long double x) { return __builtin_isinf(x); }
inline double ToDouble(long double x) { return static_cast<double>(x); }
// Under the control word's rounding (to nearest, ties to even, under the
// numeric rules): what llrintl does, one instruction without the call into
// the maths library; beyond long long the unit stores its smallest value.
inline long long RoundToInteger(long double x) {
  long long integer;
  asm("fistpll %0" : "=m"(integer) : "t"(x) : "st");
  return integer;
}

// The long double of a bit pattern (its 10 bytes; the rest is padding).
constexpr long double X87FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
  struct Bits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::uint16_t padding[3];
  };
  static_assert(sizeof(Bits) == sizeof(long double));
  return __builtin_bit_cast(long double, (Bits{significand, signAndExponent, {0, 0, 0}}));
}
#endif

#if SECTION_EXTENDED_X87
using Ext = long double;
constexpr Ext ExtFromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
  return X87FromBits(signAndExponent, significand);
}
#else
using Ext = SoftExtended;
constexpr Ext ExtFromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
  return SoftExtended::FromBits(signAndExponent, significand);
}
#endif

}  // namespace calc
