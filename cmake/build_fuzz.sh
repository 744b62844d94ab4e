#!/usr/bin/env bash
# Configures and builds (does not run) the libFuzzer targets with clang, in build-fuzz/ of
# the source tree or in the folder given as the first argument. The jobs default to the
# number of cores; set BRETTOLO_JOBS to use fewer.
#   cmake/build_fuzz.sh [build-folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build-fuzz}"
jobs="${BRETTOLO_JOBS:-$(nproc 2>/dev/null || echo 2)}"
targets=(fuzz_brieflz fuzz_brieflz_roundtrip fuzz_archive fuzz_pictures make_picture_seeds)

bash "$root/cmake/check_fuzz_toolchain.sh"

# In the test command's unity batches: the targets' few files compile in half the time they
# take one by one.
options=(-DBRETTOLO_FUZZ=ON -DBRETTOLO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON)
if command -v ccache >/dev/null 2>&1; then
  options+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
