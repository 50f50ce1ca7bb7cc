// The calculator window under the offscreen platform: its controls, the
// keyboard, and Runs typed in as a user would.

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "ui/form1.h"
#include "ui/tests/test_support.h"

namespace ui::test {

namespace {

// Passed to the TForm1 constructor in init() and later expected as the title of the message box of
// a failed Run. The window's own title is a different text, checked in window().
const QString kTitle = QStringLiteral("Section");

// The forward tab sequence before any choice, and each family's boxes.
const QStringList kResultsAndButtons = {"edita", "editii", "editit", "Button1", "Button2"};
// The order matters: tabSequence() compares it with the order in which Tab visits the boxes, and
// arrowKeys() with the boxes found visible. It runs down the group box from top to bottom, as the
// y values in controls_data() show.
const QStringList kRectTBoxBoxes = {"Editbs", "ediths", "editb11", "editb2",
                                    "edithf", "editbx", "edithx"};
const QStringList kAnnularBoxes = {"editr1", "editr2"};
const QStringList kHollowSlabBoxes = {"editb", "edith", "editd", "edith1", "editb1", "editn"};

// Gives the object name of the focused widget. Without a focus it gives "(none)", so a comparison
// fails with a readable text instead of following a null pointer.
QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

}  // namespace

// Qt Test runs the private slots as tests. A slot with a _data partner runs once for each row that
// partner adds, reading the columns back with QFETCH. init() and cleanup() surround each of these
// runs, so a row starts with a new window and depends on no earlier row. The tests act on the real
// controls through Find() and Box() with simulated keys and clicks, then compare texts, focus and
// visibility.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void window();
  void controls_data();
  void controls();
  void initialState();
  void tabSequence_data();
  void tabSequence();
  void arrowKeys_data();
  void arrowKeys();
  void keysOnButtons_data();
  void keysOnButtons();
  void selectAllOnKeyboardFocus_data();
  void selectAllOnKeyboardFocus();
  void modelReachesTheControlsByName();
  void sameTextKeepsCaretAndSelection();
  void hiddenBoxesKeepTheirTexts();
  void runOfEachFamily_data();
  void runOfEachFamily();
  void failedRun_data();
  void failedRun();
  void longPaste_data();
  void longPaste();
  void scrollBars_data();
  void scrollBars();
  void tabScrollsTheFocusIntoView();
  void localeChangeRereadsTheDecimalPoint();

 private:
  // Looks the control up by type and object name, at any depth below the window. The result is
  // null when either does not match. controls() checks for that; the other tests use the pointer
  // directly, so a renamed control has to be renamed in this file too.
  template <class Control>
  Control* Find(const QString& name) const {
    return form_->findChild<Control*>(name);
  }
  QLineEdit* Box(const QString& name) const { return Find<QLineEdit>(name); }
  QStringList Walk(Qt::Key key, int steps) const;
  void Type(const QString& box, const QString& text) const;
  QStringList Results() const;

  // Owns the window from init() to cleanup(). Pointers from Find() and Box() are good only within
  // one run.
  std::unique_ptr<TForm1> form_;
};

