"""Level 2's placeholder scene movies: one module per scene (sceneNN.py) with a `build(m)`.

See movie.py for how a scene module describes its movie; tools/make_level02.py writes them.
"""
