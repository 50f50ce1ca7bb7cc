#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <iostream>
#include <string_view>
#include <vector>

#include "section/run_alone.h"
#include "tools/section-props/output_file.h"
#include "tools/section-props/section_props.h"

int main(int argc, char** argv) {
  section::ShareMemoryUnderALimit();  // before any thread (section/run_alone.h)
  std::ios::sync_with_stdio(false);  // buffered standard streams: rows in and out in chunks
  // A limit on the file size (ulimit -f) fails the write that meets it, as a
  // full disk does, instead of ending the process in the middle of a row.
  std::signal(SIGXFSZ, SIG_IGN);
  section_props::DescriptorOutputFile output(1);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  section_props::Console console;
  console.errorIsTerminal = isatty(2) == 1;
  console.outputIsTerminal = isatty(1) == 1;
  struct stat input {};
  if (fstat(0, &input) == 0 && S_ISREG(input.st_mode)) console.inputBytes = static_cast<std::uint64_t>(input.st_size);
  const int status = section_props::SectionPropsMain(args, std::cin, std::cout, std::cerr, &output, console);
  // What a failed write left in the stream's buffer must not reach the file
  // at exit, behind the last whole row.
  if (!std::cout) std::cout.rdbuf(nullptr);
  return status;
}
