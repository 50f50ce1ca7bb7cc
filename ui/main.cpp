// The calculator window; the application frame is ui/application.h.
#include "ui/application.h"

int main(int argc, char* argv[]) {
  return ui::RunApplication(argc, argv);
}
