// The application frame: the title rule, the start-up failure's text, every
// way of closing (exit code 0), the start-up show command, the taskbar's
// application window, and "Application Error" with exit code 1.

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "ui-win/application.h"
#include "ui-win/form1.h"
#include "ui-win/tests/test_support.h"
#include "ui-win/text.h"

namespace uiwin::test {
namespace {

TEST(ApplicationTitleTest, FromTheExecutablesFileName) {
  const struct {
    const wchar_t* path;
    const wchar_t* title;
  } cases[] = {
      {L"D:\\Tools\\SECTION.Main.EXE", L"Section"},
      {L"D:\\My.Apps\\calc.exe", L"calc"},
      {L"C:\\Program Files\\section-calc\\section-calc.exe", L"section-calc"},
      {L"C:/Users/x/Section-Calc.exe", L"Section-calc"},
      {L"Z:\\build\\mixed/SLASHES\\Tool.v2.exe", L"Tool"},
      {L"section-calc", L"section-calc"},
      {L"C:\\dir\\", L""},
      {L"C:\\dir\\.hidden", L""},
      // The Windows API lowers beyond ASCII; the first letter keeps its case.
      {L"C:\\\u00C4\u00D6\u00DC\\\u00C4\u00D6\u00DC.EXE", L"\u00C4\u00F6\u00FC"},
      {L"C:\\x\\\u622A\u9762CALC.exe", L"\u622A\u9762calc"},
      // A first character beyond the first plane is one code point.
      {L"C:\\x\\\U0001D400ABC.exe", L"\U0001D400abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplicationTitle(c.path), c.title) << Narrow(c.path);
}

std::wstring ExecutableName() {
  const std::wstring path = ExecutablePath();
  return path.substr(path.find_last_of(L"\\/") + 1);
}

struct Closing {
  const char* name;
  std::function<void(TForm1&)> close;
};

// A failing row is named by its name.
void PrintTo(const Closing& row, std::ostream* out) { *out << row.name; }

class ClosingTest : public ::testing::TestWithParam<Closing> {};

TEST_P(ClosingTest, EndsWithZero) {
  bool started = false;
  const int code = RunApplication(GetModuleHandleW(nullptr), SW_SHOWNORMAL, [&](TForm1& form) {
    started = true;
    GetParam().close(form);
  });
  EXPECT_TRUE(started);
  EXPECT_EQ(code, 0);
}

void PostClick(TForm1& form, const char* name) {
  const HWND button = form.Control(name);
  PostMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingTest,
    ::testing::Values(
        Closing{"ExitButton", [](TForm1& form) { PostClick(form, "Button2"); }},
        Closing{"CloseBoxOrSystemMenu",
                [](TForm1& form) { PostMessageW(form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        Closing{"AltF4",
                [](TForm1& form) {
                  // The key as the system delivers it: F4 with Alt held.
                  const auto scan = static_cast<LPARAM>(MapVirtualKeyW(VK_F4, MAPVK_VK_TO_VSC));
                  PostMessageW(GetFocus(), WM_SYSKEYDOWN, VK_F4,
                               1 | (scan << 16) | (static_cast<LPARAM>(KF_ALTDOWN) << 16));
                  static_cast<void>(form);
                }},
        Closing{"TaskbarButtonClose",
                [](TForm1& form) {
                  PostMessageW(GetWindow(form.Handle(), GW_OWNER), WM_CLOSE, 0, 0);
                }},
        Closing{"EndOfSession",
                [](TForm1& form) {
                  EXPECT_EQ(SendMessageW(form.Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
                  SendMessageW(form.Handle(), WM_ENDSESSION, TRUE, 0);
                }},
        Closing{"ExitAfterAnErrorBox",
                [](TForm1& form) {
                  SeenBox seen;
                  {
                    const BoxWatcher watcher(seen);
                    SendMessageW(form.Control("rbtx"), BM_CLICK, 0, 0);
                    SendMessageW(form.Control("Button1"), BM_CLICK, 0, 0);
                  }
                  EXPECT_TRUE(seen.seen);
                  EXPECT_EQ(seen.caption, ApplicationTitle(ExecutablePath()));
                  PostClick(form, "Button2");
                }}),
    [](const auto& row) { return std::string(row.param.name); });

// The error box belongs to the application window and is modal to the whole
// program: while it is open every window of the program is disabled, and no
// way of closing ends the program under it; afterwards the window is enabled
// and active again, and closes as ever.
struct CloseUnderTheBox {
  const char* name;
  HWND (*target)(HWND application, HWND main);
  UINT message;
  WPARAM wParam;
};

void PrintTo(const CloseUnderTheBox& row, std::ostream* out) { *out << row.name; }

class ErrorBoxTest : public ::testing::TestWithParam<CloseUnderTheBox> {};

TEST_P(ErrorBoxTest, NothingClosesTheProgramUnderIt) {
  const CloseUnderTheBox& row = GetParam();
  const int code = RunApplication(GetModuleHandleW(nullptr), SW_SHOWNORMAL, [&row](TForm1& form) {
    const HWND application = GetWindow(form.Handle(), GW_OWNER);
    SeenBox seen;
    {
      const BoxWatcher watcher(seen, [&](HWND) {
        PostMessageW(row.target(application, form.Handle()), row.message, row.wParam, 0);
      });
      SendMessageW(form.Control("rbtx"), BM_CLICK, 0, 0);
      SendMessageW(form.Control("Button1"), BM_CLICK, 0, 0);
    }
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.owner, application);
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_EQ(seen.enabledWindows, std::vector<HWND>{}) << "a window of the program took input";
    EXPECT_FALSE(Pump(&form).quit) << "the program ended under the box";
    EXPECT_TRUE(IsWindowEnabled(form.Handle()));
    EXPECT_TRUE(IsWindowEnabled(application));
    EXPECT_EQ(GetActiveWindow(), form.Handle());
    EXPECT_EQ(GetFocus(), form.Control("Button1"));
    // With the box closed, the same request closes the program.
    PostMessageW(row.target(application, form.Handle()), row.message, row.wParam, 0);
  });
  EXPECT_EQ(code, 0);
}

HWND Application(HWND application, HWND) { return application; }
HWND MainWindow(HWND, HWND main) { return main; }

INSTANTIATE_TEST_SUITE_P(
    Requests, ErrorBoxTest,
    ::testing::Values(CloseUnderTheBox{"TaskbarButtonClose", &Application, WM_CLOSE, 0},
                      CloseUnderTheBox{"TaskbarButtonSystemMenu", &Application, WM_SYSCOMMAND,
                                       SC_CLOSE},
                      CloseUnderTheBox{"CloseRequestToTheWindow", &MainWindow, WM_CLOSE, 0},
                      CloseUnderTheBox{"SystemMenuOfTheWindow", &MainWindow, WM_SYSCOMMAND,
                                       SC_CLOSE}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FrameTest, TaskbarButtonCarriesTheApplicationTitle) {
  const int code = RunApplication(GetModuleHandleW(nullptr), SW_SHOWNORMAL, [](TForm1& form) {
    // The main window is owned by the application window, which carries the
    // taskbar button: the application title and icon, not the caption.
    const HWND application = GetWindow(form.Handle(), GW_OWNER);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(WindowText(application), ApplicationTitle(ExecutablePath()));
    EXPECT_EQ(WindowText(application), L"ui_win_window_tests");
    EXPECT_EQ(WindowText(form.Handle()), L"截面几何性质计算");
    EXPECT_TRUE(IsWindowVisible(application));
    EXPECT_EQ(GetWindowLongPtrW(application, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_EQ(GetWindowLongPtrW(form.Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
    RECT rect{};
    GetWindowRect(application, &rect);
    EXPECT_TRUE(IsRectEmpty(&rect));
    EXPECT_NE(GetClassLongPtrW(application, GCLP_HICON), 0u);
    EXPECT_TRUE(IsWindowVisible(form.Handle()));
    EXPECT_FALSE(IsZoomed(form.Handle()));

    // Minimising the window minimises the application to its button;
    // restoring it shows the window again at its place.
    SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
    EXPECT_TRUE(IsIconic(application));
    ShowWindow(application, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(form.Handle()));
    GetWindowRect(form.Handle(), &rect);
    EXPECT_EQ(rect.left, 186);
    EXPECT_EQ(rect.top, 132);
    SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(code, 0);
}

// Minimised to the taskbar button and restored from it, the window comes
// back in the state it had: maximised or normal, at its place.
struct Restoring {
  const char* name;
  int showCommand;                         // at start
  std::vector<WPARAM> beforeMinimising;    // system commands to the window
  bool maximised;                          // after the restore
};

void PrintTo(const Restoring& row, std::ostream* out) { *out << row.name; }

class RestoreTest : public ::testing::TestWithParam<Restoring> {};

TEST_P(RestoreTest, ComesBackAsItWas) {
  const Restoring& row = GetParam();
  const int code = RunApplication(GetModuleHandleW(nullptr), row.showCommand, [&row](TForm1& form) {
    const HWND application = GetWindow(form.Handle(), GW_OWNER);
    for (const WPARAM command : row.beforeMinimising)
      SendMessageW(form.Handle(), WM_SYSCOMMAND, command, 0);
    ASSERT_EQ(IsZoomed(form.Handle()) != FALSE, row.maximised);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round == 0 ? "first restore" : "second restore");
      SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
      EXPECT_FALSE(IsWindowVisible(form.Handle()));
      EXPECT_TRUE(IsIconic(application));
      // The taskbar button's Restore, or a click on it.
      SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
      EXPECT_TRUE(IsWindowVisible(form.Handle()));
      EXPECT_FALSE(IsIconic(application));
      EXPECT_FALSE(IsIconic(form.Handle()));
      EXPECT_EQ(IsZoomed(form.Handle()) != FALSE, row.maximised);
    }
    // Restored from the maximised state, the window stands at its place.
    if (row.maximised) SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsZoomed(form.Handle()));
    ExpectAtTheDesignedPlace(form.Handle());
    form.Close();
  });
  EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, RestoreTest,
    ::testing::Values(Restoring{"Normal", SW_SHOWNORMAL, {}, false},
                      Restoring{"MaximisedByTheUser", SW_SHOWNORMAL, {SC_MAXIMIZE}, true},
                      Restoring{"StartedMaximised", SW_SHOWMAXIMIZED, {}, true},
                      Restoring{"MaximisedThenNormalAgain", SW_SHOWNORMAL, {SC_MAXIMIZE, SC_RESTORE},
                                false},
                      Restoring{"StartedMaximisedThenNormal", SW_SHOWMAXIMIZED, {SC_RESTORE},
                                false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FrameTest, StartedMaximised) {
  const int code = RunApplication(GetModuleHandleW(nullptr), SW_SHOWMAXIMIZED, [](TForm1& form) {
    EXPECT_TRUE(IsZoomed(form.Handle()));
    // The controls keep their places.
    RECT rect{};
    GetWindowRect(form.Control("Button2"), &rect);
    MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, 384);
    EXPECT_EQ(rect.top, 320);
    form.Close();
  });
  EXPECT_EQ(code, 0);
}

class MinimisedStartTest : public ::testing::TestWithParam<int> {};

TEST_P(MinimisedStartTest, ShowsOnlyTheTaskbarButton) {
  const int code = RunApplication(GetModuleHandleW(nullptr), GetParam(), [](TForm1& form) {
    const HWND application = GetWindow(form.Handle(), GW_OWNER);
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
    EXPECT_TRUE(IsIconic(application));
    ShowWindow(application, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(form.Handle()));
    EXPECT_FALSE(IsIconic(form.Handle()));
    EXPECT_FALSE(IsZoomed(form.Handle()));
    ExpectAtTheDesignedPlace(form.Handle());
    form.Close();
  });
  EXPECT_EQ(code, 0);
}

// A shortcut set to run minimised, `start /min` (wine's and Windows'), and
// the other two commands that ask for it.
INSTANTIATE_TEST_SUITE_P(ShowCommands, MinimisedStartTest,
                         ::testing::Values(SW_SHOWMINNOACTIVE, SW_SHOWMINIMIZED, SW_MINIMIZE,
                                           SW_FORCEMINIMIZE));

TEST(FrameTest, OtherShowCommandsOpenTheNormalWindow) {
  for (const int command : {SW_SHOWDEFAULT, SW_SHOWNORMAL, SW_SHOW, SW_HIDE, SW_SHOWNA, SW_RESTORE}) {
    const int code = RunApplication(GetModuleHandleW(nullptr), command, [command](TForm1& form) {
      EXPECT_TRUE(IsWindowVisible(form.Handle())) << command;
      EXPECT_FALSE(IsIconic(form.Handle())) << command;
      EXPECT_FALSE(IsZoomed(form.Handle())) << command;
      form.Close();
    });
    EXPECT_EQ(code, 0);
  }
}

TEST(FrameTest, FailureBeforeTheEventLoopShowsApplicationError) {
  SeenBox seen;
  int code = -1;
  {
    const BoxWatcher watcher(seen);
    code = RunApplication(GetModuleHandleW(nullptr), SW_SHOWNORMAL, [](TForm1&) {
      throw std::runtime_error("Resource TFORM1 not found");
    });
  }
  EXPECT_EQ(code, 1);
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.caption, L"Application Error");
  EXPECT_EQ(seen.text, L"Exception std::runtime_error in module " + ExecutableName() +
                           L".\nResource TFORM1 not found.");
  EXPECT_EQ(seen.buttons, std::vector<std::wstring>{L"OK"});
  EXPECT_TRUE(seen.stopIcon);
}

}  // namespace
}  // namespace uiwin::test
