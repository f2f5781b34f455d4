#!/usr/bin/env python3
"""Reads the "NAME: value unit" lines of the benchmarks (stdin or files) and prints one table:
each figure with its peer measured in the same run, their ratio, the target and whether it is met."""
import re
import sys

LINE = re.compile(r"^([A-Za-z0-9_]+)(?: \(([^)]*)\))?: (-?[0-9.]+)")

# (label, figure, peer, target figure, target, unit of the target[, unit of the figures])
# The target applies to the figure itself, or to figure / peer when the unit is "x".
ROWS = [
    ("Heard gap, mean", "step_heard_gap_mean", "step_gap_if_delivered_when_mixed_mean", "<=", 0.5, "ms"),
    ("Heard gap, p99", "step_heard_gap_p99", "step_gap_if_delivered_when_mixed_mean", "<=", 1.0, "ms"),
    ("Heard gap, max", "step_heard_gap_max", "step_gap_if_delivered_when_mixed_mean", "<=", 2.0, "ms"),
    ("Heard gap at 50 %, mean", "step_heard_gap_at_50_mean", "step_gap_if_delivered_when_mixed_at_50_mean", "<=", 0.5,
     "ms"),
    ("Heard gap at 50 %, max", "step_heard_gap_at_50_max", "step_gap_if_delivered_when_mixed_at_50_mean", "<=", 2.0,
     "ms"),
    ("Heard gap at 150 %, mean", "step_heard_gap_at_150_mean", "step_gap_if_delivered_when_mixed_at_150_mean", "<=",
     0.5, "ms"),
    ("Heard gap at 150 %, max", "step_heard_gap_at_150_max", "step_gap_if_delivered_when_mixed_at_150_mean", "<=",
     2.0, "ms"),
    ("Mixer, module + 16 voices", "mixer_module_and_16_voices_cpu", "openmpt_alone_cpu", "<=", 1.1, "x"),
    ("Mix per 512-frame block, p99", "mix_cost_512_p99", "block_512_lasts", "<=", 0.25, "x"),
    ("Underruns at Auto, cores busy", "underruns_per_minute_auto", "underruns_per_minute_256", "<=", 0.1, "/min"),
    ("Output latency at Auto", "output_latency_auto", "output_latency_256", "<=", 12.0, "ms"),
    ("Charting a module, median", "chart_module_median", "chart_read_module_median", "<=", 100.0, "ms"),
    ("Resource loading", "resources_load_10000", "expat_parse_same_file", "<=", 1.5, "x"),
    ("Busiest board frame, 3D", "board_frame_3d_busy", "board_frame_3d_empty", "<=", 4000.0, "us"),
    ("Busiest board frame, 2D", "board_frame_2d_busy", "board_frame_2d_empty", "<=", 5000.0, "us"),
    ("Idle CPU, still screen", "loop_idle_cpu", "baseline_idle_cpu", "<", 2.0, "%"),
    ("Update interval error, median", "loop_median_interval_error", "baseline_median_interval_error", "<=", 0.1, "ms"),
    ("Update interval error, p99", "loop_interval_error_p99", "baseline_interval_error_p99", None, None, "ms"),
    ("Update interval error, max", "loop_interval_error_max", "baseline_interval_error_max", None, None, "ms"),
    # Motion: each frame-timing against one frame after each update, as the loop once drew.
    ("Motion error, mean, synced", "motion_synced_error_mean", "motion_at_updates_error_mean", "<=", 0.5, "px"),
    ("Motion error, p99, synced", "motion_synced_error_p99", "motion_at_updates_error_p99", "<=", 1.5, "px"),
    ("Motion displacement CV, synced", "motion_synced_displacement_cv", "motion_at_updates_displacement_cv", "<=",
     5.0, "%"),
    ("Motion error, mean, 60 Hz", "motion_paced_60_error_mean", "motion_at_updates_error_mean", "<=", 0.5, "px"),
    ("Motion error, p99, 60 Hz", "motion_paced_60_error_p99", "motion_at_updates_error_p99", "<=", 1.5, "px"),
    ("Motion displacement CV, 60 Hz", "motion_paced_60_displacement_cv", "motion_at_updates_displacement_cv", "<=",
     5.0, "%"),
    ("Motion error, mean, 144 Hz", "motion_paced_144_error_mean", "motion_at_updates_error_mean", "<=", 0.5, "px"),
    ("Motion error, p99, 144 Hz", "motion_paced_144_error_p99", "motion_at_updates_error_p99", "<=", 1.5, "px"),
    ("Motion displacement CV, 144 Hz", "motion_paced_144_displacement_cv", "motion_at_updates_displacement_cv", "<=",
     5.0, "%"),
    ("My music shelf, 100 modules charted", "shelf_list_100_cached", "shelf_list_100_uncharted", "<=", 1000.0, "ms"),
    ("Kept chart read", "kept_chart_read", "chart_module_slowest", "<=", 0.1, "x"),
    ("Needed skill, 4-floor level", "needed_skill_4_floors", "simulated_perfect_play", "<=", 100.0, "ms"),
    ("Needed skill, 3 minutes", "needed_skill_3_minutes", "simulated_perfect_play", "<=", 100.0, "ms"),
    ("Level proof, 4-floor level", "level_proof_4_floors", "simulated_perfect_play", None, None, "ms"),
    ("CPU, main menu", "cpu_main_menu", "cpu_main_menu_at_updates", "<=", 25.0, "%"),
    ("CPU, still screen", "cpu_still_screen", "cpu_still_screen_at_updates", "<", 2.0, "%"),
    ("CPU, level in step with the display", "cpu_level_synced", "cpu_level_at_updates", "<=", 1.0, "x", "%"),
    ("CPU, level at 60 Hz", "cpu_level_paced_60", "cpu_level_at_updates", "<=", 1.0, "x", "%"),
    ("CPU, level at 144 Hz", "cpu_level_paced_144", "cpu_level_at_updates", None, None, "x", "%"),
]


