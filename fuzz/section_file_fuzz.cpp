// The section-file reader on any bytes: a drawing or a message, each
// message one line; the drawing's loops closed and its sheet finite.
// Seeds: fuzz/corpus/section_file/ (the examples, arcs, holes, mistakes).

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/drawn_check.h"
#include "section/section_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::CheckDrawingRead(section::ReadSectionFile(text, "fuzz.sec"), "fuzz.sec");
  return 0;
}
