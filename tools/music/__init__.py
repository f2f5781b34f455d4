"""Songs and sound effects, made from code at build time.

A song goes sheet -> composer -> instruments -> XM module:

- ``songwriter`` writes a sheet from a brief of data/songbook.json (hand-written sheets are in
  data/music), with ``grooves`` for the drum and bass patterns and ``music_theory`` for chords.
- ``composer`` lays a sheet out on tracker patterns and makes the event map the beat lines follow.
- ``instruments`` synthesises the instrument bank (``BUILDERS``, one function per kind) with ``synth``.
- ``xm_writer`` writes and reads the module file.

The build steps are ``build_music`` (every song and its event map) and ``build_sounds`` (the sound
effects and "game_sounds"). ``render_songs`` and ``song_variety`` measure the songs. A new module
of this package needs no registration: the song cache is keyed on every source of the package.
"""
