// The sheet window under the offscreen platform: the drawing as typed, the
// sheet of a Run with J from the solver's thread, the places that open it,
// the keyboard, and the attacks the calculator window survives.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cfenv>
#include <memory>
#include <string_view>

#include "section/sheet.h"
#include "ui/form1.h"
#include "ui/sheet_window.h"
#include "ui/tests/test_support.h"

namespace ui::test {

namespace {

// Gives "(none)" when no widget holds the focus, so a comparison of visited names fails with a
// readable entry and no null pointer is followed.
QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

QSettings Settings() { return QSettings(QStringLiteral("sectioncalc"), QStringLiteral("section-calc")); }

// The table's row of a column of the sheet.
int RowOf(std::string_view name) {
  // The index in kSheetColumns is used directly as the table's row, so the table has to keep the
  // order of that list.
  for (std::size_t k = 0; k < section::kSheetColumns.size(); ++k)
    if (section::kSheetColumns[k].name == name) return static_cast<int>(k);
  // Callers pass names that are in the list: for row -1 QTableWidget::item returns null, and Value
  // would dereference it.
  return -1;
}

}  // namespace

// Each test function, and each data row of one, starts with a new calculator window and no sheet
// window. The tests fill in the calculator by object name, click Button1 for a Run and read the
// outcome from the sheet window's labels and table.
class SheetWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void drawsAsTyped();
  void sheetOfARun_data();
  void sheetOfARun();
  void failedRunKeepsTheSheet();
  void poissonsRatioThatIsNone();
  void laterRunWins();
  void closingWhileSolving();
  void foreignModesOnTheWindowsThread();
  void longAndBidiTexts();
  void keyboardAndScreenReader();
  void copyAndSave();
  void placesThatOpenIt();

 private:
  template <class Control>
  Control* Find(const QString& name) const {
    // Searches the whole tree below the form and gives null when name or type does not match; the
    // helpers below use the result unchecked.
    return form_->findChild<Control*>(name);
  }
  // A click, unlike setChecked, also emits clicked, as a user's choice does.
  void Choose(const QString& radio) const { Find<QRadioButton>(radio)->click(); }
  void Set(const QString& box, const QString& text) const { Find<QLineEdit>(box)->setText(text); }
  QString Value(SheetWindow& sheet, int row) const {
    return sheet.findChild<QTableWidget*>(QStringLiteral("SheetTable"))->item(row, 1)->text();
  }
  SheetWindow& Open() {
    places_->Open();
    SheetWindow* window = places_->Window();
    // On failure QVERIFY leaves its function with a bare return, which a function returning a
    // reference cannot have; the lambda gives it a void one. A failure is then recorded, and Open
    // still goes on to return the window.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(window)); }();
    return *window;
  }

  std::unique_ptr<TForm1> form_;
  std::unique_ptr<SheetPlaces> places_;
};

void SheetWindowTest::init() {
  // Has to come before SheetPlaces is made: its constructor opens the window at once when this
  // setting is true, and a test that ended with the window open can have left it so.
  Settings().remove(QStringLiteral("sheet/open"));
  form_ = std::make_unique<TForm1>(QStringLiteral("Section"));
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  places_ = std::make_unique<SheetPlaces>(*form_, QStringLiteral("Section"), false);
}

void SheetWindowTest::cleanup() {
  // SheetPlaces was built on a reference to the form, so it goes first, while the form still
  // exists.
  places_.reset();
  form_.reset();
}

