/*
 * Draws the typed section, tabulates its properties after a Run, and decides when the window doing
 * so opens. Edits lead to Redraw, which fills picture_; a successful Run leads to StartSheet,
 * which shows the exact values and may hand the torsion part to solver_. The answer crosses from
 * the solver's thread as a queued call to ShowTorsion, where run_ tells whether it is still
 * wanted. Copying and saving read the stored shown_, legacy_ and picture_, not the widgets.
 * SheetPlaces, an event filter on the whole application, makes the window when first needed and
 * reuses it afterwards.
 */
#include "ui/sheet_window.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/svg_shapes.h"
#include "logic/frame.h"
#include "ui/form1.h"
#include "ui/window_title.h"

namespace ui {

namespace {

// The size is passed along, so the view need not end in a zero byte.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The value column of the table.
constexpr int kValueColumn = 1;

// Stands in the solved columns' cells between StartSheet and ShowTorsion. It goes into the table
// items alone, never into shown_, so a copied table does not contain it.
const QString kSolving = QStringLiteral("solving…");

// kColumnCount, one past the last index, means that no column has this name. ShowTorsion uses the
// result as an index, so the name it passes has to stay in step with section::kSheetColumns.
std::size_t ColumnNamed(std::string_view name) {
  for (std::size_t k = 0; k < desktop::kColumnCount; ++k)
    if (section::kSheetColumns[k].name == name) return k;
  return desktop::kColumnCount;
}

// The setting that remembers whether the sheet window was open.
QSettings Settings() { return QSettings(QStringLiteral("sectioncalc"), QStringLiteral("section-calc")); }
const QString kOpenKey = QStringLiteral("sheet/open");

}  // namespace

QString SheetWindow::Caption() { return QStringLiteral("The section to scale, and its whole property sheet"); }

// Draws nothing yet: drawingStale_ starts out true, so the first showEvent does it. The table
// stays empty until the next successful Run, as a Run made before this window existed is not
// caught up on.
SheetWindow::SheetWindow(TForm1& form) : form_(form) {
  setWindowTitle(Caption());
  setObjectName(QStringLiteral("Sheet"));
  // Only the calculator window ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);

  auto* layout = new QVBoxLayout(this);
  drawing_ = new QSvgWidget(this);
  drawing_->setObjectName(QStringLiteral("SectionDrawing"));
  drawing_->setAccessibleName(QStringLiteral("The section to scale"));
  drawing_->setMinimumSize(400, 120);
  layout->addWidget(drawing_, 1);

  drawingMessage_ = new QLabel(this);
  drawingMessage_->setObjectName(QStringLiteral("DrawingMessage"));
  drawingMessage_->setWordWrap(true);
  // Plain text, because a message can quote what was typed; Qt would otherwise guess the format
  // and could render typed markup.
  drawingMessage_->setTextFormat(Qt::PlainText);
  layout->addWidget(drawingMessage_);

  auto* cellsRow = new QHBoxLayout;
  auto* cellsLabel = new QLabel(QStringLiteral("&Cells of a box section (cells)"), this);
  cells_ = new QLineEdit(this);
  cells_->setObjectName(QStringLiteral("SheetCells"));
  cells_->setAccessibleName(QStringLiteral("Cells of a box section (cells)"));
  const QString help = QStringLiteral("empty: as the formula assumes; 0 open, 1 or more closed cells");
  cells_->setAccessibleDescription(help);
  cells_->setToolTip(help);
  // The & in the label works as a shortcut only with a buddy to give the focus to.
  cellsLabel->setBuddy(cells_);
  cellsRow->addWidget(cellsLabel);
  cellsRow->addWidget(cells_, 1);
  layout->addLayout(cellsRow);
  auto* cellsHelp = new QLabel(help, this);
  cellsHelp->setTextFormat(Qt::PlainText);
  layout->addWidget(cellsHelp);

  auto* nuRow = new QHBoxLayout;
  auto* nuLabel = new QLabel(QStringLiteral("Poisson's &ratio (nu)"), this);
  nu_ = new QLineEdit(this);
  nu_->setObjectName(QStringLiteral("SheetNu"));
  nu_->setAccessibleName(QStringLiteral("Poisson's ratio (nu)"));
  const QString nuHelp = QStringLiteral("empty: 0.2; above -1 and below 0.5, for the shear areas");
  nu_->setAccessibleDescription(nuHelp);
  nu_->setToolTip(nuHelp);
  nuLabel->setBuddy(nu_);
  nuRow->addWidget(nuLabel);
  nuRow->addWidget(nu_, 1);
  layout->addLayout(nuRow);
  auto* nuHelpLabel = new QLabel(nuHelp, this);
  nuHelpLabel->setTextFormat(Qt::PlainText);
  layout->addWidget(nuHelpLabel);

  auto* caption = new QLabel(QStringLiteral("After each Run that succeeds, from the section as drawn"), this);
  layout->addWidget(caption);
  table_ = new QTableWidget(static_cast<int>(desktop::kColumnCount), 3, this);
  table_->setObjectName(QStringLiteral("SheetTable"));
  table_->setAccessibleName(caption->text());
  table_->setHorizontalHeaderLabels({QStringLiteral("Value"), QStringLiteral(""), QStringLiteral("Meaning")});
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table instead of walking through its cells, which the tab order set further
  // down relies on.
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  for (std::size_t k = 0; k < desktop::kColumnCount; ++k) {
    const desktop::ColumnText column = desktop::ColumnTextOf(k);
    const int row = static_cast<int>(k);
    table_->setItem(row, 0, new QTableWidgetItem(FromUtf8(column.name)));
    // The empty item has to exist: QTableWidget::item gives null for a cell that was never set,
    // and StartSheet and ShowTexts use the item without a test.
    table_->setItem(row, kValueColumn, new QTableWidgetItem);
    table_->setItem(row, 2, new QTableWidgetItem(FromUtf8(column.meaning)));
  }
  table_->resizeColumnToContents(0);
  table_->setColumnWidth(kValueColumn, 130);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->resizeRowsToContents();
  // At least the exact part's rows in view; the rest scroll, and the table
  // takes what room the window has beside the drawing.
  const int rowsInView = std::min(table_->rowCount(), 16);
  // The first row's height stands for all rows in view. With 16 rows of 20 pixels and a frame of
  // 1, that is 0 + 320 + 2 = 322 pixels.
  table_->setMinimumHeight(table_->verticalHeader()->sectionViewportPosition(0) +
                           table_->rowHeight(0) * rowsInView + 2 * table_->frameWidth());
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(table_, 1);

  ratio_ = new QLabel(this);
  ratio_->setObjectName(QStringLiteral("SheetRatio"));
  ratio_->setWordWrap(true);
  ratio_->setTextFormat(Qt::PlainText);
  layout->addWidget(ratio_);
  sheetMessage_ = new QLabel(this);
  sheetMessage_->setObjectName(QStringLiteral("SheetMessage"));
  sheetMessage_->setWordWrap(true);
  sheetMessage_->setTextFormat(Qt::PlainText);
  layout->addWidget(sheetMessage_);

  auto* buttons = new QHBoxLayout;
  copy_ = new QPushButton(QStringLiteral("Cop&y the results as a table"), this);
  copy_->setObjectName(QStringLiteral("CopyTable"));
  save_ = new QPushButton(QStringLiteral("&Save the drawing as SVG"), this);
  save_->setObjectName(QStringLiteral("SaveDrawing"));
  buttons->addWidget(copy_);
  buttons->addWidget(save_);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("SheetStatus"));
  status_->setTextFormat(Qt::PlainText);
  layout->addWidget(status_);

