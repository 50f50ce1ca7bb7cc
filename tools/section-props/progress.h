#pragma once
// The progress of a long table on standard error: the rows done, the rate
// and, when the size of the input is known, the time left.
//
//   section-props: 120000 rows, 24000 rows/s, 0:15 left
//   section-props: 1500 rows, 180 rows/s
//
// On a terminal the line is rewritten in place about four times a second
// (from the first second on) and erased at the end; into a pipe or a file,
// when asked for with --progress, it is a line of its own every ten seconds.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace section_props {

enum class ProgressDisplay {
  None,     // no progress
  InPlace,  // one line rewritten in place (a terminal)
  Lines,    // a line of its own now and then (a pipe, a file)
};

class Progress {
 public:
  // Seconds from any fixed moment; a steady clock unless given.
  using Clock = std::function<double()>;

  // `totalBytes`: the size of the input, 0 when it cannot be known (a pipe).
  Progress(ProgressDisplay display, std::uint64_t totalBytes, Clock now = {});

  // The line to show for `rows` rows done and `bytes` of the input read, or
  // nothing when it is no time for one yet.
  std::optional<std::string> Update(std::uint64_t rows, std::uint64_t bytes);

  ProgressDisplay Display() const { return display_; }

 private:
  ProgressDisplay display_;
  std::uint64_t totalBytes_;
  Clock now_;
  double start_;
  double next_;  // when the next line is due
};

// "0:07", "12:34", "1:02:03": a time in seconds, rounded up to whole ones.
std::string DurationText(double seconds);

}  // namespace section_props
