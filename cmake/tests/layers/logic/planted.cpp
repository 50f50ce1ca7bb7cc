// A fault planted for the test of cmake/CheckLayers.cmake: logic/ knows
// neither the window, nor a front end, nor the batch tool.
#include <xcb/xcb.h>
#include "ui/form1.h"
#include "ui-web/web_form.h"
#include "tools/section-props/csv.h"
#include "calc/numeric.h"
#include <string>
