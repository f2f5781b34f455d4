"""The broken-data checker: its damages, and that it catches a program that crashes, hangs, writes
where it must not or fails without naming the file (on stand-in programs, not the game)."""
import shutil
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from tools.checks import broken_data

SAMPLE = (b'<?xml version="1.0"?>\n<resources>\n  <image name="a" src="pic_a" width="12"/>\n'
          b'  <image name="b" src="pic_b" width="7"/>\n  <int name="c" value="3"/>\n</resources>\n')


class DamageTest(unittest.TestCase):
    def test_each_kind_changes_the_file_the_way_it_says(self):
        damages = dict(broken_data.damages_of(Path("gfx.xml"), SAMPLE))
        cases = [
            ("truncated", lambda d: d == SAMPLE[: len(SAMPLE) // 2]),
            ("flipped", lambda d: len(d) == len(SAMPLE) and d != SAMPLE),
            ("no-attribute", lambda d: d.count(b'="') == SAMPLE.count(b'="') - 1),
            ("huge-number", lambda d: b'"99999999999999999999"' in d),
            ("negative-number", lambda d: b'"-2147483648"' in d),
            ("deep-nesting", lambda d: d.count(b"<a>") == 100_000 and d.index(b"<a>") > d.index(b"<resources>")),
            ("missing-reference", lambda d: b'src="no_such_file_anywhere"' in d),
            ("outside-reference", lambda d: b'src="../../../../../../etc/passwd"' in d),
        ]
        for kind, holds in cases:
            with self.subTest(kind=kind):
                self.assertIn(kind, damages)
                self.assertTrue(holds(damages[kind]))

    def test_binary_files_are_truncated_and_flipped_only(self):
        damages = dict(broken_data.damages_of(Path("pic.png"), bytes(range(256)) * 4))
        self.assertEqual(sorted(damages), ["flipped", "truncated"])

    def test_damage_is_the_same_on_every_run(self):
        first = dict(broken_data.damages_of(Path("x.xml"), SAMPLE))["flipped"]
        again = dict(broken_data.damages_of(Path("x.xml"), SAMPLE))["flipped"]
        self.assertEqual(first, again)

    def test_sample_spreads_over_the_kinds(self):
        cases = [broken_data.Case(f"f{i}.xml", kind, b"") for i in range(5) for kind in ("a", "b", "c")]
        chosen = broken_data.sample(cases, 6, "seed")
        self.assertEqual(sorted(c.kind for c in chosen), ["a", "a", "b", "b", "c", "c"])


class JudgeTest(unittest.TestCase):
    """A stand-in program per case shows that each fault is caught and a sound run passes."""

    def setUp(self):
        self.dir = Path(tempfile.mkdtemp(prefix="zembrala-broken-test-"))
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)
        self.case = broken_data.Case("board.xml", "flipped", b"<resources>")

    def judge(self, script):
        dist = self.dir / "dist"
        (dist / "data").mkdir(parents=True)
        (dist / "data" / "board.xml").write_bytes(SAMPLE)
        program = dist / "zembrala"
        program.write_text("#!/bin/sh\n" + script + "\n")
        program.chmod(0o755)
        work = self.dir / "work"
        work.mkdir()
        game = broken_data.Game(dist, work)
        with mock.patch.object(broken_data, "TIMEOUT_SECONDS", 2):
            return broken_data.judge(game, self.case, 0)

    def test_faults_are_caught(self):
        cases = [
            ("kill -SEGV $$", "crashed"),
            ("exit 6", "crashed: exit status 6"),
            ("sleep 30", "hung"),
            ("touch stray.txt", "wrote into the working folder"),
            ('touch "$(dirname "$0")/data/new.xml"', "wrote into the game's folder"),
            ("exit 1", "failed without saying why"),
            ('echo "could not load something_else" >&2; exit 1', "do not name board.xml"),
            ('echo "board: not well-formed" >&2; exit 0', "no line given"),
        ]
        for script, expected in cases:
            with self.subTest(script=script):
                self.tearDown_dir()
                problems = self.judge(script).problems
                self.assertTrue(any(expected in p for p in problems), problems)

    def test_a_sound_refusal_passes(self):
        self.case = broken_data.Case("board.xml", "flipped", b"x")
        outcome = self.judge('echo "Could not load board: not well-formed (line 3, column 4)" >&2; exit 1')
        self.assertEqual(outcome.problems, [])

    def test_the_report_of_an_exception_that_ended_the_run_counts_as_saying_why(self):
        self.case = broken_data.Case("board.xml", "flipped", b"x")
        outcome = self.judge('printf "Unhandled Exception!\\n\\tMessage:\\tboard: no element found (line 16, column 0)\\n"'
                             ' >&2; exit 1')
        self.assertEqual(outcome.problems, [])
        self.assertTrue(outcome.errors[0].startswith("Message:"), outcome.errors)

    def tearDown_dir(self):
        shutil.rmtree(self.dir, ignore_errors=True)
        self.dir.mkdir()


if __name__ == "__main__":
    unittest.main()
