// Planted for the test of cmake/CheckLayers.cmake: the platform's file of
// the decimal separator may ask the system, and nothing more.
#include <windows.h>
#include <QLocale>
