#pragma once
// The torsion figures of docs/formulas.md: the solver's convergence table
// (section 4), and for each family how far the legacy IT lies from the
// Saint-Venant J over the proportions engineers build, as a table and as an
// SVG plot beside the document. J comes from the program's own solver
// (section/torsion.h) on the program's own drawing (section/draw.h).

#include <vector>

#include "docs/figures/drawings.h"
#include "docs/figures/figures.h"
#include "section/drawing.h"

namespace figures {

// J of a drawing by the solver to its standard target; stops the program
// when the solver does not reach it.
double SolvedJ(const section::Drawing& drawing);

std::vector<Figure> TorsionFigures();
std::vector<DrawingFile> TorsionPlots();

}  // namespace figures