// A new window for each run, so no text, choice, focus or size carries over.
void WindowTest::init() {
  form_ = std::make_unique<TForm1>(kTitle);
  form_->show();
  // Waits because QApplication::focusWidget() stays null until the window is active, and the key
  // tests send their keys to that widget. If this fails, Qt Test does not run the test function.
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void WindowTest::cleanup() { form_.reset(); }

// Presses the key the given number of times and returns the names of the controls reached, one per
// press. The starting control is not in the list unless the walk comes back to it.
QStringList WindowTest::Walk(Qt::Key key, int steps) const {
  QStringList visited;
  // A keyboard reports Shift+Tab as Key_Backtab with Shift held, so the simulated key carries the
  // same modifier.
  const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
  for (int i = 0; i < steps; ++i) {
    // The focused widget is asked for again at each step, because the previous key has moved the
    // focus.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    visited << FocusName();
  }
  return visited;
}

// Focuses the box from the keyboard's side and types the text key by key.
void WindowTest::Type(const QString& box, const QString& text) const {
  QLineEdit* edit = Box(box);
  // With the Tab reason a line edit selects its whole text, so the first key typed replaces the
  // old content instead of adding to it. An empty text sends no key and leaves the old content.
  edit->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(edit, text);
}

// The order is area, bending inertia, torsional inertia (A, II, IT); the expected lists in the Run
// tests follow it.
QStringList WindowTest::Results() const {
  return {Box("edita")->text(), Box("editii")->text(), Box("editit")->text()};
}

void WindowTest::window() {
  QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
  QCOMPARE(form_->windowTitle(), QStringLiteral("截面几何性质计算"));
  // No window manager here: the client area is the whole outer size.
  QCOMPARE(form_->frameGeometry(), QRect(186, 132, 555, 378));
  // The drawn area is 10 pixels narrower and 33 lower than the window (555 - 545 and 378 - 345),
  // so at the designed size there is no need for scroll bars.
  QCOMPARE(Find<QWidget>("Client")->geometry(), QRect(0, 0, 545, 345));

  // QFontInfo tells which font was really matched, not the one asked for. A machine without the
  // font fails here by name, not just later through label widths that differ.
  const QFontInfo font(form_->font());
  QCOMPARE(font.family(), QStringLiteral("WenQuanYi Micro Hei"));
  QCOMPARE(font.pixelSize(), 11);
  // The height the layout is drawn for: no rescaling takes place.
  QCOMPARE(QFontMetrics(form_->font()).height(), 13);

  const QList<QSize> iconSizes = form_->windowIcon().availableSizes();
  QVERIFY(iconSizes.contains(QSize(16, 16)));
  QVERIFY(iconSizes.contains(QSize(32, 32)));
}

void WindowTest::controls_data() {
  QTest::addColumn<QString>("className");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("caption");

  // The row's tag doubles as the control's object name, which controls() reads back with
  // currentDataTag(). The geometry is relative to the named parent, so Editbs at (184, 24) in
  // GroupBox1 at (0, 48) lies at (184, 72) in Client.
  const auto add = [](const char* name, const char* className, const char* parent, QRect geometry,
                      const char* caption) {
    QTest::newRow(name) << className << parent << geometry << QString::fromUtf8(caption);
  };
  add("GroupBox1", "QGroupBox", "Client", {0, 48, 273, 193}, "矩形、T形或箱形构件：");
  add("GroupBox2", "QGroupBox", "Client", {0, 248, 273, 65}, "环形构件：");
  add("GroupBox3", "QGroupBox", "Client", {280, 48, 265, 169}, "矩形挖空构件：");
  add("GroupBox4", "QGroupBox", "Client", {280, 224, 265, 89}, "计算结果：");
  add("Button1", "QPushButton", "Client", {280, 320, 89, 25}, "运      行");
  add("Button2", "QPushButton", "Client", {384, 320, 89, 25}, "退     出");
  add("GroupBox5", "QGroupBox", "Client", {0, 0, 545, 41}, "构件形式选择：");

  add("rbtx", "QRadioButton", "GroupBox5", {32, 16, 145, 17}, "矩形、T形或箱形构件");
  add("rbtj", "QRadioButton", "GroupBox5", {256, 16, 97, 17}, "矩形挖空构件");
  add("rbth", "QRadioButton", "GroupBox5", {432, 16, 73, 17}, "环形构件");

  // Labels: the width is the designed one; at run time a label is as wide
  // as its caption in the font in use (checked in controls()).
  add("Label1", "QLabel", "GroupBox1", {8, 24, 133, 13}, "上翼缘或顶板宽度(m) BS=");
  add("Label2", "QLabel", "GroupBox1", {8, 48, 158, 13}, "上翼缘或顶板平均厚度(m) HS=");
  add("Label5", "QLabel", "GroupBox1", {8, 72, 174, 13}, "两个最外侧腹板宽度之和(m) B11=");
  add("Label6", "QLabel", "GroupBox1", {8, 96, 168, 13}, "室与室之间腹板宽度之和(m) B2=");
  add("Label7", "QLabel", "GroupBox1", {8, 120, 109, 13}, "肋或腹板高度(m) HF=");
  add("Label3", "QLabel", "GroupBox1", {8, 144, 133, 13}, "下翼缘或底板宽度(m) BX=");
  add("Label4", "QLabel", "GroupBox1", {8, 168, 158, 13}, "下翼缘或底板平均厚度(m) HX=");
  add("Editbs", "QLineEdit", "GroupBox1", {184, 24, 81, 21}, "");
  add("ediths", "QLineEdit", "GroupBox1", {184, 48, 81, 21}, "");
  add("editb11", "QLineEdit", "GroupBox1", {184, 72, 81, 21}, "");
  add("editb2", "QLineEdit", "GroupBox1", {184, 96, 81, 21}, "");
  add("edithf", "QLineEdit", "GroupBox1", {184, 120, 81, 21}, "");
  add("editbx", "QLineEdit", "GroupBox1", {184, 144, 81, 21}, "");
  add("edithx", "QLineEdit", "GroupBox1", {184, 168, 81, 21}, "");

  // Radii, not diameters: the formulas take radii.
  add("Label9", "QLabel", "GroupBox2", {8, 20, 121, 13}, "环形截面的外半径(m) R1=");
  add("Label8", "QLabel", "GroupBox2", {8, 44, 121, 13}, "环形截面的内半径(m) R2=");
  add("editr1", "QLineEdit", "GroupBox2", {184, 16, 81, 21}, "");
  add("editr2", "QLineEdit", "GroupBox2", {184, 40, 81, 21}, "");

  add("Label10", "QLabel", "GroupBox3", {8, 24, 102, 13}, "空心板的宽度(m) B=");
  add("Label11", "QLabel", "GroupBox3", {8, 48, 103, 13}, "空心板的厚度(m) H=");
  add("Label12", "QLabel", "GroupBox3", {8, 72, 127, 13}, "挖空部分的圆直径(m) D=");
  // At the designed width this label would cover x = 8 to 176, and the box beside it begins at
  // 176. controls() therefore depends on the label's real width, which must end left of the box.
  add("Label13", "QLabel", "GroupBox3", {8, 96, 169, 13}, "挖空的中间直线部分高度(m) H1=");
  // B1 is the width between two neighbouring voids, not their total.
  add("Label14", "QLabel", "GroupBox3", {8, 120, 144, 13}, "空洞间间隔厚度(m) B1=");
  add("Label15", "QLabel", "GroupBox3", {8, 144, 83, 13}, "空洞个数(个) N=");
  add("editb", "QLineEdit", "GroupBox3", {176, 24, 81, 21}, "");
  add("edith", "QLineEdit", "GroupBox3", {176, 48, 81, 21}, "");
  add("editd", "QLineEdit", "GroupBox3", {176, 72, 81, 21}, "");
  add("edith1", "QLineEdit", "GroupBox3", {176, 96, 81, 21}, "");
  add("editb1", "QLineEdit", "GroupBox3", {176, 120, 81, 21}, "");
  add("editn", "QLineEdit", "GroupBox3", {176, 144, 81, 21}, "");

  add("Label16", "QLabel", "GroupBox4", {8, 20, 84, 13}, "构件面积(m2) A=");
  add("Label17", "QLabel", "GroupBox4", {8, 44, 119, 13}, "构件抗弯惯性矩(m4) II=");
  add("Label18", "QLabel", "GroupBox4", {8, 68, 123, 13}, "构件抗扭惯性矩(m4) IT=");
  add("edita", "QLineEdit", "GroupBox4", {176, 16, 81, 21}, "");
  add("editii", "QLineEdit", "GroupBox4", {176, 40, 81, 21}, "");
  add("editit", "QLineEdit", "GroupBox4", {176, 64, 81, 21}, "");
}

void WindowTest::controls() {
  QFETCH(QString, className);
  QFETCH(QString, parent);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);

  const QString name = QString::fromUtf8(QTest::currentDataTag());
  const QWidget* control = Find<QWidget>(name);
  QVERIFY(control != nullptr);
  // className() names the most derived class that has Q_OBJECT, so a subclass declaring its own
  // Q_OBJECT would not pass as the plain Qt class.
  QCOMPARE(QString::fromUtf8(control->metaObject()->className()), className);
  QCOMPARE(control->parentWidget()->objectName(), parent);
  QVERIFY(control->isVisible());

  if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
    QCOMPARE(frame->title(), caption);
    // Frames and labels must not take the focus, or they would turn up in the sequences
    // tabSequence() expects.
    QCOMPARE(frame->focusPolicy(), Qt::NoFocus);
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    QCOMPARE(button->text(), caption);
  } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // As wide as its caption, and clear of the box to its right.
    QCOMPARE(label->width(), label->sizeHint().width());
    QCOMPARE(label->pos(), geometry.topLeft());
    QCOMPARE(label->height(), geometry.height());
    // Finds the box whose height range contains the label's top edge. Label9 has y = 20: editr1
    // runs from 16 up to but not including 37 and matches, while editr2 starts at 40 and does not.
    // Both y values are relative to the same group box, so they can be compared directly.
    const QWidget* box = nullptr;
    for (const QLineEdit* edit : label->parentWidget()->findChildren<QLineEdit*>()) {
      if (edit->y() <= label->y() && label->y() < edit->y() + edit->height()) box = edit;
    }
    QVERIFY2(box != nullptr, "no edit box beside the label");
    // QRect::right() is the last column inside the rectangle (x + width - 1), so the strict
    // comparison means that label and box share no column.
    QVERIFY(label->geometry().right() < box->x());
    // Leaves before the full geometry comparison, which would fail on the width: position and
    // height have been compared, and the width depends on the font.
    return;
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
    QCOMPARE(edit->text(), QString());
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    // This holds for the result boxes edita, editii and editit as well: they can be edited like
    // the input boxes.
    QVERIFY(!edit->isReadOnly());
  }
  QCOMPARE(control->geometry(), geometry);
}

