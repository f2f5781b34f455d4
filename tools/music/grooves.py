"""Drum patterns, basslines, comping and drum sounds by groove style, for the song writer.

Bars are 16 rows: X loud, x normal, o ghost, . rest. Basslines use chord degrees
(R root, O octave, 3/5/7, A approach to the next chord, - note off)."""
import random
from typing import Dict

ROWS_PER_BAR = 16

STYLES = {
    "four_floor": {
        "swing": 0,
        "kick": ["X...X...X...X..."],
        "backbeat": ("clap", ["....X.......X..."]),
        "hat": ["..x...x...x...x."],
        "chorus_hat": ["x.x.x.x.x.x.x.x."],
        "open_hat": ["..X...X...X...X."],
        "ghost": ("snare", ["..........o....o", "..........o..o.o"]),
    },
    "disco": {
        "swing": 0,
        "kick": ["X...X...X...X..."],
        "backbeat": ("snare", ["....X.......X..."]),
        "hat": ["xoxoxoxoxoxoxoxo"],
        "chorus_hat": ["xoxoxoxoxoxoxoxo"],
        "open_hat": ["..x...x...x...x."],
        "ghost": ("clap", ["....x.......x..."]),
    },
    "broken": {
        "tight_kick": True,
        "swing": 2,
        "kick": ["X.....X...X.....", "X.....X.X......."],
        "backbeat": ("clap", ["....X.......X..."]),
        "hat": ["x.xx.x.xx.x.x.xx"],
        "chorus_hat": ["x.xxx.xxx.xxx.xx"],
        "open_hat": ["......x.......x."],
        "ghost": ("snare", ["...o......o....o"]),
    },
    "breakbeat": {
        "tight_kick": True,
        "swing": 0,
        "kick": ["X.......X.X.....", "X.X.....X....X.."],
        "backbeat": ("snare", ["....X.......X...", "....X..o.o..X..o"]),
        "hat": ["x.x.x.x.x.x.x.x."],
        "chorus_hat": ["xxx.xxx.xxx.xxx."],
        "open_hat": ["..............x."],
        "ghost": ("tom", ["..............x."]),
    },
    "halftime": {
        "swing": 0,
        "kick": ["X.....X.....X...", "X...........X.X."],
        "backbeat": ("snare", ["........X.......", "........X......o"]),
        "hat": ["x.x.x.x.x.x.x.x."],
        "chorus_hat": ["x.xxx.x.x.xxx.x."],
        "open_hat": ["......x.......x."],
        "ghost": ("clap", ["........x......."]),
    },
    "shuffle": {
        "tight_kick": True,
        "swing": 3,
        "kick": ["X.....X.X.....X.", "X.....X...X....."],
        "backbeat": ("clap", ["....X.......X..."]),
        "hat": ["x.xx.xx.xx.xx.xx"],
        "chorus_hat": ["x.xx.xx.xx.xx.xx"],
        "open_hat": ["..x.......x....."],
        "ghost": ("snare", [".......o.......o"]),
    },
    "electro": {
        "tight_kick": True,
        "swing": 0,
        "kick": ["X..X..X.X..X..X.", "X..X....X..X.X.."],
        "backbeat": ("clap", ["....X.......X..."]),
        "hat": ["x.x.x.x.x.x.x.x."],
        "chorus_hat": ["xxxxxxxxxxxxxxxx"],
        "open_hat": ["......x......x.."],
        "ghost": ("tom", ["..........x..x.."]),
    },
}
# Basslines per style family: intro, verse, chorus, build, break.
BASSLINES = [
    {"intro": ["R...............", "R.......-.......", "R...............", "R.......5...A..."],
     "verse": ["..R-..O-..R-..O-", "..R-..O-..R-.5O-"], "chorus": ["R.-O..R-.RO-..5-", "R.-O..R-.RO-.5A-"]},
    {"intro": ["R...........-...", "R.......5.......", "R...........-...", "R.......5...A..."],
     "verse": ["R.O.R.O.R.O.R.O.", "R.O.R.O.R.O.5.A."], "chorus": ["R.O.R.O.R.O.R.O.", "R.O.R.O.3.5.O.A."]},
    {"intro": ["R.......-.......", "R...............", "R.......-.......", "R.......5.A....."],
     "verse": ["R.....R...5.-...", "R.....R...O.-.A."], "chorus": ["R..R..R.-.R.5.O-", "R..R..R.-.R.5.A-"]},
    {"intro": ["R...............", "R...5...........", "R...............", "R...5.......A..."],
     "verse": ["R...3...5...A...", "R...5...O...A..."], "chorus": ["R.R.3.R.5.R.O.A.", "R.R.5.R.O.5.3.A."]},
    {"intro": ["R...-...........", "R...-...R...-...", "R...-...........", "R...-...5...A..."],
     "verse": ["R..-R..-.R.-R.5-", "R..-R..-.R.-5.A-"], "chorus": ["R.rR.rR.R.rR5.O.", "R.rR.rR.R.rR5.A."]},
    {"intro": ["R...............", "................", "R...............", "R...........A..."],
     "verse": ["R.......R...5...", "R.......O...A..."], "chorus": ["R...R...O...5...", "R...R...O...A..."]},
]
COMPING = [
    {"verse": ["...x..x-...x..x-"], "chorus": ["X..x..x...x..x.-"]},
    {"verse": ["x..x..x.....x..."], "chorus": ["X..X..X...X.X..."]},
    {"verse": [".x.x.x.x.x.x.x.x"], "chorus": ["X.xX.xX.X.xX.xX."]},
    {"verse": ["X.....x.....x..."], "chorus": ["X.....X.X.....X."]},
    {"verse": ["..x-..x-x-..x-.."], "chorus": ["X-..X-..X-X-..X-"]},
    {"verse": ["..x...x...x...x."], "chorus": ["X.x...x.X.x...x."]},
    {"verse": ["X.......X......."], "chorus": ["X..X..X.X..X..X."]},
    {"verse": ["x.x.x.x.x.x.x.x."], "chorus": ["X.x.x.X.x.x.X.x."]},
    {"verse": ["X..........x.-.."], "chorus": ["X...x..-X...x..-"]},
    {"verse": ["....X.-.....X.-."], "chorus": ["..X-..X-..X-..X-"]},
]
PAD_RHYTHMS = [["X..............."], ["X.......X......."], ["X...........X..."], ["X.......-......."],
               ["X...............", "X.......x......."], ["X.....X.........", "X..............."]]
