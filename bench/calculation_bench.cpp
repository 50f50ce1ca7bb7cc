// The calculations, the whole Run and the batch tool, and how their time
// grows with the length of one input.
//
// - BM_Calc/<family>: the family's calculation (calc/) on numbers already
//   read: its NumberReader hands back the stored doubles of the benchmark
//   sections, so only the arithmetic and the store are timed.
// - BM_Plain/<family>: the same formulas in plain doubles (plain_formulas.h);
//   BM_PlainExtended/<family> in long double, for the x87 unit's share.
// - BM_Run/<family>: Button1Click through the window model: the box texts
//   read, converted, computed, the three results shown.
// Each works through the family's 64 sections per iteration.
//
// - BM_LongBoxText/<kind>/<length>: TextToNumber on one text of that length.
// - BM_LongBoxRun/<kind>/<length>: a whole Run with such a text in a box,
//   through the event guard that reports a failure.
// - BM_LongCsvCell/<kind>/<length>: the batch tool on a one-row table whose
//   R1 cell has that length.
// Their time per character should not grow with the length.
//
// - BM_BatchRows: the batch tool over a generated table in memory; the
//   process, with its file and its peak memory, is measured by
//   scripts/bench.sh.

#include <benchmark/benchmark.h>

#include <deque>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "bench/fake_window.h"
#include "bench/plain_formulas.h"
#include "bench/sections.h"
#include "bench/table.h"
#include "calc/sections.h"
#include "logic/calc_window.h"
#include "logic/error_report.h"
#include "logic/number_text.h"
#include "tools/section-props/section_props.h"

namespace {

using logic::EditBox;

enum class Family { RectTBox, HollowSlab, Annular };

// ---- Calculations -----------------------------------------------------------

// A reader that hands back the current section's stored values in order.
template <std::size_t N>
class StoredReader final : public calc::NumberReader {
 public:
  void Start(const std::array<double, N>& values) {
    values_ = &values;
    next_ = 0;
  }
  calc::Ext Read(std::string_view) const override { return (*values_)[next_++]; }

 private:
  const std::array<double, N>* values_ = nullptr;
  mutable std::size_t next_ = 0;
};

template <std::size_t N, typename Calc>
void TimeCalc(benchmark::State& state, const std::vector<bench::Section<N>>& sections, Calc calc) {
  calc::SectionStore store;
  StoredReader<N> reader;
  for (auto _ : state) {
    for (const auto& s : sections) {
      reader.Start(s.values);
      calc(store, reader);
    }
    benchmark::DoNotOptimize(store.IT);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sections.size()));
}

void BM_Calc_RectTBox(benchmark::State& state) {
  TimeCalc(state, bench::RectSections(),
           [](calc::SectionStore& s, const calc::NumberReader& r) { calc::CalcRectTBox(s, {}, r); });
}
void BM_Calc_HollowSlab(benchmark::State& state) {
  TimeCalc(state, bench::HollowSections(),
           [](calc::SectionStore& s, const calc::NumberReader& r) { calc::CalcHollowSlab(s, {}, r); });
}
void BM_Calc_Annular(benchmark::State& state) {
  TimeCalc(state, bench::AnnularSections(),
           [](calc::SectionStore& s, const calc::NumberReader& r) { calc::CalcAnnular(s, {}, r); });
}
BENCHMARK(BM_Calc_RectTBox)->Name("BM_Calc/RectTBox");
BENCHMARK(BM_Calc_HollowSlab)->Name("BM_Calc/HollowSlab");
BENCHMARK(BM_Calc_Annular)->Name("BM_Calc/Annular");

template <std::size_t N, typename Plain>
void TimePlain(benchmark::State& state, const std::vector<bench::Section<N>>& sections, Plain plain) {
  for (auto _ : state)
    for (const auto& s : sections) {
      bench::plain::Results r = plain(s.values);
      benchmark::DoNotOptimize(r);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sections.size()));
}

template <typename T>
void BM_Plain_RectTBox(benchmark::State& state) {
  TimePlain(state, bench::RectSections(), [](const std::array<double, 7>& v) {
    return bench::plain::RectTBox<T>(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  });
}
template <typename T>
void BM_Plain_HollowSlab(benchmark::State& state) {
  TimePlain(state, bench::HollowSections(), [](const std::array<double, 6>& v) {
    return bench::plain::HollowSlab<T>(v[0], v[1], v[2], v[3], v[4], v[5]);
  });
}
template <typename T>
void BM_Plain_Annular(benchmark::State& state) {
  TimePlain(state, bench::AnnularSections(),
            [](const std::array<double, 2>& v) { return bench::plain::Annular<T>(v[0], v[1]); });
}
BENCHMARK(BM_Plain_RectTBox<double>)->Name("BM_Plain/RectTBox");
BENCHMARK(BM_Plain_HollowSlab<double>)->Name("BM_Plain/HollowSlab");
BENCHMARK(BM_Plain_Annular<double>)->Name("BM_Plain/Annular");
BENCHMARK(BM_Plain_RectTBox<long double>)->Name("BM_PlainExtended/RectTBox");
BENCHMARK(BM_Plain_HollowSlab<long double>)->Name("BM_PlainExtended/HollowSlab");
BENCHMARK(BM_Plain_Annular<long double>)->Name("BM_PlainExtended/Annular");

// ---- Whole Runs ---------------------------------------------------------------

constexpr EditBox kRectBoxes[] = {EditBox::Editbs, EditBox::ediths, EditBox::editbx, EditBox::edithx,
                                  EditBox::editb11, EditBox::editb2, EditBox::edithf};
constexpr EditBox kHollowBoxes[] = {EditBox::editb,  EditBox::edith,  EditBox::editd,
                                    EditBox::edith1, EditBox::editb1, EditBox::editn};
constexpr EditBox kAnnularBoxes[] = {EditBox::editr1, EditBox::editr2};

// One window per section, its family checked and its boxes typed in.
struct Windows {
  std::deque<bench::LeanWindow> windows;
  calc::SectionStore store;
  std::deque<logic::CalcWindow> logic;

  template <std::size_t N, std::size_t M>
  Windows(const std::vector<bench::Section<N>>& sections, const EditBox (&boxes)[M],
          logic::RadioButton button) {
    static_assert(N == M);
    for (const auto& s : sections) {
      bench::LeanWindow& w = windows.emplace_back();
      for (std::size_t k = 0; k < N; ++k) w[boxes[k]] = s.texts[k];
      w.Check(button);
      logic.emplace_back(w, store);
    }
  }
};

void TimeRuns(benchmark::State& state, Windows& windows) {
  for (auto _ : state)
    for (logic::CalcWindow& w : windows.logic) w.Button1Click();
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(windows.logic.size()));
}

