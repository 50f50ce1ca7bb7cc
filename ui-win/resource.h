#pragma once
// Resource ids, shared by section-calc.rc and the code. The application icon
// is the named resource MAINICON: a name sorts before every number, so it is
// also the icon that Explorer shows for the program file.
#define IDI_WINDOW 101
