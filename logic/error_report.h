#pragma once
// Error reports: a failure that escapes an event handler is caught by the
// event guard, the arithmetic is put back in order after an arithmetic
// fault, and ReportFailure shows the failure's message in a modal error box
// under the application title. The event loop then goes on.
//
// The text shown is the failure's message with "." appended when its last
// character is greater than "." by character code (any non-ASCII character
// counts as greater):
//   "Floating point overflow"               -> "Floating point overflow."
//   "'1,5' is not a valid floating point value" -> "... value."
//   "ends in a space "                      -> unchanged

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace logic {

// The text of an error box. `message` is the text exactly as given, the
// period rule applied: what the box's Ctrl+C copies and the batch tool
// writes. For display it comes in three parts, so that a toolkit can set the
// user's text apart its own way (an isolate of the bidirectional algorithm)
// without taking the message apart again: the fixed text before the user's,
// the user's text balanced for display (BalancedForDisplay, logic/bidi.h),
// and the fixed text after it. A message that holds no text of the user's is
// all in `before`.
//   "'1,5' is not a valid floating point value."
//     -> before "'", user "1,5", after "' is not a valid floating point value."
//   "Floating point overflow."
//     -> before "Floating point overflow.", no user's text
struct ErrorText {
  std::string message;
  std::string before;
  std::string user;
  std::string after;
  bool hasUserText = false;

  // A message that holds no text of the user's.
  static ErrorText Plain(std::string message);
  // The message of a text that is not a number, the period rule applied.
  static ErrorText NotANumber(std::string_view text);

  friend bool operator==(const ErrorText&, const ErrorText&) = default;
};

// The modal box that shows a failure: the window toolkit implements it, the
// tests record what would be shown. It returns when the user closes the box.
class ErrorBox {
 public:
  enum class Buttons { Ok };
  enum class Icon { Stop };
  virtual ~ErrorBox() = default;
  virtual void Show(const std::string& caption, const ErrorText& text, Buttons buttons,
                    Icon icon) = 0;
};

// The failure's whole message: what() of a std::exception, and the full text
// of a NumberTextError, whatever bytes its text holds.
std::string FailureMessage(const std::exception& failure);

// The message with the period rule applied.
std::string FailureText(std::string_view message);

// The error box's text for a failure: a NumberTextError in its parts, any
// other failure plain.
ErrorText ErrorTextOf(const std::exception& failure);

// Runs one calculation, as a Run does. The failures of a Run, a text that is
// not a number (NumberTextError) and an arithmetic fault, come back as the
// text of their error box, every byte of a rejected text kept; after an
// arithmetic fault the arithmetic is put back in order first. Nothing comes
// back when the calculation completes, and any other failure passes through.
// The event guard, the batch tool and formula-figures all turn failures
// into texts here:
//   [] { throw calc::Overflow(); }           -> "Floating point overflow."
//   [] { throw NumberTextError("1,5"); }     -> "'1,5' is not a valid floating point value."
//   [] {}                                     -> nothing
std::optional<ErrorText> FailureOf(const std::function<void()>& calculation);

// The same, its message alone.
std::optional<std::string> FailureTextOf(const std::function<void()>& calculation);

// Shows the failure's message in the error box, one OK button and the stop
// icon, under the application title. Raises nothing.
void ReportFailure(ErrorBox& box, const std::string& applicationTitle,
                   const std::exception& failure) noexcept;

// Runs one event handler; any failure that escapes it is reported and
// discarded, so that no failure ends the program.
class EventGuard {
 public:
  EventGuard(ErrorBox& box, std::string applicationTitle)
      : box_(box), applicationTitle_(std::move(applicationTitle)) {}

  void Run(const std::function<void()>& handler) noexcept;

  const std::string& ApplicationTitle() const { return applicationTitle_; }

 private:
  ErrorBox& box_;
  std::string applicationTitle_;
};

}  // namespace logic
