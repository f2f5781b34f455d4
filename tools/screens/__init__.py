"""The scene layouts of every screen, written with ``layout_kit``; the steps ``gen_resources``
(the resource files of the art, the fonts and the layouts) and ``gen_strings`` (the text table)."""