void SheetWindowTest::drawsAsTyped() {
  SheetWindow& sheet = Open();
  auto* message = sheet.findChild<QLabel*>(QStringLiteral("DrawingMessage"));
  // A "<path" in the SVG is the sign that a section is drawn; before any input there is none.
  QVERIFY(sheet.DrawingSvg().find("<path") == std::string::npos);
  Choose(QStringLiteral("rbtx"));
  Set(QStringLiteral("Editbs"), QStringLiteral("1"));
  Set(QStringLiteral("ediths"), QStringLiteral("0.5"));
  // Two boxes are filled in and no Run was made: the drawing follows the text alone.
  QVERIFY(sheet.DrawingSvg().find("<path") != std::string::npos);
  QCOMPARE(message->text(), QString());
  Set(QStringLiteral("ediths"), QStringLiteral("0.5x"));
  // A text that is no number takes the drawing away; the last good one does not stay beside the
  // message.
  QVERIFY(sheet.DrawingSvg().find("<path") == std::string::npos);
  QVERIFY2(message->text().startsWith(QStringLiteral("HS: ")), qPrintable(message->text()));
  // The cells of a box: a text that is no number is named.
  Set(QStringLiteral("ediths"), QStringLiteral("0.5"));
  QTest::keyClicks(sheet.findChild<QLineEdit*>(QStringLiteral("SheetCells")), QStringLiteral("two"));
  QVERIFY2(message->text().startsWith(QStringLiteral("cells: ")), qPrintable(message->text()));
}

void SheetWindowTest::sheetOfARun_data() {
  QTest::addColumn<QString>("radio");
  QTest::addColumn<QStringList>("boxes");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QString>("area");  // A_exact as shown
  // Five of the seven sizes are 0, which leaves 0.5 × 1 = 0.5, shown with six significant digits.
  QTest::newRow("rectangle") << "rbtx"
                             << QStringList{"Editbs", "ediths", "editbx", "edithx", "editb11", "editb2", "edithf"}
                             << QStringList{"0", "0", "0", "0", "0.5", "0", "1"} << "0.500000 m²";
  // π × (1² − 0.5²) = 0.75π = 2.35619.
  QTest::newRow("ring") << "rbth" << QStringList{"editr1", "editr2"} << QStringList{"1", "0.5"}
                        << "2.35619 m²";
  // The gross area is 12 × 0.8 = 9.6. A void is a circle of diameter 0.5 plus a 0.5 × 0.1
  // rectangle, 0.19635 + 0.05 = 0.24635; twelve of them take 2.95619, leaving 6.64381.
  QTest::newRow("12-void slab") << "rbtj" << QStringList{"editb", "edith", "editd", "edith1", "editb1", "editn"}
                                << QStringList{"12", "0.8", "0.5", "0.1", "0.4", "12"} << "6.64381 m²";
}

void SheetWindowTest::sheetOfARun() {
  QFETCH(QString, radio);
  QFETCH(QStringList, boxes);
  QFETCH(QStringList, texts);
  QFETCH(QString, area);
  SheetWindow& sheet = Open();
  // The spy stands before the click, because SheetReady can be emitted inside it, as
  // poissonsRatioThatIsNone shows.
  QSignalSpy ready(&sheet, &SheetWindow::SheetReady);
  Choose(radio);
  for (qsizetype k = 0; k < boxes.size(); ++k) Set(boxes[k], texts[k]);
  Find<QPushButton>(QStringLiteral("Button1"))->click();
  // The exact part at once, J on its way.
  QCOMPARE(Value(sheet, 0), area);
  // No event loop runs between the click and ready.wait, so a result queued from the solver's
  // thread cannot replace this text before it is checked.
  QCOMPARE(Value(sheet, RowOf("J")), QStringLiteral("solving…"));
  QCOMPARE(Value(sheet, RowOf("Asy")), QStringLiteral("solving…"));
  QVERIFY(ready.wait(60000));
  QVERIFY(!sheet.Solving());
  QVERIFY2(Value(sheet, RowOf("J")).endsWith(QStringLiteral(" m⁴")), qPrintable(Value(sheet, RowOf("J"))));
  const QString sentence = sheet.findChild<QLabel*>(QStringLiteral("SheetRatio"))->text();
  // The sentence has to quote IT exactly as the calculator's own box shows it, so the expected
  // text is read from editit after the Run.
  QVERIFY2(sentence.startsWith(QStringLiteral("IT = ") + Find<QLineEdit>(QStringLiteral("editit"))->text() +
                               QStringLiteral(" m⁴ by the formula: the formula's IT ")),
           qPrintable(sentence));
  QCOMPARE(sheet.findChild<QLabel*>(QStringLiteral("SheetMessage"))->text(), QString());
}