void WindowTest::initialState() {
  QCOMPARE(FocusName(), QStringLiteral("Editbs"));
  // With no choice made, the boxes of the three families are visible together; a family's boxes
  // are singled out only once a radio button is chosen.
  for (const char* radio : {"rbtx", "rbtj", "rbth"}) QVERIFY(!Find<QRadioButton>(radio)->isChecked());
  for (const QLineEdit* edit : Find<QWidget>("Client")->findChildren<QLineEdit*>()) {
    QVERIFY(edit->isVisible());
    QVERIFY(edit->text().isEmpty());
  }
  // A default button would answer Return pressed in another control. keysOnButtons() checks the
  // effect: Return in an edit box starts no Run.
  for (const char* button : {"Button1", "Button2"}) {
    QVERIFY(!Find<QPushButton>(button)->isDefault());
  }
}

void WindowTest::tabSequence_data() {
  QTest::addColumn<QString>("choice");
  // A radio button pressed and let go outside it: it takes the focus but
  // is not checked.
  QTest::addColumn<QString>("pressed");
  QTest::addColumn<QStringList>("sequence");  // forward, from its first control

  // No radio button is in the round while none is checked: 7 + 2 + 6 boxes and 5 results and
  // buttons make 20 stops. After a choice the checked radio button joins as the last stop, giving
  // 7 + 5 + 1 = 13 for rbtx.
  QTest::newRow("before any choice")
      << QString() << QString()
      << kRectTBoxBoxes + kAnnularBoxes + kHollowSlabBoxes + kResultsAndButtons;
  QTest::newRow("rectangular, T or box")
      << "rbtx" << QString() << kRectTBoxBoxes + kResultsAndButtons + QStringList{"rbtx"};
  QTest::newRow("hollow-core slab")
      << "rbtj" << QString() << kHollowSlabBoxes + kResultsAndButtons + QStringList{"rbtj"};
  QTest::newRow("annular")
      << "rbth" << QString() << kAnnularBoxes + kResultsAndButtons + QStringList{"rbth"};
  // The press moves the focus to rbtx but leaves rbth checked, so the round still contains rbth
  // and not rbtx.
  QTest::newRow("annular, then rbtx pressed")
      << "rbth" << "rbtx" << kAnnularBoxes + kResultsAndButtons + QStringList{"rbth"};
  QTest::newRow("none chosen, rbtj pressed")
      << QString() << "rbtj"
      << kRectTBoxBoxes + kAnnularBoxes + kHollowSlabBoxes + kResultsAndButtons;
}

