/*
 * Feeds SVG text to ReadSvg and checks the shapes that come back. The first test takes its text
 * from DrawTyped, which holds the program's writer and this reader to each other. The other two
 * use short hand-written texts to pin down single rules, such as how entities are decoded and
 * where a bad path stops.
 */
#include "desktop/svg_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/sheet_panel.h"
#include "logic/tests/fake_window.h"

namespace desktop {
namespace {

using logic::EditBox;

TEST(ReadSvg, ReadsTheWritersDrawingOfASlab) {
  logic::testing::FakeWindow window;
  window.Check(logic::RadioButton::rbtj);
  for (const auto& [box, text] : std::vector<std::pair<EditBox, std::string>>{
           {EditBox::editb, "1"}, {EditBox::edith, "0.5"}, {EditBox::editd, "0.3"},
           {EditBox::edith1, "0.1"}, {EditBox::editb1, "0.1"}, {EditBox::editn, "2"}})
    window.texts[box] = text;
  const Picture drawn = DrawTyped(window, "", U'.');
  const SvgPicture picture = ReadSvg(drawn.svg);
  EXPECT_GT(picture.width, 0);
  EXPECT_GT(picture.height, 0);
  // The material: the outline and two voids, each void two half-discs.
  const auto material = std::find_if(picture.shapes.begin(), picture.shapes.end(),
                                     [](const SvgShape& s) { return s.paint.evenOdd; });
  // Without such a shape the iterator must not be dereferenced, so the test stops here. The same
  // goes for the count of figures, since the second one is indexed below.
  ASSERT_NE(material, picture.shapes.end());
  ASSERT_EQ(material->figures.size(), 3u);
  for (const SvgFigure& figure : material->figures) EXPECT_TRUE(figure.closed);
  // Each void's half-discs, in arcs of the same radius (the writer may
  // split them).
  const auto& voidSegments = material->figures[1].segments;
  EXPECT_GE(std::count_if(voidSegments.begin(), voidSegments.end(), [](const SvgSegment& s) { return s.arc; }), 2);
  std::vector<double> radii;
  for (const SvgSegment& s : voidSegments) {
    if (s.arc) radii.push_back(s.radius);
  }
  EXPECT_EQ(std::count(radii.begin(), radii.end(), radii.front()), static_cast<long>(radii.size()));
  // Every label of a dimension, as a text.
  std::vector<std::string> texts;
  // The labels are looked for anywhere among the texts, so their order and any further texts do
  // not matter.
  for (const SvgShape& shape : picture.shapes)
    if (shape.isText) texts.push_back(shape.text);
  for (const char* label : {"B = 1 m", "H = 0.5 m", "D = 0.3 m"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
}

TEST(ReadSvg, ReadsTheLinesOfAMessageAndDecodesItsText) {
  const SvgPicture picture = ReadSvg(
      "<?xml version=\"1.0\"?><!-- made --><svg width=\"400\" height=\"50\" font-size=\"12\">"
      "<title>x &lt; y</title><rect width=\"400\" height=\"50\" fill=\"#fff\"/>"
      "<text fill=\"#000\"><tspan x=\"8\" y=\"20\">a &lt; b &amp; &#x4E2D;</tspan><tspan x=\"8\" y=\"35\">c</tspan></text></svg>");
  EXPECT_EQ(picture.width, 400);
  EXPECT_EQ(picture.title, "x < y");
  // The rectangle and one shape for each <tspan>; neither the <text> round them nor the <title>
  // adds a shape.
  ASSERT_EQ(picture.shapes.size(), 3u);
  // The short form doubles each digit: #fff is read as 0xFFFFFF.
  EXPECT_EQ(picture.shapes[0].paint.fill, 0xFFFFFFu);
  EXPECT_TRUE(picture.shapes[1].isText);
  // The numeric entity U+4E2D comes out as its three bytes in UTF-8, E4 B8 AD.
  EXPECT_EQ(picture.shapes[1].text, "a < b & \xE4\xB8\xAD");
  EXPECT_EQ(picture.shapes[1].at.y, 20);
  EXPECT_EQ(picture.shapes[2].text, "c");
  EXPECT_EQ(picture.shapes[2].at.y, 35);
}

TEST(ReadSvg, RelativeCommandsAndBadDataEndThePath) {
  const SvgPicture picture = ReadSvg("<svg><path stroke=\"#123456\" d=\"M10,10 h12 v3 Q1 2 3 4\"/></svg>");
  ASSERT_EQ(picture.shapes.size(), 1u);
  ASSERT_EQ(picture.shapes[0].figures.size(), 1u);
  const auto& segments = picture.shapes[0].figures[0].segments;
  // From (10, 10), h12 leads to x = 22 and v3 to y = 13. Q is not among the commands read, so the
  // path ends there, but the two segments before it are kept.
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].end.x, 22);
  EXPECT_EQ(segments[1].end.y, 13);
  EXPECT_EQ(picture.shapes[0].paint.stroke, 0x123456u);
}

}  // namespace
}  // namespace desktop
