#include "ui/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "ui/window_title.h"

namespace ui {

namespace {

// Ends what holds the mouse or keyboard: a grab, an open pop-up.
void ReleaseGrabs() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (QWidget* grabber = QWidget::keyboardGrabber()) grabber->releaseKeyboard();
  while (QWidget* popup = QApplication::activePopupWidget()) {
    if (!popup->close()) break;
  }
}

// Laying a paragraph out takes time that grows with the square of its
// length (QTextLayout breaking one block into lines): 54 s for 10^6
// characters in one block. A text longer than kMeasuredAtMost goes to the
// pane without being measured for the label, and the pane lays its display
// copy out in blocks of at most kBlockCharacters, so that the time is
// linear in the length (ui/bench/long_message_bench.cpp).
constexpr qsizetype kMeasuredAtMost = 2000;
constexpr qsizetype kBlockCharacters = 1000;

// The text for display in blocks of at most kBlockCharacters, each ended by
// a line break: after a blank in the last quarter of a block where there is
// one (where the pane would wrap the line anyway), otherwise anywhere but
// inside a surrogate pair or before a combining mark. The last
// kBlockCharacters / 4 characters (the message's own closing words) stay in
// one block.
//
// Each block is a paragraph of its own to the bidirectional algorithm, which
// closes at its end whatever is open. So a block that begins inside an
// isolate (the user's text, set apart in the message) opens it again with
// FSI, as many as are open: the message's closing words after the isolate's
// PDI stay outside it, and an override in the user's text cannot reach them.
// `added` gets the places of the characters added, line breaks and FSIs, in
// the result.
QString InShortBlocks(const QString& text, std::vector<qsizetype>& added) {
  constexpr char16_t kFsi = 0x2068;
  constexpr qsizetype kDeepest = 125;  // the algorithm's deepest embedding
  QString blocks;
  blocks.reserve(text.size() + text.size() / (kBlockCharacters / 2) + 1);
  qsizetype from = 0;
  qsizetype depth = 0;  // the isolates open at `from`
  const auto append = [&](qsizetype to) {
    for (qsizetype k = from; k < to; ++k) {
      const char16_t c = text[k].unicode();
      if (c >= 0x2066 && c <= 0x2068) ++depth;
      if (c == 0x2069 && depth > 0) --depth;
    }
    blocks += QStringView(text).sliced(from, to - from);
    from = to;
  };
  while (text.size() - from > kBlockCharacters) {
    qsizetype end = from + kBlockCharacters;
    if (text.size() - end < kBlockCharacters / 4) end = text.size() - kBlockCharacters / 4;
    qsizetype at = end;
    while (at > end - kBlockCharacters / 4 && text[at - 1] != u' ') --at;
    if (text[at - 1] != u' ') {
      at = end;
      while (at > from + 1 && (text[at].isLowSurrogate() || text[at].isMark())) --at;
    }
    append(at);
    added.push_back(blocks.size());
    blocks += u'\n';
    for (qsizetype k = 0; k < std::min(depth, kDeepest); ++k) {
      added.push_back(blocks.size());
      blocks += QChar(kFsi);
    }
  }
  append(text.size());
  return blocks;
}

// The read-only pane of a long message. What is copied out of it (Ctrl+C on
// a selection, the context menu, a drag) is the selected part of the text
// without what was added for display.
class MessagePane final : public QPlainTextEdit {
 public:
  MessagePane(const QString& text, QWidget* parent) : QPlainTextEdit(parent), text_(text) {
    // Every block reads left to right, as the message does: a block that
    // begins inside right-to-left text would otherwise take its direction.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);
    setPlainText(InShortBlocks(text, added_));
  }

 protected:
  QMimeData* createMimeDataFromSelection() const override {
    const QTextCursor cursor = textCursor();
    const qsizetype start = InText(cursor.selectionStart());
    auto* copied = new QMimeData;
    copied->setText(text_.mid(start, InText(cursor.selectionEnd()) - start));
    return copied;
  }

 private:
  // A position in the pane's document as one in the text: less what was
  // added before it.
  qsizetype InText(qsizetype position) const {
    return position - (std::lower_bound(added_.begin(), added_.end(), position) - added_.begin());
  }

