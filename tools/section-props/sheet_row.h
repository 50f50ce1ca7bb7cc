#pragma once
// The property sheet of one row (section-props --sheet): the numbers that
// the legacy reading takes from the row's texts, drawn (section/draw.h),
// integrated and solved (section/sheet.h), and written as the shortest
// texts that read back to the same doubles.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "logic/families.h"
#include "section/sheet.h"

namespace section_props {

struct SheetRow {
  // In the order of section::kSheetColumns; empty where not computed.
  std::array<std::string, section::kSheetColumns.size()> texts;
  // Empty, or why the sheet (or its torsion) is missing.
  std::string error;
};

// `texts`: the family's input texts in its order; `cells`, `nu`: the texts
// of the cells and nu columns when the table has them (an empty nu, or
// none, is `defaultNu`: --nu's). A text that the family's reading rejects,
// or a nu that is none (logic/poisson_ratio.h), leaves the sheet empty, and
// the error names its column ("HF: 'abc' is not a valid floating point
// value", "nu: '0.5' is outside -1 < nu < 0.5, ..."); `legacyIT` is the
// legacy IT when its calculation completed.
// `shape`, when given, receives the section file of the drawing (empty when
// there is none): --write-shape.
SheetRow ComputeSheetRow(logic::MemberType family, std::span<const std::string_view> texts,
                         std::optional<std::string_view> cells, std::optional<std::string_view> nu,
                         double defaultNu, char32_t decimalPoint,
                         std::optional<double> legacyIT, std::string* shape = nullptr);

// A computed sheet as the row's texts, written with `decimalPoint`, and its
// message (written with it already: ComputeSheet's decimalPoint).
SheetRow SheetRowOf(const section::SheetOrProblem& sheet, char32_t decimalPoint);

}  // namespace section_props