def read(lines):
    figures = {}
    for line in lines:
        match = LINE.match(line.strip())
        if match:
            figures[match.group(1)] = float(match.group(3))
    return figures


def table(figures):
    header = ("Figure", "Value", "Peer", "Ratio", "Target", "Met")
    rows = []
    for label, name, peer, comparison, target, unit, *shown in ROWS:
        value = figures.get(name)
        base = figures.get(peer)
        if value is None:
            rows.append((label, "not measured", "", "", "", ""))
            continue
        ratio = value / base if base else None
        shown_unit = shown[0] if shown else ("ms" if unit == "x" else unit)
        judged = ratio if unit == "x" else value
        met = ""
        if comparison is not None and judged is not None:
            met = "yes" if (judged <= target if comparison == "<=" else judged < target) else "NO"
        rows.append((label, f"{value:.3f} {shown_unit}", "" if base is None else f"{base:.3f} {shown_unit}",
                     "" if ratio is None else f"{ratio:.2f}x",
                     "" if comparison is None else f"{comparison} {target:g} {unit}", met))
    widths = [max(len(str(row[i])) for row in [header] + rows) for i in range(len(header))]
    out = []
    for index, row in enumerate([header] + rows):
        out.append(" | ".join(str(cell).ljust(width) for cell, width in zip(row, widths)).rstrip())
        if index == 0:
            out.append("-+-".join("-" * width for width in widths))
    realtime = figures.get("delivery_thread_realtime")
    if realtime is not None:
        out.append(f"(heard gap with real-time delivery: {'granted' if realtime else 'refused'})")
    return "\n".join(out)


def main(paths):
    lines = []
    if paths:
        for path in paths:
            with open(path, encoding="utf-8") as handle:
                lines.extend(handle)
    else:
        lines = sys.stdin.readlines()
    print(table(read(lines)))


if __name__ == "__main__":
    main(sys.argv[1:])
