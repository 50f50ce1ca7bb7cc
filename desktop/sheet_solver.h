#pragma once
// The torsion of the sheet, solved off the window's thread.
//
// One thread of its own, started with the first job, takes one job at a
// time; a job that comes while another is solved waits in the one place for
// the next, replacing any that waited there (a later Run makes an earlier
// one's sheet moot). Each result goes to `deliver`, on the solver's thread,
// with the number the job came with: the front end hands it to its window's
// thread (a queued call, a posted message) and shows it if that is still the
// Run it shows.
//
// The window never waits for it, not even when it closes: the destructor
// returns at once, no result is delivered after it, and a solve under way
// ends alone on its thread, which then ends too.

#include <cstdint>
#include <functional>
#include <memory>

#include "desktop/sheet_panel.h"

namespace desktop {

class SheetSolver {
 public:
  using Deliver = std::function<void(std::uint64_t run, SheetTexts texts)>;

  explicit SheetSolver(Deliver deliver);
  ~SheetSolver();
  SheetSolver(const SheetSolver&) = delete;
  SheetSolver& operator=(const SheetSolver&) = delete;

  void Solve(std::uint64_t run, TorsionJob job);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace desktop
