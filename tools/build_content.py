"""Builds the game's data folder: copies hand-written data and runs the content generators.

Each step is a module of the tools packages with build(data, out, work); they run in list order.
The finishing steps run last, because they look at what every other step produced.

    python3 -m tools.build_content --data data --out build/dist/data --work build/content-work
"""
import argparse
import importlib
import os
import shutil
import time
from pathlib import Path

STEPS = [
    "tools.copy_data",
    "tools.art.gen_art",
    "tools.art.gen_fonts",
    "tools.screens.gen_resources",
    "tools.music.build_music", "tools.music.build_sounds", "tools.levels.build_levels", "tools.levels.build_tutorials",
]
FINISHING_STEPS = [
    "tools.screens.gen_strings",
    "tools.art.preview_board",
]


def step_name(module):
    return module.rpartition(".")[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--data", required=True, type=Path, help="hand-written data and sources")
    parser.add_argument("--out", required=True, type=Path, help="the data folder to fill")
    parser.add_argument("--work", required=True, type=Path, help="scratch folder for intermediate files")
    parser.add_argument("--font-baker", type=Path, help="the font_baker tool built by CMake")
    parser.add_argument("--rules-tool", type=Path, help="the zembrala-rules tool built by CMake")
    parser.add_argument("--only", nargs="*", help="run only these steps, by module name (gen_art, build_music, ...)")
    args = parser.parse_args()
    if args.font_baker:
        os.environ["ZEMBRALA_FONT_BAKER"] = str(args.font_baker)
    if args.rules_tool:
        os.environ["ZEMBRALA_RULES_TOOL"] = str(args.rules_tool)
    steps = STEPS + FINISHING_STEPS
    if args.only:
        steps = [s for s in steps if step_name(s) in args.only]
    else:
        # A clean folder every time: stale files from renamed content would shadow or duplicate names.
        shutil.rmtree(args.out, ignore_errors=True)
    args.out.mkdir(parents=True, exist_ok=True)
    args.work.mkdir(parents=True, exist_ok=True)
    for name in steps:
        started = time.monotonic()
        importlib.import_module(name).build(args.data.resolve(), args.out.resolve(), args.work.resolve())
        print(f"content: {step_name(name)} done in {time.monotonic() - started:.1f} s", flush=True)


if __name__ == "__main__":
    main()
