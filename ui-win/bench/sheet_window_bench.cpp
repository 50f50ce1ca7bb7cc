// The sheet window's goals in the Win32 edition, timed in one process:
//   open       F6 in the calculator window to the sheet window shown and
//              painted, the first time (the window made)   goal <= 150 ms
//   keystroke  one key typed into a box of a 12-void slab to the drawing
//              redrawn and painted, the median of 50       goal <= 10 ms
//   sheet      Run on the 12-void slab to the whole sheet shown, J
//              included, the median of 5                   goal <= 200 ms
// Prints one line each, in milliseconds; run it under wine
// (build/windows/ui-win/tests/wine-null-run ui-win/sheet_window_bench.exe).

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/numeric.h"
#include "logic/families.h"
#include "ui-win/form1.h"
#include "ui-win/sheet_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Deliver(uiwin::SheetPlaces& places, uiwin::TForm1& form) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (places.TranslateKey(message) || form.TranslateKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  calc::PutNumericRulesInForce();
  uiwin::TForm1 form(instance, nullptr, "section-calc");
  ShowWindow(form.Handle(), SW_SHOWNORMAL);
  uiwin::SheetPlaces places(instance, nullptr, form, false);
  Deliver(places, form);
  SendMessageW(form.Control("rbtj"), BM_CLICK, 0, 0);
  const std::vector<std::pair<const char*, const wchar_t*>> slab = {
      {"editb", L"12"}, {"edith", L"0.8"}, {"editd", L"0.5"}, {"edith1", L"0.1"}, {"editb1", L"0.4"}, {"editn", L"12"}};
  for (const auto& [box, text] : slab) SetWindowTextW(form.Control(box), text);
  Deliver(places, form);

  const HWND width = form.Control("edith");
  SetFocus(width);
  auto start = Clock::now();
  PostMessageW(width, WM_KEYDOWN, VK_F6, 1);
  Deliver(places, form);
  uiwin::SheetWindow* sheet = places.Window();
  if (sheet == nullptr) return 1;
  UpdateWindow(sheet->Handle());
  std::printf("open       %7.2f ms (goal 150)\n", Milliseconds(start));

  SetFocus(width);
  SendMessageW(width, EM_SETSEL, 3, 3);
  std::vector<double> keys;
  for (int k = 0; k < 50; ++k) {
    start = Clock::now();
    const WPARAM key = k % 2 == 0 ? L'1' : VK_BACK;
    SendMessageW(width, WM_CHAR, key, 1);
    Deliver(places, form);
    UpdateWindow(sheet->Control(uiwin::SheetWindow::kDrawing));
    keys.push_back(Milliseconds(start));
  }
  std::printf("keystroke  %7.2f ms (goal 10, median of 50)\n", Median(keys));

  std::vector<double> runs;
  for (int k = 0; k < 5; ++k) {
    const int ready = sheet->SheetsReady();
    start = Clock::now();
    SendMessageW(form.Control("Button1"), BM_CLICK, 0, 0);
    while (sheet->SheetsReady() == ready) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
      Deliver(places, form);
      if (Milliseconds(start) > 60000) return 1;
    }
    UpdateWindow(sheet->Handle());
    runs.push_back(Milliseconds(start));
  }
  std::printf("sheet      %7.2f ms (goal 200, median of 5)\n", Median(runs));
  std::fflush(stdout);
  RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\section-calc", L"SheetOpen");
  return 0;
}
