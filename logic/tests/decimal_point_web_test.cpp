// The browser edition's decimal separator: the browser's language as
// Intl.NumberFormat writes 0.5. Under node the language is that of LC_ALL,
// which the test sets to German (de_DE.UTF-8).

#include <gtest/gtest.h>

#include "logic/number_text.h"

namespace logic {
namespace {

TEST(BrowserLanguage, GermanGivesAComma) { EXPECT_EQ(ReadDecimalPoint(), U','); }

}  // namespace
}  // namespace logic
