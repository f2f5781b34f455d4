#!/usr/bin/env python3
"""flash_count.py GRID FROM TO MAX_FLASHES [--expect-more]: counts the flashes of each region of a
luminance grid (the file ZEMBRALA_LUMINANCE_GRID writes: "# grid COLUMNS ROWS WIDTH HEIGHT", then
"SECONDS L1 L2 ..." per shown frame) between FROM and TO seconds after its first frame.

A change is a swing of a region's mean luminance by more than THRESHOLD that reverses the way the
region went (hysteresis: the swing is measured from the last extreme); a flash is a pair of
changes, on then off. Fails when a region has more than MAX_FLASHES flashes in any one second.
With --expect-more it fails the other way: when no region has, which shows the count can see the
flashes it is meant to catch. Prints the worst region either way."""
import sys

THRESHOLD = 0.1


def read_grid(path, start, end):
    columns = rows = first = None
    times, frames = [], []
    with open(path, encoding="ascii") as grid:
        for number, line in enumerate(grid, 1):
            words = line.split()
            if not words:
                continue
            if words[0] == "#":
                if words[1:2] != ["grid"] or len(words) != 6:
                    sys.exit(f"{path}, line {number}: expected '# grid COLUMNS ROWS WIDTH HEIGHT'")
                columns, rows = int(words[2]), int(words[3])
                continue
            if columns is None:
                sys.exit(f"{path}, line {number}: a frame before the '# grid' line")
            if len(words) != columns * rows + 1:
                sys.exit(f"{path}, line {number}: {len(words) - 1} regions, expected {columns * rows}")
            seconds = float(words[0])
            first = seconds if first is None else first
            seconds -= first
            if start <= seconds <= end:
                times.append(seconds)
                frames.append([float(word) for word in words[1:]])
    if columns is None:
        sys.exit(f"{path}: no '# grid' line; did the program see the variable?")
    return columns, rows, times, frames


def change_times(times, values, threshold):
    """When each change of one region's luminance is confirmed."""
    changes = []
    way = 0
    low = high = extreme = values[0]
    for seconds, value in zip(times, values):
        if way == 0:
            low, high = min(low, value), max(high, value)
            if value - low > threshold:
                way, extreme = 1, value
                changes.append(seconds)
            elif high - value > threshold:
                way, extreme = -1, value
                changes.append(seconds)
        elif way > 0:
            if value > extreme:
                extreme = value
            elif extreme - value > threshold:
                way, extreme = -1, value
                changes.append(seconds)
        else:
            if value < extreme:
                extreme = value
            elif value - extreme > threshold:
                way, extreme = 1, value
                changes.append(seconds)
    return changes


def most_in_a_second(changes):
    """The most changes inside any window of one second, and where that window starts."""
    best, at, first = 0, None, 0
    for last, seconds in enumerate(changes):
        while seconds - changes[first] >= 1.0:
            first += 1
        if last - first + 1 > best:
            best, at = last - first + 1, changes[first]
    return best, at


def main(argv):
    expect_more = "--expect-more" in argv
    args = [a for a in argv if a != "--expect-more"]
    if len(args) != 4:
        sys.exit(__doc__)
    path, start, end, allowed = args[0], float(args[1]), float(args[2]), int(args[3])
    columns, rows, times, frames = read_grid(path, start, end)
    if len(times) < 2 or times[-1] - times[0] < 1.0:
        sys.exit(f"{path}: fewer than one second of frames between {start} and {end} s")
    rate = (len(times) - 1) / (times[-1] - times[0])
    worst = (0, None, None)
    for region in range(columns * rows):
        changes = change_times(times, [frame[region] for frame in frames], THRESHOLD)
        count, at = most_in_a_second(changes)
        if count > worst[0]:
            worst = (count, region, at)
    count, region, at = worst
    flashes = count / 2
    where = "no region changes" if region is None else (
        f"region (column {region % columns + 1}, row {region // columns + 1}) changes {count} times"
        f" ({flashes:g} flashes) in the second from {at:.2f} s")
    print(f"{len(times)} frames at {rate:.1f} a second from {times[0]:.2f} to {times[-1]:.2f} s; worst: {where}")
    if expect_more and flashes <= allowed:
        sys.exit(f"{path}: no region flashes more than {allowed} times a second")
    if not expect_more and flashes > allowed:
        sys.exit(f"{path}: a region flashes {flashes:g} times in one second, more than {allowed}")


if __name__ == "__main__":
    main(sys.argv[1:])
