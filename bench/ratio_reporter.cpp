#include "bench/ratio_reporter.h"

#include <cstdio>
#include <string_view>

namespace benchsupport {

namespace {

constexpr std::string_view kRepetitionsFlag = "--benchmark_repetitions";
constexpr char kDefaultRepetitions[] = "--benchmark_repetitions=5";
constexpr std::size_t kRatioTextSize = 32;

std::string RatioText(std::optional<double> ratio) {
  if (!ratio) {
    return "n/a";
  }
  char text[kRatioTextSize];
  std::snprintf(text, sizeof text, "%.2f", *ratio);
  return text;
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run> &runs) {
  for (const Run &run : runs) {
    if (run.error_occurred) {
      failed_.insert(run.run_name.str());
      continue;
    }
    const std::string name = run.run_name.str();
    // A benchmark that spreads its work over threads is measured in wall time; one that
    // measures another process gives its time by hand.
    const bool ownTime = run.run_name.time_type == "real_time" || run.run_name.time_type == "manual_time";
    const double seconds = ownTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
      seconds_[name] = seconds;
      medians_.insert(name);
    } else if (run.run_type == Run::RT_Iteration && !medians_.contains(name)) {
      seconds_[name] = seconds;
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

std::optional<double> RatioReporter::Time(const std::string &name) const {
  const auto found = seconds_.find(name);
  return found != seconds_.end() ? std::optional<double>(found->second) : std::nullopt;
}

std::optional<double> RatioReporter::SpeedRatio(const std::string &ours, const std::string &baseline) const {
  const auto a = seconds_.find(ours);
  const auto b = seconds_.find(baseline);
  if (a == seconds_.end() || b == seconds_.end() || a->second <= 0) {
    return std::nullopt;
  }
  return b->second / a->second;
}

std::string RatioReporter::SpeedRatioText(const std::string &ours, const std::string &baseline) const {
  return RatioText(SpeedRatio(ours, baseline));
}

std::string RatioReporter::TimeRatioText(const std::string &ours, const std::string &baseline) const {
  return RatioText(SpeedRatio(baseline, ours));
}

int RunBenchmarks(int argc, char **argv, const std::function<void(const RatioReporter &)> &summary) {
  std::vector<char *> arguments(argv, argv + argc);
  bool repetitionsGiven = false;
  for (const char *argument : arguments) {
    repetitionsGiven = repetitionsGiven || std::string_view(argument).starts_with(kRepetitionsFlag);
  }
  std::string repetitions = kDefaultRepetitions;
  if (!repetitionsGiven) {
    arguments.push_back(repetitions.data());
  }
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

} // namespace benchsupport
