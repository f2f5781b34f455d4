"""Levels: the model of a play (``scoring_sim``), beat lines written from a song's drum hits,
measured difficulty, and the steps ``build_levels`` and ``build_tutorials``."""
