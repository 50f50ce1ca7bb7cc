#include "calc/numeric.h"

#include <cfenv>
#include <cstdint>

namespace calc {

namespace {
// x87 control word: bits 0-5 mask the six exceptions, bits 8-9 select the
// 64-bit significand (11), bits 10-11 round to nearest (00).
constexpr std::uint16_t kX87Control = 0x037F;
constexpr std::uint16_t kX87PrecisionAndRounding = 0x0F00;
constexpr std::uint16_t kX87Extended = 0x0300;
// MXCSR: all exceptions masked, round to nearest, no flush to zero.
constexpr std::uint32_t kMxcsr = 0x1F80;
}  // namespace

void PutNumericRulesInForce() {
  std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__x86_64__) || defined(__i386__)
  const std::uint16_t control = kX87Control;
  asm volatile("fninit\n\tfldcw %0" : : "m"(control));
  const std::uint32_t mxcsr = kMxcsr;
  asm volatile("ldmxcsr %0" : : "m"(mxcsr));
#else
#error "the numeric rules are written for the x87 extended format of x86"
#endif
}

bool NumericRulesInForce() {
  std::uint16_t control = 0;
  asm volatile("fnstcw %0" : "=m"(control));
  return (control & kX87PrecisionAndRounding) == kX87Extended;
}

}  // namespace calc
