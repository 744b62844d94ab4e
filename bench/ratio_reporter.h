#pragma once
// The one way every benchmark program here compares itself with its baseline: the CPU
// time per iteration of each benchmark (steadier than wall time on a busy machine; the
// whole process's where a benchmark measures it so, as QPainter hands work to worker
// threads), or the wall time of a benchmark that uses real time (its name then ends in
// "/real_time"), the median when run with --benchmark_repetitions or in rounds.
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
  bool ReportContext(const Context &context) override;
  void ReportRuns(const std::vector<Run> &runs) override;

  // How many times as fast `ours` runs as `baseline` (the baseline's time over ours), by
  // their full names as printed ("BM_Pack/0"); nothing when one of them did not run.
  std::optional<double> SpeedRatio(const std::string &ours, const std::string &baseline) const;

  // The speed ratio for printing: "1.23", or "n/a".
  std::string SpeedRatioText(const std::string &ours, const std::string &baseline) const;

  // The time of one iteration of the benchmark `name` in its own time unit (the median of
  // its repetitions or rounds); nothing when it did not run.
  std::optional<double> Time(const std::string &name) const;

  // The inverse for targets given in time: our time over the baseline's, for printing.
  std::string TimeRatioText(const std::string &ours, const std::string &baseline) const;

  // The benchmarks that ended with an error (a failed check of what they made).
  const std::set<std::string> &Failed() const { return failed_; }

private:
  std::map<std::string, double> medians_;           // reported by the library
  std::map<std::string, std::vector<double>> runs_; // one time per run
  std::set<std::string> failed_;
  bool contextShown_ = false;
};

// Runs the program's benchmarks with a RatioReporter, then `summary` prints the ratios.
// Without --benchmark_repetitions on the command line each benchmark runs five times.
// The result is the program's exit code: 1 when a benchmark ended with an error, which
// names it, else 0.
int RunBenchmarks(int argc, char **argv, const std::function<void(const RatioReporter &)> &summary);

// Two benchmarks doing the same work, ours and the baseline's, by their full names as
// printed ("BM_Pack/0", "BM_Start/iterations:4/manual_time").
struct BenchmarkPair {
  std::string Ours;
  std::string Baseline;
};

// Runs the pairs' benchmarks alternately, in as many rounds as --benchmark_repetitions
// says (five without it): each round runs every pair once, ours first in the even rounds
// and the baseline first in the odd ones, so that both sides meet the same load of the
// machine; each side's time is the median of its rounds. A --benchmark_filter keeps the
// pairs it names either side of. The result is RunBenchmarks's.
int RunPairsInRounds(int argc, char **argv, const std::vector<BenchmarkPair> &pairs,
                     const std::function<void(const RatioReporter &)> &summary);

} // namespace benchsupport
