// A fault planted for the test of cmake/CheckLayers.cmake: section/ stands
// beside calc/ and knows neither it nor a window toolkit.
#include <Eigen/Sparse>
#include "calc/extended.h"
#include <gtk/gtk.h>
