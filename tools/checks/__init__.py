"""Checks of the built content: the data validator, the broken-data checker and the report of the
levels' difficulty and the songs' variety (the tables of tools/CONTENT.md)."""
