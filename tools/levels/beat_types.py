"""The beat types and colours of the game's beat lines, as the beat-line files number them."""
NONE, PLAIN, SCORE, KEYBOARD, SHOE, CUBE, GLASSES, GUITAR, SUPER = range(9)
SYMBOL_TYPES = (KEYBOARD, SHOE, CUBE, GLASSES, GUITAR)
# The colour of a beat that may be clicked on any floor.
ANY_FLOOR = 4
