# Sourced by the build scripts from the project root: compiles through ccache when it is installed (the
# cache survives a fresh build directory). Paths are hashed relative to the project root (CCACHE_BASEDIR,
# CCACHE_NOHASHDIR; CMakeLists.txt maps the paths written into the objects with -ffile-prefix-map), so a
# build of the same commit in another folder, such as CI's fresh clone after a build in the working tree,
# is mostly cache hits. A launcher already set in the environment wins.
if command -v ccache >/dev/null 2>&1; then
  export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
  export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_NOHASHDIR=1
  # Needed for precompiled headers to be cached.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi
