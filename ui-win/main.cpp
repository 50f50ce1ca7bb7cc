// The calculator window on Windows; the application frame is ui-win/application.h.
#include "ui-win/application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  if (const auto code = uiwin::AnswerCommandLine()) return *code;
  return uiwin::RunApplication(instance, showCommand);
}
