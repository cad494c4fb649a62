/*
 * Implements the shared house pattern as pieces that house classes call from their own handlers:
 * setUpHouse and arriveHouse at entry, the two frame reactions, leaveHouse from the door tap,
 * closeHouse at teardown. Every difference between houses comes from the HouseValues row held in
 * house_, fixed at construction. All label names come from houseLabel through restLabel,
 * arrivalLabel and departureLabel, which subclasses may override.
 */
#include "verdigrove/level04/scenes/HouseScene.h"

#include "platform/display/Sprite.h"
#include "platform/values/Text.h"

namespace verdigrove::level04::scenes {

namespace {

// The square, where every house's door leads.
constexpr int SQUARE = 22;
constexpr double TOWN_MUSIC_FADE_OUT = 0.3;
constexpr double HOUSE_MUSIC_FADE_IN = 1.0;
constexpr double LEAVE_FADE = 0.3;
constexpr const char* TOWN_MUSIC = "podklad_mesto";

}  // namespace

HouseScene::HouseScene(int house) : house_(HouseValues::of(house)) {}

HouseScene::~HouseScene() = default;

std::string HouseScene::houseLabel(const std::string& suffix) const {
    // House 4 gives "D04", house 16 "D16"; the suffix is appended as given.
    return platform::cat("D", house_.house < 10 ? "0" : "", house_.house, suffix);
}

std::string HouseScene::restLabel() const {
    return houseLabel();
}

std::string HouseScene::arrivalLabel() const {
    return houseLabel("-prichod");
}

std::string HouseScene::departureLabel() const {
    return houseLabel("-odchod");
}

// ---- The door ----

void HouseScene::allowDvere() {
    // Replaced, not added: the rest is handled twice when a walk in ends.
    rClick(house_.door, {}, false);
    aClick(house_.door, platform::callback(this, &HouseScene::dvereButtonHandler), 1);
    setTravelButtonsAllowed(true);
}

void HouseScene::disallowDvere() {
    rClick(house_.door, {}, true);
    setTravelButtonsAllowed(false);
}

// ---- Entry ----

void HouseScene::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    // A call that only advances the frame skips the house set-up.
    if (moveToNextFrame) return;
    setUpHouse();
    arriveHouse();
    // The frame listener is added last, after the arrival has placed the movie.
    listen(platform::Event::FRAME_CONSTRUCTED, &HouseScene::partyFrameHandler);
}

void HouseScene::setUpHouse() {
    if (house_.doorIsExit) initializeTravelButtons(ExitList{findClip<platform::Sprite>(house_.door)}, true);
    if (!house_.visitedAtRest) markVisited();
    if (!house_.musicAfterArrival) startHouseMusic();
}

void HouseScene::arriveHouse() {
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == house_.house) {
        movie().gotoAndStop(labelFrame(restLabel()));
    } else if (previous == SQUARE) {
        gotoF(arrivalLabel(), true);
        if (!house_.doorSound.empty())
            sounds()->playSound(house_.doorSound, Level04SoundManager::DOOR_IN_CHANNEL, 0, 0);
        sounds()->fadeOutMusic(TOWN_MUSIC_FADE_OUT, Level04SoundManager::TOWN_MUSIC_CHANNEL, true);
    }
    // For houses 5, 14 and 17 the town music's fade begins before their own music starts.
    if (house_.musicAfterArrival) startHouseMusic();
}

void HouseScene::startHouseMusic() {
    auto manager = sounds();
    for (const auto& music : house_.music) {
        // fadeInSound receives the row's volume directly; a played sound gets it by setVolume,
        // only when it differs from 1, so house 3's "03podklad_caruje" starts on channel 11 and is
        // set to 0 at once.
        if (music.fadeIn) {
            manager->fadeInSound(HOUSE_MUSIC_FADE_IN, music.name, music.channel, Level04SoundManager::ENDLESS,
                                 false, music.volume);
        } else {
            manager->playSound(music.name, music.channel, Level04SoundManager::ENDLESS, 0);
            if (music.volume != 1) manager->setVolume(music.channel, music.volume);
        }
    }
}

void HouseScene::markVisited() {
    sceneRecord(house_.house)["visited"] = true;
}

// ---- Frames ----

void HouseScene::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        // The walk out is checked only when no arrival label matched this pass.
        if (!houseArrivalReaction()) houseDepartureReaction();
    }
    sceneFrameHandler(&event);
}

bool HouseScene::houseArrivalReaction() {
    const std::string rest = restLabel();
    if (atLabel(rest)) {
        fEnter();
        frameCheck = false;
        return true;
    }
    if (atLabel(houseLabel("-prichodend"))) {
        movie().gotoAndStop(labelFrame(rest));
        frameCheck = true;
        return true;
    }
    return false;
}

bool HouseScene::houseDepartureReaction() {
    if (!atLabel(houseLabel("-odchodend"))) return false;
    if (house_.townMusicFade > 0) startTownMusic(house_.townMusicFade);
    levelAs()->changeScene(SQUARE, house_.house);
    return true;
}

void HouseScene::startTownMusic(double fadeTime) {
    sounds()->fadeInSound(fadeTime, TOWN_MUSIC, Level04SoundManager::TOWN_MUSIC_CHANNEL,
                          Level04SoundManager::ENDLESS, false, 1);
}

void HouseScene::fEnter() {
    allowDvere();
    // Houses 1, 2, 3, 12 and 16 are marked here on each rest instead of on entry.
    if (house_.visitedAtRest) markVisited();
}

// ---- Departure and teardown ----

void HouseScene::dvereButtonHandler() {
    leaveHouse();
}

void HouseScene::leaveHouse() {
    // The door closes first so a second tap during the walk out cannot start it again.
    disallowDvere();
    if (auto door = findClip<platform::Sprite>(house_.door)) blinkTravelButton(door);
    movie().gotoAndPlay(labelFrame(departureLabel()));
    auto manager = sounds();
    // Fades before the door sound take leaveFadeTime (house 1: channel 6 over 2 s); those after it
    // take 0.3 s.
    for (int channel : house_.leaveFadeBefore)
        manager->fadeOutMusic(house_.leaveFadeTime, channel, true);
    if (!house_.doorSound.empty())
        manager->playSound(house_.doorSound, Level04SoundManager::DOOR_OUT_CHANNEL, 0, 0);
    for (int channel : house_.leaveFadeAfter)
        manager->fadeOutMusic(LEAVE_FADE, channel, true);
}

void HouseScene::removeListeners() {
    // The base's teardown runs before the house's own door and channels.
    Level04SceneBase::removeListeners();
    closeHouse();
}

void HouseScene::closeHouse() {
    if (house_.removeDoorTap) rClick(house_.door, {}, true);
    auto manager = sounds();
    // Stopped channels end at once, faded ones over fadeTime, e.g. 0.2 s for channels 10 … 14 of
    // house 17.
    for (int channel : house_.stopChannels)
        manager->stopChannel(channel);
    for (int channel : house_.fadeChannels)
        manager->fadeOutMusic(house_.fadeTime, channel, true);
}

}  // namespace verdigrove::level04::scenes
