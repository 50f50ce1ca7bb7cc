#include "logic/error_report.h"

#include "calc/numeric.h"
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
                     const std::string& text) noexcept {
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

std::optional<std::string> FailureTextOf(const std::function<void()>& calculation) {
  try {
    calculation();
  } catch (const calc::ArithmeticFault& fault) {
    calc::PutNumericRulesInForce();
    return FailureText(fault.what());
  } catch (const NumberTextError& failure) {
    return FailureText(failure.Message());
  }
  return std::nullopt;
}

std::string ShownFailureText(std::string_view text) {
  // The message of a rejected text is the text between a quote and the
  // message's fixed rest, with or without the period.
  static const std::string rest = NumberTextError("").Message().substr(1);
  static const std::string restWithPeriod = FailureText(rest);
  std::string_view tail;
  for (const std::string_view ending : {std::string_view(restWithPeriod), std::string_view(rest)})
    if (text.size() >= 1 + ending.size() && text.front() == '\'' && text.ends_with(ending)) {
      tail = text.substr(text.size() - ending.size());
      break;
    }
  if (tail.empty()) return std::string(text);
  constexpr std::string_view kLeftToRightMark = "\xE2\x80\x8E";        // U+200E
  constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8";      // U+2068
  constexpr std::string_view kPopDirectionalIsolate = "\xE2\x81\xA9";  // U+2069
  std::string shown;
  shown.reserve(text.size() + 3 * kLeftToRightMark.size());
  // The mark makes the paragraph left to right also where the toolkit takes
  // its direction from the first strong letter inside the isolate.
  shown += kLeftToRightMark;
  shown += '\'';
  shown += kFirstStrongIsolate;
  shown += text.substr(1, text.size() - 1 - tail.size());
  shown += kPopDirectionalIsolate;
  shown += tail;
  return shown;
}

void ReportFailure(ErrorBox& box, const std::string& applicationTitle,
                   const std::exception& failure) noexcept {
  try {
    ShowFailureText(box, applicationTitle, FailureText(FailureMessage(failure)));
  } catch (...) {
    // A text that cannot be made leaves nothing to show.
  }
}

void EventGuard::Run(const std::function<void()>& handler) noexcept {
  try {
    if (const std::optional<std::string> text = FailureTextOf(handler))
      ShowFailureText(box_, applicationTitle_, *text);
  } catch (const std::exception& failure) {
    ReportFailure(box_, applicationTitle_, failure);
  } catch (...) {
    ReportFailure(box_, applicationTitle_, UnknownFailure());
  }
}

}  // namespace logic
