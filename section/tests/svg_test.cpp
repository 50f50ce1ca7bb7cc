// The drawing as SVG: the area the picture shades is the section's (every
// arc bulging the way the drawing turns), extreme sizes give a picture in
// words and never a NaN or an infinity, each label is drawn once or named
// in the title, thin parts stay visible, and the markup is well formed for
// any message.

#include "section/svg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "section/draw.h"
#include "section/integrals.h"

namespace section {
namespace {

std::string Picture(const Drawn& drawn, const SvgOptions& options = {}) {
  EXPECT_TRUE(drawn.ok()) << drawn.problem;
  return SectionSvg(drawn.drawing, drawn.dimensions, options);
}

// The value of attribute `name` of the first element that has `marker` in
// its tag.
std::string Attribute(const std::string& svg, const std::string& marker, const std::string& name) {
  const std::size_t at = svg.find(marker);
  if (at == std::string::npos) return "";
  const std::size_t start = svg.find(" " + name + "=\"", at);
  if (start == std::string::npos) return "";
  const std::size_t from = start + name.size() + 3;
  return svg.substr(from, svg.find('"', from) - from);
}

// The signed areas of the subpaths of an SVG path of M, L, A and Z, in the
// picture's own axes (y down), each arc with its circular segment as SVG
// draws it: sweep 1 turns the positive way of those axes.
std::vector<double> SubpathAreas(const std::string& d) {
  std::vector<double> areas;
  const char* p = d.c_str();
  double x = 0, y = 0;
  const auto number = [&p] {
    while (*p == ' ' || *p == ',') ++p;
    char* end = nullptr;
    const double value = std::strtod(p, &end);
    p = end;
    return value;
  };
  while (*p != '\0') {
    while (*p == ' ') ++p;
    const char command = *p++;
    if (command == 'M') {
      areas.push_back(0);
      x = number();
      y = number();
    } else if (command == 'L') {
      const double nx = number(), ny = number();
      areas.back() += (x * ny - nx * y) / 2;
      x = nx, y = ny;
    } else if (command == 'A') {
      const double r = number();
      number();  // the second radius, the same
      number();  // the rotation, 0
      const bool large = number() != 0, sweep = number() != 0;
      const double nx = number(), ny = number();
      areas.back() += (x * ny - nx * y) / 2;
      const double half = std::min(1.0, std::hypot(nx - x, ny - y) / (2 * r));
      double angle = 2 * std::asin(half);
      if (large) angle = 2 * std::numbers::pi - angle;
      const double segment = r * r / 2 * (angle - std::sin(angle));
      areas.back() += sweep ? segment : -segment;
      x = nx, y = ny;
    } else if (command == 'Z' || command == '\0') {
      if (command == '\0') break;
    } else {
      ADD_FAILURE() << "an unknown path command " << command;
      break;
    }
  }
  return areas;
}

double LoopArea(const Loop& loop) {
  Drawing one;
  one.loops = {loop};
  return Moment(one, Line::Horizontal, 0, 0);
}

TEST(SectionSvg, ShadesTheSectionsArea) {
  // The drawn area over the first loop's (the outline's), against the same
  // ratio of the drawing: the scale drops out, and a half-disc turned the
  // wrong way changes the ratio by far more than the pixels' rounding.
  struct Case {
    const char* name;
    Drawn drawn;
  };
  const Case cases[] = {
      {"the slab of 12 voids", DrawHollowSlab({1.24, 0.5, 0.08, 0.2, 0.02, 12})},
      // Half-discs whose rounded chord falls short of the rounded diameter:
      // written as one arc each, they would come out flattened by 3 %.
      {"the long slab of 12 voids", DrawHollowSlab({5.22, 0.45, 0.3, 0.05, 0.12, 12})},
      {"a slab of 2 voids", DrawHollowSlab({0.99, 0.6, 0.38, 0.08, 0.12, 2})},
      {"a slab of round voids", DrawHollowSlab({1.2, 0.3, 0.2, 0, 0.1, 4})},
      {"a ring", DrawAnnular({0.5, 0.3})},
      {"a box of three cells", DrawRectTBox({3, 0.25, 2, 0.2, 0.5, 0.3, 1.2, 3})},
  };
  for (const Case& c : cases) {
    const std::string svg = Picture(c.drawn);
    const std::vector<double> areas = SubpathAreas(Attribute(svg, "class=\"material\"", "d"));
    ASSERT_EQ(areas.size(), c.drawn.drawing.loops.size()) << c.name;
    double drawn = 0;
    for (const double area : areas) drawn += area;
    const double exact = Moment(c.drawn.drawing, Line::Horizontal, 0, 0);
    EXPECT_NEAR(drawn / areas[0], exact / LoopArea(c.drawn.drawing.loops[0]), 1e-3) << c.name;
  }
}

TEST(SectionSvg, SaysInWordsWhatCannotBeDrawn) {
  struct Case {
    const char* name;
    Drawn drawn;
    const char* says;  // empty: drawn
  };
  const Case cases[] = {
      {"R1 = 1e308", DrawAnnular({1e308, 0}), "beyond the range of double arithmetic"},
      {"R1 = 1e308, R2 = 1e307", DrawAnnular({1e308, 1e307}), "beyond the range of double arithmetic"},
      {"R1 = 1e-320", DrawAnnular({1e-320, 0}), "too small for double arithmetic"},
      {"BS = HS = 5e-324", DrawRectTBox({5e-324, 5e-324, 0, 0, 0, 0, 0}), "too small for double arithmetic"},
      {"HS = 1e308, HF = 1e308", DrawRectTBox({1, 1e308, 0, 0, 1, 0, 1e308}), "beyond the range of double arithmetic"},
      // Pieces below the drawing's resolution: the drawing's message instead.
      {"a slab 1e-320 deep", DrawHollowSlab({1, 1e-320, 0, 0, 0, 0}), "below the drawing's resolution"},
      {"a plate 5e-324 thick", DrawRectTBox({1, 5e-324, 0, 0, 0, 0, 0}), "below the drawing's resolution"},
      {"a web 1e-300 wide", DrawRectTBox({1, 0.2, 1, 0.2, 1e-300, 0, 1}), "below the drawing's resolution"},
      {"B = 1e300", DrawHollowSlab({1e300, 1, 0.5, 0, 0.1, 2}), "below the drawing's resolution"},
      {"a web 1e-9 of the section", DrawRectTBox({1, 0.2, 1, 0.2, 1.4e-9, 0, 1}), ""},
  };
  for (const Case& c : cases) {
    const std::string svg = c.drawn.ok() ? Picture(c.drawn) : MessageSvg(c.drawn.problem, {});
    const std::string says = c.says;
    if (says.empty()) {
      EXPECT_NE(svg.find("class=\"material\""), std::string::npos) << c.name;
    } else {
      EXPECT_EQ(svg.find("class=\"material\""), std::string::npos) << c.name;
      EXPECT_NE(svg.find(says), std::string::npos) << c.name << "\n" << svg;
    }
    EXPECT_FALSE(std::regex_search(svg, std::regex("nan|inf", std::regex::icase))) << c.name << "\n" << svg;
  }
}

// The labels drawn, and the title.
std::vector<std::string> Labels(const std::string& svg) {
  std::vector<std::string> labels;
  const std::regex text("<text x=\"[^\"]*\" y=\"[^\"]*\" text-anchor=\"[a-z]*\">([^<]*)</text>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
    labels.push_back((*it)[1]);
  return labels;
}

TEST(SectionSvg, LabelsEachKindOnceAndNamesTheLabelsLeftOut) {
  struct Case {
    const char* name;
    Drawn drawn;
    double width;
  };
  const Case cases[] = {
      {"a box of 100 cells", DrawRectTBox({3, 0.25, 2, 0.2, 0.5, 0.3, 1.2, 100}), 400},
      {"the slab of 12 voids", DrawHollowSlab({1.24, 0.5, 0.08, 0.2, 0.02, 12}), 400},
      {"the slab of 12 voids, narrow", DrawHollowSlab({1.24, 0.5, 0.08, 0.2, 0.02, 12}), 150},
      {"a thin T", DrawRectTBox({1, 1e-6, 0, 0, 1e-6, 0, 1}), 200},
  };
  for (const Case& c : cases) {
    SvgOptions options;
    options.width = c.width;
    options.title = "the section";
    const std::string svg = Picture(c.drawn, options);
    const std::vector<std::string> labels = Labels(svg);
    const std::size_t titleStart = svg.find("<title>") + 7;
    const std::string titleText = svg.substr(titleStart, svg.find("</title>") - titleStart);
    std::vector<std::string> symbols;
    for (const DimensionLine& line : c.drawn.dimensions) {
      if (std::find(symbols.begin(), symbols.end(), line.symbol) != symbols.end()) continue;
      symbols.push_back(line.symbol);
      int drawn = 0;
      for (const std::string& label : labels) drawn += label.rfind(line.symbol + " = ", 0) == 0 ? 1 : 0;
      const bool named = titleText.find(line.symbol + " = ") != std::string::npos;
      EXPECT_EQ(drawn + (named ? 1 : 0), 1) << c.name << ": " << line.symbol << "\n" << svg;
    }
    EXPECT_EQ(titleText.rfind("the section", 0), 0u) << c.name;
  }
  // The 100 cells' 99 inner webs: one dimension line.
  const Drawn box = DrawRectTBox({3, 0.25, 2, 0.2, 0.5, 0.3, 1.2, 100});
  int inner = 0;
  for (const DimensionLine& line : box.dimensions) inner += line.symbol == "B2/99" ? 1 : 0;
  EXPECT_EQ(inner, 1);
}

TEST(SectionSvg, WritesTheValuesWithTheDecimalPointGiven) {
  SvgOptions options;
  options.decimalPoint = U',';
  const std::vector<std::string> labels = Labels(Picture(DrawAnnular({0.5, 0.25}), options));
  EXPECT_EQ(labels, (std::vector<std::string>{"R1 = 0,5 m", "R2 = 0,25 m"}));
}

TEST(SectionSvg, KeepsThinPartsVisible) {
  // A plate 1e-6 thick on a web 1e-6 wide, in a section 1 m across: both
  // drawn 2 px thick.
  const std::string svg = Picture(DrawRectTBox({1, 1e-6, 1, 0.2, 1e-6, 0, 1}));
  const std::size_t thin = svg.find("<g class=\"thin\"");
  ASSERT_NE(thin, std::string::npos) << svg;
  const std::string group = svg.substr(thin, svg.find("</g>", thin) - thin);
  EXPECT_NE(group.find("height=\"2.00\""), std::string::npos) << group;
  EXPECT_NE(group.find("width=\"2.00\""), std::string::npos) << group;
}

TEST(SectionSvg, MarksTheCentroid) {
  // A T of 1.2 m: the cross of the centroid, its height in the tooltip.
  const Drawn t = DrawRectTBox({1.2, 0.2, 0, 0, 0.3, 0, 1});
  const std::string svg = Picture(t);
  EXPECT_NE(svg.find("<g class=\"centroid\""), std::string::npos);
  EXPECT_NE(svg.find("the centroid, YC = "), std::string::npos);
}

TEST(SectionSvg, MarksTheShearCentreWhereGiven) {
  // A T 1.2 wide, 1.2 deep: drawn 0.2 m above the bottom face, 0.1 m right
  // of the axis, the diamond is 1/6 of the depth above the bottom edge and
  // 1/12 of the width right of the middle.
  const Drawn t = DrawRectTBox({1.2, 0.2, 0, 0, 0.3, 0, 1});
  EXPECT_EQ(Picture(t).find("shear-centre"), std::string::npos);
  SvgOptions options;
  options.shearCentre = Point{0.1, 0.2};
  const std::string svg = Picture(t, options);
  const std::string d = Attribute(svg, "<g class=\"shear-centre\"", "d");
  ASSERT_NE(d, "") << svg;
  const std::string material = Attribute(svg, "class=\"material\"", "d");
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const std::regex point("([-0-9.]+),([-0-9.]+)"); const auto& m :
       std::vector(std::sregex_iterator(material.begin(), material.end(), point), std::sregex_iterator())) {
    left = std::min(left, std::stod(m[1])), right = std::max(right, std::stod(m[1]));
    top = std::min(top, std::stod(m[2])), bottom = std::max(bottom, std::stod(m[2]));
  }
  double x = 0, y = 0;
  ASSERT_EQ(std::sscanf(d.c_str(), "M%lf,%lf", &x, &y), 2) << d;
  EXPECT_NEAR(x, (left + right) / 2 + (right - left) / 12, 0.01) << d;
  EXPECT_NEAR(y + 6, bottom - (bottom - top) / 6, 0.01) << d;
  EXPECT_NE(svg.find("the shear centre, 0.2 m above the bottom face"), std::string::npos);
  // One that is not finite is not marked.
  options.shearCentre = Point{std::nan(""), 0.2};
  EXPECT_EQ(Picture(t, options).find("shear-centre"), std::string::npos);
}

// The FNV-1a hash of a text, 64 bits.
std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return hash;
}

TEST(SectionSvg, GivesTheSameBytesOnEveryEdition) {
  // The pictures' hashes as the native build makes them: every edition
  // (Windows, the page, the software format, ARM) must make the same bytes.
  // A change of the writer changes them all: print them with
  //   section_sheet_tests --gtest_filter='*SameBytes*'
  // and take them over once the pictures are checked by eye.
  struct Case {
    const char* name;
    Drawn drawn;
    std::uint64_t hash;
  };
  const Case cases[] = {
      {"a box of three cells", DrawRectTBox({3, 0.25, 2, 0.2, 0.5, 0.3, 1.2, 3.0}), 0x68a0aad0e91d2e61},
      {"a slab of 2 voids", DrawHollowSlab({0.99, 0.6, 0.38, 0.08, 0.12, 2}), 0xeb236f6a1dff9645},
      {"the long slab of 12 voids", DrawHollowSlab({5.22, 0.45, 0.3, 0.05, 0.12, 12}), 0xbd93010f0c30d536},
      {"a ring", DrawAnnular({0.7, 0.3}), 0x40fcf6c148bfb85f},
  };
  SvgOptions options;
  options.title = "a section";
  options.decimalPoint = U',';
  for (const Case& c : cases)
    EXPECT_EQ(Fnv1a(Picture(c.drawn, options)), c.hash) << c.name << ": 0x" << std::hex << Fnv1a(Picture(c.drawn, options));
}

TEST(MessageSvg, HoldsAnyMessageInWellFormedMarkup) {
  // A rejected text of 10,000 characters with what markup reserves and what
  // XML cannot hold: a few lines, cut with "…", the whole in the title.
  std::string message = "BS: '<&>\"\x01\xff";
  message += std::string(10000, 'x') + "' is not a valid floating point value";
  const std::string svg = MessageSvg(message, {});
  const std::regex tspan("<tspan[^>]*>([^<]*)</tspan>");
  std::vector<std::string> shown;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tspan); it != std::sregex_iterator(); ++it)
    shown.push_back((*it)[1]);
  ASSERT_EQ(shown.size(), 8u);
  // Broken at the space before the long word.
  EXPECT_EQ(shown[0], "BS:");
  EXPECT_EQ(shown[1].rfind("'&lt;&amp;&gt;&quot;\xEF\xBF\xBD\xEF\xBF\xBDxxx", 0), 0u) << shown[1];
  EXPECT_EQ(shown.back().substr(shown.back().size() - 3), "…");
  EXPECT_NE(svg.find("floating point value</title>"), std::string::npos);
  // Nothing of the markup's own but what the writer wrote.
  EXPECT_EQ(svg.find("\x01"), std::string::npos);
  EXPECT_EQ(svg.find("<&"), std::string::npos);
}

}  // namespace
}  // namespace section
