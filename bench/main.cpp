// section_bench: the benchmarks, then the ratios they were run for, each
// against its goal. Google Benchmark's own options all work
// (--benchmark_filter=..., --benchmark_repetitions=N); a ratio whose two
// sides did not both run is left out. The time of a benchmark is the median
// CPU time per iteration over its repetitions.
//
//   section_bench --write-table=ROWS   writes a generated table of ROWS rows
//                                      for the batch tool to standard output

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench/table.h"
#include "calc/numeric.h"

namespace {

// The console report as usual, with the times kept by name: those of the
// repetitions, or their median when only the aggregates are reported.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double ns = run.GetAdjustedCPUTime() * NanosecondsPer(run.time_unit);
      if (run.run_type == Run::RT_Iteration)
        times_[run.run_name.str()].push_back(ns);
      else if (run.aggregate_name == "median")
        medians_[run.run_name.str()] = ns;
    }
  }

  // The median CPU time per iteration in nanoseconds, or 0 when it did not run.
  double Nanoseconds(const std::string& name) const {
    if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
    const auto it = times_.find(name);
    if (it == times_.end()) return 0;
    std::vector<double> t = it->second;
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
  }

 private:
  static double NanosecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1;
      case benchmark::kMicrosecond: return 1e3;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kSecond: return 1e9;
    }
    return 1;
  }
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, double> medians_;
};

// How a subject's time compares with its reference's in the same run:
//   Faster:  the reference takes at least `goal` times the subject's time;
//   AtMost:  the subject takes at most `goal` times the reference's;
//   PerRun:  the ratio is reported, and the subject's time per Run (64 Runs
//            an iteration) should be below 1 us;
//   Context: the ratio is reported only.
struct Ratio {
  const char* what;
  std::string subject, reference;
  enum Kind { Faster, AtMost, PerRun, Context } kind;
  double goal;
};

const Ratio kRatios[] = {
    {"TextToNumber vs strtold (box texts)", "BM_TextToNumber", "BM_strtold", Ratio::Faster, 2},
    {"NumberToText vs snprintf(\"%.15Lg\")", "BM_NumberToText", "BM_snprintf_Lg", Ratio::Faster, 3},
    {"NumberToText vs std::to_chars(15)", "BM_NumberToText", "BM_to_chars", Ratio::Faster, 1},
    {"WriteNumberText vs std::to_chars(15), both into a buffer", "BM_WriteNumberText", "BM_to_chars_buffer", Ratio::Faster, 1},
    {"CalcRectTBox vs plain doubles", "BM_Calc/RectTBox", "BM_Plain/RectTBox", Ratio::AtMost, 3},
    {"  the formulas in long double alone", "BM_PlainExtended/RectTBox", "BM_Plain/RectTBox", Ratio::Context, 0},
    {"CalcHollowSlab vs plain doubles", "BM_Calc/HollowSlab", "BM_Plain/HollowSlab", Ratio::AtMost, 3},
    {"  the formulas in long double alone", "BM_PlainExtended/HollowSlab", "BM_Plain/HollowSlab", Ratio::Context, 0},
    {"CalcAnnular vs plain doubles", "BM_Calc/Annular", "BM_Plain/Annular", Ratio::AtMost, 3},
    {"  the formulas in long double alone", "BM_PlainExtended/Annular", "BM_Plain/Annular", Ratio::Context, 0},
    {"Run RectTBox vs its calculation", "BM_Run/RectTBox", "BM_Calc/RectTBox", Ratio::PerRun, 0},
    {"Run HollowSlab vs its calculation", "BM_Run/HollowSlab", "BM_Calc/HollowSlab", Ratio::PerRun, 0},
    {"Run Annular vs its calculation", "BM_Run/Annular", "BM_Calc/Annular", Ratio::PerRun, 0},
};

// A benchmark family over lengths: the shortest, a longer and the longest.
// Linear when the time per character at the longest is below 3 times that
// at the shortest: a time quadratic in the length would give 8 times (CSV
// cells, 125000 to 10^6) or 32 times (box texts, 1024 to 32767), while the
// noise of a shared machine and the caches stay well below 3.
struct Growth {
  std::string family;
  long shortest, longer, longest;
};

