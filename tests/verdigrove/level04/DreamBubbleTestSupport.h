#pragma once

// The dream bubbles of the drunkards' house, each run by a small stand-in for the house on a fixture
// movie: the house movie (data/04/4_07.movie.json in a temporary data folder) stands at "D07" on frame 2
// with the game's clip on every frame from 2 on; the stand-in starts a bubble when asked, drives it
// every frame and records each `back`. A test builds its game clip's symbol (named after the clip:
// "houbaBublina", …) and starts the game:
//
//   class MushroomTest : public DreamBubbleTest {
//       void buildGame(platform::MovieBuilder& b) override { … b.symbol("houbaBublina") … }
//   };
//   auto game = startGame<entities::Scene07HoubaBublina>();
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BubbleHouse.h"
#include "Level04TestSupport.h"
#include "platform/timeline/MovieBuilder.h"
#include "verdigrove/core/SceneTable.h"

namespace verdigrove::level04::testing {

class DreamBubbleTest : public Level04SceneTest {
  protected:
    static constexpr int HOUSE = 7;

    // The game clip's symbol, named after the clip, with its children and labels.
    virtual void buildGame(platform::MovieBuilder& b) = 0;
    // The game's clip on the house movie.
    virtual std::string gameClip() const = 0;

    void SetUp() override {
        Level04SceneTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(data_.create("vg-bubbles"));
        platform::MovieBuilder b("fixture house 7");
        buildGame(b);
        BubbleHouse::placeGame(b, gameClip());
        b.writeFile((data_.movies() / "4_07.movie.json").string());
        VisitLevel04::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            return id == HOUSE ? std::make_shared<BubbleHouse>() : nullptr;
        };
        auto entry = *core::LevelRegistry::find(4);
        entry.scenes = &houses();
        core::LevelRegistry::add(4, entry);
    }
    static const core::SceneTable& houses() {
        static const core::SceneTable table{{HOUSE, core::SceneTable::of<BubbleHouse>()}};
        return table;
    }

    // Resumed in the house, standing at "D07"; then the game `G` started on it.
    template <class G>
    std::shared_ptr<G> startGame() {
        if (!resume(HOUSE)) return nullptr;
        tick();
        return house()->start<G>();
    }
    std::shared_ptr<BubbleHouse> house() const { return scene<BubbleHouse>(); }
    std::shared_ptr<platform::MovieClip> game() const { return clip(gameClip()); }
    // A child of the game clip.
    std::shared_ptr<platform::MovieClip> gameChild(const std::string& path) const {
        return clip(gameClip() + "." + path);
    }

    FixtureDataDirectory data_;
};

}  // namespace verdigrove::level04::testing
