"""Level 3's placeholder scene movies: one module per scene (sceneNN.py) with a `build(m)`.

See tools/scenemovie/movie.py for how a scene module describes its movie; tools/make_level03.py
writes them.
"""
