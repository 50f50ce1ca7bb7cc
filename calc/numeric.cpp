#include "calc/numeric.h"

#include <cfenv>
#include <cstdint>

namespace calc {

namespace {

#if defined(__x86_64__)
void LoadMxcsr(std::uint32_t mxcsr) { asm volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory"); }
#if SECTION_EXTENDED_X87
// The flags are cleared before each load of a control word, so that a
// setting with unmasked exceptions never meets a pending flag (which would
// trap at the next x87 instruction). SSE has no such pending traps.
void LoadX87(std::uint16_t control) { asm volatile("fnclex\n\tfldcw %0" : : "m"(control) : "memory"); }
#endif
#elif defined(__aarch64__)
void LoadFpcr(std::uint64_t fpcr) { asm volatile("msr fpcr, %0" : : "r"(fpcr) : "memory"); }
#endif

}  // namespace

void PutNumericRulesInForce() {
  // The C library's default environment clears every flag; on x86-64 glibc
  // it is x87 control word 0x037F and MXCSR 0x1F80, but mingw-w64's keeps
  // the SSE flush-to-zero and denormals-are-zero bits as they were, so the
  // control words are loaded after it.
#if !defined(__wasm__)
  std::fesetenv(FE_DFL_ENV);
#endif
#if defined(__x86_64__)
#if SECTION_EXTENDED_X87
  LoadX87(0x037F);
#endif
  LoadMxcsr(kMxcsrWanted);
#elif defined(__aarch64__)
  std::uint64_t fpcr;
  asm volatile("mrs %0, fpcr" : "=r"(fpcr));
  LoadFpcr(fpcr & ~kFpcrChecked);
#elif !defined(__wasm__)
  std::fesetround(FE_TONEAREST);
#endif
}

bool NumericRulesInForce() { return NumericModesInOrder(ReadFloatingPointModes()); }

// Each checked field gets its wanted value; everything else, the exception
// flags included, stays as it was.
void NumericRulesScope::Enter() {
#if defined(__x86_64__)
  LoadMxcsr((saved_.mxcsr & ~kMxcsrChecked) | kMxcsrWanted);
#if SECTION_EXTENDED_X87
  LoadX87(static_cast<std::uint16_t>((saved_.x87 & ~kX87Checked) | kX87Wanted));
#endif
#elif defined(__aarch64__)
  LoadFpcr(saved_.fpcr & ~kFpcrChecked);
#elif !defined(__wasm__)
  std::fesetround(FE_TONEAREST);
#endif
  changed_ = true;
}

void NumericRulesScope::Leave() {
#if defined(__x86_64__)
  LoadMxcsr(saved_.mxcsr);
#if SECTION_EXTENDED_X87
  LoadX87(saved_.x87);
#endif
#elif defined(__aarch64__)
  LoadFpcr(saved_.fpcr);
#elif !defined(__wasm__)
  std::fesetround(saved_.rounding);
#endif
}

}  // namespace calc
