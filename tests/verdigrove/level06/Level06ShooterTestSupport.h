#pragma once

// The shooting place's three fights (scenes 6, 7 and 8) with their mechanic in reach: a probe of each
// scene class lets a test put a shot at a distance from its target, run one step of the shots or of
// the monsters, and fire or charge without a finger.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Level06TestSupport.h"
#include "platform/geom/Point.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level06/scenes/Level06Scene06.h"
#include "verdigrove/level06/scenes/Level06Scene07.h"
#include "verdigrove/level06/scenes/Level06Scene08.h"

namespace verdigrove::level06::testing {

using scenes::Level06ShooterScene;

class ShooterHands {
  public:
    virtual ~ShooterHands() = default;
    virtual Level06ShooterScene& shooter() = 0;
    // The fight running, monster N active.
    virtual void fightOn() = 0;
    virtual void activate(int monster) = 0;
    // Where a shot at monster N aims.
    virtual platform::Point aim(int monster) = 0;
    // Slot `slot` flying at monster N from `dx`, `dy` off its aim point.
    virtual void aimShot(int slot, int monster, double dx, double dy) = 0;
    virtual platform::Point shotAt(int slot) = 0;
    // One step of the shots, of the monsters.
    virtual void flyOnce() = 0;
    virtual void monstersOnce() = 0;
    virtual void charge() = 0;
    virtual void fire(int monster) = 0;
    virtual void lose() = 0;
};

template <class S>
class ShooterProbe : public S, public ShooterHands {
  public:
    Level06ShooterScene& shooter() override { return *this; }
    void fightOn() override { this->minigameOn = 1; }
    void activate(int monster) override {
        this->zlounStates.at(size_t(monster - 1)) = Level06ShooterScene::ACTIVE;
    }
    platform::Point aim(int monster) override {
        auto zloun = this->monster(monster);
        platform::Point point{zloun->x(), zloun->y()};
        if (this->rules().aimAtBody) {
            auto body = this->template clip<platform::MovieClip>(this->monsterPath(monster) + ".telo");
            point.x += body->x();
            point.y += body->y();
        }
        return point;
    }
    void aimShot(int slot, int monster, double dx, double dy) override {
        const auto point = aim(monster);
        auto shot = this->strelas.at(size_t(slot));
        shot->setX(point.x + dx);
        shot->setY(point.y + dy);
        this->strelaStates.at(size_t(slot)) = Level06ShooterScene::FLYING + monster;
    }
    platform::Point shotAt(int slot) override {
        auto shot = this->strelas.at(size_t(slot));
        return {shot->x(), shot->y()};
    }
    void flyOnce() override { this->strelaHandler(); }
    void monstersOnce() override { this->zlounHandler(); }
    void charge() override { this->nabiLampion(); }
    void fire(int monster) override { this->strelaShootHandler(monster); }
    void lose() override { this->tryAgainFadeIn(); }
    void removeListeners() override {
        pendingAtTeardown = this->schedule().pendingTweens();
        S::removeListeners();
    }

    // What the scene had started and not yet ended when its teardown began (-1 before it).
    int pendingAtTeardown = -1;
};

using Probe06 = ShooterProbe<scenes::Level06Scene06>;
using Probe07 = ShooterProbe<scenes::Level06Scene07>;
using Probe08 = ShooterProbe<scenes::Level06Scene08>;

class Level06ShooterTest : public Level06SceneTest {
  protected:
    void SetUp() override {
        Level06SceneTest::SetUp();
        VisitLevel06::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            switch (id) {
                case 6:
                    return std::make_shared<Probe06>();
                case 7:
                    return std::make_shared<Probe07>();
                case 8:
                    return std::make_shared<Probe08>();
                default:
                    return nullptr;
            }
        };
    }
    void prepareFirstVisit(Records& r) const override { hubVisited(r); }
    void prepareArrival(Records& r) const override { hubVisited(r); }

    // A game resumed in the fight of scene `id` (at checkpoint `exitId` in scene 8), changes held.
    ShooterHands* resumeFight(int id, int exitId = 0) {
        resume(id, [&](Records& r) {
            hubVisited(r);
            r.at(0)["exitId"] = exitId;
        });
        if (!level()) return nullptr;
        level()->holdChanges = true;
        return hands();
    }
    ShooterHands* hands() const { return dynamic_cast<ShooterHands*>(level()->currentScene.get()); }
    // The scene's clock held, the monsters where they stand.
    void hold(ShooterHands& h) {
        movie()->stop();
        const auto& rules = h.shooter().rules();
        for (int n = 1; n <= rules.monsters; ++n)
            clip(rules.prefix + "z" + std::to_string(n))->stop();
        if (!rules.lossClip.empty()) clip(rules.lossClip)->stop();
    }
    int frame() const { return movie()->currentFrame(); }
    bool until(const std::string& label, int maxFrames = 900) {
        return tickUntil([&] { return frame() == frameOf(label); }, maxFrames);
    }
};

}  // namespace verdigrove::level06::testing
