/*
 * Turns the calculator's window model into the texts and SVG pictures of the sheet window.
 * DrawTyped and StartSheet both read the checked family's boxes into a Typed and pass it to Draw;
 * one renders the result as a picture, the other integrates it into column texts. StartSheet must
 * come first for a sheet: its TorsionJob carries all that FinishSheet reads, so the second step
 * needs no window and can run on another thread. Rejected texts and impossible dimensions travel
 * as messages beside the result. Nothing is kept between calls.
 */
#include "desktop/sheet_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "calc/extended.h"
#include "calc/numeric.h"
#include "logic/bidi.h"
#include "logic/families.h"
#include "logic/number_text.h"
#include "logic/poisson_ratio.h"
#include "section/draw.h"
#include "section/shortest_text.h"
#include "section/sheet_text.h"
#include "section/svg.h"

namespace desktop {

namespace {

// A box's rejected text in the window's one-line message: quoted short
// (NumberTextError::ShortMessage), and held apart from the English words as
// an isolate with its own directional controls balanced, as the error box
// holds it, so that a right-to-left text or an override in it leaves the
// message in its order.
std::string TextMessage(std::string_view symbol, const logic::NumberTextError& bad) {
  // ShortMessage must begin with kBefore and end with kAfter: the quoted part is cut out by their
  // lengths alone. It is a view into `message`, which therefore has to stay alive until the result
  // is built.
  const std::string message = bad.ShortMessage();
  const std::size_t before = logic::NumberTextError::kBefore.size();
  const std::size_t after = logic::NumberTextError::kAfter.size();
  const std::string_view quoted = std::string_view(message).substr(before, message.size() - before - after);
  return std::string(symbol) + ": " + std::string(logic::NumberTextError::kBefore) + "\u2068" +
         logic::BalancedForDisplay(quoted) + "\u2069" + std::string(logic::NumberTextError::kAfter);
}

// The boxes' values in the order of the family's Boxes(), one per box even where a text was
// rejected, so that an index keeps naming the same dimension. With family None there are no values
// and no message.
struct Typed {
  logic::MemberType family = logic::MemberType::None;
  std::vector<double> values;
  std::string message;  // the first text that is no number
};

// The checked family's values, asked in the order of the Run; an empty box
// is 0.
Typed ReadTyped(const logic::WindowModel& window, char32_t decimalPoint) {
  Typed typed;
  // The first checked family in the order of kFamilies wins; the test for None keeps a later one
  // from replacing it.
  for (const logic::Family& family : logic::kFamilies)
    if (typed.family == logic::MemberType::None && window.IsChecked(family.button)) typed.family = family.type;
  if (typed.family == logic::MemberType::None) return typed;
  for (const logic::EditBox box : logic::FamilyOf(typed.family).Boxes()) {
    try {
      typed.values.push_back(calc::ToDouble(logic::TextToNumberOrZero(window.Text(box), decimalPoint)));
    } catch (const logic::NumberTextError& bad) {
      // A later rejected box does not overwrite the message, so the user is told of the first one
      // in box order. The 0 pushed below merely holds the place: the callers draw nothing once a
      // message is set.
      if (typed.message.empty()) typed.message = TextMessage(logic::BoxOf(box).symbol, bad);
      typed.values.push_back(0);
    }
  }
  return typed;
}

// The default also takes None, but both callers of Draw return before that when no family is
// checked.
section::Shape ShapeOf(logic::MemberType family) {
  switch (family) {
    case logic::MemberType::HollowSlab: return section::Shape::HollowSlab;
    case logic::MemberType::Annular: return section::Shape::Annular;
    default: return section::Shape::RectTBox;
  }
}

// The drawing of the typed values; `cells` (the rectangular/T/box section's
// only) read as a number, empty for the default.
section::Drawn Draw(const Typed& typed, std::string_view cells, char32_t decimalPoint) {
  // No count means the section's default. For the other families `cells` is not even read, so a
  // leftover text there cannot block their drawing.
  std::optional<double> count;
  if (typed.family == logic::MemberType::RectTBox && !cells.empty()) {
    try {
      count = calc::ToDouble(logic::TextToNumber(cells, decimalPoint));
    } catch (const logic::NumberTextError& bad) {
      // The problem goes back inside a Drawn, so that the callers treat a bad `cells` text just as
      // they treat dimensions that make no section.
      return {{}, {}, "cells: " + bad.Message()};
    }
  }
  return section::Draw(ShapeOf(typed.family), typed.values, count, decimalPoint);
}

section::SvgOptions PictureOptions(char32_t decimalPoint, std::string title) {
  section::SvgOptions options;
  options.decimalPoint = decimalPoint;
  options.title = std::move(title);
  return options;
}

// A text and its double are set together, so a column has both or neither. The problem is copied
// even when some columns have values: a sheet can be partly filled and still carry a message.
SheetTexts TextsOf(const section::SheetOrProblem& sheet, char32_t decimalPoint) {
  SheetTexts out;
  out.message = sheet.problem;
  for (std::size_t k = 0; k < kColumnCount; ++k)
    if (const std::optional<double> value = section::kSheetColumns[k].value(sheet.sheet)) {
      out.texts[k] = section::ShortestText(*value, decimalPoint);
      out.values[k] = value;
    }
  return out;
}

}  // namespace

Picture DrawTyped(const logic::WindowModel& window, std::string_view cells, char32_t decimalPoint) {
  // The window's thread may hold a library's modes: the drawing's arithmetic
  // is done under the program's own, the thread's given back after.
  const calc::NumericRulesScope rules;
  const Typed typed = ReadTyped(window, decimalPoint);
  if (typed.family == logic::MemberType::None)
    return {section::MessageSvg("Choose a member type: its section is drawn here to scale",
                                PictureOptions(decimalPoint, "No member type chosen")),
            ""};
  std::string message = typed.message;
  try {
    // With a rejected box the values contain a placeholder 0, so Draw is skipped and the box's
    // message is shown instead.
    if (message.empty()) {
      const section::Drawn drawn = Draw(typed, cells, decimalPoint);
      if (drawn.ok())
        return {section::SectionSvg(drawn.drawing, drawn.dimensions,
                                    PictureOptions(decimalPoint, "The section to scale")),
                ""};
      message = drawn.problem;
    }
  } catch (const std::exception& failure) {
    message = failure.what();
  }
  return {section::MessageSvg(message, PictureOptions(decimalPoint, "No drawing")), message};
}

// Asks the column itself instead of keeping a list: a column that has no value on a sheet marked
// as integrated must be waiting for the solver. A new column is thus sorted without a change here.
// An index out of range throws, through at().
bool IsSolvedColumn(std::size_t column) {
  // The exact part done and nothing solved: the solver's columns are the
  // empty ones.
  section::Sheet integrated;
  integrated.integrated = true;
  return !section::kSheetColumns.at(column).value(integrated);
}

SheetStart StartSheet(const logic::WindowModel& window, std::string_view cells, std::string_view nu,
                      char32_t decimalPoint, double legacyIT) {
  const calc::NumericRulesScope rules;
  SheetStart start;
  try {
    const Typed typed = ReadTyped(window, decimalPoint);
    // No member type is not an error: the sheet stays empty, without a message and without a job.
    if (typed.family == logic::MemberType::None) return start;
    if (!typed.message.empty()) {
      start.exact.message = typed.message;
      return start;
    }
    // No sheet with another nu than the box's: the shear areas depend on it.
    const logic::PoissonRatioRead ratio =
        logic::ReadPoissonRatio(nu, decimalPoint, logic::kDefaultPoissonRatio, 40);
    // Two kinds of refusal: a text that is no number is quoted as a box's text is, while a number
    // that is refused brings its own reason.
    if (!ratio.nu) {
      start.exact.message =
          ratio.notANumber ? TextMessage("nu", logic::NumberTextError(nu)) : "nu: " + ratio.problem;
      return start;
    }
    section::Drawn drawn = Draw(typed, cells, decimalPoint);
    if (!drawn.ok()) {
      start.exact.message = drawn.problem;
      return start;
    }
    section::SheetOrProblem exact = section::ExactSheet(drawn.drawing);
    // The texts are taken before the problem is cleared below. What the exact part reported is
    // thus shown now, while the job's copy starts without it and FinishSheet does not inherit an
    // old message.
    start.exact = TextsOf(exact, decimalPoint);
    if (exact.sheet.integrated) {
      exact.problem.clear();
      start.torsion = TorsionJob{std::move(drawn.drawing), std::move(exact), legacyIT, decimalPoint, *ratio.nu};
    }
  } catch (const std::exception& failure) {
    // Drops whatever was already filled in, a job included, so that a failure leaves the message
    // alone and no torsion is started from half a result.
    start = {};
    start.exact.message = failure.what();
  }
  return start;
}

SheetTexts FinishSheet(const TorsionJob& job) {
  calc::PutNumericRulesInForce();
  try {
    // Solves on a copy, because the job's own exact sheet is the fallback: if the solver throws,
    // the handler shows those values again with the failure as the message.
    section::SheetOrProblem sheet = job.exact;
    section::TorsionOptions options;
    options.nu = job.nu;
    section::SolveSheetTorsion(job.drawing, job.legacyIT, sheet, options, job.decimalPoint);
    return TextsOf(sheet, job.decimalPoint);
  } catch (const std::exception& failure) {
    SheetTexts texts = TextsOf(job.exact, job.decimalPoint);
    texts.message = failure.what();
    return texts;
  }
}

ColumnText ColumnTextOf(std::size_t column) {
  const section::SheetColumn& c = section::kSheetColumns.at(column);
  return {c.name, c.unit, c.meaning};
}

std::string ShownValue(std::size_t column, std::optional<double> value, char32_t decimalPoint) {
  if (!value) return "";
  return section::SheetValueText(*value, ColumnTextOf(column).unit, decimalPoint);
}

std::string RatioSentence(std::string_view legacyIT, std::optional<double> ratio, char32_t decimalPoint) {
  if (!ratio) return "";
  return section::TorsionComparison(legacyIT, *ratio, decimalPoint);
}

std::string TableText(std::span<const std::string, 3> legacy, const SheetTexts& sheet) {
  // Tabs and line breaks would shift the table's cells. They are replaced one for one, so a CR LF
  // inside a text becomes two spaces.
  const auto cell = [](std::string_view text) {
    std::string out(text);
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return out;
  };
  const std::array<std::pair<std::string_view, std::string_view>, 3> results = {{{"A", "m²"}, {"II", "m⁴"}, {"IT", "m⁴"}}};
  std::string table;
  for (std::size_t k = 0; k < 3; ++k)
    table += std::string(results[k].first) + "\t" + cell(legacy[k]) + "\t" + std::string(results[k].second) + "\r\n";
  // A column without a value still gets its row, with nothing between the two tabs, so the table
  // has the same rows for any section. A value of 1.5 for A above gives "A", tab, "1.5", tab,
  // "m²".
  for (std::size_t k = 0; k < kColumnCount; ++k) {
    const ColumnText column = ColumnTextOf(k);
    table += std::string(column.name) + "\t" + cell(sheet.texts[k]) + "\t" + std::string(column.unit) + "\r\n";
  }
  return table;
}

}  // namespace desktop
