#pragma once
// Work that runs beside other such work on other threads and, where it
// runs out of memory there, runs once more alone: the work of the other
// threads finishes first and no new one starts until it is done. A result
// that fits in memory alone is then the same however many threads run
// (the batch tool's --jobs, the Python module's pools), under a memory
// limit too; only work that does not fit even alone ends in
// std::bad_alloc. The work must give the same result when run again.

#include <condition_variable>
#include <mutex>
#include <new>

namespace section {

class RunAloneGate {
 public:
  // Runs work() and returns what it returns; std::bad_alloc only when it
  // ran out of memory alone.
  template <class Work>
  auto Run(Work&& work) -> decltype(work()) {
    {
      const Entered beside(*this, false);
      try {
        return work();
      } catch (const std::bad_alloc&) {
      }
    }
    const Entered alone(*this, true);
    return work();
  }

  // The gate the torsion solves of every front end share.
  static RunAloneGate& Torsion();

 private:
  void Enter(bool alone);
  void Leave(bool alone);
  struct Entered {
    Entered(RunAloneGate& of, bool isAlone) : gate(of), alone(isAlone) { gate.Enter(alone); }
    ~Entered() { gate.Leave(alone); }
    Entered(const Entered&) = delete;
    Entered& operator=(const Entered&) = delete;
    RunAloneGate& gate;
    bool alone;
  };

  std::mutex mutex_;
  std::condition_variable changed_;
  int running_ = 0;      // works running beside others
  int waiting_ = 0;      // works waiting to run alone: no new one starts beside
  bool alone_ = false;   // a work runs alone
};

// Under a limit on the process's address space (ulimit -v, where an
// allocation beyond it fails as std::bad_alloc), every thread allocates
// from one pool: what the other threads gave back is then there for the
// work that runs again alone (the C library's per-thread pools each hold
// tens of MB of address space of their own). To be called first thing, before
// any thread starts. Nothing happens without such a limit, or with a C
// library that keeps no such pools.
void ShareMemoryUnderALimit();

}  // namespace section
