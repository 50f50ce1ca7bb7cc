// The sheet window under wine: the drawing as typed and painted with GDI,
// the sheet of a Run with J from the solver's thread, the places that open
// it, the keyboard, and closing while it solves.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "calc/numeric.h"
#include "logic/families.h"
#include "section/sheet.h"
#include "ui-win/form1.h"
#include "ui-win/sheet_window.h"
#include "ui-win/tests/test_support.h"
#include "ui-win/text.h"

namespace uiwin::test {
namespace {

using logic::EditBox;

// The table's row of a column of the sheet.
std::size_t RowOf(std::string_view name) {
  for (std::size_t k = 0; k < section::kSheetColumns.size(); ++k)
    if (section::kSheetColumns[k].name == name) return k;
  // A name the sheet does not hold gives the number of columns, one past the last row, so a
  // misspelt name is not reported here.
  return section::kSheetColumns.size();
}

// The result is ignored, so deleting a value that is not there is no error.
void ForgetTheSetting() { RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\section-calc", L"SheetOpen"); }

DWORD Setting() {
  // 99 is neither of the stored states, 0 and 1; it stays when the registry holds no such DWORD,
  // so a missing value cannot pass for a closed window.
  DWORD value = 99;
  DWORD size = sizeof value;
  RegGetValueW(HKEY_CURRENT_USER, L"Software\\section-calc", L"SheetOpen", RRF_RT_REG_DWORD, nullptr, &value, &size);
  return value;
}

class SheetWindowTest : public ::testing::Test {
 protected:
  // The setting goes before SheetPlaces is made, since a remembered 1 would open the sheet window
  // at once. The form comes before it too, because SheetPlaces keeps a reference to it.
  void SetUp() override {
    ForgetTheSetting();
    calc::PutNumericRulesInForce();
    form_ = std::make_unique<TForm1>(GetModuleHandleW(nullptr), nullptr, "Section");
    ShowWindow(form_->Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(form_->Handle());
    places_ = std::make_unique<SheetPlaces>(GetModuleHandleW(nullptr), nullptr, *form_, false);
    Deliver();
  }
  // SheetPlaces goes first because it refers to the form. Deliver then drains what is left with
  // both pointers null, and the setting goes last because opening the window has written it.
  void TearDown() override {
    places_.reset();
    form_.reset();
    Deliver();
    ForgetTheSetting();
  }

  // The program's event loop, until the queue is empty.
  void Deliver() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // A quit message is dropped, so one left by a form does not stop the delivery of the
      // messages behind it.
      if (message.message == WM_QUIT) continue;
      // The sheet's keys are tried before the calculator's, and a message that either takes must
      // not be dispatched as well.
      if (places_ && places_->TranslateKey(message)) continue;
      if (form_ && form_->TranslateKey(message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // Until the sheet window has completed `count` sheets, or a minute.
  bool WaitForSheets(int count) {
    // Needs a window, so Sheet() comes first. `count` is the total since that window was made:
    // after a second Run, waiting for 1 would return at once.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (places_->Window()->SheetsReady() < count) {
      if (std::chrono::steady_clock::now() > until) return false;
      // Wakes on a new message or after 20 ms. The solver's result arrives as a posted message, so
      // SheetsReady can move only once Deliver has handled it on this thread.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      Deliver();
    }
    return true;
  }
  // Replaces the whole text in one step without key presses, so it does not exercise any handling
  // of single keys.
  void Type(EditBox box, const std::string& text) {
    SetWindowTextW(form_->Control(logic::Name(box)), Widen(text).c_str());
    Deliver();
  }
  void Choose(std::string_view radio) {
    SendMessageW(form_->Control(radio), BM_CLICK, 0, 0);
    Deliver();
  }
  // The click is sent, not posted, so the handler has finished on return. A Run that fails would
  // open its modal box and hold the test here, as no BoxWatcher is running.
  void Run() {
    SendMessageW(form_->Control("Button1"), BM_CLICK, 0, 0);
    Deliver();
  }
  // Takes six texts in the order of `boxes`; a shorter list would be read past its end. In "1",
  // "0.5", "0.3", "0.1", "0.1", "2" the height is 0.5 and the number of voids 2.
  void Slab(const std::vector<std::string>& texts) {
    Choose("rbtj");
    const std::vector<EditBox> boxes = {EditBox::editb, EditBox::edith, EditBox::editd,
                                        EditBox::edith1, EditBox::editb1, EditBox::editn};
    for (std::size_t k = 0; k < boxes.size(); ++k) Type(boxes[k], texts[k]);
  }
  // Posted rather than sent, so that the key passes through TranslateKey in Deliver. Both messages
  // go to the control focused beforehand, even if the key moves the focus. 0xC0000001 is a repeat
  // count of 1 with the two top bits that mark a release.
  void PressKey(UINT key) {
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
    PostMessageW(GetFocus(), WM_KEYUP, key, 0xC0000001);
    Deliver();
  }
  SheetWindow& Sheet() {
    places_->Open();
    Deliver();
    return *places_->Window();
  }

  // Declared before places_, so that it is destroyed after it, the order TearDown keeps.
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<SheetPlaces> places_;
};

TEST_F(SheetWindowTest, DrawsAsTypedWithGdi) {
  SheetWindow& sheet = Sheet();
  Slab({"1", "0.5", "0.3", "0.1", "0.1", "2"});
  EXPECT_NE(sheet.DrawingSvg().find("<path"), std::string::npos);
  EXPECT_EQ(WindowText(sheet.Control(SheetWindow::kDrawingMessage)), L"");
  // Painted into a bitmap of its own: the shaded material is there.
  const int width = 400, height = 260;
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  // The negative height makes the rows run from the top down; 32 bits a pixel lets the loop below
  // read each as one integer.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT room{0, 0, width, height};
  sheet.PaintDrawing(dc, room);
  // GDI may batch its drawing, so it must be flushed before the bits are read directly.
  GdiFlush();
  int material = 0, white = 0;
  for (int k = 0; k < width * height; ++k) {
    // The mask drops the unused top byte and leaves red, green, blue from high to low, the reverse
    // of a COLORREF.
    const std::uint32_t pixel = static_cast<const std::uint32_t*>(bits)[k] & 0xFFFFFF;
    material += pixel == 0xCFD8E3;
    white += pixel == 0xFFFFFF;
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  // The slab is about 1 x 0.5 of the picture less its two voids.
  EXPECT_GT(material, 10000);
  // The bitmap starts as zeros, which is black, so white pixels were painted by the call. Of
  // 104,000 pixels the bounds ask for about a tenth in material and a fiftieth in white.
  EXPECT_GT(white, 2000);
  // A text that is no number: no drawing, the reason.
  Type(EditBox::edith, "0.5x");
  EXPECT_EQ(sheet.DrawingSvg().find("<path"), std::string::npos);
  EXPECT_EQ(WindowText(sheet.Control(SheetWindow::kDrawingMessage)).substr(0, 4), L"H: '");
}

TEST_F(SheetWindowTest, ShowsTheSheetOfARunAndJWhenSolved) {
  SheetWindow& sheet = Sheet();
  Slab({"12", "0.8", "0.5", "0.1", "0.4", "12"});
  Run();
  // 12 x 0.8 = 9.6, less twelve voids, each a circle of 0.5 (0.19635) and a strip of 0.5 x 0.1
  // (0.05): 9.6 - 12 x 0.24635 = 6.64381.
  EXPECT_EQ(sheet.Value(0), L"6.64381 m\u00B2");
  EXPECT_EQ(sheet.Value(RowOf("J")), L"solving\u2026");
  EXPECT_EQ(sheet.Value(RowOf("Asy")), L"solving\u2026");
  ASSERT_TRUE(WaitForSheets(1));
  EXPECT_EQ(sheet.Value(RowOf("J")).substr(sheet.Value(RowOf("J")).size() - 3), L" m\u2074");
  const std::wstring sentence = WindowText(sheet.Control(SheetWindow::kRatio));
  EXPECT_EQ(sentence.substr(0, 5), L"IT = ") << Narrow(sentence);
  const std::wstring table = sheet.TableText();
  EXPECT_EQ(table.substr(0, 2), L"A\t");
  EXPECT_EQ(std::count(table.begin(), table.end(), L'\n'), std::ptrdiff_t{3 + section::kSheetColumns.size()});
}

// A nu outside the range leaves the sheet empty and says why; nothing is
// solved with another.
TEST_F(SheetWindowTest, APoissonsRatioThatIsNoneLeavesTheSheetOut) {
  SheetWindow& sheet = Sheet();
  Choose("rbth");
  Type(EditBox::editr1, "1");
  SetWindowTextW(sheet.Control(SheetWindow::kNu), L"0.5");
  Deliver();
  Run();
  EXPECT_FALSE(sheet.Solving());
  // A sheet with nothing to solve counts as completed, so a wait for it would end too.
  EXPECT_EQ(sheet.SheetsReady(), 1);
  EXPECT_EQ(WindowText(sheet.Control(SheetWindow::kSheetMessage)),
            L"nu: '0.5' is outside -1 < nu < 0.5 (Poisson's ratio of an isotropic material)");
  EXPECT_EQ(sheet.Value(0), L"");
  EXPECT_EQ(sheet.Value(RowOf("J")), L"");
}

TEST_F(SheetWindowTest, CopiesTheTableAndSavesTheDrawing) {
  SheetWindow& sheet = Sheet();
  Choose("rbth");
  Type(EditBox::editr1, "1");
  Run();
  ASSERT_TRUE(WaitForSheets(1));
  SendMessageW(sheet.Control(SheetWindow::kCopy), BM_CLICK, 0, 0);
  Deliver();
  ASSERT_TRUE(OpenClipboard(sheet.Handle()));
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const std::wstring copied = data != nullptr ? static_cast<const wchar_t*>(GlobalLock(data)) : L"";
  if (data != nullptr) GlobalUnlock(data);
  CloseClipboard();
  EXPECT_EQ(copied, sheet.TableText());
  // "A" and the tab take two characters; the area after them must be the very text in the
  // calculator's box.
  EXPECT_EQ(copied.substr(0, 2 + form_->Text(EditBox::edita).size()), L"A\t" + Widen(form_->Text(EditBox::edita)));
  EXPECT_EQ(WindowText(sheet.Control(SheetWindow::kStatus)), L"Copied the results as a table.");

  wchar_t folder[MAX_PATH];
  ASSERT_NE(GetTempPathW(MAX_PATH, folder), 0u);
  const std::wstring path = std::wstring(folder) + L"section-sheet-test.svg";
  ASSERT_TRUE(sheet.SaveDrawingTo(path));
  // Share mode 0 makes this fail if the writer still holds the file open.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // Sixteen bytes more than the drawing, so that extra bytes at the file's end show as a
  // difference instead of being cut off.
  std::string saved(sheet.DrawingSvg().size() + 16, '\0');
  DWORD read = 0;
  ReadFile(file, saved.data(), static_cast<DWORD>(saved.size()), &read, nullptr);
  CloseHandle(file);
  DeleteFileW(path.c_str());
  saved.resize(read);
  EXPECT_EQ(saved, sheet.DrawingSvg());
  EXPECT_FALSE(sheet.SaveDrawingTo(std::wstring(folder) + L"no\\such\\folder\\section.svg"));
}

TEST_F(SheetWindowTest, ClosingWhileSolvingReturnsAtOnce) {
  Sheet();
  Slab({"12", "0.8", "0.5", "0.1", "0.4", "12"});
  Run();
  // Without a solve under way the timing below would prove nothing.
  ASSERT_TRUE(places_->Window()->Solving());
  const auto before = std::chrono::steady_clock::now();
  places_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
  // Leaves the solver's thread time to post late, with the window already gone; Deliver then has
  // to cope with whatever arrived.
  Sleep(300);
  Deliver();
}

TEST_F(SheetWindowTest, OpensFromTheSystemMenuAndF6AndRemembers) {
  EXPECT_TRUE(SheetPlaces::Asked(L"section-calc.exe --sheet"));
  // The first word is the program's name, so --sheet standing alone is not an option.
  EXPECT_FALSE(SheetPlaces::Asked(L"--sheet"));
  EXPECT_FALSE(SheetPlaces::Asked(L"section-calc.exe"));
  const HMENU menu = GetSystemMenu(form_->Handle(), FALSE);
  const int count = GetMenuItemCount(menu);
  ASSERT_GT(count, 0);
  EXPECT_EQ(GetMenuItemID(menu, count - 1), SheetPlaces::kMenuCommand);

  EXPECT_EQ(places_->Window(), nullptr);
  SendMessageW(form_->Handle(), WM_SYSCOMMAND, SheetPlaces::kMenuCommand, 0);
  Deliver();
  ASSERT_NE(places_->Window(), nullptr);
  EXPECT_TRUE(IsWindowVisible(places_->Window()->Handle()));
  EXPECT_EQ(Setting(), 1u);
  // Closed by the user: hidden, and remembered so.
  SendMessageW(places_->Window()->Handle(), WM_CLOSE, 0, 0);
  Deliver();
  // Closing hides the window without destroying it, so Window() stays valid and F6 can show it
  // again.
  EXPECT_FALSE(IsWindowVisible(places_->Window()->Handle()));
  EXPECT_EQ(Setting(), 0u);
  EXPECT_TRUE(IsWindow(form_->Handle()));
  // F6 in a box of the calculator window.
  SetForegroundWindow(form_->Handle());
  SetFocus(form_->Control("Editbs"));
  PressKey(VK_F6);
  EXPECT_TRUE(IsWindowVisible(places_->Window()->Handle()));
  EXPECT_EQ(Setting(), 1u);
  // Opened again at the next start.
  places_.reset();
  // `asked` is false, so only the stored 1 can open the window. The reset before it matters:
  // assignment alone would build the new SheetPlaces while the old one still lived.
  places_ = std::make_unique<SheetPlaces>(GetModuleHandleW(nullptr), nullptr, *form_, false);
  ASSERT_NE(places_->Window(), nullptr);
  EXPECT_TRUE(IsWindowVisible(places_->Window()->Handle()));
}

TEST_F(SheetWindowTest, OpenedAtStartLeavesTheKeyboardToTheCalculator) {
  places_.reset();
  SetForegroundWindow(form_->Handle());
  Deliver();
  // The setting was forgotten in SetUp, so here `asked` alone opens the window.
  places_ = std::make_unique<SheetPlaces>(GetModuleHandleW(nullptr), nullptr, *form_, true);
  Deliver();
  ASSERT_NE(places_->Window(), nullptr);
  EXPECT_TRUE(IsWindowVisible(places_->Window()->Handle()));
  EXPECT_EQ(GetForegroundWindow(), form_->Handle());
}

TEST_F(SheetWindowTest, TabWalksTheSheetsControls) {
  SheetWindow& sheet = Sheet();
  SetForegroundWindow(sheet.Handle());
  SetFocus(sheet.Control(SheetWindow::kCells));
  std::vector<int> visited;
  // Five presses visit the other four controls and come back to kCells. The order is not that of
  // the ids: kNu has a higher id than kTable but comes before it.
  for (int k = 0; k < 5; ++k) {
    PressKey(VK_TAB);
    visited.push_back(GetDlgCtrlID(GetFocus()));
  }
  EXPECT_EQ(visited, (std::vector<int>{SheetWindow::kNu, SheetWindow::kTable, SheetWindow::kCopy, SheetWindow::kSave,
                                       SheetWindow::kCells}));
}

TEST_F(SheetWindowTest, LongAndBidiTextsStayInTheirLine) {
  SheetWindow& sheet = Sheet();
  Choose("rbth");
  // A right-to-left override, a 1, ten thousand nines, a Hebrew letter and an x. The escape takes
  // exactly four digits, so the 1 after 202E is text.
  Type(EditBox::editr1, "\u202E1" + std::string(10000, '9') + "\u05D0x");
  const std::wstring message = WindowText(sheet.Control(SheetWindow::kDrawingMessage));
  EXPECT_LT(message.size(), 120u);
  EXPECT_EQ(message.substr(0, 5), L"R1: '");
  RECT frame{};
  GetWindowRect(sheet.Handle(), &frame);
  EXPECT_LT(frame.right - frame.left, 1000);
}

}  // namespace
}  // namespace uiwin::test