KITS = [
    {"kick": {"start_hz": 160, "end_hz": 48, "decay": 0.16, "drive": 1.6}, "snare": {"tone_hz": 185, "decay": 0.1},
     "clap": {"hz": 1300}, "hat": {"decay": 0.028}},
    {"kick": {"start_hz": 120, "end_hz": 42, "decay": 0.32, "drive": 1.3, "length": 0.7},
     "snare": {"tone_hz": 160, "decay": 0.14, "noise_hz": 1100}, "clap": {"hz": 1100, "decay": 0.1},
     "hat": {"decay": 0.02}},
    {"kick": {"start_hz": 200, "end_hz": 60, "decay": 0.12, "drive": 2.6, "click": 0.6},
     "snare": {"tone_hz": 230, "decay": 0.07, "noise_hz": 2200, "drive": 2.6}, "clap": {"hz": 1700, "decay": 0.06},
     "hat": {"decay": 0.035}},
    {"kick": {"start_hz": 140, "end_hz": 52, "decay": 0.2, "drive": 2.0}, "snare": {"tone_hz": 200, "decay": 0.12,
     "tone": 1.0}, "clap": {"hz": 1500}, "hat": {"decay": 0.018, "volume": 34}, "tom": {"hz": 140}},
    {"kick": {"start_hz": 180, "end_hz": 45, "decay": 0.24, "drive": 1.9, "sweep": 0.05},
     "snare": {"tone_hz": 175, "decay": 0.09, "noise_hz": 1600}, "clap": {"hz": 1250, "decay": 0.09},
     "hat": {"decay": 0.03}, "tom": {"hz": 100}},
]


# Pools a song draws its own from, so that songs of one groove still differ bar by bar.
HATS = ["x.x.x.x.x.x.x.x.", "..x...x...x...x.", "xxx.xxx.xxx.xxx.", "x.xxx.xxx.xxx.xx", "xoxoxoxoxoxoxoxo",
        "x..xx..xx..xx..x", "x.x.xxx.x.x.xxx.", "..xx..xx..xx..xx", "xo.xxo.xxo.xxo.x", "x...x.x.x...x.x."]
SHAKERS = ["x.ox.ox.x.ox.ox.", "xoxoxoxoxoxoxoxo", "..x...x...x...x.", "x.xxx.xxx.xxx.xx", "xo..xo..xo..xo..",
           ".x.x.x.x.x.x.x.x"]
ROLLS = [("x.x.x.x.x.x.x.x.", "xxxxxxxxXxXxXXXX"), ("x..xx..xx..xx..x", "xxxxxxxxxxxxXXXX"),
         ("x.x.x.x.xxxxxxxx", "XxXxXxXxXXXXXXXX"), ("xx.xx.xx.xx.xx.x", "xxxxXXXXxxxxXXXX"),
         ("x...x.x.x...x.xx", "x.x.x.x.xxxxXXXX")]