void SheetWindowTest::failedRunKeepsTheSheet() {
  SheetWindow& sheet = Open();
  QSignalSpy ready(&sheet, &SheetWindow::SheetReady);
  Choose(QStringLiteral("rbth"));
  Set(QStringLiteral("editr1"), QStringLiteral("1"));
  Find<QPushButton>(QStringLiteral("Button1"))->click();
  QVERIFY(ready.wait(60000));
  const QString table = sheet.TableText();
  Set(QStringLiteral("editr1"), QStringLiteral("1,5"));
  SeenBox seen;
  // The box opens during the click below, so the watcher must be in place before it.
  BoxWatcher watcher(seen);
  Find<QPushButton>(QStringLiteral("Button1"))->click();
  QVERIFY(seen.seen);
  QCOMPARE(sheet.TableText(), table);
  QCOMPARE(ready.count(), 1);
}

// A nu outside the range leaves the sheet empty and says why; nothing is
// solved with another.
void SheetWindowTest::poissonsRatioThatIsNone() {
  SheetWindow& sheet = Open();
  QSignalSpy ready(&sheet, &SheetWindow::SheetReady);
  Choose(QStringLiteral("rbth"));
  Set(QStringLiteral("editr1"), QStringLiteral("1"));
  // 0.5 is the bound itself, which the strict inequality leaves out.
  sheet.findChild<QLineEdit*>(QStringLiteral("SheetNu"))->setText(QStringLiteral("0.5"));
  Find<QPushButton>(QStringLiteral("Button1"))->click();
  // There is no wait here: with nothing to solve, SheetReady has already come by the time the
  // click returns.
  QCOMPARE(ready.count(), 1);
  QVERIFY(!sheet.Solving());
  QCOMPARE(sheet.findChild<QLabel*>(QStringLiteral("SheetMessage"))->text(),
           QStringLiteral("nu: '0.5' is outside -1 < nu < 0.5 (Poisson's ratio of an isotropic material)"));
  // The area does not depend on nu, yet its cell is empty too: the sheet is withheld as a whole,
  // not only J.
  QCOMPARE(Value(sheet, 0), QString());
  QCOMPARE(Value(sheet, RowOf("J")), QString());
}

void SheetWindowTest::laterRunWins() {
  SheetWindow& sheet = Open();
  QSignalSpy ready(&sheet, &SheetWindow::SheetReady);
  Choose(QStringLiteral("rbth"));
  Set(QStringLiteral("editr1"), QStringLiteral("1"));
  auto* run = Find<QPushButton>(QStringLiteral("Button1"));
  run->click();
  Set(QStringLiteral("editr1"), QStringLiteral("2"));
  // The second click comes before any events are handled, so the first Run's result, even if
  // already computed, is not delivered yet and has to be dropped.
  run->click();
  QVERIFY(ready.wait(60000));
  // Gives a late result of the first Run time to arrive; it would raise the count to 2.
  QTest::qWait(50);
  // One signal for two Runs. The area below tells which one it was: π × 2² = 12.5664, where radius
  // 1 would give 3.14159.
  QCOMPARE(ready.count(), 1);
  // The sheet of the second Run: the area of a disc of radius 2.
  QCOMPARE(Value(sheet, 0), QStringLiteral("12.5664 m²"));
}

void SheetWindowTest::closingWhileSolving() {
  Open();
  Choose(QStringLiteral("rbtj"));
  // Only the first element names std::pair; it fixes the element type for the braced ones after
  // it.
  for (const auto& [box, text] : {std::pair{"editb", "12"}, {"edith", "0.8"}, {"editd", "0.5"},
                                  {"edith1", "0.1"}, {"editb1", "0.4"}, {"editn", "12"}})
    Set(QString::fromLatin1(box), QString::fromLatin1(text));
  Find<QPushButton>(QStringLiteral("Button1"))->click();
  QVERIFY(places_->Window()->Solving());
  // Closed and destroyed while the solver works: it returns at once, and
  // the result that comes later reaches nothing.
  QElapsedTimer timer;
  timer.start();
  places_.reset();
  // Destroying the window must not wait for the solver to finish, or closing would freeze the
  // program for the length of a solve.
  QVERIFY(timer.elapsed() < 1000);
  // Runs the event loop on, so that a late result still aimed at the destroyed window would show
  // up here, within this test.
  QTest::qWait(300);
}

