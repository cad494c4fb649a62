#pragma once

// House 15, the junk shop, on its real movie (data/04/4_15): a game resumed in the house or the party
// walked in from the square, the shop sealed or open, the props' keys of record 15 prepared.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Level04TestSupport.h"
#include "verdigrove/core/LabelTable.h"
#include "verdigrove/level04/entities/Scene15Vetesnictvi.h"
#include "verdigrove/level04/scenes/Level04Scene15.h"

namespace verdigrove::level04::testing {

class House15Test : public Level04SceneTest {
  protected:
    static constexpr int HOUSE15 = 15;
    using Keys = std::function<void(platform::Value&)>;

    std::shared_ptr<scenes::Level04Scene15> house() const { return scene<scenes::Level04Scene15>(); }
    std::shared_ptr<entities::Scene15Vetesnictvi> shop() const {
        return house() ? house()->vetesnictvi : nullptr;
    }
    platform::Value& keys() const { return record(HOUSE15); }
    int key(const std::string& name) const { return keys()[name].toInt(); }

    // The records of a game with the shop open (`vetesnictvi` 1) and the keys `more` sets.
    static Prepare opened(const Keys& more = {}) {
        return [more](Records& r) {
            r[HOUSE15]["vetesnictvi"] = 1;
            if (more) more(r[HOUSE15]);
        };
    }
    // A game resumed in the house, scene changes held, the party at rest.
    void atRest(const Prepare& prepare = {}) {
        ASSERT_NE(resume(HOUSE15, prepare), nullptr);
        ASSERT_NE(house(), nullptr);
        level()->holdChanges = true;
        tick(2);
        ASSERT_TRUE(resting());
    }
    bool resting() const { return movie()->currentFrame() == frameOf("D15"); }
    // A prop's clip (below the shop) at its own label.
    bool propAt(const std::string& path, const std::string& label) const {
        auto c = clip("vetesnictvi." + path);
        return c && c->currentFrame() == core::LabelTable::of(c)->frame(label);
    }
    int frame(const std::string& path) const { return clip("vetesnictvi." + path)->currentFrame(); }
    // Shown on the stage: the object and every parent visible.
    bool shown(const std::string& path) const {
        std::shared_ptr<platform::DisplayObject> object = child(path);
        if (!object) return false;
        for (auto o = object; o; o = o->parent())
            if (!o->visible()) return false;
        return true;
    }
    bool doorOpen() const { return house()->travelButtonsAllowed(); }
    void tapProp(const std::string& path) { tapOn("vetesnictvi." + path); }
    static double volume(int channel) {
        auto it = sounds()->channels.find(channel);
        return it == sounds()->channels.end() || !it->second ? -1 : it->second->volume();
    }
};

}  // namespace verdigrove::level04::testing