  QString text_;
  std::vector<qsizetype> added_;
};

// QMessageBox shows its text in a label that grows with the text: a long
// message would make a box taller than the screen, and a long word one
// wider, its OK button out of reach. Such a message goes into a read-only
// text pane in the label's place, at most half the screen high, that wraps
// anywhere and scrolls; a shorter one into the box's label.
void SetTextFittingTheScreen(QMessageBox& box, const QString& text) {
  const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  const int index = label != nullptr && grid != nullptr ? grid->indexOf(label) : -1;
  if (screen == nullptr || index < 0) {
    box.setText(text);
    return;
  }
  const QRect available = screen->availableGeometry();
  // QMessageBox's own width for a long text: half the screen, at most 500.
  const int width = std::min(500, available.width() / 2);
  const int paneHeight = available.height() / 2;
  if (text.size() <= kMeasuredAtMost) {
    const QRect needed = QFontMetrics(box.font()).boundingRect(
        QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, text);
    if (needed.width() <= width && needed.height() <= paneHeight) {
      box.setText(text);
      return;
    }
  }
  int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
  grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);

  auto* pane = new MessagePane(text, &box);
  pane->setObjectName(QStringLiteral("ErrorText"));
  pane->setReadOnly(true);
  pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  pane->setMinimumSize(width, paneHeight);
  pane->setMaximumHeight(paneHeight);
  label->hide();
  grid->addWidget(pane, row, column, rowSpan, columnSpan);
}

// Ctrl+C copies the whole box as a Windows message box does: caption, text
// and buttons between dashed lines, so that a message can be passed on
// without the mouse. In the text pane, Ctrl+C copies the pane's selection.
class CopyWholeBox final : public QObject {
 public:
  // `message` is the text as the program gave it, before it was set out for
  // the screen.
  CopyWholeBox(QMessageBox& box, QString message)
      : QObject(&box), box_(box), message_(std::move(message)) {
    box.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &box_ || event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
      return false;
    const QString separator = QStringLiteral("---------------------------\n");
    QString buttons;
    for (const QAbstractButton* button : box_.buttons())
      buttons += button->text().remove(u'&') + QStringLiteral("   ");
    QGuiApplication::clipboard()->setText(separator + box_.windowTitle() + u'\n' + separator +
                                          message_ + u'\n' + separator + buttons + u'\n' +
                                          separator);
    return true;
  }

 private:
  QMessageBox& box_;
  QString message_;
};

}  // namespace

QString ShownText(const logic::ErrorText& text) {
  if (!text.hasUserText) return QString::fromStdString(text.before);
  return QChar(0x200E) + QString::fromStdString(text.before) + QChar(0x2068) +
         QString::fromStdString(text.user) + QChar(0x2069) + QString::fromStdString(text.after);
}

void MessageErrorBox::Show(const std::string& caption, const logic::ErrorText& text, Buttons, Icon) {
  // One OK button and the stop icon are the only buttons and icon the logic
  // asks for.
  ReleaseGrabs();
  const QPointer<QWidget> active = QApplication::activeWindow();
  const QPointer<QWidget> focus = QApplication::focusWidget();
  QWidget* parent = owner_ != nullptr ? owner_->window() : active.data();

  {
    // The message reads left to right, a rejected text of the user's set
    // apart in it (ShownText); Ctrl+C copies the message as given.
    const QString message = QString::fromStdString(text.message);
    const QString shown = ShownText(text);
    // The text is set after the format, in the label or in a pane.
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), QString(),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setProperty("message", message);
    box.setLayoutDirection(Qt::LeftToRight);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    SetTextFittingTheScreen(box, shown);
    new CopyWholeBox(box, message);
    // An empty caption stays empty on the title bar.
    ShowTitleAsIs(box);
    // The box takes the keyboard as soon as it stands, also where no window
    // manager gives it the focus.
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });
    box.exec();
  }

  if (active != nullptr) active->activateWindow();
  if (focus != nullptr && QApplication::focusWidget() != focus)
    focus->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace ui
