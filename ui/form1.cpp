#include "ui/form1.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "ui_form1.h"

namespace ui {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1(const QString& applicationTitle, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      errorBox_(this),
      calculator_(*this, errorBox_, applicationTitle.toStdString()) {
  setFont(WindowFont());
  ui_->setupUi(this);

  // The controls of the window model, by their names in the logic's table.
  for (const logic::Box& box : logic::kBoxes)
    edits_[static_cast<std::size_t>(box.box)] = ui_->Client->findChild<QLineEdit*>(FromUtf8(box.name));
  for (const logic::Family& family : logic::kFamilies)
    radios_[static_cast<std::size_t>(family.button)] =
        ui_->Client->findChild<QRadioButton*>(FromUtf8(family.buttonName));
  for (QLineEdit* edit : edits_)
    if (edit == nullptr) throw std::runtime_error("Resource TFORM1 not found");
  for (QRadioButton* radio : radios_)
    if (radio == nullptr) throw std::runtime_error("Resource TFORM1 not found");

  // The frames in Qt's "Windows" style: an etched rectangle whose top edge
  // runs through the middle of the caption, which starts 8 pixels in. The
  // style is a child of the window, made after the controls, so it is
  // destroyed after them.
  if (QStyle* frameStyle = QStyleFactory::create(QStringLiteral("Windows"))) {
    frameStyle->setParent(this);
    for (QGroupBox* frame : {ui_->GroupBox1, ui_->GroupBox2, ui_->GroupBox3, ui_->GroupBox4,
                             ui_->GroupBox5})
      frame->setStyle(frameStyle);
  }

  // A label is as wide as its caption in the font in use; an edit box is as
  // high as the font's characters and its sunken border (13 + 8 = 21 pixels
  // in the window font).
  for (QLabel* label : ui_->Client->findChildren<QLabel*>())
    label->resize(label->sizeHint().width(), label->height());
  for (QLineEdit* edit : edits_) {
    edit->resize(edit->width(), edit->fontMetrics().height() + 8);
    // The boxes have no length limit of their own: Qt's default of 32767
    // would cut a long paste short and could turn a text that is not a
    // number into one.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->installEventFilter(this);
  }
  for (QRadioButton* radio : radios_) radio->installEventFilter(this);
  // Keys that no control takes (arrows, Page Up and Down) end at the scroll
  // area, which would scroll with them; the window does not.
  ui_->ClientArea->installEventFilter(this);

  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/section-calc-16.png"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/icons/section-calc-32.png"), QSize(32, 32));
  setWindowIcon(icon);

  connect(ui_->Button1, &QPushButton::clicked, this, [this] {
    const std::uint64_t before = calculator_.RunsSucceeded();
    calculator_.Handle(logic::Event::Run);
    if (calculator_.RunsSucceeded() != before) Q_EMIT RunSucceeded();
  });
  connect(ui_->Button2, &QPushButton::clicked, this, [this] { calculator_.Handle(logic::Event::Exit); });
  // A radio button raises its click when it becomes checked, by the mouse or
  // the keyboard; pressing the checked one again raises nothing.
  for (const logic::Family& family : logic::kFamilies) {
    connect(Radio(family.button), &QRadioButton::toggled, this, [this, button = family.button](bool checked) {
      if (checked) calculator_.Handle(logic::ClickOf(button));
      if (checked) Q_EMIT SectionEdited();
    });
  }
  for (const logic::Box& box : logic::kBoxes)
    if (box.family != logic::MemberType::None)
      connect(Edit(box.box), &QLineEdit::textChanged, this, &TForm1::SectionEdited);

