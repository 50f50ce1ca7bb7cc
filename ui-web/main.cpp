// The browser edition's entry points, called by page.js: one start with the
// application title, then one call per event of the window.

#include <emscripten.h>

#include <cstddef>
#include <memory>
#include <string>

#include "calc/numeric.h"
#include "ui-web/web_form.h"

namespace {
std::unique_ptr<web::WebForm> form;
}  // namespace

extern "C" {

// The title comes as UTF-8 with its length: a NUL in it is a character.
EMSCRIPTEN_KEEPALIVE void section_calc_start(const char* applicationTitle, int length) {
  calc::PutNumericRulesInForce();
  form = std::make_unique<web::WebForm>(std::string(applicationTitle, static_cast<std::size_t>(length)));
}

// The five events by number: 0 Button1 (Run), 1 Button2 (Exit), 2 rbtx,
// 3 rbtj, 4 rbth; 5 is a change of the browser's language.
EMSCRIPTEN_KEEPALIVE void section_calc_event(int event) {
  if (!form) return;
  switch (event) {
    case 0: form->Button1Click(); break;
    case 1: form->Button2Click(); break;
    case 2: form->rbtxClick(); break;
    case 3: form->rbtjClick(); break;
    case 4: form->rbthClick(); break;
    case 5: form->LanguageChange(); break;
    default: break;
  }
}

// The separator that the next Run reads and writes numbers with, a code
// point (for the tests of the page).
EMSCRIPTEN_KEEPALIVE unsigned section_calc_decimal_point() {
  return form ? static_cast<unsigned>(form->DecimalPoint()) : 0;
}

}  // extern "C"
