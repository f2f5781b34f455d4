"""The game's pictures, drawn as SVG and rendered to PNG, and its image fonts. The steps are
``gen_art`` and ``gen_fonts``; ``preview_board`` composes a picture of the board from the built data."""
