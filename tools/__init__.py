"""The content tools: they make the game's data folder at build time and check it.

Every module is imported from the repository root as a package (``from tools.music import
composer``); the programs run from there as ``python3 -m tools.build_content``,
``python3 -m tools.checks.validate_content`` and so on, or with that root in PYTHONPATH.

- ``common``: PNG and SVG, resource files, the names the game looks up, the repository's folders.
- ``art``: every picture and the image fonts.
- ``screens``: the scene layouts and the resource files and texts the screens load.
- ``music``: songs and sound effects, from instruments and sheets to XM modules.
- ``levels``: the scoring model, beat lines, story, free-play and tutorial levels.
- ``checks``: the data validator, the broken-data checker and the content report.
"""
