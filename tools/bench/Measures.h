// The benchmark's means of measuring: time, percentiles and the process's memory.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace kobumi::bench {

// The window's size, and the screen's.
inline constexpr int kWidth = 1366;
inline constexpr int kHeight = 768;

// Wall-clock time since its making.
class Stopwatch {
 public:
  double milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

using Samples = std::vector<double>;

// The least sample that so many percent of them do not exceed. Throws when there is none.
double percentile(Samples samples, double percent);
inline double median(const Samples& samples) { return percentile(samples, 50); }

// Of this process, in millions of bytes.
double residentMegabytes();
double peakResidentMegabytes();

}  // namespace kobumi::bench
