// A fault planted for the test of cmake/CheckLayers.cmake: the fuzz targets
// take no test framework and no front end.
#include "fuzz/fuzz_input.h"
#include <gtest/gtest.h>
#include "ui-win/text.h"
