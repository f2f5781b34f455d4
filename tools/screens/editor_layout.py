"""The beat editor's screens as legacy object layouts (flat lists of controls): the editor itself
and its save question, in "EditMode", and the yes/no dialog, in "YesNoDialogMode".

Layout of the editor (800 x 600): the names of the level, line and song at the top right; the
marker row at y = 200 from the origin at x = 20; below it a panel with the transport, the grid
commands, the floor colours and the symbols, and the file commands at the bottom.
"""
from tools.art.editor import BUTTON_SIZE, EDITOR
from tools.common.resdefs import element

WHITE = "#ffffffff"
SOFT = "#c8f6ffff"
GOLD = "#ffd23fff"
PANEL = ("ui_panel", 10, 262, 780, 328)

COLOR_CHOICES = [("EditSelectColor0", "Green"), ("EditSelectColor1", "Pink"), ("EditSelectColor2", "Gold"),
                 ("EditSelectColor3", "Blue"), ("EditSelectColor4", "Any floor")]
TYPE_CHOICES = [("EditSelectTypePlain", "Plain"), ("EditSelectTypeScore", "Score"), ("EditSelectTypeSuper", "Super"),
                ("EditSelectTypeNone", "Erase"), ("EditSelectTypeStar", "Keyboard"),
                ("EditSelectTypeSquare", "Shoe"), ("EditSelectTypeCircle", "Cube"), ("EditSelectTypeHeart", "Glasses"),
                ("EditSelectTypeDiamond", "Guitar")]
TRANSPORT = [("EditJumpBack", "<< 4"), ("EditStepBack", "< 1"), ("EditPause", "Pause"), ("EditStepForward", "1 >"),
             ("EditJumpForward", "4 >>")]


def text(name, x, y, label="", font="Verdana12", color=WHITE, **extra):
    attrs = [("name", name), ("x", x), ("y", y), ("font", font), ("color", color)]
    if label:
        attrs.append(("text", label))
    return element("textsprite", attrs + list(extra.items()))


def button(name, label, x, y, key=None):
    attrs = [("name", name), ("x", x), ("y", y), ("images", "edit_button"), ("text", label), ("font", "font_ui"),
             ("color", WHITE), ("layer", 2)]
    if key:
        attrs.append(("keyCode", key))
    return element("button", attrs)


def radio(name, label, group, x, y):
    return element("radiobutton", [("name", name), ("group", group), ("x", x), ("y", y), ("images", "edit_radio"),
                                    ("text", label), ("font", "font_ui"), ("color", WHITE), ("layer", 2)])


def panel(images, x, y, w, h):
    return element("ninebrush", [("images", images), ("x", x), ("y", y), ("width", w), ("height", h), ("layer", -10)])


def edit_layout():
    items = [
        text("EditTitle", 20, 12, "Beat editor", font="Verdana12", color=GOLD),
        text("EditLevelLabel", 420, 12, "Level", color=SOFT), text("EditSelectedLevel", 520, 12),
        text("EditBeatLineLabel", 420, 32, "Beat line", color=SOFT), text("EditSelectedBeatLine", 520, 32),
        text("EditSongLabel", 420, 52, "Song", color=SOFT), text("EditSong", 520, 52),
        text("EditStatus", 520, 72, color=GOLD),
        text("EditHelp", 20, 236, "Click a marker to write the chosen beat on its step. Red markers start a bar.",
             font="Verdana8", color=SOFT),
        panel(*PANEL),
    ]
    step = BUTTON_SIZE[0] + 12
    for i, (name, label) in enumerate(TRANSPORT):
        items.append(button(name, label, 30 + i * step, 280, key=" " if name == "EditPause" else None))
    items.append(button("EditDoubleRes", "Grid x2", 660, 280))
    items.append(button("EditHalfRes", "Grid /2", 660, 320))
    items.append(text("EditColorLabel", 30, 338, "Floor", color=SOFT))
    for i, (name, label) in enumerate(COLOR_CHOICES):
        items.append(radio(name, label, "EditSelectColor", 30 + i * 120, 360))
    items.append(text("EditTypeLabel", 30, 392, "Beat", color=SOFT))
    for i, (name, label) in enumerate(TYPE_CHOICES):
        row, column = divmod(i, 5)
        items.append(radio(name, label, "EditSelectType", 30 + column * 120, 414 + row * 30))
    items += [button("EditLoad", "Levels", 30, 540), button("EditSave", "Save", 152, 540),
              button("EditMenu", "Menu", 656, 540, key="VK_ESCAPE")]
    return element("layout", [("name", "EditMode")], items)


def confirm_layout():
    return element("layout", [("name", "EditConfirmMode")], [
        panel("ui_dialog_frame", 190, 210, 420, 170),
        text("EditConfirmCaption", 220, 240, "Save your changes to the beat line?"),
        button("EditConfirmYes", "Save", 214, 310, key="VK_RETURN"),
        button("EditConfirmNo", "Discard", 348, 310),
        button("EditConfirmCancel", "Cancel", 482, 310, key="VK_ESCAPE"),
    ])


def yes_no_layout():
    return element("layout", [("name", "YesNoDialogMode")], [
        panel("ui_dialog_frame", 150, 210, 500, 170),
        text("YesNoCaption", 180, 240, font="Verdana12", color=WHITE, width=440),
        button("YesNoYes", "Yes", 270, 320, key="VK_RETURN"),
        button("YesNoNo", "No", 426, 320, key="VK_ESCAPE"),
    ])


def build(res):
    res.add(EDITOR, edit_layout())
    res.add(EDITOR, confirm_layout())
    res.add("YesNoDialogMode", yes_no_layout())
