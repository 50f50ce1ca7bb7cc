/*
 * Builds the texts a front end shows around its event loop: the title, the startup failure box,
 * and the help and version output. The title is cut from the executable's path, with only the
 * characters after the first passed to the caller's lower-casing. The startup text is assembled
 * from the exception being handled, whose class name and message are fetched separately from the
 * C++ runtime. No state is kept between calls.
 */
#include "logic/frame.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace logic {

namespace {

// The length of the UTF-8 sequence that starts `text`: its lead byte's
// count when the continuation bytes follow, else the one byte.
std::size_t FirstCharacterSize(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // Bytes below 0xC2 are ASCII, continuations or overlong leads, and those from 0xF5 up would pass
  // U+10FFFF, so both count as one. "É" is C3 89: 0xC3 gives 2.
  const std::size_t size = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
  if (size > text.size()) return 1;
  for (std::size_t k = 1; k < size; ++k)
    if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 1;
  return size;
}

std::string CurrentExceptionClassName() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) return "unknown";
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; the return
  // below copies the name before it is released.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name != nullptr ? name.get() : type->name();
}

std::string CurrentExceptionMessage() {
  try {
    // Rethrows the exception in flight to learn its type; with none being handled this would call
    // std::terminate.
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return {};
  }
}

}  // namespace

std::string ApplicationTitle(std::string_view executablePath, std::string_view separators,
                             const LowerCase& lowerCase) {
  std::string_view name = executablePath;
  if (const std::size_t last = name.find_last_of(separators); last != std::string_view::npos)
    name = name.substr(last + 1);
  // Without a dot, find gives npos and the whole name stays. A name such as ".profile" becomes
  // empty and must return before FirstCharacterSize calls front().
  name = name.substr(0, name.find('.'));
  if (name.empty()) return {};
  const std::size_t first = FirstCharacterSize(name);
  return std::string(name.substr(0, first)) + lowerCase(name.substr(first));
}

std::string_view PathSeparators() {
#ifdef _WIN32
  return "\\/";
#else
  return "/";
#endif
}

std::string StartupFailureText(std::string_view className, std::string_view moduleName,
                               std::string_view message) {
  std::string text = "Exception ";
  text.append(className).append(" in module ").append(moduleName).append(".\n").append(message);
  // The text is never empty here, so back() is valid even for an empty message.
  if (text.back() != '.') text += '.';
  return text;
}

std::string CurrentStartupFailureText(std::string_view moduleName) {
  return StartupFailureText(CurrentExceptionClassName(), moduleName, CurrentExceptionMessage());
}

std::string_view Version() { return SECTION_CALC_VERSION; }

std::string VersionText(std::string_view program) {
  return std::string(program) + ' ' + std::string(Version()) + '\n';
}

std::optional<std::string> WindowCommandLineText(const std::vector<std::string_view>& arguments) {
  for (const std::string_view argument : arguments) {
    if (argument == "--version") return VersionText("section-calc");
    if (argument == "--help" || argument == "-h")
      return "usage: section-calc [--help | --version]\n"
             "Opens the window 截面几何性质计算, the calculator of cross-section properties:\n"
             "choose the member type, type the dimensions in metres and press 运行 (Run)\n"
             "for the area A (m²), the moment of inertia for bending II (m⁴) and the\n"
             "torsional moment of inertia IT (m⁴). It takes no other argument.\n"
             "  --help     print this text and end\n"
             "  --version  print the program's name and version and end\n"
             "Whole tables of sections from CSV: section-props --help.\n";
  }
  return std::nullopt;
}

}  // namespace logic
