#pragma once
// The drawings of docs/formulas.md section 8: each section as the program
// draws it from its dimensions (section/draw.h), to scale, as an SVG file
// beside the document. formula-figures --check compares them with the files,
// --update writes them.

#include <string>
#include <vector>

namespace figures {

struct DrawingFile {
  std::string name;  // the file's name in docs/, "drawing-cells-0.svg"
  std::string text;
};

std::vector<DrawingFile> AllDrawings();

}  // namespace figures
