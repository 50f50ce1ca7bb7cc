// Poisson's ratio as every front end reads it: the range of an isotropic
// material with both ends excluded, and the messages of a text that is none.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "logic/poisson_ratio.h"

namespace logic {
namespace {

// The faults the reading must not leave behind (WebAssembly has no flags).
int FaultFlags() {
#if defined(FE_OVERFLOW) && defined(FE_INVALID)
  // The flags are sticky and nothing here clears them, so a nonzero result may come from any
  // earlier operation on this thread, not just the last call.
  return std::fetestexcept(FE_OVERFLOW | FE_INVALID);
#else
  // Without these macros there is nothing to test, and the checks against 0 hold trivially.
  return 0;
#endif
}

TEST(PoissonRatio, IsAboveMinusOneAndBelowOneHalf) {
  struct Row {
    const char* name;
    double nu;
    bool valid;
  };
  // The two hexadecimal rows are the doubles next to the excluded ends: 0.5 - 2^-54 and -(1 -
  // 2^-53). A tolerance in the comparison would fail them.
  for (const Row& row : {
           Row{"concrete", 0.2, true},
           Row{"zero", 0, true},
           Row{"auxetic", -0.999, true},
           Row{"just below one half", 0x1.fffffffffffffp-2, true},
           Row{"just above minus one", -0x1.fffffffffffffp-1, true},
           Row{"incompressible", 0.5, false},
           Row{"minus one", -1, false},
           Row{"steel written in percent", 30, false},
           Row{"no number", std::numeric_limits<double>::quiet_NaN(), false},
           Row{"infinite", -std::numeric_limits<double>::infinity(), false},
       })
    EXPECT_EQ(IsPoissonRatio(row.nu), row.valid) << row.name;
  // One check after the loop covers all the rows, NaN included: an ordered comparison such as <
  // with a NaN can raise FE_INVALID.
  EXPECT_EQ(FaultFlags(), 0);
}

TEST(PoissonRatio, IsReadByTheBoxesNumberRules) {
  // The bound is spelled with a point here, so the row with the decimal comma writes out its whole
  // message.
  const std::string outside = " is outside -1 < nu < 0.5 (Poisson's ratio of an isotropic material)";
  struct Row {
    const char* name;
    std::string text;
    char32_t decimalPoint;
    // How many characters of the text the message quotes before "…": with 4, "0.5000000000" is
    // quoted as '0.50…'.
    std::size_t most;
    std::optional<double> nu;
    std::string problem;
  };
  const std::size_t all = std::numeric_limits<std::size_t>::max();
  // Near one half doubles lie 2^-54 (about 5.6e-17) apart below it, so 0.49999999999999999, only
  // 1e-17 away, reads as 0.5 and is refused.
  for (const Row& row : {
           Row{"a number", "0.3", U'.', all, 0.3, ""},
           Row{"blanks and a sign", " -0.25 ", U'.', all, -0.25, ""},
           Row{"the decimal comma", "0,3", U',', all, 0.3, ""},
           Row{"an exponent", "25e-2", U'.', all, 0.25, ""},
           Row{"empty: the fallback", "", U'.', all, 0.125, ""},
           Row{"blank is no number", " ", U'.', all, std::nullopt, "' ' is not a valid floating point value"},
           Row{"letters", "abc", U'.', all, std::nullopt, "'abc' is not a valid floating point value"},
           Row{"a point beside the comma", "0.3", U',', all, std::nullopt,
               "'0.3' is not a valid floating point value"},
           Row{"one half", "0.5", U'.', all, std::nullopt, "'0.5'" + outside},
           Row{"minus one", "-1", U'.', all, std::nullopt, "'-1'" + outside},
           Row{"outside, with the comma", "0,5", U',', all, std::nullopt,
               "'0,5' is outside -1 < nu < 0,5 (Poisson's ratio of an isotropic material)"},
           Row{"rounds to one half as a double", "0.49999999999999999", U'.', all, std::nullopt,
               "'0.49999999999999999'" + outside},
           Row{"beyond a double", "1e4932", U'.', all, std::nullopt, "'1e4932'" + outside},
           Row{"long, cut for a panel", "0.5000000000", U'.', 4, std::nullopt, "'0.50…'" + outside},
           Row{"long letters, cut", "abcdefgh", U'.', 3, std::nullopt, "'abc…' is not a valid floating point value"},
       }) {
    // The fallback 0.125 is no other row's value, so only the empty text can yield it.
    const PoissonRatioRead read = ReadPoissonRatio(row.text, row.decimalPoint, 0.125, row.most);
    EXPECT_EQ(read.nu, row.nu) << row.name;
    EXPECT_EQ(read.problem, row.problem) << row.name;
    // True for unreadable text only: "1e4932" is a number out of range, and an accepted text has
    // an empty problem.
    EXPECT_EQ(read.notANumber, row.problem.ends_with("not a valid floating point value")) << row.name;
    // Checked in each row, so the first name reported is the row that raised the flag; later rows
    // would fail with it.
    EXPECT_EQ(FaultFlags(), 0) << row.name;
  }
}

}  // namespace
}  // namespace logic
