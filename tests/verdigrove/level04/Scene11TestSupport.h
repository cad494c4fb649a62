#pragma once

// House 11, the kitchen, on its real movie (data/04/4_11): the scene's tests and its props' tests
// share the visit below.
#include <memory>
#include <string>

#include "Level04TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LabelTable.h"
#include "verdigrove/level04/scenes/Level04Scene11.h"

namespace verdigrove::level04::testing {

class House11Test : public Level04SceneTest {
  protected:
    static constexpr int KITCHEN = 11;

    std::shared_ptr<scenes::Level04Scene11> house() const { return scene<scenes::Level04Scene11>(); }
    bool resting() const { return house() && at("D11") && house()->travelButtonsAllowed(); }
    // Resumed in the kitchen with the records `prepare` leaves, at rest, scene changes held.
    void restAt11(const Prepare& prepare = {}) {
        ASSERT_NE(resume(KITCHEN, prepare), nullptr);
        ASSERT_NE(house(), nullptr);
        level()->holdChanges = true;
        ASSERT_TRUE(tickUntil([&] { return resting(); }, 10));
        tick(2);
    }
    int kitchen(const std::string& key) const { return record(KITCHEN)[key].toInt(); }
    // The frame of a label of a prop's clip ("skrinka", "stop").
    int propFrame(const std::string& prop, const std::string& label) const {
        return core::LabelTable::of(clip(prop))->frame(label);
    }
    int frameOfProp(const std::string& prop) const { return clip(prop)->currentFrame(); }
    bool propAt(const std::string& prop, const std::string& label) const {
        return frameOfProp(prop) == propFrame(prop, label);
    }
    // The three other gnomes found: the card waits for the last one.
    static Prepare othersFound(const std::string& last) {
        return [last](Records& r) {
            for (const char* key : {"kastrol1", "kastrol2", "skritek", "skritekPostel"})
                r[KITCHEN][key] = key == last ? 0 : 1;
        };
    }
    // A touch that begins and ends on the floor, away from every hot spot.
    void tapFloor() { tap(480, 560); }
    // The card's place in the album (0: not found).
    static int skritci() { return card("skritci").toInt(); }
};

}  // namespace verdigrove::level04::testing