  // Long texts (a rejected paste in a message) wrap instead of widening the
  // window beyond the screen.
  for (QLabel* label : {drawingMessage_, ratio_, sheetMessage_, status_}) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow the interaction flags, because making text selectable by keyboard also changes a
    // QLabel's focus policy.
    label->setFocusPolicy(Qt::NoFocus);
    // An explicit minimum replaces the label's own minimum size hint, which one long unbroken word
    // would make wide; the Ignored policy does the same for the preferred width.
    label->setMinimumWidth(1);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  // The keyboard's order, as on the page: cells, nu, the table, the buttons.
  setTabOrder(cells_, nu_);
  setTabOrder(nu_, table_);
  setTabOrder(table_, copy_);
  setTabOrder(copy_, save_);

  // The cells box redraws at once. The nu box has no connection, since it does not enter the
  // drawing: StartSheet reads it at the next Run.
  connect(cells_, &QLineEdit::textChanged, this, &SheetWindow::Redraw);
  // While the window is hidden an edit only marks the drawing as stale, and showEvent catches up
  // with one redraw however many edits there were.
  connect(&form_, &TForm1::SectionEdited, this, [this] {
    drawingStale_ = true;
    if (isVisible()) Redraw();
  });
  // Not tied to visibility: once made, a hidden window still follows each successful Run.
  connect(&form_, &TForm1::RunSucceeded, this, &SheetWindow::StartSheet);
  connect(copy_, &QPushButton::clicked, this, &SheetWindow::CopyTable);
  connect(save_, &QPushButton::clicked, this, &SheetWindow::SaveDrawing);

