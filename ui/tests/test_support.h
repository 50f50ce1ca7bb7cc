#pragma once
// What the window's tests share.
//
// BoxWatcher waits for the next modal message box, notes what it shows and closes it
// with a key, as a user would. Error boxes run their own event loop inside
// the handler that shows them, so the watcher is started before the action
// that opens the box, and polls.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "logic/error_report.h"
#include "logic/number_text.h"
#include "ui/error_box.h"
#include "ui/form1.h"

namespace ui::test {

// The parts the logic gives for a message: those of a rejected text when the
// message is one (its text between the first quote and the fixed rest), else
// the plain message.
inline logic::ErrorText PartsOf(const QString& message) {
  const std::string text = message.toStdString();
  const std::string rest = logic::FailureText(logic::NumberTextError::kAfter);
  if (text.size() >= 1 + rest.size() && text.front() == '\'' && text.ends_with(rest))
    return logic::ErrorText::NotANumber(std::string_view(text).substr(1, text.size() - 1 - rest.size()));
  return logic::ErrorText::Plain(text);
}

struct SeenBox {
  bool seen = false;
  QString caption;
  QString message;       // the text as the program gave it
  QString text;          // QMessageBox::text(), as it is set out for the screen
  QString shownText;     // the text of the visible label, or what the whole text pane copies
  bool inPane = false;   // shown in the scrolling text pane, not in the label
  qsizetype longestBlock = 0;  // of the pane's document: the length of its longest block
  bool shownSelectable = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;   // the captions of the box's buttons
  Qt::TextFormat format = Qt::AutoText;
  Qt::WindowModality modality = Qt::NonModal;
  QRect frame;           // the box on the screen
  QRect screen;          // the screen's available area
  bool focusOnOk = false; // the OK button has the focus when the box opens
  bool mouseGrabbed = false; // a widget held the mouse while the box was open
};

class BoxWatcher : public QObject {
 public:
  // `first`, if given, acts on the open box before it is closed.
  explicit BoxWatcher(SeenBox& seen, int closeKey = Qt::Key_Return,
                      std::function<void(QMessageBox&)> first = {})
      : seen_(seen), closeKey_(closeKey), first_(std::move(first)) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &BoxWatcher::Poll);
    timer_.start();
  }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    timer_.stop();
    seen_.seen = true;
    seen_.caption = box->windowTitle();
    seen_.message = box->property("message").toString();
    seen_.text = box->text();
    seen_.icon = box->icon();
    seen_.format = box->textFormat();
    seen_.modality = box->windowModality();
    for (QAbstractButton* button : box->buttons()) seen_.buttons << button->text().remove(u'&');
    seen_.frame = box->frameGeometry();
    seen_.screen = box->screen()->availableGeometry();
    if (auto* pane = box->findChild<QPlainTextEdit*>(); pane != nullptr && pane->isVisible()) {
      // The pane lays its text out in short blocks; copied out, it is the
      // text without the breaks between them.
      pane->selectAll();
      pane->copy();
      seen_.shownText = QGuiApplication::clipboard()->text();
      pane->moveCursor(QTextCursor::Start);
      seen_.inPane = true;
      for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next())
        seen_.longestBlock = std::max<qsizetype>(seen_.longestBlock, block.length() - 1);
      seen_.shownSelectable = pane->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
    } else if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
               label != nullptr && label->isVisible()) {
      seen_.shownText = label->text();
      seen_.shownSelectable = label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
    }
    QWidget* focus = box->focusWidget();
    seen_.focusOnOk = focus != nullptr && focus == box->button(QMessageBox::Ok);
    seen_.mouseGrabbed = QWidget::mouseGrabber() != nullptr;
    if (first_) first_(*box);
    QTest::keyClick(focus != nullptr ? focus : box, static_cast<Qt::Key>(closeKey_));
  }

  SeenBox& seen_;
  int closeKey_;
  std::function<void(QMessageBox&)> first_;
  QTimer timer_;
};

// The error box as the program shows every failure: the caption and text
// given, the text set out for the screen (ShownText) as plain
// text, the stop icon, one OK button with the focus, modal to the whole
// application. A mismatch fails the calling test, which should return
// when QTest::currentTestFailed().
inline void CheckStopBox(const SeenBox& seen, const QString& caption, const QString& text) {
  QVERIFY(seen.seen);
  QCOMPARE(seen.caption, caption);
  QCOMPARE(seen.message, text);
  const QString shown = ShownText(PartsOf(text));
  // A long text is shown in the pane, not in the box's label.
  if (!seen.inPane) QCOMPARE(seen.text, shown);
  QCOMPARE(seen.shownText, shown);
  QCOMPARE(seen.format, Qt::PlainText);
  QCOMPARE(seen.icon, QMessageBox::Critical);
  QCOMPARE(seen.buttons, QStringList{"OK"});
  QCOMPARE(seen.modality, Qt::ApplicationModal);
  QVERIFY(seen.focusOnOk);
}

}  // namespace ui::test

// A QTest main with the program's application font, so that message boxes
// are measured as the program shows them.
#define UI_TEST_MAIN(TestClass)                    \
  int main(int argc, char** argv) {                \
    QApplication application(argc, argv);          \
    QApplication::setFont(ui::TForm1::WindowFont()); \
    TestClass test;                                \
    QTEST_SET_MAIN_SOURCE_PATH                     \
    return QTest::qExec(&test, argc, argv);        \
  }
