/*
 * Runs scene 10's open-space container. movieSetHandler makes the six planets once per visit and
 * reads record 10's "nador": 0 hides the container, 1 plays its reveal, and any other value jumps
 * to "end". While the movie runs, movieFrameHandler first drives each planet's own frame pass. It
 * then shows planets and turns off the sun's mouse input as the timeline passes its labels.
 * exitSceneHandler shuts the planets down and drops them, so the next visit makes them fresh.
 */
#include "verdigrove/level05/entities/Scene10Vesmir2.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/entities/Scene10Planetka1.h"
#include "verdigrove/level05/entities/Scene10Planetka2.h"
#include "verdigrove/level05/entities/Scene10Planetka3.h"
#include "verdigrove/level05/entities/Scene10Planetka4.h"
#include "verdigrove/level05/entities/Scene10Planetka5.h"
#include "verdigrove/level05/entities/Scene10Planetka6.h"

namespace verdigrove::level05::entities {

namespace {

// Makes a planet only when none exists, so a repeated movieSetHandler in the same visit keeps the
// existing planets and their state.
template <class P>
void vesmir2Make(std::shared_ptr<P>& planet, const std::shared_ptr<core::LevelScene>& scene) {
    if (planet) return;
    planet = std::make_shared<P>();
    planet->setScene(scene);
}

}  // namespace

Scene10Vesmir2::Scene10Vesmir2() = default;

Scene10Vesmir2::~Scene10Vesmir2() = default;

void Scene10Vesmir2::enterSceneHandler() {
    setMovie(sceneClip("vesmir2"));
}

void Scene10Vesmir2::movieSetHandler() {
    const auto nador = platform::deref(model(), "model").scenes.at(10)["nador"];
    pellvar::utils::Console::getInstance()->write(platform::cat("v2:", nador.toString()));
    auto scene = _scene.lock();
    vesmir2Make(planetka1, scene);
    vesmir2Make(planetka2, scene);
    vesmir2Make(planetka3, scene);
    vesmir2Make(planetka4, scene);
    vesmir2Make(planetka5, scene);
    vesmir2Make(planetka6, scene);
    // The planets are made even while the container is hidden, so they already exist when show()
    // later plays the reveal.
    if (nador.toNumber() == 0) {
        clipRef().stop();
        clipRef().setVisible(false);
        return;
    }
    if (nador.toNumber() == 1)
        clipRef().play();
    else
        clipRef().gotoAndStop(labelFrame("end"));
    movieFrameExecute = true;
}

void Scene10Vesmir2::show() {
    pellvar::utils::Console::getInstance()->write("v2 show");
    movieFrameExecute = true;
    clipRef().setVisible(true);
    clipRef().play();
}

// Turns off mouse input on "slunce" and its children; a missing sun is skipped.
void Scene10Vesmir2::sunDeaf() {
    if (auto sun = findClip<platform::Sprite>("slunce")) {
        sun->setMouseChildren(false);
        sun->setMouseEnabled(false);
    }
}

void Scene10Vesmir2::movieFrameHandler(platform::Event* event) {
    for (const auto& planet : {std::static_pointer_cast<Scene10Planetka>(planetka1),
                               std::static_pointer_cast<Scene10Planetka>(planetka2),
                               std::static_pointer_cast<Scene10Planetka>(planetka3),
                               std::static_pointer_cast<Scene10Planetka>(planetka4),
                               std::static_pointer_cast<Scene10Planetka>(planetka5),
                               std::static_pointer_cast<Scene10Planetka>(planetka6)}) {
        // Planets run their passes every frame, before the label checks below and regardless of
        // them.
        if (planet) planet->movieFrameExecutor();
    }
    if (frameStep()) {
        if (atLabel("slunce")) {
            sunDeaf();
        } else if (atLabel("p13")) {
            // One label, "p13", brings up planets 1 and 3 together.
            if (planetka1) planetka1->show();
            if (planetka3) planetka3->show();
        } else if (atLabel("p2")) {
            if (planetka2) planetka2->show();
        } else if (atLabel("p4")) {
            if (planetka4) planetka4->show();
        } else if (atLabel("p5")) {
            if (planetka5) planetka5->show();
            gap(clip("p5.pohyb"), 1);
        } else if (atLabel("p6")) {
            if (planetka6) planetka6->show();
        } else if (atLabel("end")) {
            // The reveal stops at "end", the same frame that later visits jump straight to.
            clipRef().stop();
            sunDeaf();
            pellvar::utils::Console::getInstance()->write("v2 end");
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene10Vesmir2::exitSceneHandler() {
    movieFrameExecute = false;
    if (planetka1) planetka1->exitSceneHandler();
    if (planetka2) planetka2->exitSceneHandler();
    if (planetka3) planetka3->exitSceneHandler();
    if (planetka4) planetka4->exitSceneHandler();
    if (planetka5) planetka5->exitSceneHandler();
    if (planetka6) planetka6->exitSceneHandler();
    planetka1 = nullptr;
    planetka2 = nullptr;
    planetka3 = nullptr;
    planetka4 = nullptr;
    planetka5 = nullptr;
    planetka6 = nullptr;
}

}  // namespace verdigrove::level05::entities
