// A section file that reaches outside its layer: the check must name it.
#include <cmath>

#include "calc/numeric.h"
#include "section/drawing.h"
