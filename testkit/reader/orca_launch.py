"""Starts Debian's Orca the way /usr/bin/orca does, less two steps that
would reach beyond the test's desktop: it does not look for (or replace)
other Orca processes of the same user, since tests of other checkouts may
run theirs at the same time on desktops of their own, and it does not name
its process "orca" for them to find. Everything Orca presents is written
to its debug file; braille and sounds are off.

    orca_launch.py PREFERENCES_FOLDER DEBUG_FILE"""

import os
import sys

# Nothing beside this file may stand in for a module Orca imports.
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path = [p for p in sys.path if os.path.abspath(p or os.curdir) != HERE]

from orca import debug  # noqa: E402


def main():
    preferences, debug_file = sys.argv[1:3]
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    # Line by line, so that what Orca said can be read while it runs.
    debug.debugFile = open(debug_file, "w", buffering=1)
    from orca import orca

    manager = orca.getSettingsManager()
    manager.activate(preferences, {"enableBraille": False, "enableSound": False})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
