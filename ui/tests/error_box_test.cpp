// The error box on its own: what it shows, that it fits on the screen for
// any message a Run can give, and what it leaves behind.

#include <QApplication>
#include <QClipboard>
#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWidget>

#include "logic/error_report.h"
#include "logic/number_text.h"
#include "ui/error_box.h"
#include "ui/tests/test_support.h"

namespace ui::test {

namespace {

void Show(MessageErrorBox& box, const QString& caption, const QString& text) {
  box.Show(caption.toStdString(), PartsOf(text), logic::ErrorBox::Buttons::Ok,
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
  void readsLeftToRight_data();
  void readsLeftToRight();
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
  // Long texts, as a paste gives them (the boxes have no length limit).
  QTest::newRow("one word of 32767") << Rejected(QString(32767, u'x')) << int(Qt::Key_Return);
  QTest::newRow("Chinese, 32767") << Rejected(QString(32767, QChar(0x622A))) << int(Qt::Key_Return);
  // Characters that a block must not be broken inside or before.
  QTest::newRow("emoji, 20000") << Rejected(QString::fromUtf8("\xF0\x9F\x93\x90").repeated(10000))
                                << int(Qt::Key_Return);
  QTest::newRow("combining marks, 20000") << Rejected(QStringLiteral("e\u0301").repeated(10000))
                                          << int(Qt::Key_Return);
  QTest::newRow("one word of 10^6") << Rejected(QString(1000000, u'x')) << int(Qt::Key_Return);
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
  QCOMPARE(seen.message, text);
  QCOMPARE(seen.shownText, ShownText(PartsOf(text)));
  // A pane lays its text out in short blocks (1000 characters, and the
  // isolates opened again at the start of each), so that the time to show it
  // grows linearly with its length.
  QVERIFY2(seen.longestBlock <= 1010, qPrintable(QString::number(seen.longestBlock)));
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

// A rejected text with right-to-left letters or an unclosed override: the
// message still reads left to right on the screen, the quoted text in its
// place, and Ctrl+C copies the message itself, byte for byte.
void ErrorBoxTest::readsLeftToRight_data() {
  QTest::addColumn<QString>("typed");

  QTest::newRow("an unclosed right-to-left override") << QStringLiteral("\u202E12");
  QTest::newRow("Hebrew") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
  QTest::newRow("Arabic after digits") << QStringLiteral("1,5 \u0645\u062A\u0631");
  QTest::newRow("an isolate closed in the text")
      << QStringLiteral("\u2067\u05D0\u2069\u202B\u05D1");
  // A PDI that closes nothing in the text would end the isolate early.
  QTest::newRow("a stray isolate end, then an override") << QStringLiteral("x\u2069\u202Eabc");
  QTest::newRow("long Hebrew, in the text pane")
      << QStringLiteral("\u05E9\u05DC\u05D5\u05DD ").repeated(1500) + QStringLiteral("\u202E");
}

void ErrorBoxTest::readsLeftToRight() {
  QFETCH(QString, typed);
  const QString message = Rejected(typed);
  const QString shown = ShownText(PartsOf(message));

  QGuiApplication::clipboard()->clear();
  Qt::LayoutDirection direction = Qt::RightToLeft;
  // The places of quote, is, valid and value: their line, and their x on it.
  QList<std::pair<int, qreal>> x;
  bool oneLine = false;
  MessageErrorBox box;
  SeenBox seen;
  const BoxWatcher watcher(seen, Qt::Key_Return, [&](QMessageBox& open) {
    auto* pane = open.findChild<QPlainTextEdit*>();
    auto* label = open.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QTextDocument* document = pane != nullptr && pane->isVisible()
                                        ? pane->document()
                                        : label->findChild<QTextDocument*>();
    if (document == nullptr) return;
    document->documentLayout()->documentSize();
    // Where the message's own words stand in what is laid out (a pane's
    // text in short blocks).
    const QString laid = document->toPlainText();
    const qsizetype quote = laid.indexOf(u'\'');
    const qsizetype is = laid.lastIndexOf(QStringLiteral(" is not a valid")) + 1;
    const qsizetype valid = is + 9;
    const qsizetype value = laid.size() - 6;
    const QTextBlock block = document->findBlock(static_cast<int>(is));
    document->documentLayout()->blockBoundingRect(block);  // laid out, also where not yet in view
    direction = block.textDirection();
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(static_cast<int>(is - block.position()));
    oneLine = line.isValid() &&
              layout->lineForTextPosition(static_cast<int>(value - block.position())).lineNumber() ==
                  line.lineNumber();
    for (const qsizetype at : {quote, is, valid, value}) {
      const QTextBlock in = document->findBlock(static_cast<int>(at));
      document->documentLayout()->blockBoundingRect(in);
      const int inBlock = static_cast<int>(at - in.position());
      const QTextLine atLine = in.layout()->lineForTextPosition(inBlock);
      // Lines counted through the document, so that those of two blocks compare.
      x << std::pair{in.firstLineNumber() + atLine.lineNumber(), atLine.cursorToX(inBlock)};
    }
    QTest::keyClick(open.focusWidget(), Qt::Key_C, Qt::ControlModifier);
  });
  Show(box, "Section", message);

  QVERIFY(seen.seen);
  QCOMPARE(seen.message, message);
  QCOMPARE(seen.shownText, shown);
  QCOMPARE(direction, Qt::LeftToRight);
  // In the label the message's words share one line; in the pane they may
  // wrap.
  if (!seen.inPane) QVERIFY(oneLine);
  QCOMPARE(x.size(), 4);
  // The words of the message in reading order, left to right on a line, a
  // later line after an earlier one; the text and its opening quote before
  // them, when they share a line.
  const auto place = [&x](int k) { return QStringLiteral("line %1 x %2").arg(x[k].first).arg(x[k].second); };
  QVERIFY2(x[1] < x[2] && x[2] < x[3],
           qPrintable(QStringLiteral("is %1, valid %2, value %3").arg(place(1), place(2), place(3))));
  if (typed.size() < 20) QVERIFY2(x[0] < x[1], qPrintable(QStringLiteral("quote %1, is %2").arg(place(0), place(1))));
  QCOMPARE(QGuiApplication::clipboard()->text(),
           QStringLiteral("---------------------------\nSection\n---------------------------\n") +
               message + QStringLiteral("\n---------------------------\nOK   \n---------------------------\n"));
}

}  // namespace ui::test

UI_TEST_MAIN(ui::test::ErrorBoxTest)
#include "error_box_test.moc"
