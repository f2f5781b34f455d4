"""Drum patterns, basslines, comping and drum sounds by groove style, for the song writer.

Bars are 16 rows: X loud, x normal, o ghost, . rest. Basslines use chord degrees
(R root, O octave, 3/5/7, A approach to the next chord, - note off)."""
import random
from typing import Dict

ROWS_PER_BAR = 16

# Each city plays grooves of its own; "mains" are the kick and backbeat bars a song of the style
# draws from (least used first), so no two songs of one style share their main bar. "feel" says
# where the backbeat falls: straight (beats 2 and 4), half (beat 3) or double (every off-beat
# eighth, as if the tempo were doubled). "perc" is a part on the tom channel (congas, low toms).
STYLES = {
    # The lessons' loop belongs to no city.
    "four_floor": {
        "city": "none", "feel": "straight", "swing": 0, "backbeat": "clap",
        "mains": [{"kick": ["X.o.X...X...X..."], "clap": ["....X.......X..."]}],
        "hat": ["..x...x...x...x."],
        "chorus_hat": ["x.x.x.x.x.x.x.x."],
        "open_hat": ["..X...X...X...X."],
        "ghost": ("snare", ["..........o....o", "..........o..o.o"]),
    },
    # New York: a live funk kick that pushes ahead of the beat, ghost notes round the snare.
    "ny_funk": {
        "city": "new_york", "feel": "straight", "swing": 2, "backbeat": "snare",
        "mains": [{"kick": ["X.....xX..X.....", "X.x...x.X.x....."], "snare": ["....X..o.o..X..o"]},
                  {"kick": ["X..x....X.x..x..", "X..x....X.x....."], "snare": ["....X.o.....X.o."]}],
        "hat": ["x.xox.xox.xox.xo"],
        "chorus_hat": ["xoxoxoxoxoxoxoxo"],
        "open_hat": ["..............x."],
        "ghost": ("clap", ["....x.......x..."]),
    },
    # Los Angeles: straight synth drive under a big gated snare, every step on the kick.
    "la_drive": {
        "city": "los_angeles", "feel": "straight", "swing": 0, "backbeat": "snare",
        "mains": [{"kick": ["X...X...X...X...", "X...X...X...X.X."], "snare": ["....X.......X..."]},
                  {"kick": ["X...X...X.X.X...", "X...X...X.X.X..."], "snare": ["....X.......X..."]},
                  {"kick": ["X.X.X...X...X...", "X.X.X...X.X.X..."], "snare": ["....X.......X..."]}],
        "hat": ["..x...x...x...x."],
        "chorus_hat": ["x.x.x.x.x.x.x.x."],
        "open_hat": ["......x.......x."],
        "ghost": ("tom", ["..............x."]),
    },
    # Los Angeles half time: the gated snare only on the third beat, the kick walking under it.
    "la_halftime": {
        "city": "los_angeles", "feel": "half", "swing": 0, "backbeat": "snare",
        "mains": [{"kick": ["X.....X.....X...", "X.........X.X..."], "snare": ["........X......."]},
                  {"kick": ["X.X.........X...", "X.X.......X.X..."], "snare": ["........X......."]}],
        "hat": ["x.x.x.x.x.x.x.x."],
        "chorus_hat": ["x.xxx.x.x.xxx.x."],
        "open_hat": ["......x.......x."],
        "ghost": ("clap", ["........x......."]),
    },
    # Los Angeles double time: a kick on every step and the snare on every off-beat eighth.
    "la_double": {
        "city": "los_angeles", "feel": "double", "swing": 0, "backbeat": "snare",
        "mains": [{"kick": ["X...X...X...X...", "X...X...X...X..."], "snare": ["..X...X...X...X."]},
                  {"kick": ["X...X...X...X...", "X...X...X...XX.."], "snare": ["..X...X...X...X."]}],
        "hat": ["x.x.x.x.x.x.x.x."],
        "chorus_hat": ["xxxxxxxxxxxxxxxx"],
        "open_hat": ["..............x."],
        "ghost": ("clap", ["......x.......x."]),
    },
    # Los Angeles electro: a drum machine's broken kick under a hand clap.
    "la_electro": {
        "city": "los_angeles", "feel": "straight", "tight_kick": True, "swing": 0, "backbeat": "clap",
        "mains": [{"kick": ["X..X..X.X.....X.", "X..X....X..X...."], "clap": ["....X.......X..."]},
                  {"kick": ["X.....X.X..X..X.", "X..X..X.X......."], "clap": ["....X.......X..."]}],
        "hat": ["x.x.x.x.x.x.x.x."],
        "chorus_hat": ["xxxxxxxxxxxxxxxx"],
        "open_hat": ["......x......x.."],
        "ghost": ("tom", ["..........x..x.."]),
    },
    # Miami Latin house: four on the floor, the clave on the shell (not loud: it hits often), the congas' tumbao.
    "mia_house": {
        "city": "miami", "feel": "straight", "swing": 0, "backbeat": "clap",
        "mains": [{"kick": ["X...X...X...X..."], "clap": ["x..x..x...x.x..."], "snare": ["....x.......x..."]},
                  {"kick": ["X...X...X...X..."], "clap": ["..x.x...x..x..x."], "snare": ["....x.......x..."]},
                  {"kick": ["X...X...X...X..."], "clap": ["x..x...x..x.x..."], "snare": ["....x.......x..."]}],
        "perc": ["o.o.X.o.o.o.x.x."],
        "hat": ["..x...x...x...x."],
        "chorus_hat": ["x.x.x.x.x.x.x.x."],
        "open_hat": ["..X...X...X...X."],
        "ghost": ("snare", ["...............o"]),
    },
    # Miami dembow: four kicks under a snare that answers off the beat.
    "mia_dembow": {
        "city": "miami", "feel": "straight", "tight_kick": True, "swing": 0, "backbeat": "snare",
        "mains": [{"kick": ["X...X...X...X..."], "snare": ["...X..X....X..X."]},
                  {"kick": ["X...X...X.X.X..."], "snare": ["...X..X....X..X."]}],
        "perc": ["....x..x....x.x."],
        "hat": ["x.x.x.x.x.x.x.x."],
        "chorus_hat": ["xoxoxoxoxoxoxoxo"],
        "open_hat": ["..x.......x....."],
        "ghost": ("clap", ["......x.......x."]),
    },
    # Miami baiao: a dotted kick, the rim on the backbeat, congas between.
    "mia_baiao": {
        "city": "miami", "feel": "straight", "tight_kick": True, "swing": 1, "backbeat": "snare",
        "mains": [{"kick": ["X.....X.X.....X.", "X.....X.X......."], "snare": ["....X.......X..."]},
                  {"kick": ["X.....X.X...X...", "X.....X.X.....X."], "snare": ["....X.......X..."]}],
        "perc": ["..o.x..o..o.x..x"],
        "hat": ["x.xx.xx.xx.xx.xx"],
        "chorus_hat": ["xoxxoxxoxxoxxoxx"],
        "open_hat": ["..x.......x....."],
        "ghost": ("clap", [".......x.......x"]),
    },
    # London two-step garage: shuffled, the kick skipping the third beat, low toms thumping under.
    "ldn_twostep": {
        "city": "london", "feel": "straight", "tight_kick": True, "swing": 3, "backbeat": "snare",
        "mains": [{"kick": ["X.........X.....", "X......X..X....."], "snare": ["....X.......X..."]},
                  {"kick": ["X.........X..X..", "X.X.......X....."], "snare": ["....X.......X..."]}],
        "perc": ["......x.......x."],
        "hat": ["..xx..xx..xx..xx"],
        "chorus_hat": ["x.xx.xx.xx.xx.xx"],
        "open_hat": ["..x...x...x...x."],
        "ghost": ("clap", ["....x.......x..."]),
    },
    # London 4x4 garage: four kicks with a skip before the last beat, the clap and a rattle of ghosts.
    "ldn_garage": {
        "city": "london", "feel": "straight", "tight_kick": True, "swing": 2, "backbeat": "clap",
        "mains": [{"kick": ["X...X...X..XX...", "X...X...X...X..."], "clap": ["....X.......X..."]},
                  {"kick": ["X...X..XX...X...", "X...X...X...X..."], "clap": ["....X.......X..."]}],
        "perc": ["..x.......x....."],
        "hat": ["..x...x...x...x."],
        "chorus_hat": ["x.xxx.xxx.xxx.xx"],
        "open_hat": ["..X...X...X...X."],
        "ghost": ("snare", ["...o..o....o..o."]),
    },
    # London breakbeat: a chopped break, the kick doubling on the first beat and the snare rolling.
    "ldn_breakbeat": {
        "city": "london", "feel": "straight", "tight_kick": True, "swing": 0, "backbeat": "snare",
        "mains": [{"kick": ["X.X.....X.X.....", "X.X.......X....."], "snare": ["....X..o.o..X..o"]},
                  {"kick": ["X.......XX...X..", "X.X.....X......."], "snare": ["....X..o....X.o."]},
                  {"kick": ["X.X...X.X.......", "X.....X.X.X....."], "snare": ["....X......oX..o"]}],
        "hat": ["x.x.x.x.x.x.x.x."],
        "chorus_hat": ["xxx.xxx.xxx.xxx."],
        "open_hat": ["..............x."],
        "ghost": ("tom", ["..............x."]),
    },
    # London half time: one heavy snare a bar, the kick rolling round it.
    "ldn_halftime": {
        "city": "london", "feel": "half", "tight_kick": True, "swing": 1, "backbeat": "snare",
        "mains": [{"kick": ["X.........X.X...", "X..X......X.X..."], "snare": ["........X......."]},
                  {"kick": ["X..X........X...", "X.........XX...."], "snare": ["........X......."]}],
        "perc": ["...x..x.......x."],
        "hat": ["x.x.x.x.x.x.x.x."],
        "chorus_hat": ["x.xxx.xxx.xxx.xx"],
        "open_hat": ["......x.......x."],
        "ghost": ("clap", ["........x......."]),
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
        spot = rng.choice([i for i in range(ROWS_PER_BAR) if i % 4 and rows[i] == "."])
        rows[spot] = "o"
    return "".join(rows)


def _fill_toms(style: Dict, ghost_kind: str) -> str:
    if "perc" in style:
        return "........x.xxX.XX"  # the percussion runs down into the next bar
    return "....x.x........." if ghost_kind == "tom" else "................"


def kit(style_name: str, rng: random.Random, alloc, drums: Dict = None) -> Dict:
    """The song's drums and parts; `drums` (a city's sound) goes over the kit drawn from KITS."""
    if style_name not in STYLES:
        raise ValueError(f"groove '{style_name}' is not one of {', '.join(STYLES)}")
    style = STYLES[style_name]
    ghost_kind, ghost = style["ghost"]
    verse_hat, intro_hat = alloc.pick("hat", HATS, rng, 2)
    chorus_shaker, break_shaker = alloc.pick("shaker", SHAKERS, rng, 2)
    ghosts = [_ghosts(p, rng) for p in ghost]
    roll = alloc.pick("roll", ROLLS, rng, 1)[0]
    break_kick = alloc.pick("break", BREAKS, rng, 1)[0]
    fill_snare = alloc.pick("fill", FILLS, rng, 1)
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
    pad_rhythm = alloc.pick("pad", PAD_RHYTHMS, rng, 1)[0]
    # The main bar is drawn last, so that a style's other draws do not depend on how many bars it has.
    mains = style["mains"]
    bar = mains[0] if len(mains) == 1 else alloc.pick(f"main {style_name}", mains, rng, 1)[0]
    kicks = bar["kick"]
    main = dict(bar, hat=[style["hat"][0], verse_hat], open_hat=style["open_hat"])
    if ghost_kind not in bar:
        main[ghost_kind] = ghosts
    if "perc" in style:
        main["tom"] = style["perc"]
    chorus = dict(main, hat=style["chorus_hat"], open_hat=[p.upper() for p in style["open_hat"]])
    if "tom" not in chorus:  # the shaker shares the toms' channel
        chorus["shaker"] = [chorus_shaker]
    grooves = {
        "intro": {"kick": kicks, "hat": [intro_hat]},
        "main": main,
        "chorus": chorus,
        "build": _build(roll, "X...X...X...X...", verse_hat),
        "break": {"kick": break_kick, "shaker": [break_shaker]},
        "fill": {"kick": [kicks[0][:8] + "........"], "snare": fill_snare, "tom": [_fill_toms(style, ghost_kind)]},
    }
    return {"swing": style["swing"], "feel": style["feel"], "grooves": grooves, "basslines": bass, "comping": comping,
            "instruments": instruments, "pad_rhythm": pad_rhythm}
