#include "ui-web/web_form.h"

#include <emscripten.h>

#include <string>
#include <utility>

#include "logic/frame.h"
#include "ui-web/web_sheet.h"

namespace web {

namespace {

// The page's side of the five operations and of the error box (page.js,
// SectionCalcPage). Texts cross as UTF-8 with their length, so that a NUL
// character in them is kept (ModuleText, module_texts.js); a box's text is
// fetched in two steps, its length and then its bytes, so that no memory of
// the module is handed to the page.
// clang-format off
EM_JS(int, PageTextLength, (const char* id), {
  return lengthBytesUTF8(SectionCalcPage.text(UTF8ToString(id)));
});
EM_JS(void, PageTextCopy, (const char* id, char* buffer, int size), {
  stringToUTF8(SectionCalcPage.text(UTF8ToString(id)), buffer, size);
});
EM_JS(void, PageSetText, (const char* id, const char* text, int length), {
  SectionCalcPage.setText(UTF8ToString(id), ModuleText(text, length));
});
EM_JS(void, PageSetVisible, (const char* id, int visible), {
  SectionCalcPage.setVisible(UTF8ToString(id), visible !== 0);
});
EM_JS(int, PageIsChecked, (const char* id), {
  return SectionCalcPage.isChecked(UTF8ToString(id)) ? 1 : 0;
});
EM_JS(void, PageClose, (), {
  SectionCalcPage.close();
});
// The panel's drawing and sheet, each a description in JSON (web_sheet.h).
EM_JS(void, PageDrawSection, (const char* description, int length), {
  SectionCalcPage.drawSection(ModuleText(description, length));
});
EM_JS(void, PageShowSheet, (const char* description, int length), {
  SectionCalcPage.showSheet(ModuleText(description, length));
});
EM_JS(void, PageShowTorsion, (const char* description, int length), {
  SectionCalcPage.showTorsion(ModuleText(description, length));
});
// The error box: its caption, the exact message, and the three parts for
// display, each as its address and length.
EM_JS(void, PageShowError, (const char* caption, int captionLength, const char* message, int messageLength,
                            const char* before, int beforeLength, const char* user, int userLength,
                            const char* after, int afterLength, int hasUserText), {
  SectionCalcPage.showError(ModuleText(caption, captionLength), ModuleText(message, messageLength), {
    before: ModuleText(before, beforeLength),
    user: hasUserText !== 0 ? ModuleText(user, userLength) : null,
    after: ModuleText(after, afterLength),
  });
});
// The browser's lower case of a text, fetched as a box's text is.
EM_JS(int, PageLowerCaseLength, (const char* text, int length), {
  return lengthBytesUTF8(ModuleText(text, length).toLowerCase());
});
EM_JS(void, PageLowerCaseCopy, (const char* text, int length, char* buffer, int size), {
  stringToUTF8(ModuleText(text, length).toLowerCase(), buffer, size);
});
// clang-format on

// The control's name as a C string: the names are literals.
const char* Id(logic::EditBox box) { return logic::Name(box).data(); }
const char* Id(logic::RadioButton button) { return logic::Name(button).data(); }

int Length(std::string_view text) { return static_cast<int>(text.size()); }

// The text of the page's input of that id.
std::string TextOf(const char* id) {
  const int length = PageTextLength(id);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  PageTextCopy(id, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

void DialogErrorBox::Show(const std::string& caption, const logic::ErrorText& text, Buttons, Icon) {
  // One OK button and the stop icon are all the dialog has.
  PageShowError(caption.data(), Length(caption), text.message.data(), Length(text.message),
                text.before.data(), Length(text.before), text.user.data(), Length(text.user),
                text.after.data(), Length(text.after), text.hasUserText ? 1 : 0);
}

WebForm::WebForm(std::string applicationTitle)
    : calculator_(*this, errorBox_, std::move(applicationTitle)) {}

std::string PageApplicationTitle(std::string_view path) {
  return logic::ApplicationTitle(path, "/", [](std::string_view text) {
    const int length = PageLowerCaseLength(text.data(), Length(text));
    std::string lower(static_cast<std::size_t>(length) + 1, '\0');
    PageLowerCaseCopy(text.data(), Length(text), lower.data(), length + 1);
    lower.resize(static_cast<std::size_t>(length));
    return lower;
  });
}

std::string WebForm::Text(logic::EditBox box) const { return TextOf(Id(box)); }

void WebForm::SetText(logic::EditBox box, std::string_view text) {
  const std::string value(text);
  PageSetText(Id(box), value.c_str(), Length(value));
}

void WebForm::SetVisible(logic::EditBox box, bool visible) { PageSetVisible(Id(box), visible ? 1 : 0); }

bool WebForm::IsChecked(logic::RadioButton button) const { return PageIsChecked(Id(button)) != 0; }

void WebForm::Close() { PageClose(); }

void WebForm::DrawSection() const {
  const TypedValues typed = ReadTypedValues(*this, calculator_.DecimalPoint());
  const std::string description = DescribeDrawing(typed, TextOf("SheetCells"), calculator_.DecimalPoint());
  PageDrawSection(description.data(), Length(description));
}

std::string WebForm::PoissonRatioText() const { return TextOf("SheetNu"); }

void WebForm::ShowSheet() const {
  const TypedValues typed = ReadTypedValues(*this, calculator_.DecimalPoint());
  const std::string description =
      DescribeExactSheet(typed.family, typed.values, TextOf("SheetCells"), PoissonRatioText(),
                         calculator_.DecimalPoint(), calculator_.Store().IT, Text(logic::EditBox::editit));
  PageShowSheet(description.data(), Length(description));
}

void ShowTorsion(std::span<const double> numbers, std::string_view cells, std::string_view legacyIT) {
  const std::string description = SolveTorsionOf(numbers, cells, legacyIT);
  PageShowTorsion(description.data(), Length(description));
}

}  // namespace web
