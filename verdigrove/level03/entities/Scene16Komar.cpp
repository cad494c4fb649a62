#include "verdigrove/level03/entities/Scene16Komar.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03SoundManager.h"

namespace verdigrove::level03::entities {

namespace {

std::shared_ptr<Level03SoundManager> komarSounds() {
    return Level03SoundManager::instance();
}

constexpr const char* KOMAR_PEARS[] = {"button1", "button2", "button3"};

}  // namespace

Scene16Komar::Scene16Komar() = default;

bool Scene16Komar::found() const {
    return model()->scenes.at(16)["komarFound"].toBoolean();
}

void Scene16Komar::enterSceneHandler() {
    setMovie(sceneClip("komar"));
}

void Scene16Komar::movieSetHandler() {
    if (found()) {
        // The binding's jump runs its frame before the scene drives the mosquito: park it on the
        // label, so that the first pass sees it there and lets it drink (the pears armed, the exits on).
        clipRef().gotoAndStop(labelFrame("hruska-sani"));
    } else {
        clipRef().stop();
        aDown("button1", &Scene16Komar::button1Handler);
        aDown("button2", &Scene16Komar::button2Handler);
        aDown("button3", &Scene16Komar::button3Handler);
    }
    for (const char* pear : KOMAR_PEARS)
        clip(pear)->stop();
    movieFrameExecute = true;
}

void Scene16Komar::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("hruska-letend")) {
            clipRef().gotoAndPlay(labelFrame("hruska-sani"));
            frameCheck = true;
            komarSounds()->playSound("s16komar_dosedne", LANDING_CHANNEL, 0, 0);
        } else if (atLabel("hruska-sani")) {
            landed();
        } else if (atLabel("hruska-saniend")) {
            clipRef().stop();
        }
    }
    for (const char* pear : KOMAR_PEARS) {
        auto clip = findClip(pear);
        if (clip && clip->currentFrame() == PEAR_SWING_END) clip->gotoAndStop(1);
    }
    if (auto sani = findClip("komarSani"); sani && sani->currentFrame() == SANI_STOP) sani->stop();
    Entity::movieFrameHandler(event);
}

void Scene16Komar::landed() {
    // Every landing registers the pears again; an equal registration is replaced, so a tap runs its
    // handler once (each copy would only replay the same note and swing from their start).
    aClick("komarButton", &Scene16Komar::saniClickHandler);
    aClick("button1", &Scene16Komar::saniClickHandler);
    aDown("button2", &Scene16Komar::button2Handler);
    aDown("button3", &Scene16Komar::button3Handler);
    komarSounds()->playSound("s16komar_pije", FLIGHT_CHANNEL, Level03SoundManager::BED_LOOPS, 0);
    sceneAs()->setTravelButtonsAllowed(true);
    frameCheck = false;
    // Parked here by the binding, it drinks from here on (already playing after a flight).
    clipRef().play();
}

void Scene16Komar::swing(const std::string& pear, const std::string& note) {
    komarSounds()->playSound(note, PEAR_CHANNEL, 0, 0);
    clip(pear)->play();
}

void Scene16Komar::button3Handler() {
    lastClickedButton = 3;
    swing("button3", "s16hruska3");
}

void Scene16Komar::button2Handler() {
    lastClickedButton = lastClickedButton == 3 ? 2 : -1;
    swing("button2", "s16hruska2");
}

void Scene16Komar::button1Handler() {
    lastClickedButton = lastClickedButton == 2 ? 1 : -1;
    swing("button1", "s16hruska1");
    if (found() || lastClickedButton != 1) return;
    model()->scenes.at(16)["komarFound"] = true;
    clipRef().play();
    sceneAs()->setTravelButtonsAllowed(false);
    komarSounds()->playSound("s16let_komara", FLIGHT_CHANNEL, 0, 0);
    awardCard("komar");
}

void Scene16Komar::saniClickHandler() {
    rClick("komarButton");
    rClick("button1");
    if (core::MouseManager::name == "button1") swing("button1", "s16hruska1");
    clipRef().gotoAndPlay(labelFrame("hruska-let"));
    komarSounds()->playSound("s16let_komara", FLIGHT_CHANNEL, 0, 0);
}

void Scene16Komar::exitSceneHandler() {
    movieFrameExecute = false;
    for (const char* pear : KOMAR_PEARS)
        rDown(pear);
    rClick("komarButton");
    rClick("button1");
    auto manager = komarSounds();
    manager->fadeOutMusic(0.1, PEAR_CHANNEL, true);
    manager->fadeOutMusic(0.1, FLIGHT_CHANNEL, true);
    manager->fadeOutMusic(0.1, LANDING_CHANNEL, true);
}

}  // namespace verdigrove::level03::entities
