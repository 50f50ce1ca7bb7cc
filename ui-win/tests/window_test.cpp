// The Win32 window inside the process, under wine's null display driver: the
// window as built from its table, checked against the Qt window's declaration
// (ui/form1.ui); its keyboard, Runs of each family, the error box, the
// decimal separator and long texts, driven with the messages a user's
// actions send.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "calc/numeric.h"
#include "logic/error_report.h"
#include "ui-win/error_box.h"
#include "ui-win/form1.h"
#include "ui-win/form1_design.h"
#include "ui-win/input_method.h"
#include "ui-win/tests/test_support.h"
#include "ui-win/text.h"

namespace uiwin::test {
namespace {

using logic::EditBox;

// Passed to the form as its title and expected back as the caption of its error boxes. The
// window's own caption is a different text, checked in WindowAsDesigned.
const std::string kTitle = "Section";

// ---- The Qt window's declaration -------------------------------------------

struct DeclaredControl {
  std::string className;  // QGroupBox, QLabel, QLineEdit, QRadioButton, QPushButton
  std::string parent;     // a frame, or "" for the window's client area
  // The RECT is only storage for four numbers here: right holds the width and bottom the height,
  // not edges. Functions that take a RECT as edges, such as MapWindowPoints, give nonsense on it.
  RECT geometry{};        // left, top, width, height
  std::string caption;
};

// What ReadDeclaration takes from the .ui file. The map is keyed by widget name and also holds the
// form and its container widgets, which TableMatchesTheQtWindow leaves out when it counts; the tab
// stops keep the order of the file.
struct Declaration {
  std::map<std::string, DeclaredControl> controls;
  std::vector<std::string> tabStops;
};

// Turns XML entities back into characters. "&amp;" has to come last: "&amp;lt;" stands for the
// text "&lt;", and with the ampersand replaced first the result would be unescaped a second time,
// to "<".
std::string Unescape(std::string text) {
  for (const auto& [entity, character] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
    // The search goes on one past the replaced spot, so a character just put in is not looked at
    // again; for "&amp;" that keeps the new "&" from starting another match.
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + 1))
      text.replace(at, std::string_view(entity).size(), character);
  }
  return text;
}

// Reads the widgets of form1.ui: a stack of open <widget> elements gives
// each its parent; geometry and caption are its own properties.
Declaration ReadDeclaration() {
  // A file that cannot be read leaves the text empty, so the loop below finds no tag and the
  // result is an empty Declaration. Nothing is reported here; the tests that use the result assert
  // that it is not empty.
  std::ifstream file(SECTION_FORM1_UI);
  std::stringstream content;
  content << file.rdbuf();
  const std::string xml = content.str();
  Declaration declaration;
  std::vector<std::string> open;
  // Group 1 is "/" for a closing tag, group 2 the element, group 3 its attributes. The \b keeps a
  // longer name from matching by its beginning: without it "<tabstops>" would count as a
  // "<tabstop>".
  const std::regex tag(R"(<(/?)(widget|property|rect|x|y|width|height|string|tabstop)\b([^>]*)>)");
  // The name of the property opened last stays in force until the next one opens. That is how a
  // later x, width or string element is known to belong to the geometry or the caption.
  std::string property, field;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), tag); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    const bool closing = m[1] == "/";
    const std::string name = m[2];
    const std::string attributes = m[3];
    // The element's text runs from the end of this tag to the next "<": for "<x>10</x>" it is
    // "10". For elements that hold other elements it is just the white space between the tags,
    // which is not used.
    const auto after = static_cast<std::size_t>(m.position(0) + m.length(0));
    const std::string text = xml.substr(after, xml.find('<', after) - after);
    // Gives the value of one attribute of the current tag, or an empty string if the tag does not
    // have it. It holds a reference to attributes, so it is good for this pass of the loop only.
    const auto attribute = [&attributes](const std::string& key) {
      std::smatch value;
      return std::regex_search(attributes, value, std::regex(key + R"(="([^"]*)\")"))
                 ? value[1].str()
                 : std::string();
    };
    if (name == "widget") {
      // Each closing tag takes off what its opening tag pushed, so that open.back() is again the
      // widget around it. This relies on well-formed XML in which a widget element has a closing
      // tag of its own.
      if (closing) {
        open.pop_back();
        continue;
      }
      const std::string widget = attribute("name");
      // The parent has to be read before this widget is pushed below, or the widget would become
      // its own parent.
      std::string parent = open.empty() ? "" : open.back();
      // Widgets directly in "Client" count as children of the window itself; the table marks those
      // with an empty parent, so the name is cleared to compare equal.
      if (parent == "Client") parent.clear();
      // The entry starts with no geometry and no caption; the property elements met while this
      // widget is on top of the stack fill them in.
      declaration.controls[widget] = {attribute("class"), parent, {}, {}};
      open.push_back(widget);
    } else if (name == "property" && !closing) {
      property = attribute("name");
    } else if (name == "tabstop" && !closing) {
      declaration.tabStops.push_back(text);
    } else if (!closing && !open.empty()) {
      // Properties belong to the innermost open widget. Its entry was made when the widget opened,
      // so this lookup finds it and does not add one.
      DeclaredControl& control = declaration.controls[open.back()];
      // A group box keeps its caption in "title", the other control classes in "text". Strings of
      // other properties, such as a window title or a tool tip, are passed over.
      if (name == "string" && (property == "text" || property == "title"))
        control.caption = Unescape(text);
      // The elements width and height also occur in size properties such as minimumSize; without
      // this condition those would overwrite the control's own size.
      if (property == "geometry") {
        if (name == "x") control.geometry.left = std::stoi(text);
        if (name == "y") control.geometry.top = std::stoi(text);
        if (name == "width") control.geometry.right = std::stoi(text);
        if (name == "height") control.geometry.bottom = std::stoi(text);
      }
    }
  }
  return declaration;
}

// Maps a table row's kind to the class name the .ui file uses. A value without a case gives an
// empty string, which equals no class name there, so the comparison fails and is noticed.
std::string QtClass(ControlKind kind) {
  switch (kind) {
    case ControlKind::Frame: return "QGroupBox";
    case ControlKind::Label: return "QLabel";
    case ControlKind::Edit: return "QLineEdit";
    case ControlKind::RadioButton: return "QRadioButton";
    case ControlKind::PushButton: return "QPushButton";
  }
  return {};
}

// ---- The window ---------------------------------------------------------

class WindowTest : public ::testing::Test {
 protected:
  // Each test gets a new window, so texts, checks and focus left by one test do not reach the
  // next.
  void SetUp() override { Open(kTitle); }

  // The window goes first, then the queue is pumped without a form. The message queue belongs to
  // the thread and outlives the window, so messages left in it, a quit message for one, would
  // otherwise wait for the next test.
  void TearDown() override {
    form_.reset();
    Pump(nullptr);
  }

  // Replaces the current window by a new one, shown, in the foreground and with its first messages
  // handled. Window handles a test took before this call are no longer valid after it.
  void Open(const std::string& title) {
    // Without this reset the assignment below would build the new window while the old one still
    // exists, since make_unique runs before the old pointer is let go.
    form_.reset();
    calc::PutNumericRulesInForce();
    form_ = std::make_unique<TForm1>(GetModuleHandleW(nullptr), nullptr, title);
    ShowWindow(form_->Handle(), SW_SHOWNORMAL);
    // Focus and keyboard tests need the window active: the first focus and the Tab walks are read
    // back with GetFocus, which knows only the focus of the calling thread's windows.
    SetForegroundWindow(form_->Handle());
    Pump(form_.get());
  }

