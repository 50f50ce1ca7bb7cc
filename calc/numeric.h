#pragma once
// The numeric rules of every section formula, and the faults that stop one.
//
// Every formula is evaluated in the extended format (64-bit significand,
// 15-bit exponent; the type Ext of extended.h, the x87 unit or its software
// twin), each operation rounded to nearest with ties to even, in exactly the
// order written; a value assigned to a quantity of the section store is
// rounded to double. Invalid operation, division by zero and overflow stop
// the calculation; underflow, denormals and inexact results pass.
//
// How the faults are found. Division is the only operation of the formulas
// that can meet a zero divisor, so `Divide` tests the divisor before it
// divides (0/0 is an invalid operation, x/0 with x != 0 a division by zero).
// Overflow in the extended format itself cannot happen: every store quantity
// is a finite double (below 2^1024), and the longest product of the formulas
// has five such factors times small constants, below 2^5200 < 2^16384, the
// extended limit; the largest quotient, a product of four divided by the
// smallest subnormal double, stays below 2^(4*1024+1075). So the only overflow
// is that of rounding to double, which `Store` tests. Nothing relies on the
// processor's trap settings or flags, and no flag is left set behind a
// calculation; the software format has none. What does rely on the
// processor is its modes (FloatingPointModes below).

#include <cstdint>
#include <exception>
#if !defined(__x86_64__) && !defined(__aarch64__) && !defined(__wasm__)
#include <cfenv>
#endif
#include <limits>

#include "calc/extended.h"

