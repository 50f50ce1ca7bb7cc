#include "logic/error_report.h"

#include <utility>

#include "calc/numeric.h"
#include "logic/bidi.h"
#include "logic/number_text.h"

namespace logic {

namespace {
// A failure that is no std::exception; its message needs no allocation, so
// reporting it cannot fail in turn.
class UnknownFailure final : public std::exception {
 public:
  const char* what() const noexcept override { return "Unknown failure"; }
};

void ShowFailureText(ErrorBox& box, const std::string& applicationTitle,
                     const ErrorText& text) noexcept {
  try {
    box.Show(applicationTitle, text, ErrorBox::Buttons::Ok, ErrorBox::Icon::Stop);
  } catch (...) {
    // A box that cannot be shown leaves nothing else to report to.
  }
}

}  // namespace

std::string FailureMessage(const std::exception& failure) {
  if (const auto* text = dynamic_cast<const NumberTextError*>(&failure)) return text->Message();
  return failure.what();
}

std::string FailureText(std::string_view message) {
  std::string text(message);
  // Every byte of a UTF-8 character beyond ASCII is 0x80 or more, so the
  // last byte decides for the last character.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text += '.';
  return text;
}

ErrorText ErrorText::Plain(std::string message) {
  ErrorText text;
  text.before = message;
  text.message = std::move(message);
  return text;
}

ErrorText ErrorText::NotANumber(std::string_view userText) {
  return {FailureText(NumberTextError(userText).Message()), std::string(NumberTextError::kBefore),
          BalancedForDisplay(userText), FailureText(NumberTextError::kAfter), true};
}

ErrorText ErrorTextOf(const std::exception& failure) {
  if (const auto* text = dynamic_cast<const NumberTextError*>(&failure))
    return ErrorText::NotANumber(text->Text());
  return ErrorText::Plain(FailureText(failure.what()));
}

std::optional<ErrorText> FailureOf(const std::function<void()>& calculation) {
  try {
    calculation();
  } catch (const calc::ArithmeticFault& fault) {
    calc::PutNumericRulesInForce();
    return ErrorText::Plain(FailureText(fault.what()));
  } catch (const NumberTextError& failure) {
    return ErrorText::NotANumber(failure.Text());
  }
  return std::nullopt;
}

std::optional<std::string> FailureTextOf(const std::function<void()>& calculation) {
  std::optional<ErrorText> failure = FailureOf(calculation);
  if (!failure) return std::nullopt;
  return std::move(failure->message);
}

void ReportFailure(ErrorBox& box, const std::string& applicationTitle,
                   const std::exception& failure) noexcept {
  try {
    ShowFailureText(box, applicationTitle, ErrorTextOf(failure));
  } catch (...) {
    // A text that cannot be made leaves nothing to show.
  }
}

void EventGuard::Run(const std::function<void()>& handler) noexcept {
  try {
    if (const std::optional<ErrorText> text = FailureOf(handler))
      ShowFailureText(box_, applicationTitle_, *text);
  } catch (const std::exception& failure) {
    ReportFailure(box_, applicationTitle_, failure);
  } catch (...) {
    ReportFailure(box_, applicationTitle_, UnknownFailure());
  }
}

}  // namespace logic