  // Looks a control up by its name in the table. The check for null does not stop the test: it
  // records the name, returns the null handle, and the test's own checks go on from there.
  HWND Control(std::string_view name) const {
    const HWND control = form_->Control(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // Goes through the box's name, so the names of the EditBox values have to be the same as those
  // in the table, capitals included ("Editbs" but "ediths").
  HWND Box(EditBox box) const { return Control(logic::Name(box)); }

  // Finds the focused control by comparing handles with each row of the table. "Form1" means that
  // the window itself has the focus; "<other>" covers a foreign window and no focus at all.
  std::string FocusName() const {
    const HWND focus = GetFocus();
    for (const ControlDesign& design : kForm1)
      if (form_->Control(Name(design)) == focus) return std::string(Name(design));
    return focus == form_->Handle() ? "Form1" : "<other>";
  }

  // Replaces the whole text in one step and leaves the focus where it is. No key messages are
  // sent, so the limits an edit box sets on typing are not met here; TypingPastTheDefaultLimit
  // covers those.
  void Type(EditBox box, const std::string& text) {
    SetWindowTextW(Box(box), Widen(text).c_str());
  }

  // BM_CLICK acts as a press and release of the mouse button. If the click opens an error box,
  // which is modal, control comes back only when that box is closed, so a test that may see one
  // sets up a BoxWatcher first.
  Pumped Click(std::string_view name) {
    SendMessageW(Control(name), BM_CLICK, 0, 0);
    return Pump(form_.get());
  }

  // The three result boxes in the order in which the expected texts are listed throughout: edita,
  // editii, editit.
  std::vector<std::string> Results() const {
    return {form_->Text(EditBox::edita), form_->Text(EditBox::editii), form_->Text(EditBox::editit)};
  }

  // IsWindowVisible is true only if all parents are visible too, so this works only on a window
  // that Open has shown.
  bool Visible(EditBox box) const { return IsWindowVisible(Box(box)) != FALSE; }

  // The focus along n presses of Tab (or Shift+Tab).
  std::vector<std::string> Walk(int presses, bool back = false) {
    // The control that has the focus at the start is not in the list; the first name is where the
    // first press leads. A walk of as many presses as there are tab stops ends where it began.
    std::vector<std::string> names;
    for (int i = 0; i < presses; ++i) {
      Key(form_.get(), VK_TAB, back);
      names.push_back(FocusName());
    }
    return names;
  }

  // Owns the window. It is null while Open is between the old window and the new one, and again
  // after TearDown.
  std::unique_ptr<TForm1> form_;
};

TEST_F(WindowTest, WindowAsDesigned) {
  const HWND window = form_->Handle();
  EXPECT_EQ(ClassName(window), L"TForm1");
  EXPECT_EQ(WindowText(window), L"截面几何性质计算");
  ExpectAtTheDesignedPlace(window);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  // The constant is several bits, so the masked value is compared with the whole of it; a test for
  // "not zero" would pass with just one of them set.
  EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
  // The window's own icon, both images, from the resources.
  EXPECT_NE(GetClassLongPtrW(window, GCLP_HICON), 0u);
  EXPECT_NE(GetClassLongPtrW(window, GCLP_HICONSM), 0u);
  EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE) != nullptr, true);
  // Win32 lets a class name a system colour as its background by storing the colour's index plus
  // one, so that index 0 is not mistaken for "no brush".
  EXPECT_EQ(GetClassLongPtrW(window, GCLP_HBRBACKGROUND), static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
}

TEST_F(WindowTest, TableMatchesTheQtWindow) {
  // The two front ends declare the same window: names, classes, parents,
  // places and captions, to the character.
  const Declaration declaration = ReadDeclaration();
  // Ends the test here, with the path, if the file could not be read; otherwise every row of the
  // table would fail as "not found".
  ASSERT_FALSE(declaration.controls.empty()) << "cannot read " << SECTION_FORM1_UI;
  std::size_t compared = 0;
  for (const ControlDesign& design : kForm1) {
    const std::string name(Name(design));
    SCOPED_TRACE(name);
    const auto found = declaration.controls.find(name);
    // Has to be an ASSERT: the next line dereferences the iterator, which is not allowed at the
    // end of the map.
    ASSERT_NE(found, declaration.controls.end());
    const DeclaredControl& qt = found->second;
    EXPECT_EQ(qt.className, QtClass(design.kind));
    EXPECT_EQ(qt.parent, design.parent);
    EXPECT_EQ(qt.geometry.left, design.left);
    EXPECT_EQ(qt.geometry.top, design.top);
    EXPECT_EQ(qt.geometry.right, design.width);
    EXPECT_EQ(qt.geometry.bottom, design.height);
    EXPECT_EQ(qt.caption, design.caption);
    // Counted only for rows that were found. The loop shows that each row is in the declaration,
    // and the equal count at the end of the test shows the reverse, that the declaration has no
    // control beyond the table.
    ++compared;
  }
  // Every control of the Qt window's client area is in the table.
  const auto inClient = std::count_if(declaration.controls.begin(), declaration.controls.end(),
                                      [](const auto& control) {
                                        // The form and its two containers are widgets in the .ui
                                        // file but have no row in the table, so they do not count.
                                        return control.first != "Form1" &&
                                               control.first != "ClientArea" &&
                                               control.first != "Client";
                                      });
  EXPECT_EQ(static_cast<std::size_t>(inClient), compared);
}

TEST_F(WindowTest, ControlsStandWhereTheTablePutsThem) {
  // These two are preconditions. Controls are scaled by the height of a digit over 13, so only
  // with a digit height of 13 are the table's numbers pixels; with another font each place below
  // would fail with no hint of the cause.
  ASSERT_EQ(form_->Dpi(), 96u);
  ASSERT_EQ(form_->DigitHeight(), 13) << "the font is not the design's size";
  for (std::size_t row = 0; row < kForm1.size(); ++row) {
    const ControlDesign& design = kForm1[row];
    SCOPED_TRACE(std::string(Name(design)));
    const HWND control = Control(Name(design));
    // An empty parent in the table means the window itself; any other value is the name of a
    // frame.
    const HWND parent = design.parent.empty() ? form_->Handle() : Control(design.parent);
    EXPECT_EQ(GetParent(control), parent);
    // A control's id is 100 plus its row, so row 0 has 100 and row 5 has 105. Inserting a row in
    // the table moves the ids of all rows after it.
    EXPECT_EQ(GetDlgCtrlID(control), 100 + static_cast<int>(row));
    RECT rect{};
    GetWindowRect(control, &rect);
    // GetWindowRect gives screen coordinates, the table the parent's client coordinates. A RECT is
    // passed as two points, its corners, hence the 2.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, design.left);
    EXPECT_EQ(rect.top, design.top);
    int width = design.width, height = design.height;
    if (design.kind == ControlKind::Label) {
      // As wide and high as its caption in the window font.
      const HDC dc = GetDC(control);
      // A device context fresh from GetDC has the system font, not the control's, so the window
      // font is selected before measuring. The old object goes back in before the release.
      const HGDIOBJ old = SelectObject(dc, form_->Font());
      const std::wstring caption = Widen(design.caption);
      SIZE size{};
      GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
      SelectObject(dc, old);
      ReleaseDC(control, dc);
      width = static_cast<int>(size.cx);
      height = static_cast<int>(size.cy);
      EXPECT_EQ(height, 13);
    }
    EXPECT_EQ(rect.right - rect.left, width);
    EXPECT_EQ(rect.bottom - rect.top, height);
    EXPECT_EQ(WindowText(control), Widen(design.caption));
    // The handles are compared, not the font's properties: the controls use the form's own font
    // object.
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), form_->Font());

    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    const LONG_PTR extended = GetWindowLongPtrW(control, GWL_EXSTYLE);
    EXPECT_NE(style & WS_VISIBLE, 0);
    switch (design.kind) {
      case ControlKind::Frame:
        EXPECT_EQ(ClassName(control), L"Button");
        // The button type is a number in the low bits, not a set of flags, so it is masked out and
        // compared for equality. BS_GROUPBOX, for example, is 7 and shares bits with other types.
        EXPECT_EQ(style & BS_TYPEMASK, BS_GROUPBOX);
        EXPECT_EQ(style & WS_TABSTOP, 0);
        // With this style the dialog keys go into the frame; without it Tab would pass over the
        // boxes and radio buttons inside.
        EXPECT_NE(extended & WS_EX_CONTROLPARENT, 0);
        break;
      case ControlKind::Label:
        EXPECT_EQ(ClassName(control), L"Static");
        EXPECT_EQ(style & SS_TYPEMASK, SS_LEFT);
        break;
      case ControlKind::Edit:
        EXPECT_EQ(ClassName(control), L"Edit");
        EXPECT_NE(style & WS_TABSTOP, 0);
        // None of these styles may be set: each would change what can be typed or how the text or
        // its selection shows. ES_NUMBER, for one, would refuse the decimal point.
        EXPECT_EQ(style & (ES_MULTILINE | ES_PASSWORD | ES_READONLY | ES_NUMBER | ES_UPPERCASE |
                           ES_LOWERCASE | ES_NOHIDESEL),
                  0);
        EXPECT_NE(extended & WS_EX_CLIENTEDGE, 0);
        EXPECT_EQ(WindowText(control), L"");
        break;
      case ControlKind::RadioButton:
        EXPECT_EQ(ClassName(control), L"Button");
        EXPECT_EQ(style & BS_TYPEMASK, BS_AUTORADIOBUTTON);
        EXPECT_EQ(style & WS_TABSTOP, 0) << "a tab stop before it is checked";
        EXPECT_EQ(SendMessageW(control, BM_GETCHECK, 0, 0), BST_UNCHECKED);
        break;
      case ControlKind::PushButton:
        EXPECT_EQ(ClassName(control), L"Button");
        // BS_PUSHBUTTON is 0 and BS_DEFPUSHBUTTON 1, so this also rules out a default button,
        // which would react to Return pressed in an edit box.
        EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON) << "a default button";
        EXPECT_NE(style & WS_TABSTOP, 0);
        break;
    }
  }
  // The frames and buttons take 545 x 345 from the client area's corner.
  RECT bounds{};
  // Each rectangle is mapped to the window's client area and not to a parent, so that the largest
  // right and bottom edges can be taken over all of them.
  for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5",
                           "Button1", "Button2"}) {
    RECT rect{};
    GetWindowRect(Control(name), &rect);
    MapWindowPoints(nullptr, form_->Handle(), reinterpret_cast<POINT*>(&rect), 2);
    bounds.right = std::max(bounds.right, rect.right);
    bounds.bottom = std::max(bounds.bottom, rect.bottom);
  }
  EXPECT_EQ(bounds.right, 545);
  EXPECT_EQ(bounds.bottom, 345);
}