void WindowTest::tabSequence() {
  QFETCH(QString, choice);
  QFETCH(QString, pressed);
  QFETCH(QStringList, sequence);

  if (!choice.isEmpty()) {
    QTest::mouseClick(Find<QRadioButton>(choice), Qt::LeftButton);
    QCOMPARE(FocusName(), choice);
  }
  if (!pressed.isEmpty()) {
    QRadioButton* radio = Find<QRadioButton>(pressed);
    QTest::mousePress(radio, Qt::LeftButton);
    // The release 20 pixels outside the button's top left corner cancels the click: the focus has
    // moved, but the button stays unchecked.
    QTest::mouseRelease(radio, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    QCOMPARE(FocusName(), pressed);
    QVERIFY(!radio->isChecked());
    // Tab goes on from the control after it.
    Box("editit")->setFocus(Qt::OtherFocusReason);
    // Two steps from editit lead over Button1 to Button2, which is where the walk below starts for
    // these rows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Button2"));
  }
  // The focus starts on the first control, on the radio button just clicked
  // (the last one), or on Button2; Tab goes round once back to it, and
  // Shift+Tab the same way backwards.
  const qsizetype count = sequence.size();
  // For the annular choice count is 2 + 5 + 1 = 8 and start is 7, the radio button itself. With a
  // press, start is the place of Button2, 6 in the annular row.
  const qsizetype start = !pressed.isEmpty() ? sequence.indexOf(QStringLiteral("Button2"))
                          : choice.isEmpty() ? 0
                                             : count - 1;
  QStringList forward, backward;
  // The list is treated as a ring. With count 8 and start 7, step 1 gives index 8 % 8 = 0 (editr1)
  // forward and (7 + 8 - 1) % 8 = 6 (Button2) backward. Adding count before subtracting keeps the
  // index from going negative, and step count lands on the start again.
  for (qsizetype step = 1; step <= count; ++step) {
    forward << sequence[(start + step) % count];
    backward << sequence[(start + count - step) % count];
  }
  // The order of the two walks is free only because each ends where it began; the backward walk
  // relies on the first one having come full circle.
  QCOMPARE(Walk(Qt::Key_Tab, static_cast<int>(count)), forward);
  QCOMPARE(Walk(Qt::Key_Backtab, static_cast<int>(count)), backward);
}

void WindowTest::arrowKeys_data() {
  QTest::addColumn<QString>("checked");   // before the key; empty for none
  QTest::addColumn<QString>("focused");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("expected");  // focused and checked afterwards
  QTest::addColumn<QStringList>("shown"); // the input boxes visible afterwards

  // The arrow keys follow the order rbtx, rbtj, rbth, the buttons' order from left to right in
  // GroupBox5, and wrap at both ends.
  QTest::newRow("Right: rbtx to rbtj") << "rbtx" << "rbtx" << int(Qt::Key_Right) << "rbtj" << kHollowSlabBoxes;
  QTest::newRow("Down: rbtj to rbth") << "rbtj" << "rbtj" << int(Qt::Key_Down) << "rbth" << kAnnularBoxes;
  QTest::newRow("Right wraps: rbth to rbtx") << "rbth" << "rbth" << int(Qt::Key_Right) << "rbtx" << kRectTBoxBoxes;
  QTest::newRow("Left wraps: rbtx to rbth") << "rbtx" << "rbtx" << int(Qt::Key_Left) << "rbth" << kAnnularBoxes;
  QTest::newRow("Up: rbth to rbtj") << "rbth" << "rbth" << int(Qt::Key_Up) << "rbtj" << kHollowSlabBoxes;
  QTest::newRow("Up: rbtj to rbtx") << "rbtj" << "rbtj" << int(Qt::Key_Up) << "rbtx" << kRectTBoxBoxes;
  // Without a checked button the arrow starts from the focused one, so Down from rbtj leads to
  // rbth.
  QTest::newRow("none checked yet: Down from rbtj")
      << QString() << "rbtj" << int(Qt::Key_Down) << "rbth" << kAnnularBoxes;
}

void WindowTest::arrowKeys() {
  QFETCH(QString, checked);
  QFETCH(QString, focused);
  QFETCH(int, key);
  QFETCH(QString, expected);
  QFETCH(QStringList, shown);

  if (!checked.isEmpty()) QTest::mouseClick(Find<QRadioButton>(checked), Qt::LeftButton);
  // Gives the focus without a click, so in the row with nothing checked the button stays unchecked
  // until the arrow key arrives.
  Find<QRadioButton>(focused)->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));

  QCOMPARE(FocusName(), expected);
  for (const char* radio : {"rbtx", "rbtj", "rbth"})
    QCOMPARE(Find<QRadioButton>(radio)->isChecked(), expected == QLatin1String(radio));
  // The click was raised: the chosen family's boxes, and only those, show.
  QStringList visible;
  // Collects from all three families, so a box of another family left visible lengthens the list
  // and fails the comparison, just as a missing one shortens it.
  for (const QStringList& family : {kRectTBoxBoxes, kAnnularBoxes, kHollowSlabBoxes}) {
    for (const QString& box : family)
      if (Box(box)->isVisible()) visible << box;
  }
  QCOMPARE(visible, shown);
  // Nothing scrolled.
  QCOMPARE(Find<QScrollArea>("ClientArea")->verticalScrollBar()->value(), 0);
}

