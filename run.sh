#!/usr/bin/env bash
# Brettolo: set up, build and start the program, or build and run every test.
#   ./run.sh        install what is missing, build, stage the program folder, start brettolo
#   ./run.sh test   install what is missing, check, build once with sanitizers, run all tests headless
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)
mode=${1:-run}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins libgl-dev
  qt6-translations-l10n
  libpng-dev libjpeg-dev libtiff-dev zlib1g-dev
  libstb-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core fonts-comic-neue fonts-sil-andika fonts-unifont
  locales
)
# The test command also builds the fuzz targets, with Debian's clang.
[ "$mode" = test ] && packages+=(clang)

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

build() { # build DIR [cmake options...] [--target T]
  local dir=$1 target=()
  shift
  local options=()
  while (($#)); do
    if [ "$1" = --target ]; then target=(--target "$2"); shift 2; else options+=("$1"); shift; fi
  done
  cmake -S "$root" -B "$dir" -G Ninja "${options[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs" "${target[@]}"
}

# Hook of the fuzz build: the fuzz targets compiled (not run) with clang, so that they keep
# building. cmake/build_fuzz.sh knows how; where it does not exist there is nothing to build.
build_fuzz_targets() {
  if [ -f "$root/cmake/build_fuzz.sh" ]; then
    bash "$root/cmake/build_fuzz.sh"
  fi
}

install_missing
case "$mode" in
  test)
    export QT_QPA_PLATFORM=offscreen
    # Qt's and the fonts' caches leak by design; the sanitizers look for everything else.
    export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
    # Every library links exactly the libraries its files include from.
    python3 "$root/cmake/check_includes.py" "$root"
    build_fuzz_targets
    # One build serves every run: warnings as errors, address and undefined-behaviour
    # sanitizers, optimised (-O1, line tables only) with the assertions of a debug build,
    # compiled in unity batches with each target's Qt and standard headers precompiled.
    build "$root/build-test" -DBRETTOLO_WERROR=ON -DBRETTOLO_SANITIZE=ON -DBRETTOLO_PCH=ON \
      -DCMAKE_UNITY_BUILD=ON \
      -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1"
    # Every test in a process of its own under the C locale; the test programs whose results
    # depend on the locale once more under de_DE.UTF-8 (tests/CMakeLists.txt lists them).
    ctest --test-dir "$root/build-test" -j "$jobs" --output-on-failure --no-label-summary
    # Each test program once more as a whole, in shuffled order (no test may lean on another).
    # Each order comes from a seed chosen here, so a failed order can be run again.
    runs=()
    for t in "$root"/build-test/tests/test_* "$root"/build-test/tests/*/test_*; do
      [ -f "$t" ] && [ -x "$t" ] || continue
      seed=$((RANDOM % 99999 + 1))
      "$t" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 >"$t.shuffled.log" 2>&1 &
      runs+=("$!:$seed:$t")
    done
    for r in "${runs[@]}"; do
      pid=${r%%:*} seed=${r#*:} t=${r#*:*:}
      seed=${seed%%:*}
      echo "Shuffled run of ${t##*/} with seed $seed"
      wait "$pid" || {
        cat "$t.shuffled.log"
        echo "Shuffled run of ${t##*/} failed. The same order again:"
        echo "  QT_QPA_PLATFORM=offscreen $t --gtest_shuffle --gtest_random_seed=$seed"
        exit 1
      }
    done
    echo "Shuffled runs of every test program passed."
    ;;
  run)
    build "$root/build"
    # The program works in its own folder, the staged program folder.
    cd "$root/build/Brettolo"
    exec ./brettolo
    ;;
  *)
    echo "usage: $0 [test]" >&2
    exit 2
    ;;
esac
