#include "tools/section-props/progress.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace section_props {

namespace {

// The first line after a second (a short table shows none), then every
// quarter of a second in place; every ten seconds as lines of their own.
constexpr double kFirstInPlace = 1;
constexpr double kEveryInPlace = 0.25;
constexpr double kEveryLine = 10;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string Rate(double perSecond) {
  // Whole rows above ten a second, tenths below (a property sheet of
  // many cells takes more than a tenth of a second).
  if (perSecond >= 10) return std::to_string(static_cast<std::uint64_t>(std::llround(perSecond)));
  const auto tenths = static_cast<std::uint64_t>(std::llround(perSecond * 10));
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::string DurationText(double seconds) {
  const auto whole = static_cast<std::uint64_t>(std::ceil(std::max(seconds, 0.0)));
  const auto two = [](std::uint64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  const std::uint64_t hours = whole / 3600, minutes = whole / 60 % 60, rest = whole % 60;
  if (hours > 0) return std::to_string(hours) + ":" + two(minutes) + ":" + two(rest);
  return std::to_string(minutes) + ":" + two(rest);
}

Progress::Progress(ProgressDisplay display, std::uint64_t totalBytes, Clock now)
    : display_(display), totalBytes_(totalBytes), now_(now ? std::move(now) : Clock(SteadySeconds)) {
  start_ = now_();
  next_ = start_ + (display == ProgressDisplay::InPlace ? kFirstInPlace : kEveryLine);
}

std::optional<std::string> Progress::Update(std::uint64_t rows, std::uint64_t bytes) {
  if (display_ == ProgressDisplay::None) return std::nullopt;
  const double now = now_();
  if (now < next_) return std::nullopt;
  next_ = now + (display_ == ProgressDisplay::InPlace ? kEveryInPlace : kEveryLine);
  const double elapsed = now - start_;
  std::string text = "section-props: " + std::to_string(rows) + " rows, " +
                     Rate(static_cast<double>(rows) / elapsed) + " rows/s";
  // The time left at the rate the input has been read so far.
  if (totalBytes_ > 0 && bytes > 0 && bytes <= totalBytes_)
    text += ", " + DurationText(elapsed * static_cast<double>(totalBytes_ - bytes) / static_cast<double>(bytes)) +
            " left";
  return text;
}

}  // namespace section_props
