#pragma once
// The application title where the window system shows it.
//
// Qt does not let a window's title be empty: it puts the application's name
// on the title bar instead, and the executable's file name where that name
// is empty. The title rule gives an empty title for an executable whose name
// begins with "." (".hidden"), and an empty title must stay empty: on X11
// the window's name is written empty after Qt has named it. The class half
// of WM_CLASS, by which a window list names the program, is the title too,
// for the same reason written here.

class QString;
class QWidget;

namespace ui {

// The caption on `window`'s title bar is its windowTitle(), also an empty
// one. Call it once the title is set, before the window is shown.
void ShowTitleAsIs(QWidget& window);

// The class half of the window's WM_CLASS is `applicationTitle`, also an
// empty one. Call it before the window is shown.
void SetWindowClass(QWidget& window, const QString& applicationTitle);

}  // namespace ui