  // The callback must not touch a widget itself. The queued call owns its copy of the texts and
  // has this window as its context, so Qt drops it if the window is gone before it is delivered.
  solver_ = std::make_unique<desktop::SheetSolver>([this](std::uint64_t run, desktop::SheetTexts texts) {
    // On the solver's thread: to the window's, which shows it.
    QMetaObject::invokeMethod(this, [this, run, texts = std::move(texts)] { ShowTorsion(run, texts); },
                              Qt::QueuedConnection);
  });
  resize(480, 640);
}

// The solver goes while all other members and the child widgets still exist.
SheetWindow::~SheetWindow() { solver_.reset(); }

void SheetWindow::showEvent(QShowEvent* event) {
  if (drawingStale_) Redraw();
  QWidget::showEvent(event);
}

// A key press that the focused child leaves unused travels up to its window, so F6 arrives here
// from the controls. With a modifier held it is passed on as usual.
bool SheetWindow::event(QEvent* event) {
  // F6 goes back to the calculator window.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F6 && key->modifiers() == Qt::NoModifier) {
      form_.raise();
      form_.activateWindow();
      return true;
    }
  }
  return QWidget::event(event);
}

// Draws the boxes as they are now, not as the last Run read them, so the drawing can be ahead of
// the table until the next Run. SaveDrawingTo writes the picture_ kept here.
void SheetWindow::Redraw() {
  drawingStale_ = false;
  picture_ = desktop::DrawTyped(form_, cells_->text().toStdString(), form_.DecimalPoint());
  drawing_->load(QByteArray::fromStdString(picture_.svg));
  // The drawing keeps its proportions within the room it has.
  drawing_->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
  const QString message = FromUtf8(picture_.message);
  drawingMessage_->setText(message);
  // The picture's title names what it shows (or why nothing), and any label
  // left out for want of room.
  const std::string title = desktop::ReadSvg(picture_.svg).title;
  drawing_->setAccessibleName(title.empty() ? QStringLiteral("The section to scale") : FromUtf8(title));
  drawing_->setToolTip(drawing_->accessibleName());
  drawing_->setAccessibleDescription(message);
}

