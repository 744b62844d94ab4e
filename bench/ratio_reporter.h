#pragma once
// The one way every benchmark program here compares itself with its baseline: the CPU
// time per iteration of each benchmark (steadier than wall time on a busy machine; the
// whole process's where a benchmark measures it so, as QPainter hands work to worker
// threads), or the wall time of a benchmark that uses real time (its name then ends in
// "/real_time"), the median when run with --benchmark_repetitions.
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace benchsupport {

class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override;

  // How many times as fast `ours` runs as `baseline` (the baseline's time over ours), by
  // their full names as printed ("BM_Pack/0"); nothing when one of them did not run.
  std::optional<double> SpeedRatio(const std::string &ours, const std::string &baseline) const;

  // The speed ratio for printing: "1.23", or "n/a".
  std::string SpeedRatioText(const std::string &ours, const std::string &baseline) const;

  // The time of one iteration of the benchmark `name` in its own time unit (the median of
  // its repetitions); nothing when it did not run.
  std::optional<double> Time(const std::string &name) const;

  // The inverse for targets given in time: our time over the baseline's, for printing.
  std::string TimeRatioText(const std::string &ours, const std::string &baseline) const;

  // The benchmarks that ended with an error (a failed check of what they made).
  const std::set<std::string> &Failed() const { return failed_; }

private:
  std::map<std::string, double> seconds_;
  std::set<std::string> medians_;
  std::set<std::string> failed_;
};

// Runs the program's benchmarks with a RatioReporter, then `summary` prints the ratios.
// Without --benchmark_repetitions on the command line each benchmark runs five times.
// The result is the program's exit code: 1 when a benchmark ended with an error, which
// names it, else 0.
int RunBenchmarks(int argc, char **argv, const std::function<void(const RatioReporter &)> &summary);

} // namespace benchsupport