namespace calc {

static_assert(std::numeric_limits<double>::is_iec559, "store quantities are IEEE doubles");

// A fault of the arithmetic; what() is its fixed English message.
class ArithmeticFault : public std::exception {};

class DivisionByZero final : public ArithmeticFault {
 public:
  const char* what() const noexcept override { return "Floating point division by zero"; }
};

class InvalidOperation final : public ArithmeticFault {
 public:
  const char* what() const noexcept override { return "Invalid floating point operation"; }
};

class Overflow final : public ArithmeticFault {
 public:
  const char* what() const noexcept override { return "Floating point overflow"; }
};

// dividend / divisor, rounded to the extended format; throws
// InvalidOperation for 0/0 and DivisionByZero for x/0 with x != 0.
// A zero of either sign counts as zero.
inline Ext Divide(Ext dividend, Ext divisor) {
  if (divisor == 0) {
    if (dividend == 0) throw InvalidOperation();
    throw DivisionByZero();
  }
  return dividend / divisor;
}

// The value rounded to double as a store quantity holds it; throws Overflow
// when the rounded value lies beyond the largest double. A NaN, which the
// formulas cannot make (see above), would be an invalid operation.
inline double Store(Ext value) {
  // Rounded to nearest, a value from the midpoint between the largest double
  // (2^1024 - 2^971) and 2^1024 on rounds to 2^1024, beyond the range (the
  // tie goes to the even 2^1024); on the x87 unit the test stays in it. A
  // NaN fails it too.
  constexpr Ext kFirstOverflow = ExtFromBits(0x43FE, 0xFFFFFFFFFFFFFC00);  // 2^1024 - 2^970
  if (!(Abs(value) < kFirstOverflow)) [[unlikely]] {
    if (IsNaN(value)) throw InvalidOperation();
    throw Overflow();
  }
  return ToDouble(value);
}

// Assigns a formula's value to a store quantity (rounding it to double, or
// throwing Overflow with the quantity unchanged) and gives back the stored
// value in the extended format, for the later steps to read:
//   const Ext BW = Assign(store.BW, B11 + B2);
inline Ext Assign(double& quantity, Ext value) {
  quantity = Store(value);
  return quantity;
}

// The processor's floating-point modes that the arithmetic depends on, on
// this thread. The extended format needs the x87 unit in extended precision,
// rounding to nearest, every exception masked. The double code around it
// needs more, on every build, also with the software format: the tests on
// stored doubles (the box test BS != 0 && BX != 0 && B2 != 0, the side test
// of the rectangle torsion, the zero test of NumberToText) are comparisons
// of the processor's own, and with subnormal operands read as zero a
// subnormal BX counts as 0 and takes another formula. So:
// - x86-64, x87 and SSE: MXCSR rounding to nearest (bits 13-14 00), every
//   exception masked (bits 7-12), neither flush-to-zero (bit 15) nor
//   denormals-are-zero (bit 6), as glibc's default environment has it
//   (0x1F80);
// - aarch64: FPCR rounding to nearest (RMode, bits 22-23, 00), no flush to
//   zero (FZ, bit 24; FIZ, bit 0, and the alternate handling AH, bit 1, of
//   newer processors), no exception trapped (bits 8-12 and 15), the state
//   glibc starts a thread in (0);
// - any other processor with C's floating-point environment: rounding to
//   nearest. WebAssembly has no modes: it always rounds to nearest and keeps
//   subnormals.
// Another library in the process (an input method, a graphics driver, a
// plugin) may change any of them; they belong to the thread, not to the
// program.
struct FloatingPointModes {
#if defined(__x86_64__)
  std::uint32_t mxcsr = 0;
#if SECTION_EXTENDED_X87
  std::uint16_t x87 = 0;
#endif
#elif defined(__aarch64__)
  std::uint64_t fpcr = 0;
#elif !defined(__wasm__)
  int rounding = 0;
#endif
};

#if defined(__x86_64__)
// MXCSR: the bits that are checked and what they must hold.
inline constexpr std::uint32_t kMxcsrChecked = 0xFFC0;
inline constexpr std::uint32_t kMxcsrWanted = 0x1F80;
#if SECTION_EXTENDED_X87
// x87 control word: bits 0-5 mask the six exceptions, bits 8-9 select the
// 64-bit significand (11), bits 10-11 round to nearest (00).
inline constexpr std::uint16_t kX87Checked = 0x0F3F;
inline constexpr std::uint16_t kX87Wanted = 0x033F;
#endif
#elif defined(__aarch64__)
// FPCR: FIZ, AH, the six trap enables, RMode and FZ; all must be clear.
inline constexpr std::uint64_t kFpcrChecked =
    (1u << 0) | (1u << 1) | (0x1Fu << 8) | (1u << 15) | (3u << 22) | (1u << 24);
#endif

// The modes of this thread now; one or two instructions.
inline FloatingPointModes ReadFloatingPointModes() {
  FloatingPointModes modes;
#if defined(__x86_64__)
  asm volatile("stmxcsr %0" : "=m"(modes.mxcsr));
#if SECTION_EXTENDED_X87
  asm volatile("fnstcw %0" : "=m"(modes.x87));
#endif
#elif defined(__aarch64__)
  asm volatile("mrs %0, fpcr" : "=r"(modes.fpcr));
#elif !defined(__wasm__)
  modes.rounding = std::fegetround();
#endif
  return modes;
}

// Whether the modes are those the arithmetic needs (above).
inline bool NumericModesInOrder(const FloatingPointModes& modes) {
#if defined(__x86_64__)
  bool inOrder = (modes.mxcsr & kMxcsrChecked) == kMxcsrWanted;
#if SECTION_EXTENDED_X87
  inOrder = inOrder && (modes.x87 & kX87Checked) == kX87Wanted;
#endif
  return inOrder;
#elif defined(__aarch64__)
  return (modes.fpcr & kFpcrChecked) == 0;
#elif !defined(__wasm__)
  return modes.rounding == FE_TONEAREST;
#else
  static_cast<void>(modes);
  return true;
#endif
}

// Puts the numeric rules in force on this thread: the modes above, and
// every exception flag clear (x87 control word 0x037F, MXCSR 0x1F80, FPCR
// 0, as glibc's default environment has them). Called at start-up and after
// an arithmetic fault has been reported.
void PutNumericRulesInForce();

// True when this thread's modes are those the arithmetic needs (above).
bool NumericRulesInForce();

// For the length of a calculation or a conversion: puts the modes the
// arithmetic needs in force when something outside changed them (a library,
// a plugin), and gives the old setting back at the end; reads them and
// changes nothing when they are in order, the usual case. Every family's
// calculation and both number conversions hold one from their first step.
//
// A scope inside another on the same thread costs one test of a flag: the
// outer one has the modes in order for as long as it stands, since nothing
// that runs under it changes them. So a caller that runs many calculations
// in a row (the batch tool: one scope for a table on each thread) holds one
// around them all, and the inner ones read no register.
class NumericRulesScope {
 public:
  NumericRulesScope() {
    if (held_) return;
    outermost_ = true;
    held_ = true;
    saved_ = ReadFloatingPointModes();
    if (!NumericModesInOrder(saved_)) [[unlikely]] Enter();
  }
  ~NumericRulesScope() {
    if (!outermost_) return;
    held_ = false;
    if (changed_) [[unlikely]] Leave();
  }
  NumericRulesScope(const NumericRulesScope&) = delete;
  NumericRulesScope& operator=(const NumericRulesScope&) = delete;

 private:
  void Enter();
  void Leave();
  // Whether a scope stands on this thread.
  static inline constinit thread_local bool held_ = false;
  FloatingPointModes saved_{};
  bool outermost_ = false;
  bool changed_ = false;
};

}  // namespace calc
