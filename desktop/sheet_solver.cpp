#include "desktop/sheet_solver.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace desktop {

struct SheetSolver::State {
  std::mutex mutex;
  std::condition_variable wake;
  Deliver deliver;  // empty once the solver is gone
  std::optional<std::pair<std::uint64_t, TorsionJob>> next;
  bool started = false;

  // The thread's work: it holds the state, so the state outlives the solver
  // for as long as a solve takes.
  static void Work(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->mutex);
    for (;;) {
      state->wake.wait(lock, [&] { return state->next.has_value() || !state->deliver; });
      if (!state->deliver) return;
      auto [run, job] = std::move(*state->next);
      state->next.reset();
      lock.unlock();
      SheetTexts texts = FinishSheet(job);
      lock.lock();
      // Under the lock: once the destructor has taken it, nothing is
      // delivered any more.
      if (!state->deliver) return;
      state->deliver(run, std::move(texts));
    }
  }
};

SheetSolver::SheetSolver(Deliver deliver) : state_(std::make_shared<State>()) {
  state_->deliver = std::move(deliver);
}

SheetSolver::~SheetSolver() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->deliver = nullptr;
    state_->next.reset();
  }
  state_->wake.notify_all();
}

void SheetSolver::Solve(std::uint64_t run, TorsionJob job) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->next.emplace(run, std::move(job));
    if (!state_->started) {
      state_->started = true;
      std::thread([state = state_] { State::Work(state); }).detach();
    }
  }
  state_->wake.notify_all();
}

}  // namespace desktop
