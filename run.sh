#!/usr/bin/env bash
# Brettolo: set up, build and start the program, or build and run every test.
#   ./run.sh        install what is missing, build the program, the icon tool and the program
#                   folder (build/, no tests), start brettolo
#   ./run.sh test   install what is missing, check, build once with sanitizers (build-test/),
#                   run all tests headless, build the first command's configuration with the
#                   benchmarks (build-release/, warnings as errors) and run each benchmark once
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)
mode=${1:-run}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins libgl-dev
  qt6-translations-l10n
  libpng-dev libjpeg-dev libtiff-dev libwebp-dev zlib1g-dev
  libstb-dev
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra fonts-comic-neue fonts-sil-andika fonts-unifont
  locales
)
# The test command also builds the tests and the benchmarks, runs the include checker, in
# Python, and builds the fuzz targets with Debian's clang, whose sanitizer runtimes are a
# package of their own.
[ "$mode" = test ] && packages+=(libgtest-dev libbenchmark-dev python3 clang libclang-rt-14-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
  fi
}

# build DIR [cmake options...]: configures DIR when it is new or was configured with other
# options (a changed CMakeLists.txt makes the build configure again by itself), then builds it.
build() {
  local dir=$1
  shift
  local configured="$dir/run.sh-options"
  if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$configured" 2>/dev/null)" != "$*" ]; then
    cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
    echo "$*" >"$configured"
  fi
  cmake --build "$dir" -j "$jobs"
}

# The program needs a desktop to show its window; without one Qt would abort at the start.
require_display() {
  [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ] && return
  cat >&2 <<'MESSAGE'
No graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set, so Brettolo cannot show its
window. Without a desktop (see "Without a desktop" in README.md):
  - in a virtual display: install xvfb and xauth and start  xvfb-run -a ./run.sh
  - fully headless, nothing shown:  QT_QPA_PLATFORM=offscreen ./run.sh
MESSAGE
  exit 1
}

# Hook of the fuzz build: the fuzz targets compiled (not run) with clang, so that they keep
# building. cmake/build_fuzz.sh knows how; where it does not exist there is nothing to build.
# The fuzz build first checks that clang links a fuzz target with its sanitizers; that
# check's own cases run before it.
build_fuzz_targets() {
  if [ -f "$root/cmake/build_fuzz.sh" ]; then
    python3 "$root/tests/cmake/check_fuzz_toolchain_test.py" -q
    bash "$root/cmake/build_fuzz.sh"
  fi
}

# Each phase of the test command reports its wall-clock time and the CPU time (user and
# system) of the processes it ran, so that a slow run shows where the time went.
# The times go through a file that the test command makes (the first command ends in exec,
# which would leave it behind).
phase_started=$SECONDS
phase_cpu=0
phase_times=
report_phase() { # report_phase NAME
  local cpu
  times >"$phase_times" # in this shell: a subshell would count only its own children
  cpu=$(awk 'END { for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); sum += t[1] * 60 + t[2] }
                   printf "%.0f", sum }' "$phase_times")
  echo "== $1: $((SECONDS - phase_started)) s, CPU $((cpu - phase_cpu)) s"
  phase_started=$SECONDS
  phase_cpu=$cpu
}

# The test programs that run longest, measured; they start first so that the short ones fill
# the cores while they run. The others follow in the order of the build's list.
slow_test_programs=(test_program_scenarios test_board test_worksheet test_app test_runtime)
# The longest a test program may run; one that hangs fails the run.
test_program_timeout=${BRETTOLO_TEST_TIMEOUT:-1800}

# What a test program's log shows of a failed run: every test that did not pass, with its
# output, and the output of the test that was running when the program ended.
failed_part() { # failed_part LOG
  awk '/^\[----------\]/ { next }
       /^\[ RUN      \]/ { printf "%s", held; held = $0 "\n"; holding = 1; next }
       holding && /^\[       OK \]/ { holding = 0; held = ""; next }
       holding { held = held $0 "\n"; next }
       { print }
       END { printf "%s", held }' "$1"
}