void SheetWindow::StartSheet() {
  // Counted up first: from here on, an answer still due for an earlier Run no longer matches.
  ++run_;
  // Copies of the result boxes as this Run left them, so that later edits change neither the
  // copied table nor the ratio sentence.
  legacy_ = {form_.Text(logic::EditBox::edita), form_.Text(logic::EditBox::editii),
             form_.Text(logic::EditBox::editit)};
  legacyIT_ = legacy_[2];
  desktop::SheetStart start =
      desktop::StartSheet(form_, cells_->text().toStdString(), nu_->text().toStdString(), form_.DecimalPoint(),
                          form_.StoreIT());
  // Has to be set before ShowTexts, which builds the message line from it.
  exactMessage_ = start.exact.message;
  ShowTexts(start.exact);
  // Otherwise the previous Run's sentence would stand beside the new values while J is being
  // solved.
  ratio_->clear();
  if (start.torsion) {
    // The placeholders come after ShowTexts, which writes every value cell and would overwrite
    // them. With nothing to solve, SheetReady is emitted before this method returns; otherwise
    // ShowTorsion emits it later.
    solving_ = true;
    for (std::size_t k = 0; k < desktop::kColumnCount; ++k)
      if (desktop::IsSolvedColumn(k)) table_->item(static_cast<int>(k), kValueColumn)->setText(kSolving);
    solver_->Solve(run_, std::move(*start.torsion));
  } else {
    solving_ = false;
    Q_EMIT SheetReady();
  }
}

void SheetWindow::ShowTorsion(std::uint64_t run, const desktop::SheetTexts& texts) {
  // If Run 2 starts while Run 1 is being solved, the answer numbered 1 meets run_ == 2 and is
  // dropped; solving_ stays true until answer 2 comes.
  if (run != run_) return;  // a later Run has come meanwhile
  solving_ = false;
  ShowTexts(texts);
  const std::optional<double> ratio = texts.values[ColumnNamed("IT_over_J")];
  ratio_->setText(FromUtf8(desktop::RatioSentence(legacyIT_, ratio, form_.DecimalPoint())));
  // The sentence is what a screen reader announces once the sheet is
  // complete.
  QAccessibleEvent changed(ratio_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  Q_EMIT SheetReady();
}

// Called up to twice for a Run, with the exact part and then with the solver's answer. Each call
// replaces shown_ and all value cells, so the second set of texts has to carry the exact values
// too, not just the solved columns.
void SheetWindow::ShowTexts(const desktop::SheetTexts& texts) {
  shown_ = texts;
  for (std::size_t k = 0; k < desktop::kColumnCount; ++k) {
    QTableWidgetItem* item = table_->item(static_cast<int>(k), kValueColumn);
    item->setText(FromUtf8(desktop::ShownValue(k, texts.values[k], form_.DecimalPoint())));
    // The value as the batch tool writes it, for the screen reader and the
    // tool tip: every digit.
    item->setToolTip(FromUtf8(texts.texts[k]));
  }
  // Joins the messages of both stages without repeating one: "A" then "B" gives two lines, "A"
  // then "A" or an empty text gives "A", and an empty text then "B" gives "B" with no blank line
  // before it.
  QString message = FromUtf8(exactMessage_);
  if (texts.message != exactMessage_ && !texts.message.empty())
    message += (message.isEmpty() ? QString() : QStringLiteral("\n")) + FromUtf8(texts.message);
  sheetMessage_->setText(message);
}

QString SheetWindow::TableText() const { return FromUtf8(desktop::TableText(legacy_, shown_)); }

void SheetWindow::CopyTable() {
  QGuiApplication::clipboard()->setText(TableText());
  Announce(QStringLiteral("Copied the results as a table."));
}

bool SheetWindow::SaveDrawingTo(const QString& path) const {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray text = QByteArray::fromStdString(picture_.svg);
  // A write may only reach QFile's buffer, so the flush is needed to notice a failure in passing
  // the data on to the system.
  return file.write(text) == text.size() && file.flush();
}

void SheetWindow::SaveDrawing() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save the drawing as SVG"),
                                                    QStringLiteral("section.svg"),
                                                    QStringLiteral("SVG drawings (*.svg)"));
  // An empty path means the dialog was cancelled; the status line keeps its earlier text.
  if (path.isEmpty()) return;
  if (SaveDrawingTo(path)) Announce(QStringLiteral("Saved the drawing in ") + path + QStringLiteral("."));
  else Announce(QStringLiteral("Could not write the drawing to ") + path + QStringLiteral("."));
}

