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
// calculation; the software format has none.

#include <cstdint>
#include <exception>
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

// Puts the numeric rules in force on this thread. With the x87 unit: the
// unit in extended precision, round to nearest, every exception masked and
// every flag clear (control word 0x037F), SSE likewise (MXCSR 0x1F80), as
// glibc's default environment has them. The software format needs nothing.
// Called at start-up and after an arithmetic fault has been reported.
void PutNumericRulesInForce();

// True when the arithmetic rounds as the formulas need: with the x87 unit,
// to the 64-bit significand and to nearest, every exception masked, and SSE
// to nearest without flushing subnormals to zero; always with the software
// format.
bool NumericRulesInForce();

#if SECTION_EXTENDED_X87
// The x87 control word as the rules need it: bits 0-5 mask the six
// exceptions, bits 8-9 select the 64-bit significand (11), bits 10-11 round
// to nearest (00). The bits looked at, and their setting.
inline constexpr std::uint16_t kX87Checked = 0x0F3F;
inline constexpr std::uint16_t kX87Wanted = 0x033F;
#endif

// For the length of a calculation or a conversion: with the x87 unit, puts
// the precision, rounding and exception masks the formulas need into the
// control word when something outside changed them (a library, a plugin),
// and gives the old setting back at the end; reads it and changes nothing
// when it is in order, the usual case. Nothing with the software format.
class ExtendedRounding {
 public:
#if SECTION_EXTENDED_X87
  ExtendedRounding() {
    asm volatile("fnstcw %0" : "=m"(saved_));
    if ((saved_ & kX87Checked) != kX87Wanted) [[unlikely]] Enter();
  }
  ~ExtendedRounding() {
    if (changed_) [[unlikely]] Leave();
  }
#else
  ExtendedRounding() {}  // user-provided: a guard that is there to be held
#endif
  ExtendedRounding(const ExtendedRounding&) = delete;
  ExtendedRounding& operator=(const ExtendedRounding&) = delete;

#if SECTION_EXTENDED_X87
 private:
  void Enter();
  void Leave();
  std::uint16_t saved_ = 0;
  bool changed_ = false;
#endif
};

}  // namespace calc
