"""Broken data: damages each shipped data file in the ways files really break, starts the program
on each damaged copy, and checks that it copes.

Each case is one file of build/dist/data changed one way: truncated, bytes flipped, an attribute
removed, a huge or a negative number, a deep nesting, a reference to a missing file or to one
outside the data folder. The program runs headless on a copy of the game in which only that file
differs, either up to the main menu or playing a level that opens the file (found by tracing the
files the runs open). It must:
- neither crash (a signal, or an exit status other than 0, 1 or 3) nor hang (the timeout);
- write nothing outside its user data directory (the game folder and the working folder stay as
  they were);
- name the file in every error it reports, and the line where the file is text with lines.

  python3 -m tools.checks.broken_data --dist build/dist [--sample N] [--jobs J] [--only SUBSTRING] [--keep DIR]
"""
import argparse
import concurrent.futures
import hashlib
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

TIMEOUT_SECONDS = 60
ACCEPTED_STATUS = {0, 1, 3}  # won or quit, a reported error, a lost level
# A first run: the new player's name, then the title.
FIRST_RUN = ("0 wait female_new_profile 40\n0 click female_new_profile\n0 type Kim\n0 click button_ok\n"
             "0 wait button_play 10\n")
# Up to the main menu.
MENU_SCRIPT = FIRST_RUN + "0 click button_play\n0 wait button_quit\n0 quit\n"
# Every screen of the main menu and back: high scores, credits, the trophy room, profiles,
# options, free play and the city tour.
SCREENS_SCRIPT = FIRST_RUN + (
    "0 click button_play\n0 wait button_high_scores 10\n0 click button_high_scores\n0 wait button_menu 5\n"
    "0 click button_menu\n0 wait button_credits 5\n0 click button_credits\n0 wait Next 5\n0 click Next\n"
    "0 click Next\n0 wait button_menu 5\n0 click button_menu\n0 wait button_trophy 5\n0 click button_trophy\n0 wait MainMenu 10\n"
    "0 click MainMenu\n0 wait button_change 10\n0 click button_change\n0 wait Cancel 5\n0 click Cancel\n"
    "0 wait button_options 5\n0 click button_options\n0 wait button_cancel 5\n0 click button_cancel\n"
    "0 wait button_play_freeplay_mode 5\n0 click button_play_freeplay_mode\n0 wait MenuButton 10\n"
    "0 click MenuButton\n0 wait button_play_city_mode 10\n0 click button_play_city_mode\n"
    "0 wait button_mainmenu 10\n0 quit\n")
# The city tour to a level's intro, then the level unplayed, lost, to its lose screen.
INTRO_AND_LOSS_SCRIPT = FIRST_RUN + (
    "0 click button_play\n0 wait button_play_city_mode 10\n0 click button_play_city_mode\n"
    "0 wait NewYork/dancer_1 10\n0 click NewYork/dancer_1\n0 wait podium_2_playbutton 10\n"
    "0 click podium_2_playbutton\n0 wait button_play 10\n0 click button_play\n0 wait TryAgain 400\n0 quit\n")
# The beat editor on the first story level, and its question before a change of resolution.
EDITOR_SCRIPT = "0 wait EditSave 30\n0 click EditDoubleRes\n0 wait YesNoNo 5\n0 click YesNoNo\n0 quit\n"
# The two lessons (level, file of its pop-ups), each pop-up read and closed, as many as the
# shipped lesson has.
LESSONS = [("tutorial_level_beginner", "beginner_tutorial.xml"), ("tutorial_level_advanced", "advanced_tutorial.xml")]
EDITED_LEVEL = "ny_midnight_taxi_1"
TEXT_SUFFIXES = {".xml", ".txt", ".json"}
ERROR_WORDS = re.compile(r"error|could not|cannot|can't|failed|invalid|missing|unknown|bad |not well-formed|unclosed|malformed|refus|does not|outside"
                         # the message line of the report of an exception that ended the run
                         r"|^\s*Message:", re.I)
# Lines of the log that are about the run, not about a file.
NOT_ABOUT_A_FILE = re.compile(r"calls, .*ms Total|^Shut down|^Start|3D device")


@dataclass
class Case:
    file: str          # relative to the data folder
    kind: str          # how it was damaged
    data: bytes

    @property
    def name(self):
        return f"{self.file}:{self.kind}"


@dataclass
class Outcome:
    case: Case
    run: str
    status: int | None
    problems: list = field(default_factory=list)
    errors: list = field(default_factory=list)