# run_test_programs BUILD: every test program of BUILD (its test_programs.txt) as a whole, in
# shuffled order, under each locale it is listed with: the C locale for every program,
# de_DE.UTF-8 too for the programs whose results depend on the locale. Each run gets a seed
# chosen here and printed, so that a failed order can be repeated. As many runs at a time as
# there are cores, the longest first. A run fails when the program fails a test, crashes,
# exits without the summary of a completed run or runs past the time limit.
run_test_programs() {
  local build=$1 list=() line program locale
  while read -r line; do
    [ -n "$line" ] || continue
    program=${line%% *}
    for locale in ${line#* }; do list+=("$locale $program"); done
  done <"$build/test_programs.txt"
  local ordered=() name entry
  for name in "${slow_test_programs[@]}"; do
    for entry in "${list[@]}"; do [ "${entry##*/}" = "$name" ] && ordered+=("$entry"); done
  done
  for entry in "${list[@]}"; do
    [[ " ${slow_test_programs[*]} " == *" ${entry##*/} "* ]] || ordered+=("$entry")
  done

  local -A started=()
  local failed=0 running=0 next=0 pid
  start_run() { # start_run "LOCALE PROGRAM"
    local locale=${1%% *} program=${1#* } seed=$((RANDOM % 99999 + 1))
    local log="$program.$locale.log"
    echo "Shuffled run of ${program##*/} under $locale with seed $seed"
    LC_ALL=$locale LANG=$locale timeout -k 30 "$test_program_timeout" \
      "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1 &
    started[$!]="$locale $seed $program"
    running=$((running + 1))
  }
  while ((next < ${#ordered[@]} || running > 0)); do
    while ((next < ${#ordered[@]} && running < jobs)); do
      start_run "${ordered[next]}"
      next=$((next + 1))
    done
    local status=0
    wait -n -p pid || status=$?
    running=$((running - 1))
    read -r locale seed program <<<"${started[$pid]}"
    local log="$program.$locale.log"
    if ((status == 0)) && grep -q '^\[  PASSED  \]' "$log"; then
      # GoogleTest lists the skipped tests at the end of its summary.
      sed -n "/^\\[  SKIPPED \\] [0-9]* tests\\?, listed below:\$/,\$ {
                /listed below:\$/d
                s/^\\[  SKIPPED \\] /  skipped in ${program##*/} under $locale: /p
              }" "$log"
      continue
    fi
    failed=1
    failed_part "$log"
    if ((status == 124)); then
      echo "${program##*/} ran longer than $test_program_timeout s under $locale and was stopped."
    elif ((status == 0)); then
      echo "${program##*/} ended under $locale before it had run every test."
    else
      echo "${program##*/} ended under $locale with exit status $status."
    fi
    echo "Shuffled run of ${program##*/} under $locale failed. The same order again:"
    echo "  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=$ASAN_OPTIONS LC_ALL=$locale LANG=$locale" \
      "$program --gtest_shuffle --gtest_random_seed=$seed"
  done
  ((failed == 0)) || exit 1
  echo "Shuffled runs of every test program passed."
}

# The first command's build options: optimised, no tests, in unity batches with the headers
# precompiled. The test command builds the same configuration once more with the benchmarks.
release_options() {
  echo -DCMAKE_BUILD_TYPE=Release -DBRETTOLO_TESTS=OFF -DBRETTOLO_PCH=ON -DCMAKE_UNITY_BUILD=ON
}

# run_benchmarks_once BUILD: every benchmark program of BUILD runs each of its rows once, for a
# moment, to see that every row still builds, runs and passes the checks of its output (a row
# whose check fails reports an error); nothing is timed here. One program at a time, so that
# the programs that start processes or measure memory do not crowd each other.
run_benchmarks_once() {
  local build=$1 program log failed=0
  for program in "$build"/bench/bench_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    case "${program##*/}" in bench_plain_window) continue ;; esac # started by bench_start_process
    log="$program.once.log"
    local status=0
    timeout -k 30 600 "$program" --benchmark_repetitions=1 --benchmark_min_time=0.001 \
      >"$log" 2>&1 || status=$?
    sed -i 's/\x1b\[[0-9;]*m//g' "$log" # the ratio reporter prints in colour
    if ((status == 0)) && ! grep -q 'ERROR OCCURRED' "$log"; then
      echo "Benchmark rows of ${program##*/} ran once: $(grep -c '^BM_' "$log") rows"
    else
      failed=1
      cat "$log"
      echo "Benchmark program ${program##*/} failed."
    fi
  done
  ((failed == 0)) || exit 1
  echo "Every benchmark row ran once."
}

[ "$mode" = run ] && require_display
install_missing
case "$mode" in
  test)
    phase_times=$(mktemp)
    trap 'rm -f "$phase_times"' EXIT
    export QT_QPA_PLATFORM=offscreen
    # Qt's and the fonts' caches leak by design; the sanitizers look for everything else.
    export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
    # Every library links exactly the libraries its files include from.
    python3 "$root/cmake/check_includes.py" "$root"
    # The checker's own cases: what it refuses and where it looks.
    python3 "$root/tests/cmake/check_includes_test.py" -q
    # The first command without a desktop says what to do.
    python3 "$root/tests/cmake/run_without_display_test.py" -q
    # Its start path starts the program and leaves nothing behind.
    python3 "$root/tests/cmake/run_start_test.py" -q
    report_phase "Include check"
    build_fuzz_targets
    report_phase "Fuzz build"
    # One build serves every run: warnings as errors, address and undefined-behaviour
    # sanitizers, optimised (-O1, line tables only) with the assertions of a debug build,
    # compiled in unity batches with each target's Qt and standard headers precompiled. The
    # tests' own code is compiled unoptimised: it only calls what it tests, and the optimiser
    # doubles its compile time.
    build "$root/build-test" -DBRETTOLO_WERROR=ON -DBRETTOLO_SANITIZE=ON -DBRETTOLO_PCH=ON \
      -DCMAKE_UNITY_BUILD=ON -DBRETTOLO_TEST_CODE_FLAGS=-O0 \
      -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1"
    report_phase "Build"
    run_test_programs "$root/build-test"
    report_phase "Test programs"
    # The first command's configuration builds without a warning: the same options as
    # build/, with warnings as errors and the benchmarks, in a tree of its own.
    build "$root/build-release" $(release_options) -DBRETTOLO_BENCH=ON -DBRETTOLO_WERROR=ON
    report_phase "Release build"
    run_benchmarks_once "$root/build-release"
    report_phase "Benchmarks once"
    ;;
  run)
    # What the program needs and nothing more: the program, the icon tool and the program
    # folder with its pictures, optimised, in the test command's unity batches with the
    # headers precompiled. The tests and benchmarks are built by the test command.
    build "$root/build" $(release_options) -DBRETTOLO_BENCH=OFF
    # The program works in its own folder, the staged program folder.
    cd "$root/build/Brettolo"
    exec ./brettolo
    ;;
  *)
    echo "usage: $0 [test]" >&2
    exit 2
    ;;
esac
