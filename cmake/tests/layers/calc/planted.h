// A fault planted for the test of cmake/CheckLayers.cmake: calc/ is below
// every other layer and knows no window toolkit.
#include <QString>
#include "logic/number_text.h"