TEST_F(WindowTest, FontShowsEveryCaption) {
  // Also in a wine prefix without substitutes for the Chinese fonts, where
  // neither "MS Sans Serif" nor "MS Shell Dlg 2" has the glyphs (the test
  // ui_win_fonts_of_a_new_prefix).
  const HDC dc = GetDC(form_->Handle());
  const HGDIOBJ old = SelectObject(dc, form_->Font());
  wchar_t face[LF_FACESIZE] = {};
  // The system may choose another face than the one asked for. The name of the chosen one goes
  // into the trace, so a failure says which font lacks the glyphs.
  GetTextFaceW(dc, LF_FACESIZE, face);
  SCOPED_TRACE("the face in use: " + Narrow(face));
  for (const ControlDesign& design : kForm1) {
    const std::wstring caption = Widen(design.caption);
    // There is nothing to look up for a control without a caption, and an empty vector has no
    // storage for the call to write to.
    if (caption.empty()) continue;
    std::vector<WORD> glyphs(caption.size());
    // With this flag a character missing from the font comes back as 0xFFFF, which the count below
    // looks for. Without the flag it would get the font's default glyph and go unnoticed.
    ASSERT_NE(GetGlyphIndicesW(dc, caption.c_str(), static_cast<int>(caption.size()), glyphs.data(),
                               GGI_MARK_NONEXISTING_GLYPHS),
              GDI_ERROR);
    EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), 0xFFFF), 0) << Name(design);
  }
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(form_->Handle(), dc);
  LOGFONTW font{};
  GetObjectW(form_->Font(), sizeof font, &font);
  // A negative height asks for the height of the characters, a positive one for that of the whole
  // cell. This is the value the pixels-per-inch test scales to -17.
  EXPECT_EQ(font.lfHeight, -11);
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
}

// Also fixes the state in which a new window starts: with no family chosen all edit boxes show and
// are empty, and no radio button is checked. The later tests count on this.
TEST_F(WindowTest, FirstFocusInEditbs) {
  EXPECT_EQ(FocusName(), "Editbs");
  for (const EditBox box : logic::kAllEditBoxes) {
    EXPECT_TRUE(Visible(box)) << logic::Name(box);
    EXPECT_EQ(form_->Text(box), "");
  }
  for (const auto radio : {logic::RadioButton::rbtx, logic::RadioButton::rbtj, logic::RadioButton::rbth})
    EXPECT_FALSE(form_->IsChecked(radio));
}

// The 18 edit boxes and the two buttons, in the order Tab reaches them from Editbs. Editbs itself
// comes last, because the first press leaves it and the twentieth returns to it.
const std::vector<std::string> kTabsBeforeAnyChoice = {
    "ediths", "editb11", "editb2", "edithf", "editbx", "edithx", "editr1",  "editr2", "editb",
    "edith",  "editd",   "edith1", "editb1", "editn",  "edita",  "editii",  "editit", "Button1",
    "Button2", "Editbs"};

TEST_F(WindowTest, TabWalksTheQtWindowsTabOrder) {
  // Before any choice no radio button is a tab stop: the order is the Qt
  // window's, radio buttons left out.
  std::vector<std::string> expected;
  // rfind with position 0 tests only the beginning of the name, so this drops the names that start
  // with "rb".
  for (const std::string& name : ReadDeclaration().tabStops)
    if (name.rfind("rb", 0) != 0) expected.push_back(name);
  // The rotation below needs at least one element, and an unreadable file would leave none.
  ASSERT_FALSE(expected.empty());
  // The file's list begins with the box that has the first focus, while Walk begins with the stop
  // after it. Moving the first name to the end turns A, B, C into B, C, A.
  std::rotate(expected.begin(), expected.begin() + 1, expected.end());
  EXPECT_EQ(Walk(20), expected);
  // The first round has ended in Editbs, so a second one has to give the same names. Here they are
  // compared with the written list, which ties that list to the Qt order; the Shift+Tab test
  // builds on it.
  EXPECT_EQ(Walk(20), kTabsBeforeAnyChoice);
}

TEST_F(WindowTest, ShiftTabWalksBack) {
  // Reversed and without its last name, Editbs, where the walk starts: 19 names from Button2 back
  // to ediths. Editbs is then added as the twentieth and last stop.
  std::vector<std::string> expected(kTabsBeforeAnyChoice.rbegin() + 1, kTabsBeforeAnyChoice.rend());
  expected.push_back("Editbs");
  EXPECT_EQ(Walk(20, true), expected);
}

TEST_F(WindowTest, TabReachesOnlyTheCheckedRadioButtonAndVisibleBoxes) {
  Click("rbtj");
  // The tab stop moves with the check mark: the checked button has the style, the other two do
  // not, so the group is one stop in the walk.
  EXPECT_NE(GetWindowLongPtrW(Control("rbtj"), GWL_STYLE) & WS_TABSTOP, 0);
  EXPECT_EQ(GetWindowLongPtrW(Control("rbtx"), GWL_STYLE) & WS_TABSTOP, 0);
  EXPECT_EQ(GetWindowLongPtrW(Control("rbth"), GWL_STYLE) & WS_TABSTOP, 0);
  EXPECT_EQ(FocusName(), "rbtj");
  // Twelve presses make the full round: the six boxes of this family, the three results, the two
  // buttons and the checked radio button. The hidden boxes of the other families are passed over.
  EXPECT_EQ(Walk(12), (std::vector<std::string>{"editb", "edith", "editd", "edith1", "editb1", "editn",
                                                 "edita", "editii", "editit", "Button1", "Button2",
                                                 "rbtj"}));
  Click("rbtx");
  EXPECT_EQ(GetWindowLongPtrW(Control("rbtj"), GWL_STYLE) & WS_TABSTOP, 0);
  // Walks back from rbtx, which the click has focused. rbtj is no longer checked and is not among
  // the stops.
  EXPECT_EQ(Walk(2, true), (std::vector<std::string>{"Button2", "Button1"}));
}

// One row per radio button. The list names the family's input boxes only; the three result boxes
// show for each family, and the test adds them itself.
struct Selection {
  const char* name;
  const char* radio;
  std::vector<EditBox> shown;
};

// A failing row is named by its name.
void PrintTo(const Selection& row, std::ostream* out) { *out << row.name; }

// The rows' names also become the last part of the test names, so googletest requires them to be
// unique and to consist of letters, digits and underscores. The same holds for the other
// parameterized tests below.
class SelectionTest : public WindowTest, public ::testing::WithParamInterface<Selection> {};

// This list and the two after it share no box. With the three result boxes they make up 7 + 6 + 2
// + 3 = 18, the edit boxes of the tab order.
const std::vector<EditBox> kRectTBox = {EditBox::Editbs,  EditBox::ediths, EditBox::editbx,
                                        EditBox::edithx,  EditBox::editb11, EditBox::editb2,
                                        EditBox::edithf};
const std::vector<EditBox> kHollowSlab = {EditBox::editb,  EditBox::edith,  EditBox::editd,
                                          EditBox::edith1, EditBox::editb1, EditBox::editn};
const std::vector<EditBox> kAnnular = {EditBox::editr1, EditBox::editr2};

TEST_P(SelectionTest, ShowsTheFamilysBoxes) {
  // Typed before the choice, while the box still shows. For rbtx and rbtj the click then hides it,
  // and the last check of the test reads it back hidden.
  Type(EditBox::editr1, "1.5");
  Click(GetParam().radio);
  EXPECT_TRUE(IsWindowVisible(Control("Label1")));
  for (const EditBox box : logic::kAllEditBoxes) {
    // The result boxes are expected to show whatever the family.
    const bool result = box == EditBox::edita || box == EditBox::editii || box == EditBox::editit;
    const auto& shown = GetParam().shown;
    EXPECT_EQ(Visible(box), result || std::find(shown.begin(), shown.end(), box) != shown.end())
        << logic::Name(box);
  }
  // A hidden box keeps its text.
  EXPECT_EQ(form_->Text(EditBox::editr1), "1.5");
}