const Growth kGrowths[] = {
    {"BM_LongBoxText/zeros", 1024, 16384, 32767},
    {"BM_LongBoxText/digits", 1024, 16384, 32767},
    {"BM_LongBoxText/blanks", 1024, 16384, 32767},
    {"BM_LongBoxText/bad", 1024, 16384, 32767},
    {"BM_LongBoxRun/zeros", 1024, 16384, 32767},
    {"BM_LongBoxRun/digits", 1024, 16384, 32767},
    {"BM_LongBoxRun/blanks", 1024, 16384, 32767},
    {"BM_LongBoxRun/bad", 1024, 16384, 32767},
    {"BM_LongCsvCell/zeros", 125000, 500000, 1000000},
    {"BM_LongCsvCell/digits", 125000, 500000, 1000000},
    {"BM_LongCsvCell/quoted", 125000, 500000, 1000000},
};

// Items per iteration of the benchmarks that work through a set: 64
// sections of one family, so that a Run's time can be given per Run.
constexpr double kSectionsPerIteration = 64;

void PrintRatios(const RecordingReporter& report) {
  std::printf("\nRatios (median CPU time per iteration, same inputs on both sides)\n");
  bool allMet = true;
  for (const Ratio& r : kRatios) {
    const double subject = report.Nanoseconds(r.subject), reference = report.Nanoseconds(r.reference);
    if (subject == 0 || reference == 0) continue;
    const double x = r.kind == Ratio::Faster ? reference / subject : subject / reference;
    switch (r.kind) {
      case Ratio::Faster: {
        const bool met = x >= r.goal;
        allMet = allMet && met;
        std::printf("  %-40s %6.2fx faster    goal >= %.0fx  %s\n", r.what, x, r.goal, met ? "met" : "MISSED");
        break;
      }
      case Ratio::AtMost: {
        const bool met = x <= r.goal;
        allMet = allMet && met;
        std::printf("  %-40s %6.2fx the time  goal <= %.0fx  %s\n", r.what, x, r.goal, met ? "met" : "MISSED");
        break;
      }
      case Ratio::PerRun: {
        const double perRun = subject / kSectionsPerIteration;
        const bool met = perRun < 1000;
        allMet = allMet && met;
        std::printf("  %-40s %6.2fx the time  %.0f ns a Run, aim < 1 us  %s\n", r.what, x, perRun,
                    met ? "met" : "MISSED");
        break;
      }
      case Ratio::Context:
        std::printf("  %-40s %6.2fx the time\n", r.what, x);
        break;
    }
  }

  std::printf("\nLong inputs: time per character (ns) at three lengths; linear when the longest\n"
              "costs less than 3 times the shortest per character\n");
  for (const Growth& g : kGrowths) {
    const auto perChar = [&](long length) {
      return report.Nanoseconds(g.family + "/" + std::to_string(length)) / static_cast<double>(length);
    };
    const double shortest = perChar(g.shortest), longer = perChar(g.longer), longest = perChar(g.longest);
    if (shortest == 0 || longer == 0 || longest == 0) continue;
    const bool linear = longest / shortest < 3;
    allMet = allMet && linear;
    std::printf("  %-24s %7ld: %7.2f  %7ld: %7.2f  %7ld: %7.2f  (whole: %.3g ms)  %s\n", g.family.c_str(),
                g.shortest, shortest, g.longer, longer, g.longest, longest,
                longest * static_cast<double>(g.longest) / 1e6, linear ? "linear" : "NOT LINEAR");
  }

  const double batch = report.Nanoseconds("BM_BatchRows/100000");
  if (batch != 0)
    std::printf("\nBatch tool in memory: %.2f million rows per second (goal >= 1)  %s\n",
                1e5 / batch * 1e3, 1e5 / batch * 1e3 >= 1 ? "met" : "MISSED");
  std::printf("\n%s\n", allMet ? "Every goal measured in this run was met." : "Some goals MISSED: see above.");
}

}  // namespace

int main(int argc, char** argv) {
  for (int k = 1; k < argc; ++k)
    if (std::strncmp(argv[k], "--write-table=", 14) == 0) {
      const unsigned long long rows = std::strtoull(argv[k] + 14, nullptr, 10);
      std::string chunk = bench::TableHeader();
      for (unsigned long long row = 1; row <= rows; ++row) {
        chunk += bench::TableRow(row);
        if (chunk.size() > (1u << 16)) {
          std::fwrite(chunk.data(), 1, chunk.size(), stdout);
          chunk.clear();
        }
      }
      std::fwrite(chunk.data(), 1, chunk.size(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }

  calc::PutNumericRulesInForce();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintRatios(reporter);
  return 0;
}
