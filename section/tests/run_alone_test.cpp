#include "section/run_alone.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace section {
namespace {

// (Not in the page's build, which has no threads.)
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
// Works that run out of memory while others run beside them, as a solve
// does under a limit on the address space, and fit alone.
struct Crowd {
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0, started = 0;
  int aloneRuns = 0;

  int Work(int k, int crowd) {
    std::unique_lock<std::mutex> lock(mutex);
    ++running;
    if (++started <= crowd) {
      // The first tries: all of them beside each other (the gate lets them
      // in together), then short of memory.
      changed.notify_all();
      const bool together = changed.wait_for(lock, std::chrono::seconds(10), [&] { return started >= crowd; });
      --running;
      if (!together) ADD_FAILURE() << "the first tries did not run beside each other";
      throw std::bad_alloc();
    }
    // The second: alone, or short of memory again.
    const bool alone = running == 1;
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // room for another to start beside it
    lock.lock();
    --running;
    if (!alone) throw std::bad_alloc();
    ++aloneRuns;
    return k;
  }
};

TEST(RunAloneGate, WorkShortOfMemoryBesideOthersRunsAgainAlone) {
  constexpr std::size_t kThreads = 4;
  RunAloneGate gate;
  Crowd crowd;
  std::array<int, kThreads> results{};
  std::array<char, kThreads> failed{};  // (not vector<bool>: each thread writes its own)
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < kThreads; ++k)
    threads.emplace_back([&, k] {
      try {
        results[k] = gate.Run([&] { return crowd.Work(static_cast<int>(k), kThreads); });
      } catch (const std::bad_alloc&) {
        failed[k] = 1;
      }
    });
  for (std::thread& thread : threads) thread.join();
  for (std::size_t k = 0; k < kThreads; ++k) {
    EXPECT_FALSE(failed[k]) << "work " << k << " ran out of memory beside another on its second try";
    EXPECT_EQ(results[k], static_cast<int>(k));
  }
  EXPECT_EQ(crowd.aloneRuns, kThreads);
}
#endif

TEST(RunAloneGate, WorkShortOfMemoryAloneFailsAndTheGateStaysOpen) {
  RunAloneGate gate;
  int tries = 0;
  EXPECT_THROW(gate.Run([&]() -> int {
    ++tries;
    throw std::bad_alloc();
  }),
               std::bad_alloc);
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(gate.Run([] { return 7; }), 7);
}

}  // namespace
}  // namespace section