INSTANTIATE_TEST_SUITE_P(
    Radio, SelectionTest,
    ::testing::Values(Selection{"rbtx", "rbtx", kRectTBox}, Selection{"rbtj", "rbtj", kHollowSlab},
                      Selection{"rbth", "rbth", kAnnular}),
    [](const auto& row) { return std::string(row.param.name); });

// A single press of an arrow key: which radio button is checked before, which has the focus, and
// which should have both the focus and the check mark afterwards.
struct ArrowCase {
  const char* name;
  const char* checked;  // before, or "" for none
  const char* focused;
  UINT key;
  const char* after;
};

// A failing row is named by its name.
void PrintTo(const ArrowCase& row, std::ostream* out) { *out << row.name; }

class ArrowTest : public WindowTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, MovesAndChecks) {
  const ArrowCase& c = GetParam();
  if (*c.checked != '\0') Click(c.checked);
  // Set apart from the click above because the focused button need not be the checked one: in the
  // last row none is checked, and the move still starts from the focus.
  SetFocus(Control(c.focused));
  Key(form_.get(), c.key);
  EXPECT_EQ(FocusName(), c.after);
  EXPECT_EQ(SendMessageW(Control(c.after), BM_GETCHECK, 0, 0), BST_CHECKED);
  int checked = 0;
  // Counts the checked buttons, as the check on the new one alone would not notice that the old
  // one had kept its mark.
  for (const char* radio : {"rbtx", "rbtj", "rbth"})
    checked += SendMessageW(Control(radio), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
  EXPECT_EQ(checked, 1);
  // Its click ran: the family's boxes show.
  const std::string after = c.after;
  const auto& shown = after == "rbtx" ? kRectTBox : after == "rbtj" ? kHollowSlab : kAnnular;
  for (const EditBox box : shown) EXPECT_TRUE(Visible(box)) << logic::Name(box);
  // All boxes show until a family is chosen, so visible boxes alone do not prove that a click ran.
  // For rbtx and rbtj the hidden editr1 does.
  EXPECT_EQ(Visible(EditBox::editr1), after == "rbth");
  EXPECT_NE(GetWindowLongPtrW(Control(c.after), GWL_STYLE) & WS_TABSTOP, 0);
}

// Right and Down go rbtx, rbtj, rbth and round to rbtx again; Left and Up go the other way.
INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowTest,
    ::testing::Values(ArrowCase{"RightFromRbtx", "rbtx", "rbtx", VK_RIGHT, "rbtj"},
                      ArrowCase{"DownFromRbtj", "rbtj", "rbtj", VK_DOWN, "rbth"},
                      ArrowCase{"RightWrapsFromRbth", "rbth", "rbth", VK_RIGHT, "rbtx"},
                      ArrowCase{"LeftWrapsFromRbtx", "rbtx", "rbtx", VK_LEFT, "rbth"},
                      ArrowCase{"UpFromRbth", "rbth", "rbth", VK_UP, "rbtj"},
                      ArrowCase{"UpFromRbtj", "rbtj", "rbtj", VK_UP, "rbtx"},
                      ArrowCase{"NoneCheckedDownFromRbtj", "", "rbtj", VK_DOWN, "rbth"}),
    [](const auto& row) { return std::string(row.param.name); });

// One key on one focused control. runs means that the key should start a Run, closes that it
// should end the event loop.
struct KeyCase {
  const char* name;
  const char* focused;
  UINT key;
  bool runs;
  bool closes;
};

// A failing row is named by its name.
void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

class PressTest : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PressTest, StartsOnlyWhatTheFocusedButtonDoes) {
  const KeyCase& c = GetParam();
  const std::string focused = c.focused;
  // Checks the radio button first, so that a Run started by mistake has a family to compute and
  // leaves a trace: an error box or changed results.
  if (focused.rfind("rb", 0) == 0) Click(c.focused);
  SetFocus(Control(c.focused));
  // Filled in by the watcher while a box is open. It is declared outside the watcher's block
  // because it is read after the watcher is gone.
  SeenBox seen;
  Pumped pumped;
  {
    // A Run of the checked family on empty boxes could fail: the box closes.
    const BoxWatcher watcher(seen);
    pumped = Key(form_.get(), c.key);
  }
  EXPECT_EQ(seen.seen, false) << Narrow(seen.text);
  // A Run with no member type shows "0" three times.
  const std::vector<std::string> expected =
      c.runs ? std::vector<std::string>{"0", "0", "0"} : std::vector<std::string>{"", "", ""};
  EXPECT_EQ(Results(), expected);
  EXPECT_EQ(pumped.quit, c.closes);
  if (c.closes) {
    EXPECT_EQ(pumped.quitCode, 0u);
  }
}

// Return and Space act on the button that has the focus. In an edit box, a result box or on a
// radio button Return starts nothing, and Escape neither runs nor closes.
INSTANTIATE_TEST_SUITE_P(
    Keys, PressTest,
    ::testing::Values(KeyCase{"ReturnOnRun", "Button1", VK_RETURN, true, false},
                      KeyCase{"SpaceOnRun", "Button1", VK_SPACE, true, false},
                      KeyCase{"ReturnOnExit", "Button2", VK_RETURN, false, true},
                      KeyCase{"SpaceOnExit", "Button2", VK_SPACE, false, true},
                      KeyCase{"EscapeOnRun", "Button1", VK_ESCAPE, false, false},
                      KeyCase{"ReturnInAnEditBox", "Editbs", VK_RETURN, false, false},
                      KeyCase{"ReturnInAResultBox", "editit", VK_RETURN, false, false},
                      KeyCase{"EscapeInAnEditBox", "ediths", VK_ESCAPE, false, false},
                      KeyCase{"ReturnOnARadioButton", "rbtj", VK_RETURN, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, TabSelectsTheBoxsText) {
  Type(EditBox::ediths, "12.5");
  Key(form_.get(), VK_TAB);
  ASSERT_EQ(FocusName(), "ediths");
  DWORD start = 0, end = 0;
  // The positions are asked for through pointers, since the message's return value has room for 16
  // bits of each only.
  SendMessageW(Box(EditBox::ediths), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  // Position 4 is the end of "12.5", so the selection from 0 covers the whole text and typing
  // would replace it.
  EXPECT_EQ(end, 4u);
}

TEST_F(WindowTest, MouseClickPlacesTheCaret) {
  Type(EditBox::editb, "12.5");
  const HWND edit = Box(EditBox::editb);
  // The point is in the edit box's own client coordinates, x in the low word and y in the high
  // word. The release follows at the same point, so nothing is dragged over.
  SendMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 10));
  SendMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(70, 10));
  Pump(form_.get());
  ASSERT_EQ(FocusName(), "editb");
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // An empty selection is a caret. Where it stands depends on the font, so only its being empty is
  // checked, in contrast to the selection that Tab makes.
  EXPECT_EQ(start, end);
}

// One Run: the radio button to click, the texts to type, and the three results. Boxes not listed
// in typed stay empty.
struct RunCase {
  const char* name;
  const char* radio;
  std::vector<std::pair<EditBox, std::string>> typed;
  std::vector<std::string> results;
};

// A failing row is named by its name.
void PrintTo(const RunCase& row, std::ostream* out) { *out << row.name; }

class RunTest : public WindowTest, public ::testing::WithParamInterface<RunCase> {};

// The texts of the Qt window's test of the same inputs.
TEST_P(RunTest, ShowsTheResults) {
  Click(GetParam().radio);
  // Typed after the click, when the family's boxes already show. The order of the texts does not
  // matter, as nothing is computed before Button1 is clicked.
  for (const auto& [box, text] : GetParam().typed) Type(box, text);
  SeenBox seen;
  {
    const BoxWatcher watcher(seen);
    Click("Button1");
  }
  EXPECT_FALSE(seen.seen) << Narrow(seen.text);
  EXPECT_EQ(Results(), GetParam().results);
}

