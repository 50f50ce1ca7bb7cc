// The error box on its own: what it shows, that it fits on the screen for
// any message a Run can give, and what it leaves behind.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "logic/error_report.h"
#include "logic/number_text.h"
#include "ui/error_box.h"
#include "ui/tests/test_support.h"

namespace ui::test {

namespace {

void Show(MessageErrorBox& box, const QString& caption, const QString& text) {
  box.Show(caption.toStdString(), text.toStdString(), logic::ErrorBox::Buttons::Ok,
           logic::ErrorBox::Icon::Stop);
}

// The message of a box that was rejected as a number, with the period.
QString Rejected(const QString& text) {
  return QString::fromStdString(
      logic::FailureText(logic::NumberTextError(text.toStdString()).what()));
}

}  // namespace

class ErrorBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void shows_data();
  void shows();
  void fitsOnTheScreen_data();
  void fitsOnTheScreen();
  void leavesTheWindowAsItWas();
  void copiesTheWholeBox();
};

void ErrorBoxTest::shows_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("text");

  QTest::newRow("overflow") << "Section" << "Floating point overflow.";
  QTest::newRow("Chinese text and caption") << "截面" << "'一点五' is not a valid floating point value.";
  QTest::newRow("markup") << "calc" << "'<i>1</i>&amp;' is not a valid floating point value.";
  QTest::newRow("empty caption") << "" << "Invalid floating point operation.";
}

void ErrorBoxTest::shows() {
  QFETCH(QString, caption);
  QFETCH(QString, text);

  MessageErrorBox box;
  SeenBox seen;
  const BoxWatcher watcher(seen);
  Show(box, caption, text);

  CheckStopBox(seen, caption, text);
  if (QTest::currentTestFailed()) return;
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void ErrorBoxTest::fitsOnTheScreen_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("closeKey");

  QTest::newRow("one line") << Rejected("1,5") << int(Qt::Key_Return);
  QTest::newRow("a few lines of words") << Rejected(QString("1,5 ").repeated(60)) << int(Qt::Key_Enter);
  QTest::newRow("one word of 400") << Rejected(QString(400, u'x')) << int(Qt::Key_Return);
  QTest::newRow("words, 5000") << Rejected(QString("2,5e3 ").repeated(833)) << int(Qt::Key_Return);
  QTest::newRow("one word of 5000") << Rejected(QString(5000, u'9') + "x") << int(Qt::Key_Escape);
  // The longest text an edit box holds.
  QTest::newRow("one word of 32767") << Rejected(QString(32767, u'x')) << int(Qt::Key_Return);
  QTest::newRow("Chinese, 32767") << Rejected(QString(32767, QChar(0x622A))) << int(Qt::Key_Return);
}

void ErrorBoxTest::fitsOnTheScreen() {
  QFETCH(QString, text);
  QFETCH(int, closeKey);

  MessageErrorBox box;
  SeenBox seen;
  const BoxWatcher watcher(seen, closeKey);
  Show(box, "Section", text);

  QVERIFY(seen.seen);
  QVERIFY2(seen.screen.contains(seen.frame),
           qPrintable(QStringLiteral("box %1,%2 %3x%4 on a screen of %5x%6")
                          .arg(seen.frame.x())
                          .arg(seen.frame.y())
                          .arg(seen.frame.width())
                          .arg(seen.frame.height())
                          .arg(seen.screen.width())
                          .arg(seen.screen.height())));
  // The whole message is there to read, and to select.
  QCOMPARE(seen.text, text);
  QCOMPARE(seen.shownText, text);
  QVERIFY(seen.shownSelectable);
  QVERIFY(seen.focusOnOk);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// A mouse grab is let go before the box opens; afterwards the window is
// active again with the focus in the same box, its text as it was (a focus
// that comes back selects nothing).
void ErrorBoxTest::leavesTheWindowAsItWas() {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* first = new QLineEdit(&window);
  auto* second = new QLineEdit(QStringLiteral("12.5"), &window);
  layout->addWidget(first);
  layout->addWidget(second);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  second->setFocus(Qt::MouseFocusReason);
  second->setCursorPosition(2);
  second->grabMouse();

  MessageErrorBox box(&window);
  SeenBox seen;
  const BoxWatcher watcher(seen);
  Show(box, "Section", "Floating point division by zero.");

  QVERIFY(seen.seen);
  QVERIFY(!seen.mouseGrabbed);
  QTRY_COMPARE(QApplication::activeWindow(), &window);
  QCOMPARE(QApplication::focusWidget(), second);
  QVERIFY(!second->hasSelectedText());
  QCOMPARE(second->cursorPosition(), 2);
  QVERIFY(window.isEnabled());
}

void ErrorBoxTest::copiesTheWholeBox() {
  QGuiApplication::clipboard()->clear();
  MessageErrorBox box;
  SeenBox seen;
  const BoxWatcher watcher(seen, Qt::Key_Return, [](QMessageBox& open) {
    QTest::keyClick(open.focusWidget(), Qt::Key_C, Qt::ControlModifier);
  });
  Show(box, "Section", "Floating point overflow.");
  QVERIFY(seen.seen);
  QCOMPARE(QGuiApplication::clipboard()->text(),
           QStringLiteral("---------------------------\n"
                          "Section\n"
                          "---------------------------\n"
                          "Floating point overflow.\n"
                          "---------------------------\n"
                          "OK   \n"
                          "---------------------------\n"));
}

}  // namespace ui::test

UI_TEST_MAIN(ui::test::ErrorBoxTest)
#include "error_box_test.moc"