  // Placed as designed; FitOuterSize takes the window manager's frame off
  // the size once the frame is known.
  move(kOuterLeft, kOuterTop);
  resize(kOuterWidth, kOuterHeight);
  ui_->Editbs->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1() = default;

QFont TForm1::WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                    QStringLiteral("Droid Sans Fallback")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

QLineEdit* TForm1::Edit(logic::EditBox box) const {
  return edits_[static_cast<std::size_t>(box)];
}

QRadioButton* TForm1::Radio(logic::RadioButton button) const {
  return radios_[static_cast<std::size_t>(button)];
}

std::string TForm1::Text(logic::EditBox box) const { return Edit(box)->text().toStdString(); }

void TForm1::SetText(logic::EditBox box, std::string_view text) {
  // QLineEdit::setText moves the caret and drops the selection even for the
  // same text, so the same text is not written. A new text shows from its
  // start, the caret before its first character: QLineEdit would put the
  // caret at the end and show the tail of a number longer than the box, its
  // leading digits out of sight.
  const QString value = FromUtf8(text);
  QLineEdit* edit = Edit(box);
  if (edit->text() == value) return;
  edit->setText(value);
  edit->setCursorPosition(0);
}

void TForm1::SetVisible(logic::EditBox box, bool visible) { Edit(box)->setVisible(visible); }

bool TForm1::IsChecked(logic::RadioButton button) const { return Radio(button)->isChecked(); }

void TForm1::Close() { close(); }

bool TForm1::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
      FitOuterSize();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

// The designed size is the outer one, frame included. A window manager tells
// the size of its frame only once it has framed the window, so the client
// size is cut down then, once. Without a window manager (as under Xvfb) there
// is no frame, and the client area is the whole 555 x 378.
void TForm1::FitOuterSize() {
  if (outerSizeFitted_ || !isVisible() || windowState() != Qt::WindowNoState) return;
  const QWindow* window = windowHandle();
  if (window == nullptr) return;
  const QMargins frame = window->frameMargins();
  if (frame.isNull()) return;
  outerSizeFitted_ = true;
  resize(kOuterWidth - frame.left() - frame.right(), kOuterHeight - frame.top() - frame.bottom());
  move(kOuterLeft, kOuterTop);
}

void TForm1::changeEvent(QEvent* event) {
  // A change of the regional settings: the next Run uses the new separator.
  if (event->type() == QEvent::LocaleChange) {
    calculator_.Handle(logic::Event::SettingsChanged);
    Q_EMIT SectionEdited();
  }
  QWidget::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->ClientArea) return event->type() == QEvent::KeyPress;

  if (event->type() == QEvent::FocusIn) {
    // The keyboard selects a box's whole text; a mouse click places the
    // caret, and a focus that comes back with the window or from a menu
    // finds the box as it was left.
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
      switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::MouseFocusReason:
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
          break;
        default:
          edit->selectAll();
          break;
      }
    }
    return false;
  }

  if (event->type() == QEvent::KeyPress) {
    if (auto* radio = qobject_cast<QRadioButton*>(watched)) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
      switch (key->key()) {
        case Qt::Key_Left: return StepRadioButton(radio, logic::ArrowKey::Left);
        case Qt::Key_Up: return StepRadioButton(radio, logic::ArrowKey::Up);
        case Qt::Key_Right: return StepRadioButton(radio, logic::ArrowKey::Right);
        case Qt::Key_Down: return StepRadioButton(radio, logic::ArrowKey::Down);
        default:
          return false;
      }
    }
  }
  return false;
}

// An arrow key moves the focus to the radio button logic::RadioButtonAfter
// names; it becomes checked and raises its click, unless it was checked
// already.
bool TForm1::StepRadioButton(QRadioButton* from, logic::ArrowKey key) {
  std::size_t index = 0;
  while (index < radios_.size() && radios_[index] != from) ++index;
  if (index == radios_.size()) return false;
  QRadioButton* to = Radio(logic::RadioButtonAfter(static_cast<logic::RadioButton>(index), key));
  const bool forward = key == logic::ArrowKey::Right || key == logic::ArrowKey::Down;
  to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  ScrollIntoView(to);
  if (!to->isChecked()) to->setChecked(true);
  return true;
}

// Tab and Shift+Tab walk the focus chain of form1.ui's tab order, wrapping
// around, over the controls that are visible, enabled and tab stops. Qt would
// stop at a radio button by its focus history; here a radio button is a tab
// stop only while it is checked, so before the first choice none is.
bool TForm1::focusNextPrevChild(bool next) {
  QWidget* const start = focusWidget() != nullptr ? focusWidget() : this;
  QWidget* widget = start;
  do {
    widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    if (TakesTabFocus(widget)) {
      widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      ScrollIntoView(widget);
      return true;
    }
  } while (widget != start);
  return false;
}

// A control that the keyboard focuses is scrolled into view whole, with a
// few pixels to spare (Qt's scroll area would show no more than an edit
// box's caret).
void TForm1::ScrollIntoView(const QWidget* control) {
  const QPoint centre = control->mapTo(ui_->Client, control->rect().center());
  ui_->ClientArea->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 4,
                                 control->height() / 2 + 4);
}

bool TForm1::TakesTabFocus(const QWidget* widget) const {
  if (widget == this || !isAncestorOf(widget) || !widget->isVisibleTo(this) ||
      !widget->isEnabled())
    return false;
  if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) return radio->isChecked();
  return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->focusProxy() == nullptr;
}

}  // namespace ui
