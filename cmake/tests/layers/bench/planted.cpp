// A fault planted for the test of cmake/CheckLayers.cmake: the benchmarks
// measure the layers without a window.
#include <benchmark/benchmark.h>
#include "logic/calculator.h"
#include "ui/form1.h"
#include <QApplication>