// The first two results can be checked by hand. Rectangle 1 x 2: 1 x 2 = 2 and 1 x 2³ / 12 =
// 0.666666666666667, shown with 15 digits. T-section: 2 x 0.25 + 0.5 x 1 = 1. Slab: 1 / 12, with
// its other boxes left empty. Annulus: the results rest on 3.1415926, not on a longer pi, and a
// quarter of it is 0.78539815; a change of that constant would show here.
INSTANTIATE_TEST_SUITE_P(
    Families, RunTest,
    ::testing::Values(
        // A 1 x 2 rectangle as a top flange alone.
        RunCase{"Rectangle1x2", "rbtx",
                {{EditBox::Editbs, "1"}, {EditBox::ediths, "2"}, {EditBox::editb11, "0"},
                 {EditBox::editb2, "0"}, {EditBox::edithf, "0"}, {EditBox::editbx, "0"},
                 {EditBox::edithx, "0"}},
                {"2", "0.666666666666667", "0.45775"}},
        // The T-section: 2, 0.25, 0, 0, 0.5, 0, 1.
        RunCase{"TSection", "rbtx",
                {{EditBox::Editbs, "2"}, {EditBox::ediths, "0.25"}, {EditBox::editbx, "0"},
                 {EditBox::edithx, "0"}, {EditBox::editb11, "0.5"}, {EditBox::editb2, "0"},
                 {EditBox::edithf, "1"}},
                {"1", "0.141927083333333", "0.0382057456970215"}},
        RunCase{"HollowSlabWithoutVoids", "rbtj",
                {{EditBox::editb, "1"}, {EditBox::edith, "1"}},
                {"1", "0.0833333333333333", "0.0625"}},
        RunCase{"AnnulusOfRadii1And0", "rbth",
                {{EditBox::editr1, "1"}, {EditBox::editr2, "0"}},
                {"3.1415926", "0.78539815", "1.5707963"}}),
    [](const auto& row) { return std::string(row.param.name); });

// A Run that has to fail. Boxes not listed in typed stay empty, and message is the text as the box
// shows it, with the marks that DisplayText adds.
struct FailureCase {
  const char* name;
  const char* radio;
  std::vector<std::pair<EditBox, std::string>> typed;
  std::wstring message;
};

// A failing row is named by its name.
void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class FailedRunTest : public WindowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedRunTest, ShowsTheErrorBoxAndKeepsTheResults) {
  const FailureCase& c = GetParam();
  Click(c.radio);
  // Known texts in the result boxes: if the failed Run cleared them or wrote only some of its
  // results, it would show against three sevens.
  for (const EditBox box : {EditBox::edita, EditBox::editii, EditBox::editit}) Type(box, "7");
  for (const auto& [box, text] : c.typed) Type(box, text);
  SeenBox seen;
  {
    const BoxWatcher watcher(seen);
    Click("Button1");
  }
  // An ASSERT, since without a box the fields compared below were never filled in.
  ASSERT_TRUE(seen.seen) << "no error box";
  EXPECT_EQ(seen.caption, Widen(kTitle));
  EXPECT_EQ(seen.text, c.message);
  EXPECT_EQ(seen.owner, form_->Handle());
  EXPECT_FALSE(seen.ownerEnabled) << "the window took input while the box was open";
  EXPECT_EQ(seen.buttons, std::vector<std::wstring>{L"OK"});
  EXPECT_TRUE(seen.stopIcon);
  EXPECT_EQ(Results(), (std::vector<std::string>{"7", "7", "7"}));
  // The window is enabled and active again, the focus where it was, and the
  // next Run computes as in a fresh program.
  EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
  EXPECT_EQ(GetActiveWindow(), form_->Handle());
  // The click gave the focus to Button1 before the box opened, so it has to be there again once
  // the box is closed.
  EXPECT_EQ(FocusName(), "Button1");
  // Goes through a complete Run of another family in the same window, to show that the fault left
  // nothing behind that disturbs later arithmetic.
  Click("rbth");
  Type(EditBox::editr1, "1");
  Type(EditBox::editr2, "0");
  Click("Button1");
  EXPECT_EQ(Results(), (std::vector<std::string>{"3.1415926", "0.78539815", "1.5707963"}));
}

// AllZero divides 0 by 0, an invalid operation. AreasCancelOut has the areas 1 x 1 and -1 x 1,
// which add up to 0 while the dividend does not, so it is a division by zero. 1e400 is past the
// largest double, about 1.8e308. In the rbth rows the other radius stays empty, and the message is
// still about the typed one. UnclosedOverride has two U+202C at its end: one closes the override,
// one the mark in front.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedRunTest,
    ::testing::Values(
        FailureCase{"EmptyBox", "rbtx", {}, L"'' is not a valid floating point value."},
        FailureCase{"BlankAndComma", "rbtj", {{EditBox::editb, " 1,5"}},
                    L"' 1,5' is not a valid floating point value."},
        FailureCase{"AllZero", "rbtx",
                    {{EditBox::Editbs, "0"}, {EditBox::ediths, "0"}, {EditBox::editb11, "0"},
                     {EditBox::editb2, "0"}, {EditBox::edithf, "0"}, {EditBox::editbx, "0"},
                     {EditBox::edithx, "0"}},
                    L"Invalid floating point operation."},
        FailureCase{"AreasCancelOut", "rbtx",
                    {{EditBox::Editbs, "1"}, {EditBox::ediths, "1"}, {EditBox::editbx, "0"},
                     {EditBox::edithx, "0"}, {EditBox::editb11, "-1"}, {EditBox::editb2, "0"},
                     {EditBox::edithf, "1"}},
                    L"Floating point division by zero."},
        FailureCase{"BeyondADouble", "rbth", {{EditBox::editr1, "1e400"}},
                    L"Floating point overflow."},
        // Right-to-left text stays between its quotes on the screen.
        FailureCase{"HebrewText", "rbth", {{EditBox::editr2, "אב1"}},
                    L"'\u202Aאב1\u202C' is not a valid floating point value."},
        // An override in the rejected text turns only the text around.
        FailureCase{"UnclosedOverride", "rbth", {{EditBox::editr2, "\u202E12"}},
                    L"'\u202A\u202E12\u202C\u202C' is not a valid floating point value."}),
    [](const auto& row) { return std::string(row.param.name); });

// A rejected text has no length limit, the error box's text holds all of it,
// and the box stays within the work area: a long text wraps, anywhere if it
// must, and scrolls; the stop icon, the caption and OK stay.
struct LongTextCase {
  // The rejected text and whether the text part of the box is expected to scroll.
  const char* name;
  std::string text;
  bool scrolls;
};

void PrintTo(const LongTextCase& row, std::ostream* out) { *out << row.name; }

class LongTextTest : public WindowTest, public ::testing::WithParamInterface<LongTextCase> {};

// True if inner does not stick out of outer on any side; touching edges count as inside.
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST_P(LongTextTest, BoxStaysWithinTheWorkArea) {
  // The window's error box, shown as a failed Run shows it (a text of
  // 100,000 characters takes wine's edit box most of a minute to hold; the
  // road through the window is LongPasteIsNotCut's).
  const LongTextCase& c = GetParam();
  // A box of the test's own rather than the form's. The owner has to be set before Show, which is
  // what makes the form the owner and has it disabled while the box is open.
  MessageErrorBox box;
  box.SetOwner(form_->Handle());
  SeenBox seen;
  {
    const BoxWatcher watcher(seen);
    box.Show(kTitle, logic::ErrorText::NotANumber(c.text), logic::ErrorBox::Buttons::Ok,
             logic::ErrorBox::Icon::Stop);
  }
  ASSERT_TRUE(seen.seen) << "no error box";
  EXPECT_EQ(seen.owner, form_->Handle());
  EXPECT_FALSE(seen.ownerEnabled);
  // The texts of these rows are plain ASCII, so the box shows the message without direction marks
  // and it can be compared as it is.
  EXPECT_EQ(seen.text, Widen("'" + c.text + "' is not a valid floating point value."));
  EXPECT_EQ(seen.caption, Widen(kTitle));
  EXPECT_EQ(seen.buttons, std::vector<std::wstring>{L"OK"});
  EXPECT_TRUE(seen.stopIcon);
  EXPECT_EQ(seen.textScrolls, c.scrolls);
  RECT work{};
  // The part of the primary screen that the taskbar leaves free.
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_TRUE(Inside(seen.rect, work))
      << "the box at " << seen.rect.left << ", " << seen.rect.top << ", "
      << seen.rect.right - seen.rect.left << " x " << seen.rect.bottom - seen.rect.top
      << "; the work area " << work.right - work.left << " x " << work.bottom - work.top;
  EXPECT_TRUE(Inside(seen.button, seen.rect)) << "OK is not on the box";
  // An empty rectangle could also lie within the box, so the check above does not prove that the
  // button has a size.
  EXPECT_FALSE(IsRectEmpty(&seen.button));
}

