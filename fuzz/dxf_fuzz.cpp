// The DXF reader on any bytes: a drawing or a message, each message one
// line; the drawing's loops closed and its sheet finite. Seeds:
// fuzz/corpus/dxf/ (polylines with bulges, LINE and ARC chains, circles).

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/drawn_check.h"
#include "section/dxf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::CheckDrawingRead(section::ReadDxf(text, "fuzz.dxf"), "fuzz.dxf");
  return 0;
}
