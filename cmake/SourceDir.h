#pragma once

// The source tree's folder: where the tests and benchmarks find their fixtures and the sample data, and
// the runner its default data. It comes from one small unit the build generates (vg_source_dir.cpp),
// not from a definition on every compile, so that no other compile depends on where the checkout lies
// and the compiler cache carries from one clone to another. Every target that uses it includes this
// header on its command line (cmake/Verdigrove.cmake).
const char* vgSourceDir();

#define VG_SOURCE_DIR (::vgSourceDir())
