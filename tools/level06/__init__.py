"""Level 6's placeholder scene movies: one module per scene (sceneNN.py) with a `build(m)`.

The lantern the party carries, with its light clip, is lantern.py's. See tools/scenemovie/movie.py for
how a scene module describes its movie; tools/make_level06.py writes them.
"""