// The long runs of nines have no blank at which to break, 5000 and 100000 characters with the "x"
// that makes them no number. The last row has 4 x 3000 = 12000 characters with a blank after each
// piece, so ordinary word wrap is covered too.
INSTANTIATE_TEST_SUITE_P(
    Texts, LongTextTest,
    ::testing::Values(LongTextCase{"Short", "1,5", false},
                      LongTextCase{"FiveThousandCharacters", std::string(4999, '9') + "x", true},
                      LongTextCase{"HundredThousandCharacters", std::string(99999, '9') + "x", true},
                      LongTextCase{"ThreeThousandWords", Repeated("1,5 ", 3000), true}),
    [](const auto& row) { return std::string(row.param.name); });

// The text on the clipboard. A clipboard that cannot be opened gives a text of its own, to tell it
// from one without text, which gives an empty string. The handle stays the clipboard's: it is
// copied from and not freed.
std::wstring ClipboardText() {
  std::wstring text;
  if (OpenClipboard(nullptr) == FALSE) return L"<no clipboard>";
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

TEST_F(WindowTest, CtrlCCopiesTheLongTextsBox) {
  // As the system's box does on Windows: caption, message as given, button.
  const std::string rejected = std::string(4999, '9') + "\u05D0";
  // The last character is a Hebrew letter, so the text on the screen has direction marks around
  // it. The copy is compared with this message, which has none.
  const std::string message = "'" + rejected + "' is not a valid floating point value.";
  MessageErrorBox box;
  box.SetOwner(form_->Handle());
  SeenBox seen;
  {
    // Runs while the box is open, the only time at which OK exists and has the focus. The
    // clipboard is read here too, right after the key.
    const BoxWatcher watcher(seen, [&seen](HWND) {
      SendMessageW(GetFocus(), WM_CHAR, 0x03, 0);  // Ctrl+C on OK
      seen.clipboard = ClipboardText();
    });
    box.Show(kTitle, logic::ErrorText::NotANumber(rejected), logic::ErrorBox::Buttons::Ok,
             logic::ErrorBox::Icon::Stop);
  }
  ASSERT_TRUE(seen.seen);
  const std::wstring line = L"---------------------------\r\n";
  EXPECT_EQ(seen.clipboard,
            line + L"Section\r\n" + line + Widen(message) + L"\r\n" + line + L"OK   \r\n" + line);
}

TEST_F(WindowTest, EmptyTitleGivesAnEmptyCaption) {
  // Replaces the window that SetUp opened with the usual title.
  Open("");
  SeenBox seen;
  {
    const BoxWatcher watcher(seen);
    Click("Button1");  // no member type yet: computes nothing, fails nothing
    Click("rbtx");
    Click("Button1");
  }
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.caption, L"");
}

// Puts the text on the clipboard and pastes it into the box, as Ctrl+V does.
void Paste(HWND owner, HWND edit, const std::wstring& text) {
  // A failed ASSERT in a helper leaves only the helper, and works only in a function that returns
  // void; the calling test goes on.
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  // One more than the length, as CF_UNICODETEXT has to end in a null character. The count is in
  // bytes, two for each wchar_t on Windows.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  ASSERT_NE(memory, nullptr);
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  // From here on the memory belongs to the clipboard, so it is not freed. EmptyClipboard has to
  // come before this, as it makes the given window the clipboard's owner.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
  SetFocus(edit);
  // Selects everything, so that the paste replaces the old text and is not inserted into it.
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, WM_PASTE, 0, 0);
}

TEST_F(WindowTest, LongPasteIsNotCut) {
  // Longer than an edit box's default limit of 32767 characters: a cut text
  // would be another number, or another message.
  const std::string text = "0." + std::string(39997, '0') + "x";
  ASSERT_EQ(text.size(), 40000u);
  Click("rbth");
  Paste(form_->Handle(), Box(EditBox::editr1), Widen(text));
  // Asks the control itself, while the next line reads through the form: the first finds a text
  // cut on pasting, the second one cut on reading.
  EXPECT_EQ(GetWindowTextLengthW(Box(EditBox::editr1)), 40000);
  EXPECT_EQ(form_->Text(EditBox::editr1), text);
  SeenBox seen;
  {
    const BoxWatcher watcher(seen);
    Click("Button1");
  }
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.text, Widen("'" + text + "' is not a valid floating point value."));
}

TEST_F(WindowTest, TypingPastTheDefaultLimit) {
  // The box takes characters typed beyond 32767 as well.
  const HWND edit = Box(EditBox::editr2);
  // SetWindowTextW is not bound by the edit box's limit, which applies to what the user enters.
  // The box is filled this way up to the default limit, and the one character beyond it goes in as
  // a typed one.
  SetWindowTextW(edit, std::wstring(32767, L'1').c_str());
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 32767, 32767);
  SendMessageW(edit, WM_CHAR, L'2', 1);
  EXPECT_EQ(GetWindowTextLengthW(edit), 32768);
}

TEST_F(WindowTest, SameTextChangesNothing) {
  const HWND edit = Box(EditBox::edita);
  form_->SetText(EditBox::edita, "0.333333333333333");
  // A selection in the middle of the text serves as the marker: setting a window's text anew puts
  // the selection back to the start, so it survives only if SetText leaves an equal text alone.
  SendMessageW(edit, EM_SETSEL, 2, 5);
  form_->SetText(EditBox::edita, "0.333333333333333");
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 5u);
}

TEST_F(WindowTest, NewTextShowsFromItsFirstCharacter) {
  const HWND edit = Box(EditBox::editii);
  SetFocus(edit);
  SetWindowTextW(edit, L"1");
  // Puts the caret behind the old text, so the 0 expected below is not just where it stood before.
  SendMessageW(edit, EM_SETSEL, 1, 1);
  form_->SetText(EditBox::editii, "-1.79769313486232E308");
  // Started at 9, so that variables the message did not write cannot pass for the expected 0.
  DWORD start = 9, end = 9;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 0u);
  // For a single-line box: the first character in view.
  EXPECT_EQ(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  EXPECT_EQ(form_->Text(EditBox::editii), "-1.79769313486232E308");
}

TEST_F(WindowTest, HiddenBoxGivesUpTheFocus) {
  SetFocus(Box(EditBox::editr2));
  form_->SetVisible(EditBox::editr2, false);
  EXPECT_FALSE(Visible(EditBox::editr2));
  // The focus goes on to the next tab stop. A hidden window could otherwise keep it, and the keys
  // typed would go where nobody sees them.
  EXPECT_EQ(FocusName(), "editb");
  form_->SetVisible(EditBox::editr2, true);
  EXPECT_TRUE(Visible(EditBox::editr2));
}

TEST_F(WindowTest, NonAsciiTextsRoundTrip) {
  // The third text holds a character outside the 16-bit range, which takes two wchar_t in the
  // window and four bytes here. The last one is given its length, 3, or the string would already
  // end at the NUL.
  for (const std::string& text : {std::string("截面"), std::string("1,5"),
                                 std::string("x\xF0\x9F\x98\x80y"), std::string("a\0b", 3)}) {
    form_->SetText(EditBox::editb, text);
    // A NUL ends a window's text.
    EXPECT_EQ(form_->Text(EditBox::editb), text.substr(0, text.find('\0')));
  }
}

TEST_F(WindowTest, CloseEndsTheEventLoopWithZero) {
  form_->Close();
  // Close has only to make the loop end; the quit message and its code are met here, in the pump.
  const Pumped pumped = Pump(form_.get());
  EXPECT_TRUE(pumped.quit);
  EXPECT_EQ(pumped.quitCode, 0u);
  // The window stays until the frame destroys it.
  EXPECT_TRUE(IsWindow(form_->Handle()));
}

// The user's decimal separator, set for the test and put back afterwards.
class DecimalSeparator {
 public:
  // Changes the setting of the user's account, not of this process alone, so the destructor has to
  // put it back even when a check in the test fails.
  explicit DecimalSeparator(const wchar_t* separator) {
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, old_, 8);
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
  }
  ~DecimalSeparator() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old_); }
  // Not copyable: a copy would restore the setting a second time, perhaps over a newer one.
  DecimalSeparator(const DecimalSeparator&) = delete;
  DecimalSeparator& operator=(const DecimalSeparator&) = delete;

 private:
  // Holds the separator found at the start. The "." stands in if it could not be read, so that the
  // destructor has a valid one to write.
  wchar_t old_[8] = L".";
};

