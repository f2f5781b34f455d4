"""Prints the content tables of tools/CONTENT.md from the last content build: every story level and
free-play difficulty with its floors, beats, random beats and the skill it needs, the stage means,
and the summary of how much the songs share.

    python3 -m tools.checks.content_report [--work build/content-work] [--data data]
"""
import argparse
import json
import statistics
from pathlib import Path

from tools.common.paths import DATA, ROOT
from tools.levels import build_levels
from tools.music import build_music, song_variety


def story_rows(report, data):
    stages = {}
    for path in sorted((data / "levels").glob("stage_*.json")):
        stage = json.loads(path.read_text())
        number = int(path.stem.split("_")[1])
        stages[number] = [report[f"{lv['name']}/{lv['name']}_bl"] for lv in stage["levels"]]
    return stages


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--work", type=Path, default=ROOT / "build" / "content-work")
    parser.add_argument("--data", type=Path, default=DATA)
    args = parser.parse_args()
    path = args.work / "levels_report.json"
    if not path.exists():
        raise SystemExit(f"{path}: no level report; build the content first")
    report = json.loads(path.read_text())
    sheets = {s["name"]: s for s in build_music.song_sheets(args.data)}

    print("| Stage | Level | Song | BPM | Floors | Beats | Random | Skill needed |")
    print("|---|---|---|---|---|---|---|---|")
    means = []
    for number, rows in sorted(story_rows(report, args.data).items()):
        for row in rows:
            sheet = sheets[row["song"]]
            print(f"| {number} | {row['level']} | {sheet['title']} | {sheet['bpm']} | {row['floors']} | {row['beats']} "
                  f"| {row['random_beats']} | {row['needed_skill']:.2f} |")
        means.append((number, statistics.mean(r["needed_skill"] for r in rows)))
    print()
    print("Stage means of the skill needed: " + ", ".join(f"{n}: {m:.2f}" for n, m in means))
    print()
    print("| Free-play song | Easy | Medium | Hard | Story level |")
    print("|---|---|---|---|---|")
    story = {row["song"]: row for rows in story_rows(report, args.data).values() for row in rows}
    table = json.loads((args.data / "levels" / "freeplay.json").read_text())
    for entry in table["songs"]:
        name = build_levels.free_level_name(entry["song"])
        skills = [report[f"{name}/{name}_{w}_bl"]["needed_skill"] for w in build_levels.DIFFICULTY_WORDS]
        print(f"| {sheets[entry['song']]['title']} | " + " | ".join(f"{s:.2f}" for s in skills)
              + f" | {story[entry['song']]['needed_skill']:.2f} ({story[entry['song']]['level']}) |")
    print()
    rows = song_variety.pair_table([s for s in sheets.values() if not s.get("loop")])
    print("| Shared by a pair of songs | Mean | Median | Largest | Pairs over 0.25 |")
    print("|---|---|---|---|---|")
    for measure, s in song_variety.summary(rows).items():
        print(f"| {measure} | {s['mean']:.3f} | {s['median']:.3f} | {s['max']:.3f} | {s['pairs_over_quarter']} |")


if __name__ == "__main__":
    main()