void BM_Run_RectTBox(benchmark::State& state) {
  Windows w(bench::RectSections(), kRectBoxes, logic::RadioButton::rbtx);
  TimeRuns(state, w);
}
void BM_Run_HollowSlab(benchmark::State& state) {
  Windows w(bench::HollowSections(), kHollowBoxes, logic::RadioButton::rbtj);
  TimeRuns(state, w);
}
void BM_Run_Annular(benchmark::State& state) {
  Windows w(bench::AnnularSections(), kAnnularBoxes, logic::RadioButton::rbth);
  TimeRuns(state, w);
}
BENCHMARK(BM_Run_RectTBox)->Name("BM_Run/RectTBox");
BENCHMARK(BM_Run_HollowSlab)->Name("BM_Run/HollowSlab");
BENCHMARK(BM_Run_Annular)->Name("BM_Run/Annular");

// ---- Long inputs ----------------------------------------------------------------

// Texts of a given length that take the longest roads through the reading:
//   zeros:  "0.000...05"        every digit read, a valid number (0 once stored)
//   digits: "111...1"           beyond the extended range: NumberTextError
//   blanks: "   ...   1"        blanks skipped, a valid number
//   bad:    "1.000...0x"        read to its end, then not a number
std::string LongText(const std::string& kind, std::size_t length) {
  std::string text;
  if (kind == "zeros") text.append("0.").append(length - 3, '0').append("5");
  else if (kind == "digits") text.append(length, '1');
  else if (kind == "blanks") text.append(length - 1, ' ').append("1");
  else text.append("1.").append(length - 3, '0').append("x");
  return text;
}

const std::vector<std::string> kLongKinds = {"zeros", "digits", "blanks", "bad"};

void BM_LongBoxText(benchmark::State& state, const std::string& kind) {
  const std::string text = LongText(kind, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(logic::TextToNumber(text, U'.'));
    } catch (const logic::NumberTextError& e) {
      benchmark::DoNotOptimize(e.what());
    }
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_LongBoxRun(benchmark::State& state, const std::string& kind) {
  bench::LeanWindow window;
  window[EditBox::editr1] = LongText(kind, static_cast<std::size_t>(state.range(0)));
  window[EditBox::editr2] = "0.1";
  window.Check(logic::RadioButton::rbth);
  calc::SectionStore store;
  logic::CalcWindow logic(window, store);
  bench::LastErrorBox box;
  logic::EventGuard guard(box, "section-calc");
  const std::function<void()> run = [&] { logic.Button1Click(); };
  for (auto _ : state) guard.Run(run);
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// A stream buffer that drops what it is given.
class Discard : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_LongCsvCell(benchmark::State& state, const std::string& kind) {
  const auto length = static_cast<std::size_t>(state.range(0));
  std::string table = "name,R1,R2\nlong,";
  if (kind == "quoted")
    table.append("\"").append(length - 4, '0').append(".5\"");
  else
    table.append(LongText(kind, length));
  table.append(",0.1\n");
  Discard discard;
  std::ostream out(&discard), err(&discard);
  for (auto _ : state) {
    std::istringstream in(table);
    benchmark::DoNotOptimize(section_props::RunSectionProps(in, out, err, {}));
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// 32767 is the longest text an edit box holds; 10^6 characters the longest
// CSV cell asked for (the reader's limit for a record is 2^20 bytes).
const int kRegistered = [] {
  for (const std::string& kind : kLongKinds) {
    benchmark::RegisterBenchmark(("BM_LongBoxText/" + kind).c_str(), BM_LongBoxText, kind)
        ->Arg(1024)->Arg(4096)->Arg(16384)->Arg(32767)->Complexity(benchmark::oN);
    benchmark::RegisterBenchmark(("BM_LongBoxRun/" + kind).c_str(), BM_LongBoxRun, kind)
        ->Arg(1024)->Arg(16384)->Arg(32767)->Complexity(benchmark::oN);
  }
  for (const char* kind : {"zeros", "digits", "quoted"})
    benchmark::RegisterBenchmark(("BM_LongCsvCell/" + std::string(kind)).c_str(), BM_LongCsvCell,
                                 std::string(kind))
        ->Arg(125000)->Arg(250000)->Arg(500000)->Arg(1000000)
        ->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
  return 0;
}();

// ---- The batch tool in memory ---------------------------------------------------

void BM_BatchRows(benchmark::State& state) {
  const std::string table = bench::Table(static_cast<std::uint64_t>(state.range(0)));
  Discard discard;
  std::ostream out(&discard), err(&discard);
  for (auto _ : state) {
    std::istringstream in(table);
    benchmark::DoNotOptimize(section_props::RunSectionProps(in, out, err, {}));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BatchRows)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
