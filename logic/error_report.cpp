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

void ReportFailure(ErrorBox& box, const std::string& applicationTitle,
                   const std::exception& failure) noexcept {
  try {
    box.Show(applicationTitle, FailureText(FailureMessage(failure)), ErrorBox::Buttons::Ok,
             ErrorBox::Icon::Stop);
  } catch (...) {
    // A box that cannot be shown leaves nothing else to report to.
  }
}

void EventGuard::Run(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (const calc::ArithmeticFault& fault) {
    calc::PutNumericRulesInForce();
    ReportFailure(box_, applicationTitle_, fault);
  } catch (const std::exception& failure) {
    ReportFailure(box_, applicationTitle_, failure);
  } catch (...) {
    ReportFailure(box_, applicationTitle_, UnknownFailure());
  }
}

}  // namespace logic
