#include "section/torsion.h"

#include <stdexcept>

namespace section {

Torsion SolveTorsion(const Drawing&, const TorsionOptions&) {
  throw std::logic_error("the torsion solver is not built yet");
}

}  // namespace section
