// Drawn sections at the scale of the largest drawings: an outline of 10,000
// vertices round 50 holes with arcs, read from its section file, checked
// (the crossing checks sweep, so they grow as n log n) and integrated into
// the exact sheet. And the same with the outline's vertex count doubled and
// halved, so that the growth shows beside the time.
//   section_bench --benchmark_filter=Drawn

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

#include "section/section_file.h"
#include "section/sheet.h"
#include "section/shortest_text.h"

namespace {

std::string BigSection(int vertices) {
  std::string text = "outline\n";
  for (int k = 0; k < vertices; ++k) {
    const double angle = 2 * std::numbers::pi * k / vertices;
    text += section::ShortestText(10 * std::cos(angle)) + " " + section::ShortestText(10 * std::sin(angle)) + "\n";
  }
  for (int k = 0; k < 50; ++k) {
    const double x = -4.5 + (k % 10), y = -2.5 + (k / 10);
    const auto v = [](double a, double b) { return section::ShortestText(a) + " " + section::ShortestText(b); };
    text += "hole\n" + v(x, y) + "\n" + v(x + 0.5, y) + "\n" + v(x + 0.5, y + 0.5) + " 0.3\n" + v(x, y + 0.5) + "\n";
  }
  return text;
}

void BM_DrawnSheet(benchmark::State& state) {
  const std::string text = BigSection(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const section::DrawingRead read = section::ReadSectionFile(text, "big.sec");
    const section::SheetOrProblem sheet = section::ExactSheet(read.drawing);
    benchmark::DoNotOptimize(sheet.sheet.A_exact);
  }
}
BENCHMARK(BM_DrawnSheet)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