void WindowTest::keysOnButtons_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("ran");     // a Run wrote the result boxes
  QTest::addColumn<bool>("closed");  // the window closed

  QTest::newRow("Return on Run") << "Button1" << int(Qt::Key_Return) << true << false;
  QTest::newRow("Enter on Run") << "Button1" << int(Qt::Key_Enter) << true << false;
  QTest::newRow("Space on Run") << "Button1" << int(Qt::Key_Space) << true << false;
  QTest::newRow("Return on Exit") << "Button2" << int(Qt::Key_Return) << false << true;
  QTest::newRow("Space on Exit") << "Button2" << int(Qt::Key_Space) << false << true;
  QTest::newRow("Escape on Run") << "Button1" << int(Qt::Key_Escape) << false << false;
  // Return and Enter act on the focused button only: in an edit box, a result box or on a radio
  // button they neither run nor close.
  QTest::newRow("Return in an edit box") << "Editbs" << int(Qt::Key_Return) << false << false;
  QTest::newRow("Enter in a result box") << "editit" << int(Qt::Key_Enter) << false << false;
  QTest::newRow("Escape in an edit box") << "ediths" << int(Qt::Key_Escape) << false << false;
  QTest::newRow("Return on a radio button") << "rbtj" << int(Qt::Key_Return) << false << false;
}

void WindowTest::keysOnButtons() {
  QFETCH(QString, control);
  QFETCH(int, key);
  QFETCH(bool, ran);
  QFETCH(bool, closed);

  QWidget* widget = Find<QWidget>(control);
  widget->setFocus(Qt::TabFocusReason);
  QTest::keyClick(widget, static_cast<Qt::Key>(key));
  // With no member type chosen, a Run shows the store's zeros.
  const QStringList expected = ran ? QStringList{"0", "0", "0"} : QStringList{"", "", ""};
  // Also read after the window has closed: closing hides it, and form_ keeps it and its boxes
  // alive until cleanup().
  QCOMPARE(Results(), expected);
  QCOMPARE(form_->isVisible(), !closed);
}

void WindowTest::selectAllOnKeyboardFocus_data() {
  QTest::addColumn<bool>("byMouse");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("selected");

  QTest::newRow("Tab") << false << int(Qt::Key_Tab) << true;
  QTest::newRow("Shift+Tab") << false << int(Qt::Key_Backtab) << true;
  QTest::newRow("mouse click") << true << 0 << false;
}

void WindowTest::selectAllOnKeyboardFocus() {
  QFETCH(bool, byMouse);
  QFETCH(int, key);
  QFETCH(bool, selected);

  // editb2 has a neighbour on both sides within its family, editb11 before and edithf after, so
  // Tab and Shift+Tab can each reach it in one step.
  QLineEdit* edit = Box("editb2");
  edit->setText(QStringLiteral("12.5"));
  // Puts the caret inside the text with nothing selected, so a selection found later can come only
  // from the way the box got the focus.
  edit->setCursorPosition(1);
  if (byMouse) {
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(4, edit->height() / 2));
  } else {
    // From the box before it, or after it for Shift+Tab.
    Box(key == Qt::Key_Tab ? "editb11" : "edithf")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key),
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  }
  QCOMPARE(FocusName(), QStringLiteral("editb2"));
  QCOMPARE(edit->selectedText(), selected ? QStringLiteral("12.5") : QString());
}

// The logic names each box and radio button; the window model must reach
// the control of that name.
void WindowTest::modelReachesTheControlsByName() {
  // Text and visibility are set on one side and read on the other, in both directions for the
  // text. A round trip through the model alone would also pass if two names were swapped.
  for (const logic::EditBox box : logic::kAllEditBoxes) {
    // The length is passed explicitly, so the conversion does not depend on a NUL after the name.
    const QString name = QString::fromUtf8(logic::Name(box).data(),
                                           static_cast<qsizetype>(logic::Name(box).size()));
    form_->SetText(box, name.toStdString() + " text");
    QCOMPARE(Box(name)->text(), name + " text");
    Box(name)->setText(name);
    QCOMPARE(form_->Text(box), name.toStdString());
    form_->SetVisible(box, false);
    QVERIFY2(!Box(name)->isVisible(), qPrintable(name));
    form_->SetVisible(box, true);
    QVERIFY2(Box(name)->isVisible(), qPrintable(name));
  }
  for (const logic::RadioButton button :
       {logic::RadioButton::rbtx, logic::RadioButton::rbtj, logic::RadioButton::rbth}) {
    const QString name = QString::fromUtf8(logic::Name(button).data(),
                                           static_cast<qsizetype>(logic::Name(button).size()));
    QVERIFY(!form_->IsChecked(button));
    Find<QRadioButton>(name)->setChecked(true);
    QVERIFY2(form_->IsChecked(button), qPrintable(name));
    // Qt refuses to uncheck the checked button of an exclusive group. Exclusivity is lifted for
    // the moment of unchecking and put back, so the next pass starts with none checked.
    Find<QRadioButton>(name)->setAutoExclusive(false);
    Find<QRadioButton>(name)->setChecked(false);
    Find<QRadioButton>(name)->setAutoExclusive(true);
  }
}