void SheetWindowTest::foreignModesOnTheWindowsThread() {
  SheetWindow& sheet = Open();
  QSignalSpy ready(&sheet, &SheetWindow::SheetReady);
  Choose(QStringLiteral("rbtj"));
  for (const auto& [box, text] : {std::pair{"editb", "1"}, {"edith", "0.5"}, {"editd", "0.3"},
                                  {"edith1", "0.1"}, {"editb1", "0.1"}, {"editn", "2"}})
    Set(QString::fromLatin1(box), QString::fromLatin1(text));
  Find<QPushButton>(QStringLiteral("Button1"))->click();
  QVERIFY(ready.wait(60000));
  // The reference is the same section solved under normal rounding on the same machine, so no
  // digits of J are written into the test.
  const QString expected = sheet.TableText();
  // A library that turned the rounding upwards on the window's thread: the
  // solver's thread keeps its own rules, the exact part its guard's.
  std::fesetround(FE_UPWARD);
  // The exact part is computed inside this click, under upward rounding. A thread also starts with
  // the floating-point environment of the one that creates it, so a solver thread started here has
  // to set its own.
  Find<QPushButton>(QStringLiteral("Button1"))->click();
  // Put back before the wait, so that only the click runs under the changed mode and a failing
  // check cannot leave it on for later tests.
  std::fesetround(FE_TONEAREST);
  QVERIFY(ready.wait(60000));
  QCOMPARE(sheet.TableText(), expected);
}

void SheetWindowTest::longAndBidiTexts() {
  SheetWindow& sheet = Open();
  Choose(QStringLiteral("rbtx"));
  // A right-to-left override, a number of 10001 digits, a Hebrew letter and an x: 10004 characters
  // that are no number, so the message has to deal with both length and direction.
  const QString text = QStringLiteral("\u202E1") + QString(10000, u'9') + QStringLiteral("\u05D0x");
  Set(QStringLiteral("Editbs"), text);
  auto* message = sheet.findChild<QLabel*>(QStringLiteral("DrawingMessage"));
  QVERIFY(!message->text().isEmpty());
  // The window stays within the screen, whatever the message's length.
  QVERIFY(sheet.frameGeometry().width() <= sheet.screen()->availableGeometry().width());
  // The size hint is checked as well because it can follow the new text before the window itself
  // is resized.
  QVERIFY(sheet.sizeHint().width() <= sheet.screen()->availableGeometry().width());
  QVERIFY(sheet.DrawingSvg().find("NaN") == std::string::npos);
}

void SheetWindowTest::keyboardAndScreenReader() {
  SheetWindow& sheet = Open();
  QVERIFY(QTest::qWaitForWindowActive(&sheet));
  sheet.findChild<QLineEdit*>(QStringLiteral("SheetCells"))->setFocus(Qt::TabFocusReason);
  QStringList visited{FocusName()};
  // Five Tabs pass the four other stops and come back to the first. A QTableWidget by default
  // keeps Tab for moving between its cells, so CopyTable following SheetTable shows that Tab
  // leaves the table here.
  for (int k = 0; k < 5; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << FocusName();
  }
  QCOMPARE(visited, (QStringList{"SheetCells", "SheetNu", "SheetTable", "CopyTable", "SaveDrawing", "SheetCells"}));
  // A button's caption serves as its name for a screen reader, so a text counts where no
  // accessible name is set.
  for (QWidget* widget : sheet.findChildren<QWidget*>())
    if (widget->focusPolicy() & Qt::TabFocus) QVERIFY2(!widget->accessibleName().isEmpty() || !widget->property("text").toString().isEmpty(), qPrintable(widget->objectName()));
  // The drawing is not among the Tab stops, so the loop above does not cover it.
  QVERIFY(!sheet.findChild<QSvgWidget*>(QStringLiteral("SectionDrawing"))->accessibleName().isEmpty());
}

