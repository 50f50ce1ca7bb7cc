// The browser edition's entry points, called by page.js: one start with the
// page's path, then one call per event of the window, by the numbers of
// logic::Event, which the page asks for by name.

#include <emscripten.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/numeric.h"
#include "logic/calculator.h"
#include "ui-web/web_form.h"
#include "ui-web/web_sheet.h"

namespace {
std::unique_ptr<web::WebForm> form;
}  // namespace

extern "C" {

// `path`: the page's path, its file name's escapes decoded, as UTF-8 with
// its length (a NUL in it is a character); the application title is made
// from it.
EMSCRIPTEN_KEEPALIVE void section_calc_start(const char* path, int length) {
  calc::PutNumericRulesInForce();
  form = std::make_unique<web::WebForm>(
      web::PageApplicationTitle(std::string_view(path, static_cast<std::size_t>(length))));
}

// The number of the event of that name in logic::kEvents ("Run", "Exit",
// "rbtxClick", ..., "SettingsChanged"), or -1.
EMSCRIPTEN_KEEPALIVE int section_calc_event_number(const char* name) {
  const std::optional<logic::Event> event = logic::EventNamed(name);
  return event ? static_cast<int>(*event) : -1;
}

// One event, by its number.
EMSCRIPTEN_KEEPALIVE void section_calc_event(int event) {
  if (!form) return;
  for (const logic::EventName& known : logic::kEvents)
    if (static_cast<int>(known.event) == event) form->Calculator().Handle(known.event);
}

// The radio button that an arrow key ("Left", "Up", "Right", "Down") on the
// radio button `from` moves to, by name; the empty text for an unknown one.
EMSCRIPTEN_KEEPALIVE const char* section_calc_radio_button_after(const char* from, const char* key) {
  const std::string_view keyName(key);
  const std::optional<logic::ArrowKey> arrow =
      keyName == "Left"    ? std::optional(logic::ArrowKey::Left)
      : keyName == "Up"    ? std::optional(logic::ArrowKey::Up)
      : keyName == "Right" ? std::optional(logic::ArrowKey::Right)
      : keyName == "Down"  ? std::optional(logic::ArrowKey::Down)
                           : std::nullopt;
  for (const logic::Family& family : logic::kFamilies)
    if (arrow && family.buttonName == from)
      return logic::Name(logic::RadioButtonAfter(family.button, *arrow)).data();
  return "";
}

// The panel: the drawing of the boxes as typed (after every change of a box
// or of the member type), and the sheet (after a Run that succeeded).
EMSCRIPTEN_KEEPALIVE void section_calc_draw() {
  if (form) form->DrawSection();
}

EMSCRIPTEN_KEEPALIVE void section_calc_sheet() {
  if (form) form->ShowSheet();
}

// The torsion part of the sheet, from what the exact part named for it:
// `numbers` (count doubles), the cells text and the legacy IT's text, each
// as UTF-8 with its length. The page calls it in its worker, or itself where
// it has none.
EMSCRIPTEN_KEEPALIVE void section_calc_torsion(const double* numbers, int count, const char* cells, int length,
                                               const char* legacyIT, int legacyITLength) {
  web::ShowTorsion(std::span<const double>(numbers, static_cast<std::size_t>(count)),
                   std::string_view(cells, static_cast<std::size_t>(length)),
                   std::string_view(legacyIT, static_cast<std::size_t>(legacyITLength)));
}

// The sheet's columns for the panel's table (web_sheet.h), as JSON.
EMSCRIPTEN_KEEPALIVE const char* section_calc_sheet_columns() {
  static const std::string columns = web::SheetColumnsDescription();
  return columns.c_str();
}

// The separator that the next Run reads and writes numbers with, a code
// point (for the tests of the page).
EMSCRIPTEN_KEEPALIVE unsigned section_calc_decimal_point() {
  return form ? static_cast<unsigned>(form->Calculator().DecimalPoint()) : 0;
}

// The panel's drawn section from the text of a file the user opened or
// pasted (web_sheet.h), `name` its file name: the description as JSON, valid
// until the next call.
EMSCRIPTEN_KEEPALIVE const char* section_calc_drawn(const char* text, int length, const char* name) {
  static std::string description;
  description = web::DescribeDrawnSection(std::string_view(text, static_cast<std::size_t>(length)), name,
                                          form ? form->PoissonRatioText() : "",
                                          form ? form->Calculator().DecimalPoint() : U'.');
  return description.c_str();
}

}  // extern "C"
