#include "ui-win/application.h"

#include <commctrl.h>
#include <shellapi.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/numeric.h"
#include "logic/frame.h"
#include "ui-win/form1.h"
#include "ui-win/resource.h"
#include "ui-win/text.h"

namespace uiwin {

namespace {

constexpr const wchar_t* kApplicationClass = L"TApplication";

std::wstring FileName(std::wstring_view path) {
  return std::wstring(path.substr(path.find_last_of(L"\\/") + 1));
}

int ReportStartupFailure() {
  const std::wstring text =
      Widen(logic::CurrentStartupFailureText(Narrow(FileName(ExecutablePath()))));
  MessageBoxW(nullptr, text.c_str(), Widen(logic::kStartupFailureCaption).c_str(),
              MB_OK | MB_ICONSTOP | MB_TASKMODAL);
  return 1;
}

// The application window: no size, never seen itself; its taskbar button
// stands for the program. It passes a close request on to the main window,
// and a restore from the taskbar shows the main window again in the state it
// had: maximised when it was minimised from there (a hidden window keeps
// WS_MAXIMIZE), else normal, at its place; so also after a minimised start.
struct ApplicationWindow {
  HWND handle = nullptr;
  HWND main = nullptr;

  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && self->main != nullptr) {
      switch (message) {
        case WM_CLOSE:
          SendMessageW(self->main, WM_CLOSE, 0, 0);
          return 0;
        case WM_SIZE:
          if (wParam != SIZE_MINIMIZED && !IsWindowVisible(self->main)) {
            ShowWindow(self->main, IsZoomed(self->main) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
            SetForegroundWindow(self->main);
          }
          break;
        case WM_ACTIVATE:
          // A click on the taskbar button activates the main window.
          if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && IsWindowVisible(self->main))
            SetActiveWindow(self->main);
          return 0;
        default:
          break;
      }
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }
};

HWND CreateApplicationWindow(HINSTANCE instance, const std::wstring& title, ApplicationWindow& self) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &ApplicationWindow::Proc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kApplicationClass;
  // The application icon, MAINICON, or the system's where it is missing.
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  if (windowClass.hIcon == nullptr) windowClass.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw std::runtime_error("Error creating window class");
  const HWND window = CreateWindowExW(0, kApplicationClass, title.c_str(),
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0,
                                      0, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) throw std::runtime_error("Error creating window");
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&self));
  return window;
}

}  // namespace

bool StartsMinimised(int showCommand) {
  switch (showCommand) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
      return true;
    default:
      return false;
  }
}

std::wstring ApplicationTitle(std::wstring_view executablePath) {
  return Widen(logic::ApplicationTitle(Narrow(executablePath), logic::PathSeparators(), [](std::string_view text) {
    std::wstring lower = Widen(text);
    if (!lower.empty()) CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return Narrow(lower);
  }));
}

std::wstring ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::optional<int> AnswerCommandLine() {
  int count = 0;
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> words(CommandLineToArgvW(GetCommandLineW(), &count),
                                                           &LocalFree);
  if (words == nullptr) return std::nullopt;
  std::vector<std::string> utf8;
  for (int k = 1; k < count; ++k) utf8.push_back(Narrow(words.get()[k]));
  const std::optional<std::string> text =
      logic::WindowCommandLineText(std::vector<std::string_view>(utf8.begin(), utf8.end()));
  if (!text) return std::nullopt;

  const std::wstring wide = Widen(*text);
  const auto toConsole = [&wide](HANDLE console) {
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != FALSE &&
           written == wide.size();
  };
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (output != nullptr && output != INVALID_HANDLE_VALUE) {
    if (GetFileType(output) == FILE_TYPE_CHAR && toConsole(output)) return 0;
    DWORD written = 0;
    if (WriteFile(output, text->data(), static_cast<DWORD>(text->size()), &written, nullptr) != FALSE &&
        written == text->size())
      return 0;
    return 1;
  }
  if (AttachConsole(ATTACH_PARENT_PROCESS) != FALSE) {
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, 0, nullptr);
    const bool shown = console != INVALID_HANDLE_VALUE && toConsole(console);
    if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
    FreeConsole();
    return shown ? 0 : 1;
  }
  std::wstring boxText = wide;
  while (!boxText.empty() && boxText.back() == L'\n') boxText.pop_back();
  return MessageBoxW(nullptr, boxText.c_str(), ApplicationTitle(ExecutablePath()).c_str(),
                     MB_OK | MB_ICONINFORMATION) != 0
             ? 0
             : 1;
}

int RunApplication(HINSTANCE instance, int showCommand, const StartedHook& started) {
  // Before anything else, the arithmetic is put in the state the formulas
  // are written for.
  calc::PutNumericRulesInForce();
  ApplicationWindow application;
  std::optional<TForm1> form;
  try {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const std::wstring title = ApplicationTitle(ExecutablePath());
    application.handle = CreateApplicationWindow(instance, title, application);
    form.emplace(instance, application.handle, Narrow(title));
    application.main = form->Handle();

    // The taskbar button first; then the window, or only the button.
    if (StartsMinimised(showCommand)) {
      ShowWindow(application.handle, SW_SHOWMINNOACTIVE);
    } else {
      SetWindowPos(application.handle, nullptr, 0, 0, 0, 0,
                   SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE | SWP_NOMOVE);
      ShowWindow(form->Handle(), showCommand == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
      SetForegroundWindow(form->Handle());
    }
    // The system's libraries, loaded on the way, run code of their own; the
    // rules are put back in force before the first event.
    calc::PutNumericRulesInForce();
    if (started) started(*form);
  } catch (...) {
    const int code = ReportStartupFailure();
    form.reset();
    if (application.handle != nullptr) DestroyWindow(application.handle);
    return code;
  }

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (form->TranslateKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }

  // Nothing is saved and nothing is asked on the way out.
  application.main = nullptr;
  form.reset();
  DestroyWindow(application.handle);
  return 0;
}

}  // namespace uiwin
