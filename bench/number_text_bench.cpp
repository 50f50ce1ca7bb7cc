// The number texts against what a program would otherwise use: glibc's
// strtold for reading, snprintf("%.15Lg") and std::to_chars (precision 15)
// for showing. Each side works through the same inputs per iteration, so the
// ratio of their times per iteration is the ratio per conversion.
//
// The references that show a value also make the std::string that a result
// box takes, as NumberToText does; the "_buffer" variants leave that out, as
// context.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/sections.h"
#include "calc/section_store.h"
#include "logic/families.h"
#include "logic/number_text.h"

namespace {

// What users type into the boxes.
const std::vector<std::string>& BoxTexts() {
  static const std::vector<std::string> texts = {
      "0.25", "12.5", "2.5e-3", "-0", "0.5", "1", "2", "1.5", "0.125", "300", "0.3", "7.5E+2",
      " 12.5 ", "  0.3", "1.25 ",
      "12345678901234567890", "0.12345678901234567890", "98765432109876543210e-20",
  };
  return texts;
}

// What a Run stores: A, II and IT of every benchmark section.
const std::vector<double>& StoredValues() {
  static const std::vector<double> values = [] {
    std::vector<double> v;
    calc::SectionStore store;
    const auto keep = [&] {
      v.push_back(store.A);
      v.push_back(store.II);
      v.push_back(store.IT);
    };
    const auto run = [&](logic::MemberType type, const auto& sections) {
      for (const auto& s : sections) {
        const std::vector<std::string_view> texts(s.texts.begin(), s.texts.end());
        logic::RunFamily(type, store, texts, U'.');
        keep();
      }
    };
    run(logic::MemberType::RectTBox, bench::RectSections());
    run(logic::MemberType::HollowSlab, bench::HollowSections());
    run(logic::MemberType::Annular, bench::AnnularSections());
    return v;
  }();
  return values;
}

void BM_TextToNumber(benchmark::State& state) {
  const auto& texts = BoxTexts();
  for (auto _ : state)
    for (const std::string& text : texts) benchmark::DoNotOptimize(logic::TextToNumber(text, U'.'));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_TextToNumber);

void BM_strtold(benchmark::State& state) {
  const auto& texts = BoxTexts();
  for (auto _ : state)
    for (const std::string& text : texts) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_strtold);

void BM_NumberToText(benchmark::State& state) {
  const auto& values = StoredValues();
  for (auto _ : state)
    for (const double value : values) benchmark::DoNotOptimize(logic::NumberToText(value, U'.'));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_NumberToText);

// The same texts into a buffer, as the batch tool writes them: no string.
void BM_WriteNumberText(benchmark::State& state) {
  const auto& values = StoredValues();
  for (auto _ : state)
    for (const double value : values) {
      benchmark::DoNotOptimize(logic::WriteNumberText(value, U'.'));
      benchmark::ClobberMemory();
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_WriteNumberText);

void BM_snprintf_Lg(benchmark::State& state) {
  const auto& values = StoredValues();
  char text[40];
  for (auto _ : state)
    for (const double value : values) {
      const int n = std::snprintf(text, sizeof text, "%.15Lg", static_cast<long double>(value));
      benchmark::DoNotOptimize(std::string(text, static_cast<std::size_t>(n)));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_snprintf_Lg);

void BM_to_chars(benchmark::State& state) {
  const auto& values = StoredValues();
  char text[40];
  for (auto _ : state)
    for (const double value : values) {
      const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
      benchmark::DoNotOptimize(std::string(text, static_cast<std::size_t>(end - text)));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_to_chars);

void BM_snprintf_Lg_buffer(benchmark::State& state) {
  const auto& values = StoredValues();
  char text[40];
  for (auto _ : state)
    for (const double value : values) {
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", static_cast<long double>(value)));
      benchmark::ClobberMemory();
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_snprintf_Lg_buffer);

void BM_to_chars_buffer(benchmark::State& state) {
  const auto& values = StoredValues();
  char text[40];
  for (auto _ : state)
    for (const double value : values) {
      benchmark::DoNotOptimize(
          std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr);
      benchmark::ClobberMemory();
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_to_chars_buffer);

}  // namespace
