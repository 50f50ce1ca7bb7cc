#pragma once
// What the two readers of drawn sections promise on any input: a message
// or a drawing, never both; every message one line naming the file; a
// drawing of closed loops whose exact sheet is finite, or says why not.

#include <cmath>
#include <string>

#include "fuzz/fuzz_input.h"
#include "section/outline.h"
#include "section/sheet.h"
#include "section/shortest_text.h"

namespace fuzz {

inline void CheckDrawingRead(const section::DrawingRead& read, const std::string& source) {
  for (const auto* list : {&read.problems, &read.warnings})
    for (const std::string& message : *list) {
      if (message.find('\n') != std::string::npos || message.find('\r') != std::string::npos)
        Fail("a message of more than one line: " + message);
      if (message.rfind(source, 0) != 0) Fail("a message that does not name the file: " + message);
    }
  if (!read.ok()) {
    if (!read.drawing.loops.empty()) Fail("a message and a drawing: " + read.problems.front());
    return;
  }
  if (read.drawing.loops.empty()) Fail("a drawing without loops and no message");
  for (const section::Loop& loop : read.drawing.loops)
    for (std::size_t p = 0; p < loop.pieces.size(); ++p) {
      const section::Point end = loop.pieces[p].end, next = loop.pieces[(p + 1) % loop.pieces.size()].start;
      if (end.x != next.x || end.y != next.y) Fail("a loop that is not closed");
    }
  const section::SheetOrProblem sheet = section::ExactSheet(read.drawing);
  if (!sheet.sheet.integrated) {
    if (sheet.problem.empty()) Fail("no sheet and no message");
    return;
  }
  for (const section::SheetColumn& column : section::kSheetColumns) {
    const std::optional<double> value = column.value(sheet.sheet);
    if (value && !std::isfinite(*value)) Fail(std::string(column.name) + " = " + section::ShortestText(*value));
  }
  // Material on the left of every loop: the area is positive.
  if (!(sheet.sheet.A_exact > 0)) Fail("a drawing of no area");
}

}  // namespace fuzz
