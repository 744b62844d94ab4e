#!/usr/bin/env python3
"""The first command's start path: with everything installed and built it starts the program
from the program folder and leaves nothing behind in the temporary folder."""
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

RUN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "run.sh")

# Stand-ins for what a machine with everything installed and built answers.
STUBS = {
    "dpkg-query": "#!/bin/sh\nprintf 'install ok installed'\n",
    "locale": "#!/bin/sh\necho de_DE.utf8\n",
    "cmake": "#!/bin/sh\nexit 0\n",
}
PROGRAM = "#!/bin/sh\npwd > \"$STARTED_IN\"\n"


def write_script(path, text):
    with open(path, "w") as script:
        script.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class RunStart(unittest.TestCase):
    def test_starts_the_program_and_leaves_no_temporary_file(self):
        with tempfile.TemporaryDirectory() as work:
            project = os.path.join(work, "project")
            folder = os.path.join(project, "build", "Brettolo")
            stubs = os.path.join(work, "stubs")
            temporary = os.path.join(work, "tmp")
            for made in (folder, stubs, temporary):
                os.makedirs(made)
            shutil.copy(RUN, project)
            for name, text in STUBS.items():
                write_script(os.path.join(stubs, name), text)
            write_script(os.path.join(folder, "brettolo"), PROGRAM)
            started_in = os.path.join(work, "started_in")
            env = dict(os.environ, PATH=stubs + os.pathsep + os.environ["PATH"],
                       TMPDIR=temporary, DISPLAY=":0", STARTED_IN=started_in)
            run = subprocess.run(["bash", os.path.join(project, "run.sh")], env=env,
                                 capture_output=True, text=True, timeout=60)
            self.assertEqual(run.returncode, 0, run.stderr)
            with open(started_in) as started:
                self.assertEqual(os.path.realpath(started.read().strip()),
                                 os.path.realpath(folder))
            self.assertEqual(os.listdir(temporary), [])


if __name__ == "__main__":
    unittest.main()
