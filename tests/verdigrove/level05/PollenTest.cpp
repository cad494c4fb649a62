// The drifting pollen on a small fixture clip: each listed grain starts at its own frame with its
// inner clip stopped; a name the clip lacks is skipped. The swarm's bind is tested in the entrance
//.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level05TestSupport.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/entities/PylPohyb.h"
#include "verdigrove/level05/scenes/Level05Scene01.h"

namespace verdigrove::level05::testing {
namespace {

using platform::MovieClip;

TEST(PylPohybTest, EachGrainStartsAtItsFrameWithItsInnerClipStopped) {
    platform::Player::reset();
    platform::MovieBuilder b("pollen");
    b.symbol("inner").frames(10).rect(0, 0, 4, 4, 0xFFF6B0);
    b.symbol("drift").frames(260).place("p", "inner");
    auto& pyl = b.symbol("pyl");
    pyl.place("p1_1", "drift");
    pyl.place("p1_2", "drift");
    b.timeline().place("pyl", "pyl");
    auto root = platform::SymbolLibrary::instance().instantiateRoot(b.build());
    auto clip = std::dynamic_pointer_cast<MovieClip>(root->getChildByName("pyl"));
    ASSERT_NE(clip, nullptr);
    auto pollen = std::make_shared<entities::PylPohyb>();
    pollen->pyl = {{"p1_1", 200}, {"p1_2", 250}, {"p9_9", 3}};
    pollen->setMovie(clip);
    auto grain = [&](const std::string& name) {
        return std::dynamic_pointer_cast<MovieClip>(clip->getChildByName(name));
    };
    EXPECT_EQ(grain("p1_1")->currentFrame(), 200);
    EXPECT_EQ(grain("p1_2")->currentFrame(), 250);
    EXPECT_TRUE(grain("p1_1")->isPlaying());
    EXPECT_FALSE(std::dynamic_pointer_cast<MovieClip>(grain("p1_1")->getChildByName("p"))->isPlaying());
    EXPECT_TRUE(pollen->enterFrameExecute);
    pollen->exitSceneHandler();
    EXPECT_FALSE(pollen->enterFrameExecute);
    platform::Player::reset();
}

class Level05PollenSwarmTest : public Level05SceneTest {};

// A swarm made while the movie does not show "pylLampion" looks for it every frame; ended before it
// found it, it never binds.
TEST_F(Level05PollenSwarmTest, ASwarmEndedBeforeItsClipShowedNeverBinds) {
    resume(1, [](Records& r) {
        r.at(1)["visited"] = true;
        r.at(1)["pruzkum"] = true;
    });
    tick(2);
    auto entrance = scene<scenes::Level05Scene01>();
    ASSERT_NE(entrance, nullptr);
    auto shown = child("pylLampion");
    shown->setName("pylLampionLater");
    auto swarm = std::make_shared<entities::PylLampion>();
    swarm->setScene(entrance);
    tick(3);
    EXPECT_EQ(swarm->movie(), nullptr);
    swarm->exitSceneHandler();
    shown->setName("pylLampion");
    tick(3);
    EXPECT_EQ(swarm->movie(), nullptr);
    EXPECT_FALSE(swarm->movieFrameExecute);
}

}  // namespace
}  // namespace verdigrove::level05::testing
