#!/usr/bin/env python3
"""Builds the game's data folder: copies hand-written data and runs the content generators."""
import argparse
import shutil
from pathlib import Path


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--data", required=True, type=Path, help="hand-written data and sources")
    parser.add_argument("--out", required=True, type=Path, help="the data folder to fill")
    parser.add_argument("--work", required=True, type=Path, help="scratch folder for intermediate files")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    args.work.mkdir(parents=True, exist_ok=True)
    for source in sorted(args.data.rglob("*.xml")):
        target = args.out / source.relative_to(args.data)
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, target)


if __name__ == "__main__":
    main()
