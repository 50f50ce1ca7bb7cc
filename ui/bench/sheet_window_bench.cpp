// The sheet window's goals, timed in one process (make bench):
//   open       F6 to the window shown and painted, the first time (the
//              window made, Qt's SVG module loaded)        goal <= 150 ms
//   keystroke  one key typed into a box of a 12-void slab to the drawing
//              redrawn and painted, the median of 50       goal <= 10 ms
//   sheet      Run on the 12-void slab to the whole sheet shown, J
//              included, the median of 5                   goal <= 200 ms
// Prints one line each, in milliseconds. Run it under the platform that the
// user has (xcb in Xvfb), or offscreen.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "calc/numeric.h"
#include "ui/form1.h"
#include "ui/sheet_window.h"

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setFont(ui::TForm1::WindowFont());
  calc::PutNumericRulesInForce();
  ui::TForm1 form(QStringLiteral("section-calc"));
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  ui::SheetPlaces places(form, QStringLiteral("section-calc"), false);
  const auto box = [&form](const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); };
  form.findChild<QRadioButton*>(QStringLiteral("rbtj"))->click();
  for (const auto& [name, text] : {std::pair{"editb", "12"}, {"edith", "0.8"}, {"editd", "0.5"},
                                   {"edith1", "0.1"}, {"editb1", "0.4"}, {"editn", "12"}})
    box(name)->setText(QString::fromLatin1(text));

  QElapsedTimer timer;
  timer.start();
  QTest::keyClick(box("editb"), Qt::Key_F6);
  ui::SheetWindow* sheet = places.Window();
  if (sheet == nullptr || !QTest::qWaitForWindowExposed(sheet)) return 1;
  sheet->repaint();
  std::printf("open       %7.2f ms (goal 150)\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);

  // Keys typed at the end of B and taken back: 12 -> 123 -> 12 ...
  QLineEdit* width = box("edith");
  width->setFocus();
  width->end(false);
  std::vector<double> keys;
  for (int k = 0; k < 50; ++k) {
    timer.restart();
    QTest::keyClick(width, k % 2 == 0 ? Qt::Key_1 : Qt::Key_Backspace);
    sheet->repaint();
    keys.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::printf("keystroke  %7.2f ms (goal 10, median of 50)\n", Median(keys));

  QSignalSpy ready(sheet, &ui::SheetWindow::SheetReady);
  std::vector<double> runs;
  for (int k = 0; k < 5; ++k) {
    timer.restart();
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    if (!ready.wait(60000)) return 1;
    sheet->repaint();
    runs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::printf("sheet      %7.2f ms (goal 200, median of 5)\n", Median(runs));
  return 0;
}
