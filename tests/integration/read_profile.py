#!/usr/bin/env python3
"""read_profile.py FOLDER: prints a profile folder's record as "NAME GENDER CURRENT"
(female/male, current/not-current); exits 1 when the record is missing or not 130 bytes."""
import sys
from pathlib import Path


def main():
    record = Path(sys.argv[1]) / "AccountInformation.uad"
    try:
        data = record.read_bytes()
    except OSError as error:
        print(f"{record}: {error}", file=sys.stderr)
        return 1
    if len(data) != 130:
        print(f"{record}: {len(data)} bytes, not 130", file=sys.stderr)
        return 1
    name = data[:128].decode("utf-16-le", errors="replace").split("\0")[0]
    gender = "female" if data[128] == 1 else "male"
    current = "current" if data[129] else "not-current"
    print(f"{name} {gender} {current}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
