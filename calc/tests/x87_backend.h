#pragma once
// The x87 unit as the reference of the software format (x86-64 only): the
// operations of extended_cases.h on long double, and the unit's overflow
// flag as the overflow report of rounding to double.

#include "calc/extended.h"

#if SECTION_X87_AVAILABLE

#include <cfenv>
#include <cstring>

#include "calc/tests/extended_cases.h"

namespace calc::testing {

template <>
inline long double FromBitsOf<long double>(const ExtBits& bits) {
  return X87FromBits(bits.se, bits.m);
}
template <>
inline ExtBits BitsOf<long double>(const long double& value) {
  ExtBits bits;
  std::memcpy(&bits.m, &value, sizeof bits.m);
  std::memcpy(&bits.se, reinterpret_cast<const unsigned char*>(&value) + sizeof bits.m, sizeof bits.se);
  return bits;
}

inline Outcome ApplyX87(Operation operation, const Operands& o) {
  return Apply<long double>(operation, o, [](long double x) {
    // The volatiles keep the rounding between the two calls to the flags.
    volatile long double in = x;
    std::feclearexcept(FE_OVERFLOW);
    volatile double d = static_cast<double>(in);
    const bool overflow = std::fetestexcept(FE_OVERFLOW) != 0;
    return DoubleOutcome(d, overflow);
  });
}

}  // namespace calc::testing

#endif
