#include <iostream>
#include <string_view>
#include <vector>

#include "tools/section-props/section_props.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);  // buffered standard streams: rows in and out in chunks
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return section_props::SectionPropsMain(args, std::cin, std::cout, std::cerr);
}