void SheetWindow::Announce(const QString& text) {
  status_->setText(text);
  QAccessibleEvent changed(status_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

// Needs the QApplication to exist already, as the filter is installed on it.
SheetPlaces::SheetPlaces(TForm1& form, const QString& applicationTitle, bool asked)
    : form_(form), applicationTitle_(applicationTitle) {
  qApp->installEventFilter(this);
  // At start the calculator window keeps the keyboard: it is activated
  // again once the sheet window has been shown.
  if (asked || Settings().value(kOpenKey, false).toBool()) {
    // Open also remembers the window as open, so a start with --sheet brings it back at the next
    // start without the option, unless the user closes it in between.
    Open(false);
    form_.activateWindow();
  }
}

SheetPlaces::~SheetPlaces() {
  // Runs before window_ is destroyed, so events from tearing that window down no longer reach
  // eventFilter.
  qApp->removeEventFilter(this);
  // Whatever was open when the program ended stays remembered.
}

bool SheetPlaces::Asked(const QStringList& arguments) {
  // Owns the converted arguments, without the program name. The views passed on point into these
  // strings, so they are taken only once the vector is complete and no longer moves its elements.
  std::vector<std::string> utf8;
  for (const QString& argument : arguments.mid(1)) utf8.push_back(argument.toStdString());
  return logic::AsksForSheetWindow(std::vector<std::string_view>(utf8.begin(), utf8.end()));
}

void SheetPlaces::Open(bool activate) {
  if (!window_) {
    // Placed only when made, so a reopened window is not moved back. With the calculator's frame
    // at 186, 132 and 555 wide, right() is 186 + 555 - 1 = 740, which puts this window at 748,
    // 132.
    window_ = std::make_unique<SheetWindow>(form_);
    SetWindowClass(*window_, applicationTitle_);
    // Beside the calculator window, where the screen has room.
    window_->move(form_.frameGeometry().right() + 8, form_.frameGeometry().top());
  }
  // Has to be set before show() to take effect, and on each call, as the same window may first
  // open without the keyboard and later with it.
  window_->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  window_->show();
  if (activate) {
    window_->raise();
    window_->activateWindow();
  }
  Remember(true);
}

void SheetPlaces::Remember(bool open) {
  QSettings settings = Settings();
  // A missing key counts as closed, and the setting is written only when it changes.
  if (settings.value(kOpenKey, false).toBool() != open) settings.setValue(kOpenKey, open);
}

// Sees the events of the application's objects before they do; returning true ends the delivery,
// false lets it go on. Closing the sheet window counts as the user's wish only while the
// calculator window is still visible.
bool SheetPlaces::eventFilter(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  // Qt delivers a key press first to the native window object and then to a widget, so both count
  // as the calculator window. Consuming F6 at the first of them keeps one press from being handled
  // twice.
  const bool inForm = watched == static_cast<QObject*>(form_.windowHandle()) || (widget != nullptr && widget->window() == &form_);
  if (event->type() == QEvent::KeyPress && inForm) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // With a modal box open, such as the error box, F6 is left alone.
    if (key->key() == Qt::Key_F6 && key->modifiers() == Qt::NoModifier && QApplication::activeModalWidget() == nullptr) {
      Open();
      return true;
    }
  }
  // The user closed the sheet window (not the program ending).
  if (window_ && watched == window_.get() && event->type() == QEvent::Close && form_.isVisible())
    Remember(false);
  return false;
}

}  // namespace ui
