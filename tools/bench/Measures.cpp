/*
 * Takes percentiles by nearest rank, so that a result is a sample really measured, and reads
 * memory from Linux's /proc/self/status.
 */
#include "Measures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kobumi::bench {
namespace {

double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel's kB are 1024 bytes: 500000 kB gives 512.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / 1e6;
  }
  throw std::runtime_error("the system does not report " + field);
}

}  // namespace

double percentile(Samples samples, double percent) {
  if (samples.empty()) throw std::runtime_error("nothing was measured");
  std::ranges::sort(samples);
  // Ranks count from 1, so percent must be above 0. Of 5 samples, 50 percent gives ceil(2.5), the
  // third smallest.
  const double rank = std::ceil(percent / 100 * static_cast<double>(samples.size()));
  return samples[static_cast<std::size_t>(rank) - 1];
}

double residentMegabytes() { return statusMegabytes("VmRSS:"); }

double peakResidentMegabytes() { return statusMegabytes("VmHWM:"); }

}  // namespace kobumi::bench
