#include "calc/numeric.h"

#include <cfenv>
#include <cstdint>

#if SECTION_EXTENDED_X87
#include <xmmintrin.h>
#endif

namespace calc {

#if SECTION_EXTENDED_X87

namespace {
// MXCSR: bits 7-12 mask the six exceptions, bits 13-14 round to nearest
// (00), bit 15 flushes results to zero and bit 6 reads subnormal operands
// as zero (both off).
constexpr unsigned kMxcsrChecked = 0xFFC0;
constexpr unsigned kMxcsrWanted = 0x1F80;
}  // namespace

void PutNumericRulesInForce() {
  // The C library's default environment clears every flag; on x86-64 glibc
  // it is x87 control word 0x037F and MXCSR 0x1F80, but mingw-w64's keeps
  // the SSE flush-to-zero and denormals-are-zero bits as they were, so both
  // control words are loaded after it.
  std::fesetenv(FE_DFL_ENV);
  const std::uint16_t control = 0x037F;
  asm volatile("fnclex\n\tfldcw %0" : : "m"(control) : "memory");
  _mm_setcsr(kMxcsrWanted);
}

bool NumericRulesInForce() {
  std::uint16_t control = 0;
  asm volatile("fnstcw %0" : "=m"(control));
  return (control & kX87Checked) == kX87Wanted && (_mm_getcsr() & kMxcsrChecked) == kMxcsrWanted;
}

// The flags are cleared before each load of a control word, so that a
// setting with unmasked exceptions never meets a pending flag (which would
// trap at the next x87 instruction).
void ExtendedRounding::Enter() {
  const auto wanted = static_cast<std::uint16_t>((saved_ & ~kX87Checked) | kX87Wanted);
  asm volatile("fnclex\n\tfldcw %0" : : "m"(wanted) : "memory");
  changed_ = true;
}

void ExtendedRounding::Leave() { asm volatile("fnclex\n\tfldcw %0" : : "m"(saved_) : "memory"); }

#else

// The software format keeps no flags and no modes.
void PutNumericRulesInForce() {}
bool NumericRulesInForce() { return true; }

#endif

}  // namespace calc
