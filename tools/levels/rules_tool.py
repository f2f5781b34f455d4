"""The game's play rules, through its zembrala-rules tool: it proves a level (perfect, naive, average
and idle play) and measures the skill the level needs. The rules exist once, in the game's C++."""
import json
import os
import subprocess
from pathlib import Path
from typing import Dict

from tools.common.paths import ROOT


class ProofError(ValueError):
    """The level failed its proof; the text says how."""


def tool_path() -> Path:
    """Given by the build (ZEMBRALA_RULES_TOOL), else the one in build/tools."""
    given = os.environ.get("ZEMBRALA_RULES_TOOL")
    path = Path(given) if given else ROOT / "build" / "tools" / "zembrala-rules"
    if not path.exists():
        raise SystemExit(f"{path}: the zembrala-rules tool is missing: build its target first "
                         "(cmake --build build --target zembrala-rules)")
    return path


def prove(level_file: Path, beatline_file: Path, level: str, steps: int, data: Path) -> Dict:
    """The proof and the needed skill of the level of level_file, as the tool's JSON."""
    command = [str(tool_path()), "--level-file", str(level_file), "--beatline-file", str(beatline_file),
               "--level", level, "--steps", str(steps)]
    for option, name in (("--constants", "global_constants.xml"), ("--random-beats", "random_beats.xml")):
        if (data / name).exists():
            command += [option, str(data / name)]
    done = subprocess.run(command, capture_output=True, text=True, timeout=300)
    if done.returncode == 2:
        raise ProofError(json.loads(done.stdout)["failure"])
    if done.returncode != 0:
        raise SystemExit(done.stderr.strip() or f"zembrala-rules failed with status {done.returncode}")
    return json.loads(done.stdout)
