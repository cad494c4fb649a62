"""Level 1's placeholder scene movies: one module per scene (sceneNN.py) with a `build(m)`.

See movie.py for how a scene module describes its movie; tools/make_level01.py writes them.
"""
