#!/usr/bin/env python3
"""The fuzz toolchain check: it passes with clang and its sanitizer runtimes, and names the
Debian package to install when clang or the runtimes are missing."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake",
                     "check_fuzz_toolchain.sh")
# The tools the check itself runs besides clang++, for a PATH without clang++.
CHECK_TOOLS = ["bash", "mktemp", "rm", "cat"]


def runtime_package():
    version = subprocess.run(["clang++", "-dumpversion"], capture_output=True, text=True,
                             check=True).stdout.strip()
    return "libclang-rt-%s-dev" % version.split(".")[0]


def write_script(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


@unittest.skipUnless(shutil.which("clang++"), "clang++ is not installed")
class FuzzToolchainCheck(unittest.TestCase):
    def run_check(self, path):
        return subprocess.run(["bash", CHECK], capture_output=True, text=True,
                              env=dict(os.environ, PATH=path))

    def test_names_the_package_of_what_is_missing(self):
        real_clang = shutil.which("clang++")
        # (case, the clang++ found first on PATH: None for the real one, "" for none at all,
        #  the exit status, the package the message names)
        cases = [
            ("clang with its runtimes", None, 0, None),
            # A resource folder without the runtime libraries: what a clang installed
            # without its runtime package sees.
            ("the sanitizer runtimes missing",
             '#!/bin/sh\nexec %s -resource-dir=/nonexistent "$@"\n' % real_clang, 1,
             runtime_package()),
            ("clang missing", "", 1, "clang"),
        ]
        for case, fake_clang, status, package in cases:
            with self.subTest(case), tempfile.TemporaryDirectory() as tools:
                path = os.environ["PATH"]
                if fake_clang == "":
                    for tool in CHECK_TOOLS:
                        os.symlink(shutil.which(tool), os.path.join(tools, tool))
                    path = tools
                elif fake_clang is not None:
                    write_script(os.path.join(tools, "clang++"), fake_clang)
                    path = tools + os.pathsep + path
                result = self.run_check(path)
                self.assertEqual(result.returncode, status, result.stderr)
                if package:
                    self.assertIn("Install the Debian package %s." % package, result.stderr)


if __name__ == "__main__":
    unittest.main()