void WindowTest::sameTextKeepsCaretAndSelection() {
  QLineEdit* edit = Box("edita");
  // The mouse reason avoids the select-all that keyboard focus brings, which would get in the way
  // of the selection tested here.
  edit->setFocus(Qt::MouseFocusReason);
  form_->SetText(logic::EditBox::edita, "0.333333333333333");
  // Three characters from index 2, just past "0.", which gives "333".
  edit->setSelection(2, 3);

  // QLineEdit::setText() would drop the selection even for an equal text, so the window must leave
  // the box alone when nothing changes. Otherwise a repeated Run would disturb what the user has
  // selected in a result.
  form_->SetText(logic::EditBox::edita, "0.333333333333333");
  QCOMPARE(edit->selectionStart(), 2);
  QCOMPARE(edit->selectedText(), QStringLiteral("333"));

  // A new text shows from its start: the leading digits of a long number.
  form_->SetText(logic::EditBox::edita, "截面 2.54317683184083");
  QCOMPARE(edit->text(), QStringLiteral("截面 2.54317683184083"));
  QCOMPARE(form_->Text(logic::EditBox::edita), std::string("截面 2.54317683184083"));
  QVERIFY(!edit->hasSelectedText());
  // QLineEdit::setText() leaves the caret at the end, where a narrow box shows the last digits;
  // the window has to move it to the front.
  QCOMPARE(edit->cursorPosition(), 0);
}

void WindowTest::hiddenBoxesKeepTheirTexts() {
  Type("Editbs", QStringLiteral("1.25"));
  QTest::mouseClick(Find<QRadioButton>("rbtj"), Qt::LeftButton);
  QVERIFY(!Box("Editbs")->isVisible());
  QVERIFY(Box("editb")->isVisible());
  QTest::mouseClick(Find<QRadioButton>("rbtx"), Qt::LeftButton);
  QVERIFY(Box("Editbs")->isVisible());
  QCOMPARE(Box("Editbs")->text(), QStringLiteral("1.25"));
}

void WindowTest::runOfEachFamily_data() {
  // The radio button that chooses the family, by object name. The results are compared as text, so
  // their rounding counts too: 2/3 must appear as 0.666666666666667, with 15 significant digits.
  QTest::addColumn<QString>("family");
  QTest::addColumn<QStringList>("typed");  // box, text, box, text, ...
  QTest::addColumn<QStringList>("results");

  // A 1 x 2 rectangle as a top flange alone: A = 2, II = 1*2^3/12, and
  // IT = K*2*1^3 with K = (1 - 0.63/2 + 0.052/2^5)/3 = 0.228875.
  QTest::newRow("rectangle 1 x 2")
      << "rbtx"
      << QStringList{"Editbs", "1", "ediths", "2", "editb11", "0", "editb2", "0",
                     "edithf", "0", "editbx", "0", "edithx", "0"}
      << QStringList{"2", "0.666666666666667", "0.45775"};
  // A solid 1 x 1 slab, the other boxes left empty (read as 0): A = 1,
  // II = 1/12, and the equivalent box of walls 0.5 thick gives
  // IT = 0.5*4*0.5*0.5*0.5 / (2 + 2) = 0.0625.
  QTest::newRow("hollow-core slab without voids")
      << "rbtj" << QStringList{"editb", "1", "edith", "1"}
      << QStringList{"1", "0.0833333333333333", "0.0625"};
  // A disc of radius 1 with the program's pi, 3.1415926: A = pi,
  // II = pi/4, IT = pi/2.
  QTest::newRow("annulus of radii 1 and 0")
      << "rbth" << QStringList{"editr1", "1", "editr2", "0"}
      << QStringList{"3.1415926", "0.78539815", "1.5707963"};
}

void WindowTest::runOfEachFamily() {
  QFETCH(QString, family);
  QFETCH(QStringList, typed);
  QFETCH(QStringList, results);

  QTest::mouseClick(Find<QRadioButton>(family), Qt::LeftButton);
  // Takes the list in pairs. For {"editb", "1", "edith", "1"} i is 0 and then 2; an empty list
  // types nothing. Choosing the family first makes its boxes visible before the typing.
  for (qsizetype i = 0; i + 1 < typed.size(); i += 2) Type(typed[i], typed[i + 1]);
  Find<QPushButton>("Button1")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QCOMPARE(Results(), results);
}

