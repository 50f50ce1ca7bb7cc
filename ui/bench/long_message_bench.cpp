// The error box with a long message, timed: a rejected text of 2^14 to 2^20
// characters and of 10^6, in three kinds (one word without a blank, words,
// right-to-left words), from the call that shows the box until it stands on
// the screen; then Ctrl+C, which must copy the whole message exactly, and
// Enter. A message has no length limit (a paste into a box has none).
//
// Goals: the box for 10^6 characters opens in under a second, and the time
// is linear: the time per character at 2^20 is below 3 times the least of
// the shorter lengths' (a quadratic layout would give 4 times from 2^19 to
// 2^20, 64 times from 2^14). Each is timed three times, the median kept.
// Exit status 1 when a goal is missed, 2 when a copy is not exact.
//
//   QT_QPA_PLATFORM=offscreen build/release/ui/long_message_bench

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "logic/error_report.h"
#include "logic/number_text.h"
#include "ui/error_box.h"
#include "ui/form1.h"

namespace {

// Seconds from the call until the box stands; the copy is checked.
double ShowAndTime(const std::string& message) {
  ui::MessageErrorBox box;
  QElapsedTimer timer;
  double seconds = -1;
  QString copied;
  auto* poll = new QTimer(qApp);
  poll->setInterval(0);
  QObject::connect(poll, &QTimer::timeout, [&] {
    auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (open == nullptr || !open->isVisible()) return;
    seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    poll->stop();
    poll->deleteLater();
    QWidget* focus = open->focusWidget() != nullptr ? open->focusWidget() : open;
    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
    copied = QGuiApplication::clipboard()->text();
    QTest::keyClick(focus, Qt::Key_Return);
  });
  timer.start();
  poll->start();
  box.Show("section-calc", message, logic::ErrorBox::Buttons::Ok, logic::ErrorBox::Icon::Stop);
  const QString dashes = QStringLiteral("---------------------------\n");
  if (seconds < 0 || copied != dashes + "section-calc\n" + dashes + QString::fromStdString(message) + u'\n' +
                                     dashes + "OK   \n" + dashes) {
    std::fprintf(stderr, "long_message_bench: the box did not open, or Ctrl+C did not copy the whole message\n");
    std::exit(2);
  }
  return seconds;
}

struct Kind {
  const char* name;
  std::string piece;  // repeated to the length
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setFont(ui::TForm1::WindowFont());
  const std::vector<Kind> kinds = {
      {"one word", "x"},
      {"words", "2,5e3 "},
      {"Hebrew words", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D "},  // shalom, 5 characters
  };
  bool met = true;
  for (const Kind& kind : kinds) {
    std::printf("== The error box, a rejected text of %s (median of 3)\n", kind.name);
    const QString piece = QString::fromStdString(kind.piece);
    std::vector<double> perCharacter;
    double atMillion = 0;
    for (const qsizetype length : {qsizetype{1} << 14, qsizetype{1} << 16, qsizetype{1} << 18, qsizetype{1000000},
                                   qsizetype{1} << 20}) {
      const QString typed = piece.repeated(length / piece.size() + 1).left(length);
      const std::string message = logic::FailureText(logic::NumberTextError(typed.toStdString()).what());
      std::vector<double> seconds;
      for (int k = 0; k < 3; ++k) seconds.push_back(ShowAndTime(message));
      std::sort(seconds.begin(), seconds.end());
      const double median = seconds[1];
      if (length == 1000000)
        atMillion = median;
      else
        perCharacter.push_back(median / static_cast<double>(length));
      std::printf("  %7lld characters: %8.1f ms, %6.1f ns per character\n", static_cast<long long>(length),
                  median * 1e3, median / static_cast<double>(length) * 1e9);
    }
    const double least = *std::min_element(perCharacter.begin(), perCharacter.end() - 1);
    const double growth = perCharacter.back() / least;
    const bool linear = growth < 3, fast = atMillion < 1;
    std::printf("  10^6 characters: %.2f s (goal < 1 s)  %s\n", atMillion, fast ? "met" : "MISSED");
    std::printf("  time per character, 2^20 / the least of the shorter: %.2f (goal < 3, linear)  %s\n", growth,
                linear ? "met" : "MISSED");
    met = met && linear && fast;
  }
  return met ? 0 : 1;
}
