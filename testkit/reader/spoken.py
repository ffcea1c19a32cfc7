"""What a screen reader's user hears: Debian's Orca run on the private
desktop (orca_launch.py) with no speech server, and what it would have
spoken read back from its debug file, each utterance with the event Orca
was presenting when it spoke (the event's kind and the role and name of its
source as Orca read them; none for a key echo). Orca works through its
queue at its own pace, so a check waits for what it expects to hear."""

import os
import re
import shutil
import time

LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launch.py")

BLOCK = re.compile(r"^vvvvv PROCESS OBJECT EVENT (\S+) vvvvv$")
BLOCK_END = re.compile(r"^\^\^\^\^\^ PROCESS OBJECT EVENT (\S+) \^\^\^\^\^$")
SOURCE = re.compile(r" - OBJECT EVENT: (\S+) \((-?\d+), (-?\d+), \[([^|\]]*) \| (.*)\]\)\s*$")
# The utterance, then the voice Orca would speak it in.
SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\})?\s*$")


def missing_orca():
    """What running Orca needs that is not installed, as a reason to skip."""
    if shutil.which("orca", path="/usr/bin:/bin") and os.path.isdir("/usr/lib/python3/dist-packages/orca"):
        return []
    return ["orca"]


class Utterance:
    def __init__(self, text, event=None, role="", name="", detail=0, block=0):
        self.text = text
        self.event = event
        self.role = role
        self.name = name
        self.detail = detail
        # Which presentation it belongs to: the utterances of one event share it.
        self.block = block

    def __repr__(self):
        source = f" (for {self.event} of {self.role} {self.name!r})" if self.event else ""
        return f"{self.text!r}{source}"


class Orca:
    """Orca running on desktop, heard through its debug file."""

    def __init__(self, desktop):
        self.desktop = desktop
        root = desktop.machine.root
        self.debug_file = os.path.join(root, "orca-debug.out")
        self.preferences = os.path.join(root, "orca-preferences")
        self.heard = []
        self._offset = 0
        self._partial = ""
        self._event = None
        self._blocks = 0

    def start(self):
        os.makedirs(self.preferences, exist_ok=True)
        env = dict(self.desktop.env)
        runtime = self.desktop.machine.runtime
        env.update(
            {
                # Orca reads its switches and the desktop's from the system's
                # GSettings schemas (kept in memory, as the buses' are).
                "XDG_DATA_DIRS": "/usr/share",
                # No speech server: nothing is spoken aloud and none is started.
                "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(runtime, "no-speech-server"),
                "SPEECHD_CMD": os.path.join(runtime, "no-speech-server"),
            }
        )
        argv = ["/usr/bin/python3", "-B", LAUNCHER, self.preferences, self.debug_file]
        self.process = self.desktop.start(argv, env, "orca.log")
        return self

    def read(self):
        """Takes in what Orca wrote since the last read."""
        try:
            with open(self.debug_file, "rb") as f:
                f.seek(self._offset)
                data = f.read()
        except FileNotFoundError:
            return
        self._offset += len(data)
        lines = (self._partial + data.decode(errors="replace")).split("\n")
        self._partial = lines.pop()
        for line in lines:
            self._take(line)

    def _take(self, line):
        if BLOCK.match(line):
            self._blocks += 1
            self._event = ("", "", "", 0)
        elif BLOCK_END.match(line):
            self._event = None
        elif (source := SOURCE.search(line)) and self._event is not None:
            kind, detail, _, role, name = source.groups()
            self._event = (kind, role, name, int(detail))
        elif speech := SPEECH.search(line):
            kind, role, name, detail = self._event or (None, "", "", 0)
            block = self._blocks if self._event else 0
            self.heard.append(Utterance(speech.group(1), kind, role, name, detail, block))

    def mark(self):
        """An index to read the utterances from that come after this point."""
        self.read()
        return len(self.heard)

    def spoken(self, since=0):
        self.read()
        return self.heard[since:]

    def wait_for(self, pattern, seconds, since=0, alive=None):
        """The first utterance from index since on that pattern (a regular
        expression) matches in full, waited for; raises AssertionError,
        telling what was heard meanwhile, when none comes."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + seconds
        while True:
            for utterance in self.spoken(since):
                if wanted.fullmatch(utterance.text):
                    return utterance
            if self.process.poll() is not None:
                raise AssertionError(f"Orca ended (status {self.process.returncode})" + self.told(since))
            if alive:
                alive()
            if time.monotonic() >= deadline:
                raise AssertionError(f"waited {seconds} s to hear {pattern!r}" + self.told(since))
            time.sleep(0.05)

    def presentation(self, utterance):
        """All Orca said as it presented the event utterance came from."""
        if not utterance.block:
            return utterance.text
        return " ".join(u.text for u in self.heard if u.block == utterance.block)

    def settle(self, quiet=0.5, seconds=20, alive=None):
        """Waits until Orca has worked through what it was sent: its debug
        file stands still for quiet seconds (at most seconds in all)."""
        deadline = time.monotonic() + seconds
        size, still_since = -1, time.monotonic()
        while time.monotonic() < deadline:
            try:
                now = os.path.getsize(self.debug_file)
            except FileNotFoundError:
                now = 0
            if now != size:
                size, still_since = now, time.monotonic()
            elif time.monotonic() - still_since >= quiet:
                return
            if alive:
                alive()
            time.sleep(0.05)

    def told(self, since=0):
        """What was heard from index since on, as a failure tells it."""
        heard = [f"    {u}" for u in self.spoken(since)]
        return "; Orca said:\n" + "\n".join(heard[-20:]) if heard else "; Orca said nothing"
