// The software extended format against the x87 unit on any bytes: each 21
// bytes of the input are one operation (the first byte, modulo the 11 of
// calc/tests/extended_cases.h) on two operands of 10 bytes each, the x87
// unit's little-endian layout (significand, then sign and exponent), made
// canonical (the integer bit set exactly when the exponent is nonzero); the
// conversions to the format read the first operand's significand as the
// double or the 64-bit integer. Both backends must give the same bits and
// the same fault kinds: the x87 unit's invalid-operation, division-by-zero
// and overflow flags against what the software format's results tell
// (a NaN from operands that are not NaN or a signalling NaN operand; a
// finite nonzero value divided by zero; an infinity from finite operands, or
// the overflow report of rounding to double).

#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/numeric.h"
#include "calc/tests/extended_cases.h"
#include "calc/tests/x87_backend.h"
#include "fuzz/fuzz_input.h"

#if !SECTION_X87_AVAILABLE
#error "the extended fuzz target compares with the x87 unit: x86-64 only"
#endif

namespace {

using namespace calc::testing;

constexpr std::size_t kOperandBytes = 10;
constexpr std::size_t kChunk = 1 + 2 * kOperandBytes;

ExtBits ReadOperand(const std::uint8_t* p) {
  std::uint64_t m;
  std::uint16_t se;
  std::memcpy(&m, p, sizeof m);
  std::memcpy(&se, p + sizeof m, sizeof se);
  return Canonical(se, m);
}

bool IsNaN(const ExtBits& x) { return (x.se & 0x7FFF) == 0x7FFF && (x.m << 1) != 0; }
bool IsSignallingNaN(const ExtBits& x) { return IsNaN(x) && (x.m & (std::uint64_t{1} << 62)) == 0; }
bool IsInf(const ExtBits& x) { return (x.se & 0x7FFF) == 0x7FFF && (x.m << 1) == 0; }
bool IsZero(const ExtBits& x) { return (x.se & 0x7FFF) == 0 && x.m == 0; }
bool IsFinite(const ExtBits& x) { return (x.se & 0x7FFF) != 0x7FFF; }

enum Fault : unsigned { kInvalid = 1, kDivisionByZero = 2, kOverflow = 4 };

// The fault kinds of an operation, from its operands and what the software
// format gave.
unsigned SoftFaults(Operation operation, const Operands& o, const Outcome& result) {
  unsigned faults = 0;
  switch (operation) {
    case Operation::Add:
    case Operation::Subtract:
    case Operation::Multiply:
    case Operation::Divide:
      if (IsSignallingNaN(o.a) || IsSignallingNaN(o.b) || (IsNaN(result) && !IsNaN(o.a) && !IsNaN(o.b)))
        faults |= kInvalid;
      if (operation == Operation::Divide && IsZero(o.b) && IsFinite(o.a) && !IsZero(o.a))
        faults |= kDivisionByZero;
      else if (IsInf(result) && IsFinite(o.a) && IsFinite(o.b))
        faults |= kOverflow;
      break;
    case Operation::ToDouble:
      if (IsSignallingNaN(o.a)) faults |= kInvalid;
      if (result.se != 0) faults |= kOverflow;
      break;
    case Operation::FromDouble: {
      const std::uint64_t bits = o.word;
      const bool nan = ((bits >> 52) & 0x7FF) == 0x7FF && (bits & ((std::uint64_t{1} << 52) - 1)) != 0;
      if (nan && (bits & (std::uint64_t{1} << 51)) == 0) faults |= kInvalid;
      break;
    }
    default:
      break;
  }
  return faults;
}

bool FaultsChecked(Operation operation) {
  switch (operation) {
    case Operation::Add:
    case Operation::Subtract:
    case Operation::Multiply:
    case Operation::Divide:
    case Operation::ToDouble:
    case Operation::FromDouble:
      return true;
    default:
      return false;
  }
}

unsigned X87Faults() {
  unsigned faults = 0;
  if (std::fetestexcept(FE_INVALID)) faults |= kInvalid;
  if (std::fetestexcept(FE_DIVBYZERO)) faults |= kDivisionByZero;
  if (std::fetestexcept(FE_OVERFLOW)) faults |= kOverflow;
  return faults;
}

std::string Hex(const ExtBits& b) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", b.se, static_cast<unsigned long long>(b.m));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at + kChunk <= size; at += kChunk) {
    const auto operation = kOperations[data[at] % kOperations.size()];
    Operands o;
    o.a = ReadOperand(data + at + 1);
    o.b = ReadOperand(data + at + 1 + kOperandBytes);
    o.word = o.a.m;
    const Outcome soft = ApplySoft(operation, o);
    std::feclearexcept(FE_ALL_EXCEPT);
    const Outcome x87 = ApplyX87(operation, o);
    // ApplyX87 reads the overflow of rounding to double into the outcome.
    const unsigned x87Faults = X87Faults() | (operation == Operation::ToDouble && x87.se != 0 ? kOverflow : 0);
    calc::PutNumericRulesInForce();
    const std::string where = std::string(kOperationNames[static_cast<std::size_t>(operation)]) +
                              " a = " + Hex(o.a) + ", b = " + Hex(o.b);
    if (!(soft == x87)) fuzz::Fail(where + ": software " + Hex(soft) + ", x87 " + Hex(x87));
    if (FaultsChecked(operation)) {
      const unsigned softFaults = SoftFaults(operation, o, soft);
      if (softFaults != x87Faults)
        fuzz::Fail(where + ": fault kinds " + std::to_string(softFaults) + " in software, " +
                   std::to_string(x87Faults) + " on the x87 unit");
    }
  }
  return 0;
}
