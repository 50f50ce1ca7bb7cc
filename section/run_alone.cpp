/*
 * Admits works either many together or one alone, by counters under one mutex, and limits glibc to
 * one arena under an address-space limit.
 */
#include "section/run_alone.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/resource.h>
#endif

namespace section {

void RunAloneGate::Enter(bool alone) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (alone) {
    ++waiting_;
    changed_.wait(lock, [this] { return !alone_ && running_ == 0; });
    // The mutex stays held until alone_ is set, so no work slips in between.
    --waiting_;
    alone_ = true;
  } else {
    changed_.wait(lock, [this] { return !alone_ && waiting_ == 0; });
    ++running_;
  }
}

void RunAloneGate::Leave(bool alone) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (alone) alone_ = false;
    else --running_;
  }
  // Waiters have two different conditions; waking just one could pick a work that still cannot go.
  changed_.notify_all();
}

RunAloneGate& RunAloneGate::Torsion() {
  static RunAloneGate gate;
  return gate;
}

void ShareMemoryUnderALimit() {
#if defined(__GLIBC__)
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace section