# --- Damage -----------------------------------------------------------------------------------

def _rng(file, kind):
    return random.Random(hashlib.sha256(f"{file}:{kind}".encode()).digest())


def truncated(data):
    return data[: len(data) // 2]


def flipped(data, rng):
    if not data:
        return data
    out = bytearray(data)
    for _ in range(max(1, len(out) // 512)):
        at = rng.randrange(len(out))
        out[at] ^= 1 << rng.randrange(8)
    return bytes(out)


ATTRIBUTE = re.compile(rb'\s([A-Za-z_][\w:.-]*)="([^"]*)"')
NUMBER_ATTRIBUTE = re.compile(rb'(\s[A-Za-z_][\w:.-]*=")(-?\d+(?:\.\d+)?)(")')
REFERENCE_ATTRIBUTE = re.compile(rb'(\s(?:src|file|images|image|font|spriteType|scenename|song|beatline)=")([^"]+)(")')
ROOT_OPEN = re.compile(rb"<resources[^>]*>")


def _middle(matches):
    return matches[len(matches) // 2] if matches else None


def without_attribute(data):
    match = _middle(list(ATTRIBUTE.finditer(data)))
    return None if match is None else data[: match.start()] + data[match.end():]


def with_number(data, number):
    match = _middle(list(NUMBER_ATTRIBUTE.finditer(data)))
    return None if match is None else data[: match.start(2)] + number + data[match.end(2):]


def deeply_nested(data, depth=100_000):
    match = ROOT_OPEN.search(data)
    if match is None:
        return None
    return data[: match.end()] + b"<a>" * depth + b"</a>" * depth + data[match.end():]


def with_reference(data, target):
    match = _middle(list(REFERENCE_ATTRIBUTE.finditer(data)))
    return None if match is None else data[: match.start(2)] + target + data[match.end(2):]


def damages_of(path, data):
    """The damaged copies of one file, by kind; kinds that do not apply to the file are left out."""
    file = str(path)
    yield "truncated", truncated(data)
    yield "flipped", flipped(data, _rng(file, "flipped"))
    if path.suffix in TEXT_SUFFIXES:
        for kind, changed in (
            ("no-attribute", without_attribute(data)),
            ("huge-number", with_number(data, b"99999999999999999999")),
            ("negative-number", with_number(data, b"-2147483648")),
        ):
            if changed is not None:
                yield kind, changed
    if path.suffix == ".xml":
        for kind, changed in (
            ("deep-nesting", deeply_nested(data)),
            ("missing-reference", with_reference(data, b"no_such_file_anywhere")),
            ("outside-reference", with_reference(data, b"../../../../../../etc/passwd")),
        ):
            if changed is not None:
                yield kind, changed


def make_corpus(data_dir):
    cases = []
    for path in sorted(p for p in data_dir.rglob("*") if p.is_file()):
        relative = path.relative_to(data_dir)
        data = path.read_bytes()
        for kind, changed in damages_of(relative, data):
            if changed != data:
                cases.append(Case(str(relative), kind, changed))
    return cases


def sample(cases, count, seed):
    """A spread of kinds and files: round robin over the kinds, files chosen by the seed."""
    rng = random.Random(seed)
    by_kind = {}
    for case in cases:
        by_kind.setdefault(case.kind, []).append(case)
    for group in by_kind.values():
        rng.shuffle(group)
    chosen = []
    while len(chosen) < count and any(by_kind.values()):
        for kind in sorted(by_kind):
            if by_kind[kind] and len(chosen) < count:
                chosen.append(by_kind[kind].pop())
    return chosen


# --- Runs -------------------------------------------------------------------------------------

LEVEL_TAG = re.compile(r'<(level|freeLevel) name="([^"]+)" song="([^"]+)" beatline="([^"]+)"')


def level_runs(data_dir):
    """Each level's run and the song and beat line it is known to open without tracing: story levels
    first, then each free-play song at each of its three difficulties (one name, in that order)."""
    runs, seen = [], {}
    for path in sorted((data_dir / "levels").glob("*.xml")):
        for tag, name, song, beatline in LEVEL_TAG.findall(path.read_text("utf-8")):
            arguments = ["--level", name]
            if tag == "freeLevel":
                difficulty = seen.get(name, 0)
                seen[name] = difficulty + 1
                arguments += ["--difficulty", str(difficulty)]
            runs.append((arguments, {song, beatline}, path.name))
    return runs


class Game:
    """A scratch copy of the game (hard links, so that it costs nothing) per run."""

    def __init__(self, dist, work):
        self.dist = dist
        self.work = work
        self.menu_script = work / "menu.txt"
        self.menu_script.write_text(MENU_SCRIPT)
        (work / "screens.txt").write_text(SCREENS_SCRIPT)
        (work / "intro_and_loss.txt").write_text(INTRO_AND_LOSS_SCRIPT)
        (work / "editor.txt").write_text(EDITOR_SCRIPT)
        self.runs = [("menu", ["--script", str(self.menu_script)]),
                     ("screens", ["--script", str(work / "screens.txt")]),
                     # A new player's second podium is locked; -cheat opens it.
                     ("intro and loss", ["-cheat", "--script", str(work / "intro_and_loss.txt")]),
                     ("editor", ["--edit", EDITED_LEVEL, "--script", str(work / "editor.txt")])]
        for level, items_file in LESSONS:
            lesson = dist / "data" / items_file
            items = lesson.read_text("utf-8").count("<item ") if lesson.exists() else 0
            script = work / f"{level}.txt"
            script.write_text("0 wait button_ok 120\n0 click button_ok\n" * items + "0 quit\n")
            self.runs.append((level, ["--level", level, "--autoplay", "--script", str(script)]))
        self.known = {}  # file stem -> run index, from the level definitions
        # The runs above, and the first level of each level file.
        self.traced = list(range(len(self.runs)))
        files = set()
        for arguments, stems, level_file in level_runs(dist / "data"):
            self.runs.append((" ".join(arguments), arguments + ["--autoplay"]))
            for stem in stems:
                self.known.setdefault(stem, len(self.runs) - 1)
            if level_file not in files:
                files.add(level_file)
                self.traced.append(len(self.runs) - 1)
        self._opened = {}

    def copy(self, case=None):
        root = Path(tempfile.mkdtemp(prefix="game-", dir=self.work))
        shutil.copytree(self.dist, root / "dist", copy_function=os.link)
        if case is not None:
            target = root / "dist" / "data" / case.file
            target.unlink()  # the link, never the shipped file
            target.write_bytes(case.data)
        (root / "cwd").mkdir()
        return root

    def start(self, root, arguments, trace=None):
        command = [str(root / "dist" / "zembrala"), "--headless", "--seed", "1", "--user-dir", str(root / "user")]
        if trace is not None:
            command = ["strace", "-f", "-qq", "-e", "trace=openat", "-o", str(trace)] + command
        try:
            done = subprocess.run(command + arguments, cwd=root / "cwd", capture_output=True,
                                  timeout=TIMEOUT_SECONDS, stdin=subprocess.DEVNULL)
            return done.returncode, done.stdout.decode("utf-8", "replace") + done.stderr.decode("utf-8", "replace")
        except subprocess.TimeoutExpired as expired:
            return None, (expired.stdout or b"").decode("utf-8", "replace") + (expired.stderr or b"").decode(
                "utf-8", "replace")

    def opened_by(self, run_index):
        """The data files a run opens, relative to the data folder (traced once, on demand)."""
        if run_index not in self._opened:
            root = self.copy()
            trace = root / "trace"
            self.start(root, self.runs[run_index][1], trace)
            data = str(root / "dist" / "data") + "/"
            names = set()
            for line in trace.read_text("utf-8", "replace").splitlines():
                match = re.search(r'openat\([^"]*"([^"]+)"', line)
                if match and match.group(1).startswith(data) and "ENOENT" not in line:
                    names.add(match.group(1)[len(data):])
            self._opened[run_index] = names
            shutil.rmtree(root)
        return self._opened[run_index]

    def run_for(self, file):
        """The menu or a level run that opens the file: a level's own song and beat line are known
        from its definition; anything else is looked for in the traces of the menu and of one
        level per level file."""
        stem = Path(file).stem
        if stem in self.known:
            return self.known[stem]
        for index in self.traced:
            if file in self.opened_by(index):
                return index
        return None


def snapshot(folder):
    return {str(p.relative_to(folder)): (p.stat().st_size, p.stat().st_mtime_ns)
            for p in folder.rglob("*") if not p.is_symlink()}


def reported_errors(output, log_text):
    lines = [l for l in (output + "\n" + log_text).splitlines() if ERROR_WORDS.search(l)]
    return [l.strip() for l in lines if not NOT_ABOUT_A_FILE.search(l)]


def names_the_file(line, file):
    stem = Path(file).stem
    return stem in line or Path(file).name in line


def judge(game, case, run_index):
    name, arguments = game.runs[run_index]
    root = game.copy(case)
    before = snapshot(root / "dist")
    status, output = game.start(root, arguments)
    outcome = Outcome(case, name, status)
    if status is None:
        outcome.problems.append(f"hung: no end within {TIMEOUT_SECONDS} s")
    elif status not in ACCEPTED_STATUS:
        outcome.problems.append(f"crashed: exit status {status}" + (" (a signal)" if status < 0 else ""))
    if snapshot(root / "dist") != before:
        outcome.problems.append("wrote into the game's folder")
    if any((root / "cwd").iterdir()):
        outcome.problems.append("wrote into the working folder")
    outside = [p.name for p in root.iterdir() if p.name not in {"dist", "cwd", "user"}]
    if outside:
        outcome.problems.append(f"wrote beside its user data directory: {outside}")
    log = root / "user" / "LOG.TXT"
    log_text = log.read_text("utf-8", "replace") if log.exists() else ""
    errors = reported_errors(output, log_text)
    outcome.errors = [l for l in errors if names_the_file(l, case.file)] + [
        l for l in errors if not names_the_file(l, case.file)]
    if status == 1 and not outcome.errors:
        outcome.problems.append("failed without saying why")
    about_file = [l for l in outcome.errors if names_the_file(l, case.file)]
    if status == 1 and outcome.errors and not about_file:
        outcome.problems.append(f"its errors do not name {case.file}: {outcome.errors[0][:160]}")
    if Path(case.file).suffix in TEXT_SUFFIXES and about_file and case.kind != "truncated":
        if not any(re.search(r"line \d+|:\d+", l) for l in about_file):
            outcome.problems.append(f"no line given: {about_file[0][:160]}")
    shutil.rmtree(root)
    return outcome


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dist", type=Path, required=True)
    parser.add_argument("--sample", type=int, help="run this many cases, spread over the kinds")
    parser.add_argument("--seed", default="broken-data", help="chooses the sample")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--only", help="only files whose path holds this text")
    parser.add_argument("--keep", type=Path, help="write each failing case's damaged file here")
    parser.add_argument("--verbose", action="store_true", help="print every case's outcome")
    options = parser.parse_args()

    dist = options.dist.resolve()
    if not (dist / "zembrala").exists():
        sys.exit(f"{dist}: no zembrala here; build first")
    cases = make_corpus(dist / "data")
    if options.only:
        cases = [c for c in cases if options.only in c.file]
    total = len(cases)
    if options.sample:
        cases = sample(cases, options.sample, options.seed)
    with tempfile.TemporaryDirectory(prefix="zembrala-broken-") as work:
        game = Game(dist, Path(work))
        planned, unreached = [], []
        for case in cases:
            index = game.run_for(case.file)
            (unreached.append(case) if index is None else planned.append((case, index)))
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            outcomes = list(pool.map(lambda job: judge(game, *job), planned))

    failed = [o for o in outcomes if o.problems]
    if options.verbose:
        for outcome in outcomes:
            said = outcome.errors[0][:140] if outcome.errors else "-"
            print(f"{outcome.case.name} ({outcome.run}): status {outcome.status}; {said}")
    for outcome in failed:
        print(f"FAIL {outcome.case.name} ({outcome.run}):")
        for problem in outcome.problems:
            print(f"  {problem}")
        if options.keep:
            kept = options.keep / outcome.case.kind / outcome.case.file
            kept.parent.mkdir(parents=True, exist_ok=True)
            kept.write_bytes(outcome.case.data)
    by_kind = {}
    for outcome in outcomes:
        counts = by_kind.setdefault(outcome.case.kind, [0, 0, 0, 0])
        counts[0] += 1
        counts[1] += outcome.status == 1
        counts[2] += outcome.status in (0, 3)
        counts[3] += bool(outcome.problems)
    print(f"{'damage':<18} {'cases':>6} {'refused':>8} {'played':>7} {'failed':>7}")
    for kind in sorted(by_kind):
        cases_run, refused, played, failures = by_kind[kind]
        print(f"{kind:<18} {cases_run:>6} {refused:>8} {played:>7} {failures:>7}")
    print(f"corpus {total} cases; ran {len(outcomes)}; not opened by any run {len(unreached)}; "
          f"failed {len(failed)}")
    for file in sorted({case.file for case in unreached}):
        print(f"  not opened by any run: {file}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