void WindowTest::failedRun_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<QStringList>("typed");
  QTest::addColumn<QString>("message");

  // An empty box stops the Run for rbtx, while the hollow-core slab row of runOfEachFamily_data()
  // has empty boxes read as 0.
  QTest::newRow("empty box") << "rbtx" << QStringList{}
                             << "'' is not a valid floating point value.";
  // The message must quote the text exactly as typed, leading blank included. The comma is no
  // separator here, where numbers are written with a point.
  QTest::newRow("blank and comma") << "rbtj" << QStringList{"editb", " 1,5"}
                                   << "' 1,5' is not a valid floating point value.";
  // The tags must reach the message as characters. A label that took them for rich text would show
  // a bold 2 instead.
  QTest::newRow("markup stays text") << "rbth" << QStringList{"editr2", "<b>2</b>"}
                                     << "'<b>2</b>' is not a valid floating point value.";
  QTest::newRow("all zero") << "rbtx"
                            << QStringList{"Editbs", "0", "ediths", "0", "editb11", "0", "editb2", "0",
                                           "edithf", "0", "editbx", "0", "edithx", "0"}
                            << "Invalid floating point operation.";
  // The top flange gives 1*1, the web (-1 + 0)*1 and the bottom flange 0*0, so the total area is 0
  // although the inputs are not. A nonzero number over zero is a division by zero, whereas the 0/0
  // of the row above counts as an invalid operation.
  QTest::newRow("areas cancel out")
      << "rbtx"
      << QStringList{"Editbs", "1", "ediths", "1", "editbx", "0", "edithx", "0",
                     "editb11", "-1", "editb2", "0", "edithf", "1"}
      << "Floating point division by zero.";
  // The largest double is about 1.8e308, so 1e400 is well formed but cannot be held, and the
  // message differs from that for unreadable text.
  QTest::newRow("beyond a double") << "rbth" << QStringList{"editr1", "1e400"}
                                   << "Floating point overflow.";
}

void WindowTest::failedRun() {
  QFETCH(QString, family);
  QFETCH(QStringList, typed);
  QFETCH(QString, message);

  // Results of an earlier Run stay where a failed one leaves them.
  QTest::mouseClick(Find<QRadioButton>(family), Qt::LeftButton);
  // "7" can be told from both an empty box and the "0" a Run may write, so it shows whether the
  // failed Run cleared or overwrote a result.
  for (QLineEdit* result : {Box("edita"), Box("editii"), Box("editit")}) result->setText("7");
  for (qsizetype i = 0; i + 1 < typed.size(); i += 2) Type(typed[i], typed[i + 1]);

  QPushButton* run = Find<QPushButton>("Button1");
  SeenBox seen;
  // Set up before the click, because the message box appears while the click is being handled and
  // seen is examined as soon as it returns. seen is declared first so that it outlives the watcher
  // holding on to it.
  const BoxWatcher watcher(seen);
  QTest::mouseClick(run, Qt::LeftButton);

  CheckStopBox(seen, kTitle, message);
  // A failed check inside CheckStopBox() returns from that helper only; this stops the test as
  // well.
  if (QTest::currentTestFailed()) return;

  QCOMPARE(Results(), (QStringList{"7", "7", "7"}));
  // The window is active again with the focus where it was, and takes the
  // next command: the same family with sound inputs.
  QTRY_COMPARE(QApplication::activeWindow(), form_.get());
  QCOMPARE(FocusName(), QStringLiteral("Button1"));
  // Clears the planted "7" results along with the inputs, so the values compared at the end must
  // come from the new Run.
  for (QLineEdit* edit : Find<QWidget>("Client")->findChildren<QLineEdit*>()) edit->clear();
  // For rows of another family editr1 and editr2 are still hidden at this point. QTest sends the
  // keys to the named box itself, and the texts are there when rbth brings the boxes up.
  Type("editr1", "1");
  Type("editr2", "0");
  QTest::mouseClick(Find<QRadioButton>("rbth"), Qt::LeftButton);
  QTest::mouseClick(run, Qt::LeftButton);
  QCOMPARE(Results(), (QStringList{"3.1415926", "0.78539815", "1.5707963"}));
}

// A box keeps the whole of a paste, however long: cut at 32767 characters
// (Qt's default limit), "2", blanks and "x" would be read as 2.
void WindowTest::longPaste_data() {
  QTest::addColumn<QString>("pasted");

  // 1 + 32766 + 1 characters: the "x" is number 32768, the first one a limit of 32767 would cut
  // off.
  QTest::newRow("2, 32766 blanks, x") << "2" + QString(32766, u' ') + "x";
  QTest::newRow("a number of 32767 digits, x") << QString(32767, u'1') + "x";
  QTest::newRow("10^5 blanks, x") << QString(100000, u' ') + "x";
}

void WindowTest::longPaste() {
  QFETCH(QString, pasted);

  QTest::mouseClick(Find<QRadioButton>("rbtx"), Qt::LeftButton);
  // Valid texts everywhere else, so the Run can fail only on the pasted box.
  for (const QString& box : kRectTBoxBoxes) Box(box)->setText("1");
  QGuiApplication::clipboard()->setText(pasted);
  // The Tab reason selects the "1" just set, so the paste replaces it. Otherwise the text would be
  // one character longer than the paste, and the size comparison below would fail.
  Box("Editbs")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Box("Editbs"), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Box("Editbs")->text().size(), pasted.size());

  SeenBox seen;
  const BoxWatcher watcher(seen);
  QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
  CheckStopBox(seen, kTitle, "'" + pasted + "' is not a valid floating point value.");
  if (QTest::currentTestFailed()) return;
  QCOMPARE(Results(), (QStringList{"", "", ""}));
}

