// long_run [RUNS]: RUNS Runs of every family (100000 unless told) through
// the window logic, as the window would deliver them: each click inside the
// event guard, a lean window model, an error box that keeps the last text.
//
// Each family cycles through good sections of every size and every way a
// Run of it can fail (a text that is not a number, an empty box, division by
// zero, an invalid operation, overflow). The program fails, naming the case,
// when
//   - a failing case is not reported with its error box text, or a good one
//     is, or a failure writes a result box;
//   - a good section's results, after thousands of faults, differ from those
//     of its first Run (the arithmetic's settings left disturbed);
//   - the memory in use at the end of the run is larger than after its first
//     hundredth (a leak of even a few bytes a Run shows as megabytes).
// Run under valgrind --leak-check=full it also shows that nothing leaks (the
// tests do that with fewer Runs, scripts/bench.sh with all of them; valgrind
// computes x87 arithmetic in 64 bits, so the results differ there, but the
// same way every time).

#include <malloc.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "bench/fake_window.h"
#include "bench/sections.h"
#include "calc/numeric.h"
#include "logic/calc_window.h"
#include "logic/error_report.h"

namespace {

using logic::EditBox;
using logic::RadioButton;

struct Case {
  const char* name;
  RadioButton family;
  std::vector<std::pair<EditBox, std::string>> texts;
  const char* error;  // the error box text, or nullptr for a good section
};

// Each family's boxes, in its order (logic/families.h).
const std::span<const EditBox> kRect = logic::FamilyOf(logic::MemberType::RectTBox).Boxes();
const std::span<const EditBox> kHollow = logic::FamilyOf(logic::MemberType::HollowSlab).Boxes();
const std::span<const EditBox> kAnnular = logic::FamilyOf(logic::MemberType::Annular).Boxes();

template <std::size_t N>
std::vector<std::pair<EditBox, std::string>> Typed(std::span<const EditBox> boxes,
                                                   std::array<const char*, N> texts) {
  std::vector<std::pair<EditBox, std::string>> typed;
  for (std::size_t k = 0; k < N; ++k) typed.emplace_back(boxes[k], texts[k]);
  return typed;
}

constexpr const char* kDivision = "Floating point division by zero.";
constexpr const char* kInvalid = "Invalid floating point operation.";
constexpr const char* kOverflow = "Floating point overflow.";

// Cases of one family: the failing ones, and a good one for every benchmark
// section, the failing ones spread between them.
std::vector<Case> Cases(RadioButton family) {
  std::vector<Case> failing, cases;
  switch (family) {
    case RadioButton::rbtx:
      failing = {
          {"comma", family, Typed<7>(kRect, {"1,5", "0.25", "0", "0", "0.5", "0", "1"}),
           "'1,5' is not a valid floating point value."},
          {"empty box", family, Typed<7>(kRect, {"2", "0.25", "0", "0", "0.5", "0", ""}),
           "'' is not a valid floating point value."},
          {"beyond extended", family, Typed<7>(kRect, {"1e5000", "1", "1", "1", "1", "1", "1"}),
           "'1e5000' is not a valid floating point value."},
          {"zeros", family, Typed<7>(kRect, {"0", "0", "0", "0", "0", "0", "0"}), kInvalid},
          {"webs cancel", family, Typed<7>(kRect, {"1", "1", "0", "0", "-1", "0", "1"}), kDivision},
          {"huge flange", family, Typed<7>(kRect, {"1e300", "1e300", "0", "0", "1", "0", "1"}), kOverflow},
      };
      for (const auto& s : bench::RectSections())
        cases.push_back({"section", family,
                         Typed<7>(kRect, {s.texts[0].c_str(), s.texts[1].c_str(), s.texts[2].c_str(),
                                          s.texts[3].c_str(), s.texts[4].c_str(), s.texts[5].c_str(),
                                          s.texts[6].c_str()}),
                         nullptr});
      break;
    case RadioButton::rbtj:
      failing = {
          {"word", family, Typed<6>(kHollow, {"1", "0.5", "0.3", "0.1", "0.1", "two"}),
           "'two' is not a valid floating point value."},
          {"no solid depth", family, Typed<6>(kHollow, {"1", "0.5", "0.25", "0.25", "0.1", "2"}), kDivision},
          {"all empty", family, Typed<6>(kHollow, {"", "", "", "", "", ""}), kInvalid},
          {"huge slab", family, Typed<6>(kHollow, {"1e200", "1e200", "0.3", "0.1", "0.1", "2"}), kOverflow},
      };
      for (const auto& s : bench::HollowSections())
        cases.push_back({"section", family,
                         Typed<6>(kHollow, {s.texts[0].c_str(), s.texts[1].c_str(), s.texts[2].c_str(),
                                            s.texts[3].c_str(), s.texts[4].c_str(), s.texts[5].c_str()}),
                         nullptr});
      break;
    case RadioButton::rbth:
      failing = {
          {"sign only", family, Typed<2>(kAnnular, {"0.5", "-"}), "'-' is not a valid floating point value."},
          {"huge ring", family, Typed<2>(kAnnular, {"1e200", "1"}), kOverflow},
      };
      for (const auto& s : bench::AnnularSections())
        cases.push_back(
            {"section", family, Typed<2>(kAnnular, {s.texts[0].c_str(), s.texts[1].c_str()}), nullptr});
      break;
  }
  // A failing case after every few good ones.
  std::vector<Case> mixed;
  const std::size_t every = cases.size() / failing.size();
  for (std::size_t k = 0; k < cases.size(); ++k) {
    mixed.push_back(cases[k]);
    if (k % every == every - 1 && k / every < failing.size()) mixed.push_back(failing[k / every]);
  }
  return mixed;
}

[[noreturn]] void Fail(const char* family, long run, const Case& c, const std::string& what) {
  std::fprintf(stderr, "long_run: %s, Run %ld (%s): %s\n", family, run, c.name, what.c_str());
  std::exit(1);
}

// The bytes the program has allocated and not freed. mallinfo() rather than
// mallinfo2(): valgrind answers the first with its own heap's figure and
// leaves the second to glibc's unused heap; a run holds far below 2 GiB.
// The Windows C library has no mallinfo: there the blocks of its heap in use
// are summed.
std::size_t BytesInUse() {
#ifdef _WIN32
  std::size_t used = 0;
  _HEAPINFO block{};
  while (_heapwalk(&block) == _HEAPOK)
    if (block._useflag == _USEDENTRY) used += block._size;
  return used;
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const struct mallinfo info = mallinfo();
#pragma GCC diagnostic pop
  return static_cast<std::size_t>(static_cast<unsigned>(info.uordblks));
#endif
}

void RunFamily(const char* name, RadioButton family, long runs) {
  const std::vector<Case> cases = Cases(family);
  bench::LeanWindow window;
  window.Check(family);
  calc::SectionStore store;
  logic::CalcWindow logic(window, store);
  bench::LastErrorBox box;
  logic::EventGuard guard(box, "section-calc");
  const std::function<void()> run = [&] { logic.Button1Click(); };
  using Results = std::array<std::string, 3>;
  std::vector<Results> first(cases.size());

  // The memory is compared at the end of a whole cycle of cases.
  const long cycle = static_cast<long>(cases.size());
  const long checkpoint = std::max(1L, runs / 100 / cycle) * cycle;
  std::size_t inUseAtCheckpoint = 0;
  long reported = 0;
  for (long r = 0; r < runs; ++r) {
    const auto index = static_cast<std::size_t>(r % cycle);
    const Case& c = cases[index];
    for (const auto& [box_, text] : c.texts) window[box_] = text;
    window[EditBox::edita] = window[EditBox::editii] = window[EditBox::editit] = "unchanged";
    const long before = box.count;
    guard.Run(run);
    const Results results = {window[EditBox::edita], window[EditBox::editii], window[EditBox::editit]};
    if (c.error != nullptr) {
      if (box.count != before + 1 || box.last != c.error)
        Fail(name, r, c, "reported '" + box.last + "' instead of '" + c.error + "'");
      if (results != Results{"unchanged", "unchanged", "unchanged"}) Fail(name, r, c, "a result box was written");
      ++reported;
    } else {
      if (box.count != before) Fail(name, r, c, "reported '" + box.last + "'");
      if (r < cycle)
        first[index] = results;
      else if (results != first[index])
        Fail(name, r, c, "results " + results[0] + " " + results[1] + " " + results[2] + " instead of " +
                             first[index][0] + " " + first[index][1] + " " + first[index][2]);
    }
    if (r + 1 == checkpoint) inUseAtCheckpoint = BytesInUse();
  }
  const std::size_t inUseAtEnd = BytesInUse();
  std::printf("%-12s %ld Runs, %ld failures reported; bytes in use after %ld Runs: %zu, at the end: %zu\n",
              name, runs, reported, checkpoint, inUseAtCheckpoint, inUseAtEnd);
  // A leak costs at least one heap block (16 bytes or more) in every Run of
  // some case: over the Runs after the checkpoint, far more than this slack,
  // which absorbs valgrind's accounting of its own heap (a few bytes either
  // way).
  constexpr std::size_t kSlack = 4096;
  if (runs >= 2 * checkpoint && inUseAtEnd > inUseAtCheckpoint + kSlack) {
    std::fprintf(stderr, "long_run: %s: the memory in use grew by %zu bytes\n", name,
                 inUseAtEnd - inUseAtCheckpoint);
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long runs = argc > 1 ? std::atol(argv[1]) : 100000;
  if (runs <= 0) {
    std::fprintf(stderr, "usage: long_run [RUNS]\n");
    return 2;
  }
  calc::PutNumericRulesInForce();
  RunFamily("RectTBox", RadioButton::rbtx, runs);
  RunFamily("HollowSlab", RadioButton::rbtj, runs);
  RunFamily("Annular", RadioButton::rbth, runs);
  return 0;
}
