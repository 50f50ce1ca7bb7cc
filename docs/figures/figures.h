#pragma once
// The figures of docs/formulas.md, each a Markdown table computed here: the
// program's own values come from calc:: and logic::, exactly as the window
// computes and shows them; the exact values from the theory each formula
// approximates. formula-figures --check keeps the document in step with them.

#include <string>
#include <vector>

namespace figures {

struct Figure {
  std::string name;  // as in the document's marker <!-- figures: name -->
  std::string text;  // the table, lines ending in "\n"
};

std::vector<Figure> AllFigures();

}  // namespace figures
