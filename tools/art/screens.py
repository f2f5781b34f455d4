"""The pictures of the menu's own screens: a backdrop with its neon title for the full screens
(profiles, high scores, credits) and the panels the dialogs sit on (new profile, delete, quit,
options). Each picture lives in the resource file of its screen."""
from pathlib import Path

from tools.art.ui_kit import STATES, UI, cut_three
from tools.common.svgkit import (FONT_DISPLAY, NEON_CYAN, NEON_PINK, NEON_VIOLET, Renderer, document, glow_filter,
                                 linear, radial)

W, H = 800, 600
PROFILES = "profiles"
OPTIONS = "options"
HI_SCORES = "hi-scores"
CREDITS = "Credits"

# Full screens: file, image name, title.
BACKDROPS = [(PROFILES, "profiles_bg", "PROFILES"), (HI_SCORES, "hiscores_bg", "HIGH SCORES"),
             (CREDITS, "credits_bg", "CREDITS")]
# The new-profile dialog holds the name field and a letter grid of thirteen keys across.
NEW_PROFILE_PANEL = (740, 484)
# Dialog panels: file, image name, size, accent.
PANELS = [(PROFILES, "new_profile_panel", NEW_PROFILE_PANEL, NEON_CYAN),
          (PROFILES, "delete_profile_panel", (400, 220), NEON_PINK),
          (OPTIONS, "quit_panel", (400, 200), NEON_PINK),
          (OPTIONS, "options_panel", (460, 560), NEON_CYAN)]
# Profile slots show the menu's portraits in the order the slots need: female, male.
SLOT_PORTRAITS = ["profile_portrait_1", "profile_portrait_2"]
# The high-score rows show the board's grade badges, F to A.
GRADE_BADGES = [f"hud_grade_{g}" for g in range(5)]


def backdrop(title):
    defs = (linear("sky", [(0, "#05020f", 1), (0.6, "#1a0a38", 1), (1, "#2c0f44", 1)])
            + radial("spot", [(0, NEON_VIOLET, 0.35), (1, NEON_VIOLET, 0)])
            + glow_filter("g", 5, 2) + linear("t", [(0, "#ffffff", 1), (1, "#ffc8f0", 1)]))
    body = (f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'
            f'<ellipse cx="400" cy="330" rx="430" ry="260" fill="url(#spot)"/>'
            f'<rect x="40" y="100" width="720" height="400" rx="18" fill="#0b0618" fill-opacity="0.7" '
            f'stroke="{NEON_VIOLET}" stroke-width="2.5" filter="url(#g)"/>'
            f'<g filter="url(#g)"><text x="400" y="72" text-anchor="middle" font-size="46" {FONT_DISPLAY} '
            f'fill="none" stroke="{NEON_PINK}" stroke-width="3">{title}</text></g>'
            f'<text x="400" y="72" text-anchor="middle" font-size="46" {FONT_DISPLAY} fill="url(#t)">{title}</text>')
    return document(W, H, body, defs)


def panel(w, h, accent):
    defs = glow_filter("g", 3, 2) + linear("f", [(0, "#1f1240", 1), (1, "#0d0720", 1)])
    return document(w, h, f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="16" fill="url(#f)" '
                          f'fill-opacity="0.96" stroke="{accent}" stroke-width="3" filter="url(#g)"/>', defs)


# A radio button drawn across its node's width, with its label on it: the slots of the profile
# screen and the choices of the dialogs and the high scores. States normal, hovered, chosen, off.
TAB_SIZE = (120, 34)
TAB_SIDE = 17
TAB_STATES = [STATES[0], STATES[1], ("#ffffff", "#5a1e6e"), STATES[3]]


def tab(state):
    w, h = TAB_SIZE
    accent, face = TAB_STATES[state]
    defs = glow_filter("g", 1.4 if state != 3 else 0.01) + linear("f", [(0, face, 1), (1, "#0d0720", 1)])
    return document(w, h, f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{(h - 6) / 2}" fill="url(#f)" '
                          f'fill-opacity="0.9" stroke="{accent}" stroke-width="2" filter="url(#g)"/>', defs)


def build(renderer, res, out):
    gfx = out / "gfx" / "screens"
    # The tab's slices are cut from whole drawings, rendered first into the work folder.
    work = Path(renderer.work).parent / "screens_kit"
    own = Renderer(Path(renderer.work).parent)
    for state in range(4):
        own.add(tab(state), work / f"ui_tab_{state}.png", *TAB_SIZE)
    own.run()
    gfx.mkdir(parents=True, exist_ok=True)
    slices = []
    for state in range(4):
        slices += cut_three(work / f"ui_tab_{state}.png", gfx, f"ui_tab_{state}", TAB_SIDE)
    res.imagelist(UI, "ui_tab", slices)
    for file, name, title in BACKDROPS:
        renderer.add(backdrop(title), gfx / f"{name}.png", W, H)
        res.image(file, name, name)
    for file, name, (w, h), accent in PANELS:
        renderer.add(panel(w, h, accent), gfx / f"{name}.png", w, h)
        res.image(file, name, name)
    res.imagelist(PROFILES, "profile_slot_portraits", SLOT_PORTRAITS)
    res.spritetype(PROFILES, "st_profile_slot_portrait", "profile_slot_portraits")
    res.imagelist(HI_SCORES, "hiscore_grades", GRADE_BADGES)
    res.spritetype(HI_SCORES, "st_hiscore_grade", "hiscore_grades")
