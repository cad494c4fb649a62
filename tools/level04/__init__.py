"""Level 4's placeholder scene movies: one module per scene (sceneNN.py) with a `build(m)`.

The houses (scenes 1-17) share the door, the walks and the rest frame of house.py; the streets, the
ant nest and the square the party and their walks of street.py. See
tools/scenemovie/movie.py for how a scene module describes its movie; tools/make_level04.py writes
them.
"""
