#include "logic/poisson_ratio.h"

#include "calc/extended.h"
#include "logic/number_text.h"

namespace logic {

PoissonRatioRead ReadPoissonRatio(std::string_view text, char32_t decimalPoint, double fallback,
                                  std::size_t most) {
  if (text.empty()) return {fallback, "", false};
  try {
    // Held to the range in the extended format first, where a text beyond
    // the doubles' range cannot overflow, then as the double that is used:
    // 0.49999999999999999 rounds to 0.5.
    const calc::Ext extended = TextToNumber(text, decimalPoint);
    if (extended > calc::Ext(-1) && extended < calc::Ext(0.5)) {
      const double nu = calc::ToDouble(extended);
      if (IsPoissonRatio(nu)) return {nu, "", false};
    }
    // The text quoted as a rejected one is, cut as short.
    const std::string quoted = NumberTextError(text).ShortMessage(most);
    return {std::nullopt, quoted.substr(0, quoted.size() - NumberTextError::kAfter.size()) + "' is outside -1 < nu < 0" +
                              DecimalPointText(decimalPoint) + "5 (Poisson's ratio of an isotropic material)",
            false};
  } catch (const NumberTextError& bad) {
    return {std::nullopt, bad.ShortMessage(most), true};
  }
}

}  // namespace logic
