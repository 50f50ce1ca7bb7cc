// A fault planted for the test of cmake/CheckLayers.cmake: logic/ knows
// neither the window nor the batch tool.
#include <xcb/xcb.h>
#include "ui/form1.h"
#include "tools/section-props/csv.h"
#include "calc/numeric.h"
#include <string>
