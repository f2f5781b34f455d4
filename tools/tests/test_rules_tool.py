"""The zembrala-rules tool: it proves a level from the game's files and names the file at fault."""
import json
import subprocess
import tempfile
import unittest
from pathlib import Path

from tools.common.paths import DATA
from tools.levels import rules_tool

LEVEL = """<resources>
  <level name="trial_1" song="s" beatline="trial_1_bl" startingGlobalHealth="50.0">
    <danceFloors>
      <danceFloor1 enabled="true" startingDancers="5"/>
      <danceFloor2 enabled="true" startingDancers="5"/>
      <danceFloor3 enabled="false" startingDancers="0"/>
      <danceFloor4 enabled="false" startingDancers="0"/>
    </danceFloors>
  </level>
</resources>
"""


def beat_line(every=2, steps=300):
    beats = "".join(f'<beat num="{s}" type="plain" color="{(s // every) % 2}"/>' for s in range(12, steps - 2, every))
    return f'<resources><beatline name="trial_1_bl" rowsPerBeat="4">{beats}</beatline></resources>\n'


class RulesTool(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.folder = Path(self.tmp.name)
        self.level = self.folder / "levels_1.xml"
        self.line = self.folder / "trial_1_bl.xml"
        self.level.write_text(LEVEL)
        self.line.write_text(beat_line())

    def tearDown(self):
        self.tmp.cleanup()

    def run_tool(self, *arguments):
        return subprocess.run([str(rules_tool.tool_path()), *arguments], capture_output=True, text=True, timeout=120)

    def test_a_fair_level_is_proven_with_rising_grades_and_a_skill(self):
        proof = rules_tool.prove(self.level, self.line, "trial_1", 300, DATA)
        self.assertTrue(proof["proven"])
        self.assertIsNone(proof["failure"])
        self.assertEqual(proof["grades"], sorted(set(proof["grades"])))
        self.assertLessEqual(proof["grades"][3], min(proof["perfect"]["score"], proof["naive"]["score"]))
        self.assertTrue(proof["perfect"]["won"])
        self.assertFalse(proof["idle"]["won"])
        self.assertIsNotNone(proof["idle"]["lost_at_step"])
        self.assertTrue(0.0 <= proof["needed_skill"] <= 1.0)

    def test_a_level_idle_play_wins_is_refused(self):
        self.level.write_text(LEVEL.replace('startingGlobalHealth="50.0"', 'startingGlobalHealth="50.0" '
                                            'dancerAttritionGlobalHealthLoss="0.0" emptyFloorPerBeatHealthLoss="0.0"'))
        with self.assertRaisesRegex(rules_tool.ProofError, "level trial_1: a player who does nothing wins"):
            rules_tool.prove(self.level, self.line, "trial_1", 300, DATA)
        done = self.run_tool("--level-file", str(self.level), "--beatline-file", str(self.line), "--level", "trial_1",
                             "--steps", "300")
        self.assertEqual(done.returncode, 2)
        self.assertFalse(json.loads(done.stdout)["proven"])
        self.assertIsNone(json.loads(done.stdout)["needed_skill"])

    def test_errors_name_the_file_and_the_cause(self):
        broken = self.folder / "broken_bl.xml"
        broken.write_text("<resources><beatline name='trial_1_bl'>")
        cases = [
            ((self.folder / "absent.xml", self.line, "trial_1", "300"), f"{self.folder / 'absent.xml'}: cannot be read"),
            ((self.level, broken, "trial_1", "300"), f"{broken}: "),
            ((self.level, self.line, "nobody", "300"), f"{self.level}: there is no level named 'nobody'"),
            ((self.level, self.level, "trial_1", "300"), f"{self.level}: there is no beat line named 'trial_1_bl'"),
            ((self.level, self.line, "trial_1", "many"), "--steps must be a whole number above 0, not 'many'"),
        ]
        for (level, line, name, steps), message in cases:
            with self.subTest(message):
                done = self.run_tool("--level-file", str(level), "--beatline-file", str(line), "--level", name,
                                     "--steps", steps)
                self.assertEqual(done.returncode, 1)
                self.assertIn(message, done.stderr)
                self.assertEqual(done.stdout, "")

    def test_a_missing_or_unknown_option_is_refused(self):
        for arguments in (("--level", "trial_1"), ("--levels", "x", "--level-file", "y")):
            with self.subTest(arguments):
                done = self.run_tool(*arguments)
                self.assertEqual(done.returncode, 1)
                self.assertIn("usage: zembrala-rules", done.stderr)


if __name__ == "__main__":
    unittest.main()
