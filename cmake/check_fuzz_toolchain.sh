#!/usr/bin/env bash
# Checks that clang can build a libFuzzer target: compiles and links a one-line fuzz target
# with the sanitizers the fuzz build uses, and names the Debian package to install when it
# cannot. Debian's clang does not bring the sanitizer runtimes; they come in a package of
# their own.
#   cmake/check_fuzz_toolchain.sh
set -euo pipefail
sanitizers=-fsanitize=fuzzer,address,undefined

if ! command -v clang++ >/dev/null 2>&1; then
  echo "The fuzz build needs clang++, which is not installed. Install the Debian package clang." >&2
  exit 1
fi
version=$(clang++ -dumpversion)
runtime_package="libclang-rt-${version%%.*}-dev"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' \
  >"$work/target.cpp"
if ! clang++ "$sanitizers" "$work/target.cpp" -o "$work/target" >"$work/output" 2>&1; then
  cat "$work/output" >&2
  echo "clang++ cannot link a program with $sanitizers: its sanitizer runtimes are missing." \
    "Install the Debian package $runtime_package." >&2
  exit 1
fi