void WindowTest::scrollBars_data() {
  QTest::addColumn<QSize>("client");
  QTest::addColumn<bool>("horizontal");
  QTest::addColumn<bool>("vertical");

  QTest::newRow("designed size") << QSize(555, 378) << false << false;
  // Exactly the size of Client, the smallest at which neither bar appears; the next two rows take
  // one pixel off the width and off the height.
  QTest::newRow("just large enough") << QSize(545, 345) << false << false;
  // The height leaves 378 - 345 = 33 pixels for the horizontal bar, so it does not cover the
  // controls and call up the vertical one. In the next row the spare width of 55 does the same for
  // the vertical bar.
  QTest::newRow("too narrow") << QSize(544, 378) << true << false;
  QTest::newRow("too low") << QSize(600, 344) << false << true;
  QTest::newRow("too small") << QSize(300, 200) << true << true;
  QTest::newRow("larger, controls stay") << QSize(790, 560) << false << false;
}

void WindowTest::scrollBars() {
  QFETCH(QSize, client);
  QFETCH(bool, horizontal);
  QFETCH(bool, vertical);

  form_->resize(client);
  // The new size and the scroll bars may take effect only after events have been handled, so these
  // checks are repeated until they hold or time out.
  QTRY_COMPARE(form_->size(), client);
  const auto* area = Find<QScrollArea>("ClientArea");
  QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), horizontal);
  QTRY_COMPARE(area->verticalScrollBar()->isVisible(), vertical);
  // Nothing is laid out anew.
  QCOMPARE(Find<QWidget>("Client")->size(), QSize(545, 345));
  QCOMPARE(Find<QWidget>("Button2")->pos(), QPoint(384, 320));

  // Keys that no control takes do not scroll the window.
  Box("editd")->setFocus(Qt::OtherFocusReason);
  // A line edit passes on keys it has no use for, and they travel up to the scroll area, which by
  // default scrolls on such keys.
  for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Right, Qt::Key_End})
    QTest::keyClick(QApplication::focusWidget(), key);
  // This tells most in the 300 x 200 row, where there is something to scroll. Giving the focus to
  // editd, which is out of view there, must not scroll either.
  QCOMPARE(area->verticalScrollBar()->value(), 0);
  QCOMPARE(area->horizontalScrollBar()->value(), 0);
}

void WindowTest::tabScrollsTheFocusIntoView() {
  form_->resize(300, 200);
  const auto* area = Find<QScrollArea>("ClientArea");
  QTRY_VERIFY(area->verticalScrollBar()->isVisible());
  // Starts one control before the target, so that the single Tab is what brings editit into view.
  Box("editii")->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(FocusName(), QStringLiteral("editit"));
  const QWidget* focus = QApplication::focusWidget();
  // In Client, editit starts at (280 + 176, 224 + 64) = (456, 288), outside a 300 x 200 window.
  // Mapped to the viewport, its rectangle must lie wholly inside, so a half-visible box fails.
  const QRect shown(focus->mapTo(area->viewport(), QPoint(0, 0)), focus->size());
  QVERIFY2(area->viewport()->rect().contains(shown), "the focused box is scrolled out of view");
}

// The regional settings are read again when Qt announces a change: the next
// Run reads and shows numbers with the new separator. The locales are the
// ones compiled for the logic's tests (logic/tests/make_test_locales.sh).
void WindowTest::localeChangeRereadsTheDecimalPoint() {
  const QByteArray folder = qgetenv("SECTION_TEST_LOCALES");
  if (folder.isEmpty() || !QFileInfo::exists(QString::fromLocal8Bit(folder) + "/de_DE.UTF-8"))
    QSKIP("the test locales are not compiled (logic/tests/make_test_locales.sh)");
  const QByteArray before = qgetenv("LC_ALL");
  // The C library looks for compiled locales in the LOCPATH folder, so the German locale need not
  // be installed on the system. Both variables must be set before the event, since the settings
  // are read while it is handled.
  qputenv("LOCPATH", folder);
  qputenv("LC_ALL", "de_DE.UTF-8");
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  // Kept in a variable and compared only after the environment is restored: a failing QCOMPARE
  // returns at once and would leave the German settings to whatever runs next.
  const char32_t german = form_->DecimalPoint();
  qputenv("LC_ALL", before);
  qunsetenv("LOCPATH");
  QCOMPARE(static_cast<int>(german), static_cast<int>(U','));

  QTest::mouseClick(Find<QRadioButton>("rbth"), Qt::LeftButton);
  // The environment is already back to its old state, yet the comma is still accepted: the window
  // keeps the separator it read at the last event. editr2 stays empty and adds nothing to the
  // area.
  Type("editr1", "1,5");
  QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
  // A = 1.5 * 3.1415926 * 1.5
  QCOMPARE(Box("edita")->text(), QStringLiteral("7,06858335"));

  // A second announcement with the restored environment makes the window read the point again,
  // which shows that the change works in both directions.
  QCoreApplication::sendEvent(qApp, &change);
  QCOMPARE(static_cast<int>(form_->DecimalPoint()), static_cast<int>(U'.'));
}

}  // namespace ui::test

// The class is named with its namespaces because the macro stands outside them. The .moc include
// after it brings in the meta-object code for a Q_OBJECT class defined in a .cpp file; without it
// the program would not link.
UI_TEST_MAIN(ui::test::WindowTest)
#include "window_test.moc"
