#include "ui/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <utility>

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

// QMessageBox shows its text in a label that grows with the text: a long
// message would make a box taller than the screen, and a long word one
// wider, its OK button out of reach. Such a message goes into a read-only
// text pane in the label's place, at most half the screen high, that wraps
// anywhere and scrolls.
void FitOnScreen(QMessageBox& box, const QString& text) {
  const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // QMessageBox's own width for a long text: half the screen, at most 500.
  const int width = std::min(500, available.width() / 2);
  const int paneHeight = available.height() / 2;
  const QRect needed = QFontMetrics(box.font()).boundingRect(
      QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, text);
  if (needed.width() <= width && needed.height() <= paneHeight) return;

  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  const int index = label != nullptr && grid != nullptr ? grid->indexOf(label) : -1;
  if (index < 0) return;
  int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
  grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);

  auto* pane = new QPlainTextEdit(&box);
  pane->setObjectName(QStringLiteral("ErrorText"));
  pane->setReadOnly(true);
  pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  pane->setPlainText(text);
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
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), shown,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setProperty("message", message);
    box.setLayoutDirection(Qt::LeftToRight);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    FitOnScreen(box, shown);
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
