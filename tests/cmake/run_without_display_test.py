#!/usr/bin/env python3
"""The first command without a desktop: it says what to do instead of letting Qt abort, and
before it installs or builds anything."""
import os
import signal
import subprocess
import unittest

RUN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "run.sh")
DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")
START_SECONDS = 30  # the message comes at once; a run that goes on installs or builds


class RunWithoutDisplay(unittest.TestCase):
    def test_says_how_to_start_without_a_desktop(self):
        env = {k: v for k, v in os.environ.items() if k not in DISPLAY_VARIABLES}
        # In a session of its own, so that a run that goes on to build can be stopped whole.
        run = subprocess.Popen(["bash", RUN], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               text=True, env=env, start_new_session=True)
        try:
            stdout, stderr = run.communicate(timeout=START_SECONDS)
        except subprocess.TimeoutExpired:
            os.killpg(run.pid, signal.SIGKILL)
            run.communicate()
            self.fail("./run.sh went on without a display")
        self.assertEqual(run.returncode, 1, stderr)
        self.assertEqual(stdout, "")  # nothing installed, nothing built
        for advice in ("Without a desktop", "xvfb-run -a ./run.sh", "QT_QPA_PLATFORM=offscreen"):
            self.assertIn(advice, stderr)


if __name__ == "__main__":
    unittest.main()
