/*
 * Collects benchmark times while the library runs and turns them into ratios afterwards. The
 * library hands finished runs to ReportRuns, which sorts them by name into medians, single times
 * and failures; Time reduces these to one number, and the ratio methods build on Time. Both
 * runners set up the library, run with one reporter, pass it to the summary and derive the exit
 * code from the failures, so ratios are asked for only once the runs are over.
 */
#include "bench/ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string_view>

namespace benchsupport {

namespace {

constexpr std::string_view kRepetitionsFlag = "--benchmark_repetitions";
constexpr char kDefaultRepetitions[] = "--benchmark_repetitions=5";
constexpr int kDefaultRounds = 5;
constexpr std::size_t kRatioTextSize = 32;

// A filter that selects exactly the benchmark printed as `name`.
std::string ExactFilter(const std::string &name) {
  // Escapes the characters with a meaning in a regex; the anchors keep "BM_Pack/1" from also
  // selecting "BM_Pack/10".
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  std::string filter(1, '^');
  filter += std::regex_replace(name, special, R"(\$&)");
  filter += '$';
  return filter;
}

std::string RatioText(std::optional<double> ratio) {
  if (!ratio) {
    return "n/a";
  }
  char text[kRatioTextSize];
  std::snprintf(text, sizeof text, "%.2f", *ratio);
  return text;
}

} // namespace

// The machine's description once, not before every round.
bool RatioReporter::ReportContext(const Context &context) {
  // True lets the library go on with the run; false would stop it.
  if (contextShown_) {
    return true;
  }
  contextShown_ = true;
  return ConsoleReporter::ReportContext(context);
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs) {
  for (const Run &run : runs) {
    if (run.error_occurred) {
      // A failed run gives no time, but the console still prints it below. The set names a
      // benchmark once however many rounds fail.
      failed_.insert(run.run_name.str());
      continue;
    }
    // The run name lacks the aggregate's suffix, so a median and its single runs share one key.
    const std::string name = run.run_name.str();
    // A benchmark that spreads its work over threads is measured in wall time; one that
    // measures another process gives its time by hand.
    const bool ownTime = run.run_name.time_type == "real_time" || run.run_name.time_type == "manual_time";
    // Time per iteration in the benchmark's own unit, so a ratio needs both sides to use the same
    // unit.
    const double seconds = ownTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
      medians_[name] = seconds;
    } else if (run.run_type == Run::RT_Iteration) {
      // With one repetition the library computes no median, so rounds collect their times here.
      runs_[name].push_back(seconds);
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

std::optional<double> RatioReporter::Time(const std::string &name) const {
  if (const auto median = medians_.find(name); median != medians_.end()) {
    return median->second;
  }
  const auto found = runs_.find(name);
  if (found == runs_.end() || found->second.empty()) {
    return std::nullopt;
  }
  // A copy, because nth_element reorders and the stored times stay as they are.
  std::vector<double> times = found->second;
  const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
  std::nth_element(times.begin(), middle, times.end());
  if (times.size() % 2 == 1) {
    return *middle;
  }
  // For 4, 1, 3, 2 the middle is 3 and the largest value before it is 2, which gives 2.5.
  return (*middle + *std::max_element(times.begin(), middle)) / 2;
}

std::optional<double> RatioReporter::SpeedRatio(const std::string &ours, const std::string &baseline) const {
  const std::optional<double> a = Time(ours);
  const std::optional<double> b = Time(baseline);
  // A zero time for ours would divide by zero, so it counts as no ratio.
  if (!a || !b || *a <= 0) {
    return std::nullopt;
  }
  return *b / *a;
}

std::string RatioReporter::SpeedRatioText(const std::string &ours, const std::string &baseline) const {
  return RatioText(SpeedRatio(ours, baseline));
}

std::string RatioReporter::TimeRatioText(const std::string &ours, const std::string &baseline) const {
  // Swapping the sides inverts the ratio: ours 2 and baseline 3 give "0.67". The zero check then
  // falls on the baseline's time.
  return RatioText(SpeedRatio(baseline, ours));
}

int RunBenchmarks(int argc, char **argv, const std::function<void(const RatioReporter &)> &summary) {
  std::vector<char *> arguments(argv, argv + argc);
  bool repetitionsGiven = false;
  for (const char *argument : arguments) {
    repetitionsGiven = repetitionsGiven || std::string_view(argument).starts_with(kRepetitionsFlag);
  }
  // The argument list holds a pointer into this string, so it must outlive the call to Initialize.
  std::string repetitions = kDefaultRepetitions;
  if (!repetitionsGiven) {
    arguments.push_back(repetitions.data());
  }
  // Counted before the closing null is added, as argc leaves it out.
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  summary(reporter);
  benchmark::Shutdown();
  for (const std::string &name : reporter.Failed()) {
    std::fprintf(stderr, "benchmark failed its check: %s\n", name.c_str());
  }
  return reporter.Failed().empty() ? 0 : 1;
}

int RunPairsInRounds(int argc, char **argv, const std::vector<BenchmarkPair> &pairs,
                     const std::function<void(const RatioReporter &)> &summary) {
  // The rounds replace the library's repetitions: each run of a benchmark is one.
  std::vector<char *> arguments;
  int rounds = kDefaultRounds;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument.starts_with(kRepetitionsFlag) && argument.size() > kRepetitionsFlag.size() + 1) {
      // Skips the flag and its "=": "--benchmark_repetitions=7" gives 7, while 0 or text that is
      // no number becomes 1 round.
      rounds = std::max(1, std::atoi(argv[i] + kRepetitionsFlag.size() + 1));
    } else {
      arguments.push_back(argv[i]);
    }
  }
  std::string once = std::string(kRepetitionsFlag) + "=1";
  arguments.push_back(once.data());
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  // Known only after Initialize has parsed it. It is applied to the pairs here, since each run
  // below passes its own exact filter instead.
  const std::string filter = benchmark::GetBenchmarkFilter();
  const bool everything = filter.empty() || filter == "." || filter == "all";
  const std::regex wanted(everything ? "." : filter);
  RatioReporter reporter;
  for (int round = 0; round < rounds; ++round) {
    for (const BenchmarkPair &pair : pairs) {
      if (!everything && !std::regex_search(pair.Ours, wanted) && !std::regex_search(pair.Baseline, wanted)) {
        continue;
      }
      const bool oursFirst = round % 2 == 0;
      for (const std::string &name :
           {oursFirst ? pair.Ours : pair.Baseline, oursFirst ? pair.Baseline : pair.Ours}) {
        // The same reporter serves every round, so a name gains one time per successful run.
        benchmark::RunSpecifiedBenchmarks(&reporter, ExactFilter(name));
      }
    }
  }
  summary(reporter);
  benchmark::Shutdown();
  for (const std::string &name : reporter.Failed()) {
    std::fprintf(stderr, "benchmark failed its check: %s\n", name.c_str());
  }
  return reporter.Failed().empty() ? 0 : 1;
}

} // namespace benchsupport
