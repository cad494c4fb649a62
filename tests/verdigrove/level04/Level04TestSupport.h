#pragma once

// Level 4 in the test world of the core tests, on the game's real data: the level's movies in data/04
// (made by tools/make_level04.py), the sounds in data/sound (decoded by the fake backend) and the
// embedded art of data/core (the objectives bar "Inventory04", the map "Map04").
//
// Level04SceneTest: visits to level 4's scenes through the real loader, level and scene change
// (tests/verdigrove/core/SceneVisitTest.h lists what it offers): resume(4), arrive(4, 22, 0),
// level()->holdChanges, tapOn("dvereButton"), record(4)["visited"], playing(6), sceneChanges(log) …
// A house left through its door asks for `changeScene(22, n)`; with `holdChanges` that shows as
// heldChanges {22, n}.
//
// Records are prepared with the helpers below, e.g.
//   resume(3, [](Records& r) { hold(r, "penizek"); chickensHome(r, 5); });
//
// A test on fixture movies of its own reads them from a FixtureDataDirectory (below).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../core/SceneVisitTest.h"
#include "platform/files/File.h"
#include "platform/values/Text.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::testing {

using Level04SceneTest = core::testing::SceneVisitTest<Level04, Level04Model, Level04SoundManager, 4>;
using VisitLevel04 = core::testing::VisitLevel<Level04>;
using Records = std::vector<platform::Value>;

// A data directory of a test's own, for fixture movies in place of the game's: the game's level-4
// sounds, shared sounds and embedded art copied in, and an empty "04" where the test writes its
// movies. The game reads its data from here once it is made; it is removed with the object. In SetUp:
//
//   ASSERT_NO_FATAL_FAILURE(data_.create("vg-houses"));
//   b.writeFile((data_.movies() / "4_07.movie.json").string());
class FixtureDataDirectory {
  public:
    FixtureDataDirectory() = default;
    FixtureDataDirectory(const FixtureDataDirectory&) = delete;
    FixtureDataDirectory& operator=(const FixtureDataDirectory&) = delete;
    ~FixtureDataDirectory() {
        if (dir_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A new directory "<stem>-XXXXXX" in the system's temporary folder, made the data directory.
    void create(const std::string& stem) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        const fs::path data = fs::path(VG_SOURCE_DIR) / "data";
        // Copies: the data directory keeps out what lies outside it, links included.
        for (const char* folder : {"sound/04", "sound/core", "core"}) {
            fs::create_directories(dir_ / folder);
            fs::copy(data / folder, dir_ / folder, fs::copy_options::recursive);
        }
        fs::create_directories(movies());
        platform::File::setDataDirectory(dir_);
    }

    // Level 4's movie folder ("04").
    std::filesystem::path movies() const { return dir_ / "04"; }

  private:
    std::filesystem::path dir_;
};

// The record that keeps an item of the bar ("penizek", "banka", "vejce", "bonzai", "dyne", "modla").
inline int itemRecord(const std::string& item) {
    for (const auto& entry : Level04::items())
        if (item == entry.name) return entry.record;
    ADD_FAILURE() << "no bar item " << item;
    return 0;
}

// The party holds the item (10).
inline void hold(Records& records, const std::string& item) {
    records.at(size_t(itemRecord(item)))[item] = Level04Model::HELD;
}

// Chickens 1 … n are home (20), the others not (0); the chicken task has begun.
inline void chickensHome(Records& records, int n) {
    for (int k = 1; k <= Level04Model::CHICKEN_COUNT; ++k)
        records.at(1)[platform::cat("kure", k < 10 ? "0" : "", k)] = k <= n ? Level04Model::GONE : 0;
    records.at(0)["objectives"] = "kure";
}

// The party holds `n` coins (10 in the first n coin places).
inline void holdCoins(Records& records, int n) {
    int held = 0;
    for (int place : Level04Model::COIN_RECORDS)
        records.at(size_t(place))["mince"] = held++ < n ? Level04Model::HELD : 0;
}

}  // namespace verdigrove::level04::testing
