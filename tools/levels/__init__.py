"""Levels: beat lines written from a song's drum hits, proofs and measured difficulty through the
game's own rules (``rules_tool``), and the steps ``build_levels`` and ``build_tutorials``."""