TEST_F(WindowTest, SettingsChangeRereadsTheDecimalPoint) {
  ASSERT_EQ(form_->DecimalPoint(), U'.');
  {
    const DecimalSeparator comma(L",");
    // Read at the next settings change, not before.
    EXPECT_EQ(form_->DecimalPoint(), U'.');
    // Setting the locale value by itself sends no message to the windows; the test sends what the
    // system's settings dialog would, with "intl" for the regional settings.
    SendMessageW(form_->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(form_->DecimalPoint(), U',');
    Click("rbtx");
    // The 1 x 2 rectangle of RunTest again, its height typed as "2,0". The results are the same
    // numbers with a comma, so both reading and writing follow the setting.
    for (const auto& [box, text] : std::vector<std::pair<EditBox, std::string>>{
             {EditBox::Editbs, "1"}, {EditBox::ediths, "2,0"}, {EditBox::editb11, "0"},
             {EditBox::editb2, "0"}, {EditBox::edithf, "0"}, {EditBox::editbx, "0"},
             {EditBox::edithx, "0"}})
      Type(box, text);
    SeenBox seen;
    {
      const BoxWatcher watcher(seen);
      Click("Button1");
    }
    EXPECT_FALSE(seen.seen) << Narrow(seen.text);
    EXPECT_EQ(Results(), (std::vector<std::string>{"2", "0,666666666666667", "0,45775"}));
  }
  // The block's end has restored the separator, but the form still has the comma until it is told
  // again.
  SendMessageW(form_->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  EXPECT_EQ(form_->DecimalPoint(), U'.');
}

TEST_F(WindowTest, SmallWindowScrolls) {
  // With a client area smaller than the controls, scroll bars give access
  // to them; at the designed size or larger there are none.
  SetWindowPos(form_->Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  // The scroll bars are looked for after the messages of the new size are handled.
  Pump(form_.get());
  const LONG_PTR style = GetWindowLongPtrW(form_->Handle(), GWL_STYLE);
  EXPECT_NE(style & WS_HSCROLL, 0);
  EXPECT_NE(style & WS_VSCROLL, 0);
  // The wheel scrolls down and back.
  SendMessageW(form_->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
  EXPECT_GT(GetScrollPos(form_->Handle(), SB_VERT), 0);
  // Ten notches up after one down: the position has to stop at 0 and not run past the top.
  SendMessageW(form_->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(10 * WHEEL_DELTA)), 0);
  EXPECT_EQ(GetScrollPos(form_->Handle(), SB_VERT), 0);
  // The keyboard scrolls a focused control into view.
  SetFocus(Box(EditBox::editii));
  // The focus has to arrive by the Tab key here, since the scrolling into view is expected of the
  // keyboard's move.
  Key(form_.get(), VK_TAB);
  ASSERT_EQ(FocusName(), "editit");
  RECT rect{}, client{};
  GetWindowRect(Box(EditBox::editit), &rect);
  MapWindowPoints(nullptr, form_->Handle(), reinterpret_cast<POINT*>(&rect), 2);
  GetClientRect(form_->Handle(), &client);
  // All four edges are within the client area, so the box is in view as a whole and not just in
  // part.
  EXPECT_GE(rect.left, 0);
  EXPECT_GE(rect.top, 0);
  EXPECT_LE(rect.right, client.right);
  EXPECT_LE(rect.bottom, client.bottom);

  SetWindowPos(form_->Handle(), nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
  Pump(form_.get());
  const LONG_PTR large = GetWindowLongPtrW(form_->Handle(), GWL_STYLE);
  EXPECT_EQ(large & (WS_HSCROLL | WS_VSCROLL), 0);
  // Scrolled back: the controls stand at their places again.
  GetWindowRect(Control("GroupBox5"), &rect);
  // Mapped to the client area, a position still scrolled would show as a negative left or top;
  // GroupBox5 belongs at its corner.
  MapWindowPoints(nullptr, form_->Handle(), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
}

TEST_F(WindowTest, OtherPixelsPerInchScaleTheControlsNotTheWindow) {
  // At 144 pixels per inch the font is -11 x 144 / 96 = -16.5, rounded to
  // -17; the controls scale by the height of "0" in it over 13, the window
  // keeps its outer place and size.
  RECT suggested{0, 0, 900, 700};
  // The message carries the new pixels per inch for x and y in one word each, and a suggested
  // window rectangle. 900 x 700 differs from the window's size, so it would show if the form took
  // it.
  SendMessageW(form_->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  LOGFONTW font{};
  GetObjectW(form_->Font(), sizeof font, &font);
  EXPECT_EQ(font.lfHeight, -17);
  const int digit = form_->DigitHeight();
  ASSERT_GT(digit, 13);
  // MulDiv rounds to the nearest whole number: with a digit height of 20, for example, 8 becomes
  // 160 / 13 = 12.3, so 12.
  const auto scaled = [digit](int value) { return MulDiv(value, digit, 13); };
  RECT rect{};
  GetWindowRect(form_->Handle(), &rect);
  // The window's place and size from before the change, not the 0 and 900 of the suggestion.
  EXPECT_EQ(rect.left, 186);
  EXPECT_EQ(rect.right - rect.left, 555);
  EXPECT_EQ(rect.bottom - rect.top, 378);
  for (const char* name : {"GroupBox3", "Button2", "rbth"}) {
    const ControlDesign* design = nullptr;
    for (const ControlDesign& row : kForm1)
      if (Name(row) == name) design = &row;
    ASSERT_NE(design, nullptr);
    const HWND control = Control(name);
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    POINT scroll{GetScrollPos(form_->Handle(), SB_HORZ), GetScrollPos(form_->Handle(), SB_VERT)};
    // Controls that are direct children of the window are moved when it scrolls, so the scroll
    // position is added back. Those in a frame move along with it and keep their place relative to
    // it.
    if (design->parent.empty()) OffsetRect(&rect, scroll.x, scroll.y);
    EXPECT_EQ(rect.left, scaled(design->left)) << name;
    EXPECT_EQ(rect.top, scaled(design->top)) << name;
    // The right edge is scaled as a whole, not left and width apart, which could differ by a
    // pixel: with a digit height of 20, left 1 and width 1 give scaled(2) = 3, but scaled(1) twice
    // gives 2 + 2 = 4.
    EXPECT_EQ(rect.right, scaled(design->left + design->width)) << name;
    EXPECT_EQ(rect.bottom, scaled(design->top + design->height)) << name;
  }
  // An edit box is as high as the font's characters and its border.
  GetWindowRect(Box(EditBox::editn), &rect);
  EXPECT_EQ(rect.bottom - rect.top, digit + 8);
  // The client area no longer holds the controls: scroll bars show.
  EXPECT_NE(GetWindowLongPtrW(form_->Handle(), GWL_STYLE) & WS_VSCROLL, 0);
}

// The box shows every letter of a short message whose rejected text holds
// right-to-left letters or directional controls: its text, drawn in the
// box's font into a bitmap as the box draws it (without its clipping), puts
// no ink beyond the text control's client area. (Wine draws such controls
// wider than it measures them: the system's box, sized by the measure, cut
// "... floating point valu".)
int InkBeyond(HDC dc, const std::wstring& text, const RECT& client) {
  // About twice the client area each way, so that ink outside it has somewhere to land; what falls
  // beyond the bitmap is not counted.
  const int width = 2 * static_cast<int>(client.right) + 64, height = 2 * static_cast<int>(client.bottom) + 32;
  const HDC memory = CreateCompatibleDC(dc);
  // Made to match dc and not memory: a new memory context holds a one-pixel monochrome bitmap, and
  // one made to match that would be monochrome too.
  const HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  const HGDIOBJ oldFont = SelectObject(memory, GetCurrentObject(dc, OBJ_FONT));
  RECT all{0, 0, width, height};
  // The ground has to be pure white, because the count below takes each pixel that is not white
  // for ink.
  FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(memory, TRANSPARENT);
  RECT rect = client;
  // Lines still wrap at the client's width. DT_NOCLIP lets a letter that is drawn too wide reach
  // past the edge, where it can be counted.
  DrawTextW(memory, text.c_str(), static_cast<int>(text.size()), &rect,
            DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP);
  int beyond = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if ((x >= client.right || y >= client.bottom) && (GetPixel(memory, x, y) & 0xFFFFFF) != 0xFFFFFF) ++beyond;
  // The old objects go back first: a bitmap still selected into a device context must not be
  // deleted.
  SelectObject(memory, oldFont);
  SelectObject(memory, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return beyond;
}

TEST_F(WindowTest, ShortMessagesWithDirectionalControlsShowWhole) {
  const struct {
    const char* name;
    const char* rejected;
  } cases[] = {
      {"Hebrew", "אב"},
      {"Hebrew and digits", "אב12"},
      {"right-to-left override", "\u202E12"},
      {"left-to-right isolate", "\u2066ab"},
      {"right-to-left isolate", "\u2067ab\u2069"},
      {"right-to-left mark", "\u200Fab"},
      {"right-to-left embedding", "\u202Bab"},
      {"Arabic letter mark", "\u061Cab"},
      {"override after an isolate's end", "x\u2069\u202Eabc"},
      {"Arabic digits", "١٫٥"},
  };
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  // Stands in where the box's text control reports no font of its own. It is made once for all the
  // cases and deleted after the loop.
  const HFONT messageFont = CreateFontIndirectW(&metrics.lfMessageFont);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessageErrorBox box;
    box.SetOwner(form_->Handle());
    SeenBox seen;
    // Not 0, so that the check below fails if the callback never ran.
    int beyond = -1;
    {
      const BoxWatcher watcher(seen, [&](HWND shown) {
        // The control with the id 0xFFFF holds the message's text. It has to be measured in the
        // callback, since it is gone once the box is closed.
        const HWND text = GetDlgItem(shown, 0xFFFF);
        RECT client{};
        GetClientRect(text, &client);
        auto font = reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0));
        if (font == nullptr) font = messageFont;
        const HDC dc = GetDC(text);
        const HGDIOBJ old = SelectObject(dc, font);
        beyond = InkBeyond(dc, WindowText(text), client);
        SelectObject(dc, old);
        ReleaseDC(text, dc);
      });
      box.Show(kTitle, logic::ErrorText::NotANumber(c.rejected), logic::ErrorBox::Buttons::Ok,
               logic::ErrorBox::Icon::Stop);
    }
    ASSERT_TRUE(seen.seen) << "no error box";
    EXPECT_EQ(seen.text, DisplayText(logic::ErrorText::NotANumber(c.rejected)));
    EXPECT_EQ(beyond, 0) << "pixels of the text beyond its control";
  }
  DeleteObject(messageFont);
}

// ---- The error box's text ---------------------------------------------

TEST(DisplayTextTest, SetsApartTextsBeyondAscii) {
  // A rejected text with characters beyond ASCII is set between U+202A and U+202C, inside its
  // quotes. One that leaves an override open gets a further U+202C, so the override ends before
  // the closing quote. Messages made with Plain stay as they are, even in Hebrew or when they are
  // just a quote.
  const struct {
    const char* name;
    logic::ErrorText text;
    std::wstring shown;
  } cases[] = {
      {"plain", logic::ErrorText::NotANumber("1,5"), L"'1,5' is not a valid floating point value."},
      {"empty", logic::ErrorText::NotANumber(""), L"'' is not a valid floating point value."},
      {"fault", logic::ErrorText::Plain("Floating point overflow."), L"Floating point overflow."},
      {"Hebrew", logic::ErrorText::NotANumber("שלום"),
       L"'\u202Aשלום\u202C' is not a valid floating point value."},
      {"Arabic with digits", logic::ErrorText::NotANumber("١٫٥ 2"),
       L"'\u202A١٫٥ 2\u202C' is not a valid floating point value."},
      {"Chinese", logic::ErrorText::NotANumber("截面"),
       L"'\u202A截面\u202C' is not a valid floating point value."},
      {"an unclosed override, closed for display", logic::ErrorText::NotANumber("\u202E12"),
       L"'\u202A\u202E12\u202C\u202C' is not a valid floating point value."},
      {"quote alone", logic::ErrorText::Plain("'"), L"'"},
      {"right-to-left in a message of its own", logic::ErrorText::Plain("שלום"), L"שלום"},
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayText(c.text), c.shown) << c.name;
}

// The box's text as the system's text renderer lays it out, in the message
// font: the English words and the quotes read left to right in their places
// whatever the rejected text holds, and the marks that set it apart are not
// drawn (a character without a glyph is drawn as a box). (Digits after
// Hebrew letters are left out: wine lays out "אב 12" as " בא12" with or
// without any mark, where Windows gives "12 בא".)
bool IsDirectionalControl(wchar_t c) {
  // The characters that steer direction and are not meant to be seen: the three marks, the
  // embeddings and overrides with their end, and the isolates with theirs.
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

TEST(DisplayTextTest, ReadsLeftToRightOnTheScreen) {
  // seen is written as the eye meets it from the left. After U+202E all that follows runs right to
  // left, so "12ab" reads "ba21", and in OverrideOverHebrew the "x", last in the text, comes
  // first.
  const struct {
    const char* name;
    std::string rejected;
    std::wstring seen;  // the rejected text as it reads on the screen, left to right
  } cases[] = {
      {"Latin", "1,5", L"1,5"},
      {"Hebrew", "אב", L"בא"},
      {"UnclosedOverride", "\u202E12ab", L"ba21"},
      {"OverrideOverHebrew", "\u202Eאבx", L"xבא"},
      {"StrayIsolateEndBeforeAnOverride", "x\u2069\u202Eabc", L"xcba"},
      {"StrayEmbeddingEnd", "\u202Cאב", L"בא"},
  };
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  const std::wstring tail = L"' is not a valid floating point value.";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const logic::ErrorText text = logic::ErrorText::NotANumber(c.rejected);
    const std::wstring shown = DisplayText(text);
    // The order on the screen, the directional controls left out.
    std::vector<UINT> order(shown.size());
    // lpOrder receives for each character of the string its position on the line, and nGlyphs
    // tells the function how many entries the array has room for.
    GCP_RESULTSW placement{};
    placement.lStructSize = sizeof placement;
    placement.lpOrder = order.data();
    placement.nGlyphs = static_cast<UINT>(shown.size());
    ASSERT_NE(GetCharacterPlacementW(dc, shown.c_str(), static_cast<int>(shown.size()), 0,
                                     &placement, GCP_REORDER),
              0u);
    std::vector<std::pair<UINT, wchar_t>> placed;
    // Pairs each character with its position and leaves the controls out; sorting by position then
    // gives the line as it is seen. For "אב" the second letter has the smaller position and comes
    // out first.
    for (std::size_t i = 0; i < shown.size(); ++i)
      if (!IsDirectionalControl(shown[i])) placed.emplace_back(order[i], shown[i]);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::wstring visual;
    for (const auto& [position, ch] : placed) visual += ch;
    EXPECT_EQ(Narrow(visual), Narrow(L"'" + c.seen + tail));
    // What the display adds to the message: marks that have a glyph and
    // take no room.
    std::wstring added = shown;
    // Takes each character of the message out of the shown text once. What is left is what
    // DisplayText added: for a plain ASCII text nothing, for an unclosed override the opening mark
    // and two closing ones.
    for (const wchar_t ch : Widen(text.message))
      if (const auto at = added.find(ch); at != std::wstring::npos) added.erase(at, 1);
    // Each added mark has to have a glyph, or it would be drawn as a box, and a width of 0, or it
    // would push the text apart.
    for (const wchar_t mark : added) {
      WORD glyph = 0;
      GetGlyphIndicesW(dc, &mark, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
      SIZE size{};
      GetTextExtentPoint32W(dc, &mark, 1, &size);
      EXPECT_TRUE(glyph != 0xFFFF && size.cx == 0)
          << "U+" << std::hex << static_cast<unsigned>(mark) << " is drawn: glyph " << glyph
          << ", " << std::dec << size.cx << " px wide";
    }
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
}

// ---- The boxes' input method ----------------------------------------------

TEST(InputMethodTest, LayoutForBoxes) {
  // The handles are only compared, and no layout is loaded for them, so the test does not depend
  // on what is installed.
  const auto us = reinterpret_cast<HKL>(0x04090409);
  const auto pinyin = reinterpret_cast<HKL>(static_cast<INT_PTR>(0xE0200804));
  const auto other = reinterpret_cast<HKL>(static_cast<INT_PTR>(0xE0210804));
  const KeyboardLayout plain{us, false, L""};
  const KeyboardLayout named{pinyin, true, L"中文 (简体) - 拼音加加"};
  const KeyboardLayout otherIme{other, true, L"中文 (简体) - 微软拼音"};
  // The order of the decisions: no choice, a null handle, without double-byte support or without
  // an input method; otherwise the named one, unless it is already active at the start; and if it
  // is missing, the layout at the start.
  const struct {
    const char* name;
    bool doubleByte;
    std::vector<KeyboardLayout> installed;
    HKL atStart;
    HKL expected;
  } cases[] = {
      {"no double-byte support", false, {plain, named}, us, nullptr},
      {"no input method", true, {plain}, us, nullptr},
      {"the named one installed", true, {plain, otherIme, named}, us, pinyin},
      {"the named one missing: the layout at start", true, {plain, otherIme}, us, us},
      {"the named one active at start", true, {plain, named}, pinyin, nullptr},
      {"another input method active at start", true, {otherIme, named}, other, pinyin},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LayoutForBoxes(c.doubleByte, c.installed, c.atStart), c.expected) << c.name;
}

}  // namespace
}  // namespace uiwin::test