void SheetWindowTest::copyAndSave() {
  SheetWindow& sheet = Open();
  QSignalSpy ready(&sheet, &SheetWindow::SheetReady);
  Choose(QStringLiteral("rbth"));
  Set(QStringLiteral("editr1"), QStringLiteral("1"));
  Find<QPushButton>(QStringLiteral("Button1"))->click();
  QVERIFY(ready.wait(60000));
  sheet.findChild<QPushButton*>(QStringLiteral("CopyTable"))->click();
  const QString copied = QGuiApplication::clipboard()->text();
  QCOMPARE(copied, sheet.TableText());
  QVERIFY2(copied.startsWith(QStringLiteral("A\t") + Find<QLineEdit>(QStringLiteral("edita"))->text() +
                             QStringLiteral("\tm²\r\n")),
           qPrintable(copied));
  // Counts the lines, as each ends in CR LF: three more than the sheet has columns. The braces
  // allow the change from an unsigned type only because the size is a compile-time constant.
  QCOMPARE(copied.count(QStringLiteral("\r\n")), qsizetype{3 + section::kSheetColumns.size()});
  QCOMPARE(sheet.findChild<QLabel*>(QStringLiteral("SheetStatus"))->text(),
           QStringLiteral("Copied the results as a table."));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("section.svg"));
  QVERIFY(sheet.SaveDrawingTo(path));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // Compared byte for byte, so a changed encoding or line end in the file would fail.
  QCOMPARE(file.readAll(), QByteArray::fromStdString(sheet.DrawingSvg()));
  // Missing folders are not created; the save reports failure by returning false.
  QVERIFY(!sheet.SaveDrawingTo(dir.filePath(QStringLiteral("no/such/folder/section.svg"))));
}

void SheetWindowTest::placesThatOpenIt() {
  QVERIFY(SheetPlaces::Asked({"section-calc", "--sheet"}));
  QVERIFY(!SheetPlaces::Asked({"--sheet"}));  // the program's own name
  QVERIFY(!SheetPlaces::Asked({"section-calc"}));
  // F6 in the calculator window opens it, and it is remembered.
  QVERIFY(places_->Window() == nullptr);
  QTest::keyClick(Find<QLineEdit>(QStringLiteral("Editbs")), Qt::Key_F6);
  QVERIFY(places_->Window() != nullptr && places_->Window()->isVisible());
  // Read while the window is still open: the setting is written on opening, not at the end of the
  // program.
  QCOMPARE(Settings().value(QStringLiteral("sheet/open")).toBool(), true);
  // Opened again at the next start.
  places_.reset();
  // The reset before this destroyed an open window without a close by the user, so the setting
  // stayed true; the false argument does not prevent the reopening.
  places_ = std::make_unique<SheetPlaces>(*form_, QStringLiteral("Section"), false);
  QVERIFY(places_->Window() != nullptr && places_->Window()->isVisible());
  // Closed by the user: not opened at the next start.
  places_->Window()->close();
  QCOMPARE(Settings().value(QStringLiteral("sheet/open")).toBool(), false);
  places_.reset();
  places_ = std::make_unique<SheetPlaces>(*form_, QStringLiteral("Section"), false);
  QVERIFY(places_->Window() == nullptr);
  // The calculator window alone ends the program.
  SheetWindow& sheet = Open();
  // With this attribute set, Qt would count the sheet window among those that keep the program
  // running after the calculator window is closed.
  QVERIFY(!sheet.testAttribute(Qt::WA_QuitOnClose));
  // F6 in the sheet window goes back to the calculator window.
  QVERIFY(QTest::qWaitForWindowActive(&sheet));
  QTest::keyClick(sheet.findChild<QLineEdit*>(QStringLiteral("SheetCells")), Qt::Key_F6);
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

}  // namespace ui::test

UI_TEST_MAIN(ui::test::SheetWindowTest)
#include "sheet_window_test.moc"