BREAKS = [["X...............", "X.......X......."], ["X...........X...", "X..............."],
          ["X.......X.......", "X.......X...X..."], ["X.....X.........", "X.........X....."],
          ["X...............", "X.....X...X....."]]
FILLS = ["........x.x.xxXX", "............xxXX", "....x..x..x.xXXX", "........xxxxXXXX", "..........x.x.XX",
         "......x...x.xxXX"]


def _build(roll, kick: str, hat: str) -> Dict:
    return {"kick": [kick, kick, kick, "X.X.X.X.X.X.X.X."],
            "snare": ["x.......x.......", "x...x...x...x...", roll[0], roll[1]],
            "hat": [hat]}


def _ghosts(pattern: str, rng: random.Random) -> str:
    """One or two ghost notes moved to other off-beat rows: the song's own touch on its groove."""
    rows = list(pattern)
    for _ in range(rng.randint(1, 2)):
        spot = rng.choice([i for i in range(16) if i % 4 and rows[i] == "."])
        rows[spot] = "o"
    return "".join(rows)


def kit(style_name: str, rng: random.Random, alloc, drums: Dict = None) -> Dict:
    """The song's drums and parts; `drums` (a city's sound) goes over the kit drawn from KITS."""
    if style_name not in STYLES:
        raise ValueError(f"groove '{style_name}' is not one of {', '.join(STYLES)}")
    style = STYLES[style_name]
    back_kind, back = style["backbeat"]
    ghost_kind, ghost = style["ghost"]
    verse_hat, intro_hat = alloc.pick("hat", HATS, rng, 2)
    chorus_shaker, break_shaker = alloc.pick("shaker", SHAKERS, rng, 2)
    # The song's own pickup kick between the steps (beat lines follow only the steps), so that no two songs
    # of one groove play the same main bar.
    # Off-beat eighths first: a kick a sixteenth before a step would blur the step's own hit.
    free = sorted((i for i in range(ROWS_PER_BAR) if i % 4 and all(p[i] == "." for p in style["kick"])),
                  key=lambda i: (i % 2, i))
    turn = alloc.used.get(("pickup", style_name), 0)
    alloc.used[("pickup", style_name)] = turn + 1
    pickup = free[turn % len(free)]
    # A ghost: a louder one rings over the step after it and hides that hit's onset.
    kicks = [p[:pickup] + "o" + p[pickup + 1:] for p in style["kick"]]
    main = {"kick": kicks, back_kind: back, "hat": [style["hat"][0], verse_hat], "open_hat": style["open_hat"]}
    if ghost_kind != back_kind:
        main[ghost_kind] = [_ghosts(p, rng) for p in ghost]
    chorus = dict(main, hat=style["chorus_hat"], open_hat=[p.upper() for p in style["open_hat"]],
                  shaker=[chorus_shaker])
    grooves = {
        "intro": {"kick": style["kick"], "hat": [intro_hat]},
        "main": main,
        "chorus": chorus,
        "build": _build(alloc.pick("roll", ROLLS, rng, 1)[0], "X...X...X...X...", verse_hat),
        "break": {"kick": alloc.pick("break", BREAKS, rng, 1)[0], "shaker": [break_shaker]},
        "fill": {"kick": [style["kick"][0][:8] + "........"], "snare": alloc.pick("fill", FILLS, rng, 1),
                 "tom": ["....x.x.........", ] if ghost_kind == "tom" else ["................"]},
    }
    bass = dict(alloc.pick("bass", BASSLINES, rng, 1)[0])
    bass["build"] = ["R.R.R.R.R.R.R.R.", "R.R.R.R.R.R.R.R.", "R.R.R.R.R.R.R.R.", "RRRRRRRRO.O.O.O."]
    bass["break"] = ["R...............", "R...............", "R...............", "R.......5...A..."]
    comping = dict(alloc.pick("comping", COMPING, rng, 1)[0])
    comping["build"] = ["x...x...x...x...", "x...x...x...x...", "x.x.x.x.x.x.x.x.", "x.x.x.x.x.x.x.x."]
    instruments = {k: dict(v) for k, v in alloc.pick("kit", KITS, rng, 1)[0].items()}
    for kind, params in (drums or {}).items():
        instruments[kind] = dict(instruments.get(kind, {}), **params)
    if style.get("tight_kick"):
        # Kicks closer than a beat apart blur into one boom when each rings long.
        kick = instruments["kick"]
        kick.update(decay=min(kick.get("decay", 0.16), 0.12), length=min(kick.get("length", 0.45), 0.32))
    return {"swing": style["swing"], "grooves": grooves, "basslines": bass, "comping": comping,
            "instruments": instruments, "pad_rhythm": alloc.pick("pad", PAD_RHYTHMS, rng, 1)[0]}
