// The entry point on Windows. The command line arrives in UTF-16 (wmain,
// linked with -municode) and goes on as UTF-8, as file names and option
// values are everywhere else in the tool; the standard streams carry bytes,
// so that the output is the same as on any other platform (no CR before each
// LF, no end of input at a Ctrl+Z byte).

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/section-props/output_file.h"
#include "tools/section-props/section_props.h"

namespace {

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  utf8.pop_back();  // the terminating null
  return utf8;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  std::ios::sync_with_stdio(false);  // buffered standard streams: rows in and out in chunks
  std::vector<std::string> utf8;
  for (int k = 1; k < argc; ++k) utf8.push_back(Utf8(argv[k]));
  const std::vector<std::string_view> args(utf8.begin(), utf8.end());
  section_props::DescriptorOutputFile output(_fileno(stdout));
  section_props::Console console;
  console.errorIsTerminal = _isatty(_fileno(stderr)) != 0;
  console.outputIsTerminal = _isatty(_fileno(stdout)) != 0;
  struct _stat64 input {};
  if (_fstat64(_fileno(stdin), &input) == 0 && (input.st_mode & _S_IFMT) == _S_IFREG)
    console.inputBytes = static_cast<std::uint64_t>(input.st_size);
  const int status = section_props::SectionPropsMain(args, std::cin, std::cout, std::cerr, &output, console);
  // What a failed write left in the stream's buffer must not reach the file
  // at exit, behind the last whole row.
  if (!std::cout) std::cout.rdbuf(nullptr);
  return status;
}
