#pragma once
// Floating-point modes that other code in the process may leave behind (an
// input method, a graphics driver, a plugin), one row each, for the tests of
// the guard that every calculation and number conversion holds
// (calc::NumericRulesScope): under each of them the results must be the same
// bits, and the foreign modes must be back afterwards. The first row is the
// modes in order. Which rows there are depends on the processor.

#include <cstdint>
#include <string>
#include <vector>

#include "calc/numeric.h"

namespace calc::testing {

struct ForeignModes {
  const char* name;
  FloatingPointModes modes;
};

// Loads the modes on this thread, exception flags cleared first.
inline void LoadFloatingPointModes(const FloatingPointModes& modes) {
#if defined(__x86_64__)
  asm volatile("ldmxcsr %0" : : "m"(modes.mxcsr) : "memory");
#if SECTION_EXTENDED_X87
  asm volatile("fnclex\n\tfldcw %0" : : "m"(modes.x87) : "memory");
#endif
#elif defined(__aarch64__)
  asm volatile("msr fpcr, %0" : : "r"(modes.fpcr) : "memory");
#elif !defined(__wasm__)
  std::fesetround(modes.rounding);
#else
  static_cast<void>(modes);
#endif
}

// The same modes; exception flags raised on the way do not count.
inline bool SameModes(const FloatingPointModes& a, const FloatingPointModes& b) {
#if defined(__x86_64__)
#if SECTION_EXTENDED_X87
  if (a.x87 != b.x87) return false;
#endif
  // The exception flags (bits 0-5) are no mode.
  return (a.mxcsr & ~0x3Fu) == (b.mxcsr & ~0x3Fu);
#elif defined(__aarch64__)
  return a.fpcr == b.fpcr;
#elif !defined(__wasm__)
  return a.rounding == b.rounding;
#else
  static_cast<void>(a), static_cast<void>(b);
  return true;
#endif
}

inline std::vector<ForeignModes> ForeignModeTable() {
  PutNumericRulesInForce();
  const FloatingPointModes inOrder = ReadFloatingPointModes();
  [[maybe_unused]] const auto with = [&inOrder](auto change) {
    FloatingPointModes modes = inOrder;
    change(modes);
    return modes;
  };
  return {
      {"InForce", inOrder},
#if defined(__x86_64__)
      // MXCSR bit 6 reads subnormal operands as zero, bit 15 flushes
      // subnormal results to zero; 0x8040 is what a library built with
      // -ffast-math sets at its start (crtfastmath.o).
      {"DenormalsAreZero", with([](FloatingPointModes& m) { m.mxcsr |= 0x0040; })},
      {"FlushToZero", with([](FloatingPointModes& m) { m.mxcsr |= 0x8000; })},
      {"DenormalsAreZeroAndFlushToZero", with([](FloatingPointModes& m) { m.mxcsr |= 0x8040; })},
      {"SseRoundTowardZero", with([](FloatingPointModes& m) { m.mxcsr |= 0x6000; })},
      {"SseRoundUpward", with([](FloatingPointModes& m) { m.mxcsr |= 0x4000; })},
      // Every SSE exception unmasked: a subnormal operand or an inexact
      // result of the double code would trap.
      {"SseExceptionsUnmasked", with([](FloatingPointModes& m) { m.mxcsr &= ~0x1F80u; })},
#if SECTION_EXTENDED_X87
      {"DoublePrecision", with([](FloatingPointModes& m) { m.x87 = 0x027F; })},
      {"RoundTowardZero", with([](FloatingPointModes& m) { m.x87 = 0x0F7F; })},
      // Every x87 exception unmasked: the inexact results would trap.
      {"ExceptionsUnmasked", with([](FloatingPointModes& m) { m.x87 = 0x0340; })},
#endif
#elif defined(__aarch64__)
      {"FlushToZero", with([](FloatingPointModes& m) { m.fpcr |= std::uint64_t{1} << 24; })},
      {"RoundTowardZero", with([](FloatingPointModes& m) { m.fpcr |= std::uint64_t{3} << 22; })},
      {"RoundUpward", with([](FloatingPointModes& m) { m.fpcr |= std::uint64_t{1} << 22; })},
      {"RoundDownward", with([](FloatingPointModes& m) { m.fpcr |= std::uint64_t{2} << 22; })},
#elif !defined(__wasm__) && defined(FE_TOWARDZERO)
      {"RoundTowardZero", with([](FloatingPointModes& m) { m.rounding = FE_TOWARDZERO; })},
#endif
  };
}

// For the names of parameterized tests.
inline std::string ForeignModesName(const ForeignModes& row) { return row.name; }

}  // namespace calc::testing
