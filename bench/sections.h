#pragma once
// The sections that the benchmarks and the long run compute: for each family
// a set over a range of sizes (scale 0.05 m to 50 m, geometric), each
// dimension the short text a user would type ("%.3g": "0.25", "12.5") and
// the double that a Run stores for it.
//
// The rectangular/T/box set cycles through the shapes that take different
// roads through the formulas: T-beam, inverted T, I-section, box with a web
// between its cells (closed formula) and plain rectangle.

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/numeric.h"
#include "logic/number_text.h"

namespace bench {

template <std::size_t N>
struct Section {
  std::array<std::string, N> texts;  // in the family's order of calc/sections.h
  std::array<double, N> values;      // what a Run stores for each text
};

using RectSection = Section<7>;     // BS, HS, BX, HX, B11, B2, HF
using HollowSection = Section<6>;   // B, H, D, H1, B1, N
using AnnularSection = Section<2>;  // R1, R2

inline constexpr int kSectionCount = 64;

inline double Scale(int k) { return 0.05 * std::pow(1000.0, k / double(kSectionCount - 1)); }

template <std::size_t N>
Section<N> MakeSection(const std::array<double, N>& dimensions) {
  Section<N> s;
  for (std::size_t k = 0; k < N; ++k) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", dimensions[k]);
    s.texts[k] = text;
    s.values[k] = calc::Store(logic::TextToNumber(text, U'.'));
  }
  return s;
}

inline std::vector<RectSection> RectSections() {
  std::vector<RectSection> sections;
  for (int k = 0; k < kSectionCount; ++k) {
    const double s = Scale(k);
    switch (k % 5) {
      case 0: sections.push_back(MakeSection<7>({2 * s, 0.25 * s, 0, 0, 0.5 * s, 0, s})); break;
      case 1: sections.push_back(MakeSection<7>({0, 0, 2 * s, 0.25 * s, 0.5 * s, 0, s})); break;
      case 2:
        sections.push_back(MakeSection<7>({1.5 * s, 0.2 * s, s, 0.2 * s, 0.3 * s, 0, 1.2 * s}));
        break;
      case 3:
        sections.push_back(
            MakeSection<7>({3 * s, 0.25 * s, 2 * s, 0.125 * s, 0.5 * s, 0.25 * s, 1.5 * s}));
        break;
      default: sections.push_back(MakeSection<7>({0, 0, 0, 0, 0.5 * s, 0, s})); break;
    }
  }
  return sections;
}

inline std::vector<HollowSection> HollowSections() {
  std::vector<HollowSection> sections;
  for (int k = 0; k < kSectionCount; ++k) {
    const double s = Scale(k);
    const double voids = 2 + k % 5;
    sections.push_back(MakeSection<6>({s * (voids * 0.4 + 0.2), 0.5 * s, 0.3 * s,
                                       (k % 2) * 0.1 * s, 0.1 * s, voids}));
  }
  return sections;
}

inline std::vector<AnnularSection> AnnularSections() {
  std::vector<AnnularSection> sections;
  for (int k = 0; k < kSectionCount; ++k) {
    const double s = Scale(k);
    sections.push_back(MakeSection<2>({0.5 * s, (k % 4) * 0.1 * s}));
  }
  return sections;
}

}  // namespace bench
