#include "logic/bidi.h"

#include <vector>

namespace logic {

namespace {

enum class Control { None, Embedding, Pdf, Isolate, Pdi };

// The explicit directional control that `text` starts with: each is three
// bytes of UTF-8, E2 80 AA-AE and E2 81 A6-A9. E2 starts a sequence and is
// never a continuation byte, so a decoder of the text finds the same control
// there, also after bytes that are no valid UTF-8.
Control ControlAt(std::string_view text) {
  if (text.size() < 3 || text[0] != '\xE2') return Control::None;
  const auto third = static_cast<unsigned char>(text[2]);
  if (text[1] == '\x80') {
    switch (third) {
      case 0xAA:  // LRE
      case 0xAB:  // RLE
      case 0xAD:  // LRO
      case 0xAE:  // RLO
        return Control::Embedding;
      case 0xAC:
        return Control::Pdf;
      default:
        return Control::None;
    }
  }
  if (text[1] == '\x81') {
    if (third >= 0xA6 && third <= 0xA8) return Control::Isolate;  // LRI, RLI, FSI
    if (third == 0xA9) return Control::Pdi;
  }
  return Control::None;
}

constexpr std::string_view kPdf = "\xE2\x80\xAC";
constexpr std::string_view kPdi = "\xE2\x81\xA9";

}  // namespace

std::string BalancedForDisplay(std::string_view text) {
  std::string balanced;
  balanced.reserve(text.size());
  // What is open, innermost last.
  std::vector<Control> open;
  std::size_t openIsolates = 0;
  std::size_t k = 0;
  while (k < text.size()) {
    const Control control = ControlAt(text.substr(k));
    if (control == Control::None) {
      balanced += text[k++];
      continue;
    }
    const std::string_view bytes = text.substr(k, 3);
    k += 3;
    switch (control) {
      case Control::Embedding:
        open.push_back(control);
        break;
      case Control::Isolate:
        open.push_back(control);
        ++openIsolates;
        break;
      case Control::Pdf:
        // X7: a PDF closes the innermost embedding, unless an isolate was
        // opened after it (then it does nothing).
        if (open.empty() || open.back() != Control::Embedding) continue;
        open.pop_back();
        break;
      case Control::Pdi:
        // X6a: a PDI closes the innermost isolate and every embedding
        // opened inside it; one with no isolate open closes nothing here,
        // but would close the isolate the text is shown in.
        if (openIsolates == 0) continue;
        while (open.back() != Control::Isolate) open.pop_back();
        open.pop_back();
        --openIsolates;
        break;
      case Control::None:
        break;
    }
    balanced += bytes;
  }
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    balanced += *it == Control::Isolate ? kPdi : kPdf;
  return balanced;
}

}  // namespace logic
