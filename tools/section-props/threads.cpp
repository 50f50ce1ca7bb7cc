/*
 * Hands out indices from one shared atomic counter, so a slow item delays only its own thread.
 */
#include "tools/section-props/threads.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "calc/numeric.h"
#include "tools/section-props/output_file.h"

namespace section_props {

void OnThreads(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work) {
  const std::size_t threads = std::min<std::size_t>(jobs, count);
  // Also covers jobs == 0: the caller then runs the items in order.
  if (threads <= 1) {
    for (std::size_t k = 0; k < count; ++k) work(k);
    return;
  }
  std::atomic<std::size_t> next{0};
  const auto take = [&] {
    calc::PutNumericRulesInForce();
    const calc::NumericRulesScope rules;  // the inner scopes then read no register
    // Each thread's last draw fails: 3 items on 2 threads leave next at 5.
    for (std::size_t k; (k = next.fetch_add(1)) < count;) work(k);
  };
  std::vector<std::thread> started;
  {
    const TerminationSignalsBlocked blocked;
    for (std::size_t k = 1; k < threads; ++k) started.emplace_back(take);
  }
  take();
  calc::PutNumericRulesInForce();
  // The threads use next and work by reference, so they must end before this returns.
  for (std::thread& thread : started) thread.join();
}

}  // namespace section_props
