// A long paste into the window, timed: "2", blanks and "x" pasted into
// Editbs (the other boxes 1) with Ctrl+V, Run pressed, and the error box
// with the whole text shown and closed with Enter. The text is not a number
// at any length, so every step works through all of it: the paste, the
// read of the box, the conversion that rejects it, the message and the box
// that shows it.
//
// Lengths from 2^10 to 2^19 characters. Linear when the time per character
// at the longest is below 3 times the least of the shorter lengths' (a fixed
// cost weighs most at the shortest): a quadratic step would give 4 times
// from 2^17 to 2^19 and 16 times from 2^15, while the noise of a shared
// machine stays well below 3. Each length is timed five times, the median
// kept. Exit status 1 when the goal is missed.
//
//   QT_QPA_PLATFORM=offscreen build/release/ui/bench/long_paste_bench

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/form1.h"

namespace {

// Closes the next error box with Enter, once it stands.
void CloseTheBoxWhenItOpens(bool& seen) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, [timer, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    seen = true;
    QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, Qt::Key_Return);
  });
  timer->start();
}

// Seconds for one paste, Run and box.
double PasteAndRun(ui::TForm1& form, const QString& text) {
  auto* bs = form.findChild<QLineEdit*>(QStringLiteral("Editbs"));
  bs->clear();
  bs->setFocus(Qt::TabFocusReason);
  QGuiApplication::clipboard()->setText(text);
  bool seen = false;
  QElapsedTimer timer;
  timer.start();
  QTest::keyClick(bs, Qt::Key_V, Qt::ControlModifier);
  CloseTheBoxWhenItOpens(seen);
  form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  if (!seen || bs->text().size() != text.size()) {
    std::fprintf(stderr, "long_paste_bench: the box did not show the whole text\n");
    std::exit(2);
  }
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setFont(ui::TForm1::WindowFont());
  ui::TForm1 form(QStringLiteral("section-calc"));
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 2;
  form.findChild<QRadioButton*>(QStringLiteral("rbtx"))->click();
  for (const char* name : {"ediths", "editbx", "edithx", "editb11", "editb2", "edithf"})
    form.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QStringLiteral("1"));

  std::printf("== A long paste into Editbs, Run, the error box (median of 5)\n");
  std::vector<double> perCharacter;
  for (const qsizetype length : {qsizetype{1} << 10, qsizetype{1} << 15, qsizetype{1} << 17, qsizetype{1} << 19}) {
    const QString text = QStringLiteral("2") + QString(length - 2, u' ') + QStringLiteral("x");
    std::vector<double> seconds;
    for (int k = 0; k < 5; ++k) seconds.push_back(PasteAndRun(form, text));
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[2];
    perCharacter.push_back(median / static_cast<double>(length));
    std::printf("  %7lld characters: %8.2f ms, %6.1f ns per character\n", static_cast<long long>(length),
                median * 1e3, perCharacter.back() * 1e9);
  }
  const double least = *std::min_element(perCharacter.begin(), perCharacter.end() - 1);
  const double growth = perCharacter.back() / least;
  const bool met = growth < 3;
  std::printf("  time per character, 2^19 / the least of the shorter: %.2f (goal < 3, linear)  %s\n",
              growth, met ? "met" : "MISSED");
  return met ? 0 : 1;
}
