/*
 * Runs house 7, where five party members can each be sent from the group picker into a
 * dream-bubble game and later walk back. A walk-off ends on the member's "-bublina" label, where
 * memberReaction creates the game entity and initMember stores the member in the house record's
 * `state`, so a later entry jumps straight back into it. back() drops the entity, plays the walk
 * back or the chicken finale, clears `state` and restarts the room music; the close button reaches
 * it with an unfinished result. The five game fields are stepped each frame by partyFrameHandler
 * and enterFrameHandler, while two drunkards and a dripping pipe are watched by frame number. When
 * every member's record is set, fEnter awards the card.
 */
#include "verdigrove/level04/scenes/Level04Scene07.h"

#include <utility>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"

namespace verdigrove::level04::scenes {

namespace {

constexpr const char* CARD = "opilci";

// Builds timeline labels: `label("pirko", "-bublina")` gives "D07-pirko-bublina".
std::string label(const std::string& member, const char* suffix) {
    return platform::cat("D07-", member, suffix);
}

}  // namespace

// Each entry gives a member's name and three sound names, which leaveFor, memberTapped and back
// read. The pirko and vetev entries share the fourth sound.
const Level04Scene07::Member Level04Scene07::MEMBERS[5] = {
    {"lampion", "07lampion", "07opily_lampion", "07lampion_nebyl_opily"},
    {"pirko", "07pirko", "07opily_pirko", "07nebyli_opili"},
    {"vetev", "07vetvicka", "07opila_vetvicka", "07nebyli_opili"},
    {"makovice", "07tykev", "07opila_tykev", "07tykev_nebyla_opila"},
    {"houba", "07houba", "07opila_houbicka", "07houba_nebyla_opila"}};

Level04Scene07::Level04Scene07() : HouseScene(HOUSE) {}

Level04Scene07::~Level04Scene07() = default;

// ---- Entry ----

void Level04Scene07::enterSceneHandler(bool moveToNextFrame) {
    // Only a real entry runs the set-up; a move to the next frame stops after the base call.
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    markVisited();
    initializeTravelButtons(ExitList{findClip<platform::Sprite>("dvereButton")}, true);

    // The picker's buttons reach the house weakly: the house owns this record.
    groupSelectObject = std::make_shared<core::GroupSelectObject>();
    // Sets where the picker is drawn and at what scale. Each of its five buttons sends one member
    // off through leaveFor.
    groupSelectObject->x = 30;
    groupSelectObject->y = 100;
    groupSelectObject->scale = 0.33;
    groupSelectObject->lFunction = platform::listener(this, &Level04Scene07::lampionButtonHandler).weakened();
    groupSelectObject->vFunction = platform::listener(this, &Level04Scene07::vetevButtonHandler).weakened();
    groupSelectObject->hFunction = platform::listener(this, &Level04Scene07::houbaButtonHandler).weakened();
    groupSelectObject->mFunction =
        platform::listener(this, &Level04Scene07::makoviceButtonHandler).weakened();
    groupSelectObject->pFunction = platform::listener(this, &Level04Scene07::pirkoButtonHandler).weakened();

    const std::string state = sceneRecord(HOUSE)["state"].toString();
    // An empty `state` means no game was running, so the room arrives normally with its music.
    // Otherwise the timeline is parked on that member's bubble label, where memberReaction
    // restarts the game. A `state` naming no member parks nothing, but the door and picker are
    // still shut.
    if (state.empty()) {
        arriveHouse();
        startHouseMusic();
    } else {
        // The game that ran when the house was left starts again; the room music waits for its end.
        for (const auto& member : MEMBERS) {
            if (state == member.name) {
                movie().gotoAndStop(labelFrame(label(member.name, "-bublina")));
                break;
            }
        }
        disallowDvere();
        removePartyListeners();
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene07::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level04Scene07::enterFrameHandler);
}

// ---- Frames ----

void Level04Scene07::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        // The empty branch means one of the three reactions took the label. A departure returns
        // before the games, the drunkards and sceneFrameHandler run.
        if (houseArrivalReaction() || memberReaction() || finaleReaction()) {
        } else if (houseDepartureReaction()) {
            return;
        }
    }
    runGames();
    watchDrunkards();
    sceneFrameHandler(&event);
}

bool Level04Scene07::memberReaction() {
    // Walk-off ends and game labels in the order lantern, mushroom, poppy head, twig, feather.
    static const char* const ORDER[] = {"lampion", "houba", "makovice", "vetev", "pirko"};
    for (const char* member : ORDER) {
        // The end of a walk-off stands on the matching bubble label, which a later pass turns into
        // the game.
        if (atLabel(label(member, "-odchodend"))) {
            standAt(label(member, "-bublina"));
            return true;
        }
    }
    for (const char* member : ORDER) {
        if (atLabel(label(member, "-bublina"))) {
            frameCheck = false;
            // Handled at once inside the jump and again on the next frame: one game.
            if (!game(member)) initMember(member);
            return true;
        }
    }
    // A walk back halts at "-prichodstop" until the member is tapped, with each member's own
    // handler ending in memberTapped. At "-prichodend" the room is back at rest.
    static const std::pair<const char*, void (Level04Scene07::*)()> RETURNS[] = {
        {"lampion", &Level04Scene07::opityLampionHandler},
        {"pirko", &Level04Scene07::opityPirkoHandler},
        {"vetev", &Level04Scene07::opitaVetevHandler},
        {"makovice", &Level04Scene07::opitaMakoviceHandler},
        {"houba", &Level04Scene07::opitaHoubaHandler}};
    for (const auto& [member, handler] : RETURNS) {
        if (atLabel(label(member, "-prichodstop"))) {
            aClick("button", handler);
            movie().stop();
            return true;
        }
        if (atLabel(label(member, "-prichodend"))) {
            standAt(houseLabel());
            return true;
        }
    }
    return false;
}

bool Level04Scene07::finaleReaction() {
    // The finale halts until the chicken is tapped. kureTakeHandler then plays it on to
    // "D07-finale01end", which returns to the house label.
    if (atLabel("D07-finale01stop")) {
        movie().stop();
        aClick("kureButton", &Level04Scene07::kureTakeHandler);
        return true;
    }
    if (atLabel("D07-finale01end")) {
        standAt(houseLabel());
        return true;
    }
    if (atLabel("radostSound")) {
        // The cheer plays only for a new arrival, but the label counts as handled either way.
        if (newArrival()) sounds()->playSound("juchu4", Level04SoundManager::CHEER_CHANNEL, 0, 0);
        return true;
    }
    return false;
}

void Level04Scene07::runGames() {
    // A game may end inside its step and be dropped: each is read afresh.
    if (lampionBublina) lampionBublina->movieFrameExecutor();
    if (pirkoBublina) pirkoBublina->movieFrameExecutor();
    if (vetevBublina) vetevBublina->movieFrameExecutor();
    if (makoviceBublina) makoviceBublina->movieFrameExecutor();
    if (houbaBublina) houbaBublina->movieFrameExecutor();
}

void Level04Scene07::enterFrameHandler(platform::Event&) {
    // Runs the games' per-frame work, separate from their timeline step in runGames.
    if (lampionBublina) lampionBublina->enterFrameExecutor();
    if (pirkoBublina) pirkoBublina->enterFrameExecutor();
    if (vetevBublina) vetevBublina->enterFrameExecutor();
    if (makoviceBublina) makoviceBublina->enterFrameExecutor();
    if (houbaBublina) houbaBublina->enterFrameExecutor();
}

void Level04Scene07::watchDrunkards() {
    // Each acts when its clip comes to the frame; the passes nested in a jump see the same frame again.
    if (auto left = findClip("opilecVlevo")) {
        const int frame = left->currentFrame();
        // Comparing with the last frame seen makes each action fire once per frame reached.
        // IDLE_END loops the clip to 1, and the end of a reaction loops it and gives back the tap
        // that the handler removed.
        if (frame != leftFrame_) {
            leftFrame_ = frame;
            if (frame == IDLE_END) {
                left->gotoAndPlay(1);
            } else if (frame == LEFT_REACTION_END) {
                left->gotoAndPlay(1);
                aClick("opilecVlevo.button", &Level04Scene07::opilecVlevoHandler);
            }
        }
    }
    if (auto right = findClip("opilecVpravo")) {
        const int frame = right->currentFrame();
        if (frame != rightFrame_) {
            rightFrame_ = frame;
            if (frame == SNORE_FRAME) {
                sounds()->playSound("07chrapani_napravo", SNORE_CHANNEL, 0, 0);
            } else if (frame == IDLE_END) {
                right->gotoAndPlay(1);
            } else if (frame == RIGHT_REACTION_END) {
                right->gotoAndPlay(1);
                aClick("opilecVpravo.button", &Level04Scene07::opilecVpravoHandler);
                // Reverses opilecVpravoHandler's fade, using the same call with 1 in place of 0.
                sounds()->fadeTo(SNORE_FADE, SNORE_CHANNEL, 1, 0);
            }
        }
    }
    if (auto drip = findClip("pipa.kapani")) {
        const int frame = drip->currentFrame();
        if (frame != dropFrame_) {
            dropFrame_ = frame;
            // The drip sound plays once each time the pipe clip passes DROP_FRAME.
            if (frame == DROP_FRAME) sounds()->playSound("07kapnuti_vody", DRIP_CHANNEL, 0, 0);
        }
    }
}

// ---- At rest ----

void Level04Scene07::fEnter() {
    allowDvere();
    addPartyListeners();
    armDrunkards();
    auto& record = sceneRecord(HOUSE);
    // The card needs all five members' records to be true. The first unset record returns without
    // awarding it, and the check runs on every rest.
    for (const char* member : {"lampion", "houba", "vetev", "makovice", "pirko"}) {
        if (!record[member].toBoolean()) return;
    }
    awardCard(CARD);
}

void Level04Scene07::addPartyListeners() {
    aClick("skupinkaSelect", &Level04Scene07::skupinkaSelectHandler);
}

void Level04Scene07::removePartyListeners() {
    rClick("skupinkaSelect", &Level04Scene07::skupinkaSelectHandler, true);
}

void Level04Scene07::armDrunkards() {
    aClick("opilecVlevo.button", &Level04Scene07::opilecVlevoHandler);
    aClick("opilecVpravo.button", &Level04Scene07::opilecVpravoHandler);
}

void Level04Scene07::disarmDrunkards() {
    rClick("opilecVlevo.button", &Level04Scene07::opilecVlevoHandler, true);
    rClick("opilecVpravo.button", &Level04Scene07::opilecVpravoHandler, true);
}

void Level04Scene07::skupinkaSelectHandler() {
    levelAs()->displayGroupSelect(groupSelectObject);
}

// ---- A member leaves for its game ----

void Level04Scene07::leaveFor(const std::string& member) {
    // Unknown names match no entry and do nothing. The picker, door and drunkards are locked
    // before the walk-off plays. Then the member's leave sound plays, the room music fades out and
    // the transition sound fades in.
    for (const auto& m : MEMBERS) {
        if (member != m.name) continue;
        removePartyListeners();
        disallowDvere();
        disarmDrunkards();
        movie().gotoAndPlay(labelFrame(label(member, "-odchod")));
        auto manager = sounds();
        manager->playSound(m.leaveSound, MEMBER_CHANNEL, 0, 0);
        manager->fadeOutMusic(ROOM_MUSIC_FADE_OUT, Level04SoundManager::HOUSE_MUSIC_CHANNEL, true);
        manager->fadeInSound(TRANSITION_FADE, "07prechod", TRANSITION_CHANNEL, 0, false, 1);
        return;
    }
}

void Level04Scene07::lampionButtonHandler(platform::Event&) {
    leaveFor("lampion");
}

void Level04Scene07::vetevButtonHandler(platform::Event&) {
    leaveFor("vetev");
}

void Level04Scene07::houbaButtonHandler(platform::Event&) {
    leaveFor("houba");
}

void Level04Scene07::makoviceButtonHandler(platform::Event&) {
    leaveFor("makovice");
}

void Level04Scene07::pirkoButtonHandler(platform::Event&) {
    leaveFor("pirko");
}

// ---- The games ----

std::shared_ptr<entities::DreamBubble> Level04Scene07::game(const std::string& member) const {
    // Unknown names give null, which memberReaction and back treat as no game running.
    if (member == "lampion") return lampionBublina;
    if (member == "pirko") return pirkoBublina;
    if (member == "vetev") return vetevBublina;
    if (member == "makovice") return makoviceBublina;
    if (member == "houba") return houbaBublina;
    return nullptr;
}

void Level04Scene07::initMember(const std::string& member) {
    // Only a known member creates a game. Its name then goes into `state` so a re-entry resumes
    // it, and the close controls are shown.
    if (member == "lampion") {
        lampionBublina = createEntity<entities::Scene07LampionBublina>();
    } else if (member == "pirko") {
        pirkoBublina = createEntity<entities::Scene07PirkoBublina>();
    } else if (member == "vetev") {
        vetevBublina = createEntity<entities::Scene07VetevBublina>();
    } else if (member == "makovice") {
        makoviceBublina = createEntity<entities::Scene07MakoviceBublina>();
    } else if (member == "houba") {
        houbaBublina = createEntity<entities::Scene07HoubaBublina>();
    } else {
        return;
    }
    sceneRecord(HOUSE)["state"] = member;
    initClose(true);
}

void Level04Scene07::dropGame(const std::string& member) {
    // The field goes first: the game's teardown may be running inside its own frame step.
    std::shared_ptr<entities::DreamBubble> dropped;
    if (member == "lampion") {
        dropped = std::exchange(lampionBublina, nullptr);
    } else if (member == "pirko") {
        dropped = std::exchange(pirkoBublina, nullptr);
    } else if (member == "vetev") {
        dropped = std::exchange(vetevBublina, nullptr);
    } else if (member == "makovice") {
        dropped = std::exchange(makoviceBublina, nullptr);
    } else if (member == "houba") {
        dropped = std::exchange(houbaBublina, nullptr);
    }
    // Only a game that was actually held gets exitSceneHandler; unknown names drop nothing.
    if (dropped) dropped->exitSceneHandler();
}

void Level04Scene07::initClose(bool visibility) {
    // Writes the call to the console before acting.
    pellvar::utils::Console::getInstance()->write(
        platform::cat("initClose visibility:", visibility ? "true" : "false"));
    // Off the game's frame the caption and the button are not there to show or hide.
    if (auto caption = findChild("closeText")) caption->setVisible(visibility);
    if (visibility && findChild("closeButton")) aClick("closeButton", &Level04Scene07::closeButtonHandler);
}

void Level04Scene07::back(const std::string& character, bool finished) {
    // Both close controls are taken down first.
    rClick("closeButton", &Level04Scene07::closeButtonHandler, true);
    initClose(false);
    auto& record = sceneRecord(HOUSE);
    for (const auto& m : MEMBERS) {
        if (character != m.name) continue;
        if (game(character)) {
            dropGame(character);
        } else {
            // No game to drop: the member was not away, so the room may still be armed; its walk back
            // must not be cut short by a choice or the door.
            removePartyListeners();
            disallowDvere();
            disarmDrunkards();
        }
        // A poppy-head game left at MAKOVICE_WON leads to the chicken finale instead of a walk
        // back. In that case no back sound plays and no record is written here.
        if (character == "makovice" && record["makovice"].toInt() == MAKOVICE_WON) {
            movie().gotoAndPlay(labelFrame("D07-finale01"));
        } else {
            // The walk back plays with the member's back sound. Only a finished game marks the
            // member's record 1, which fEnter counts toward the card.
            movie().gotoAndPlay(labelFrame(label(character, "-prichod")));
            sounds()->playSound(m.backSound, Level04SoundManager::DOOR_IN_CHANNEL, 0, 0);
            // The poppy head's game writes its own result.
            if (finished && character != "makovice") record[character] = 1;
        }
        break;
    }
    // These run after the loop whatever the name, so `state` is cleared and the room music
    // restarts even for a name matching no member.
    record["state"] = "";
    startHouseMusic();
}

void Level04Scene07::closeButtonHandler() {
    rClick("closeButton", &Level04Scene07::closeButtonHandler, true);
    auto& record = sceneRecord(HOUSE);
    // An abandoned game never plays the finale.
    if (record["makovice"].toInt() == MAKOVICE_WON) record["makovice"] = MAKOVICE_ENDED;
    // The member is taken from `state`, and false means unfinished, so no member record is marked.
    back(record["state"].toString(), false);
}

// ---- The member comes back ----

void Level04Scene07::memberTapped(const std::string& member) {
    for (const auto& m : MEMBERS) {
        if (member != m.name) continue;
        // Clears the "button" tap, passing no callback, so the member answers a single tap. play
        // then resumes the walk from its stop label.
        rClick("button", {}, true);
        sounds()->playSound(m.tapSound, MEMBER_CHANNEL, 0, 0);
        movie().play();
        return;
    }
}

void Level04Scene07::opityLampionHandler() {
    memberTapped("lampion");
}

void Level04Scene07::opityPirkoHandler() {
    memberTapped("pirko");
}

void Level04Scene07::opitaVetevHandler() {
    memberTapped("vetev");
}

void Level04Scene07::opitaMakoviceHandler() {
    memberTapped("makovice");
}

void Level04Scene07::opitaHoubaHandler() {
    memberTapped("houba");
}

// ---- The chicken ----

void Level04Scene07::kureTakeHandler() {
    rClick("kureButton", &Level04Scene07::kureTakeHandler, true);
    // Marks the chicken `kure14` in house 1's record as gone, then plays on from the finale's stop
    // label to its end.
    sceneRecord(1)["kure14"] = Level04Model::GONE;
    levelAs<Level04>()->animateObjectives("kure", 25, 2);
    sounds()->playSound("07ziskaji_kure", MEMBER_CHANNEL, 0, 0);
    movie().play();
}

// ---- The drunkards ----

void Level04Scene07::opilecVlevoHandler() {
    // The tap is removed for the length of the reaction, and watchDrunkards hands it back at the
    // reaction's end.
    rClick("opilecVlevo.button", &Level04Scene07::opilecVlevoHandler, true);
    clip("opilecVlevo")->gotoAndPlay(REACTION_FIRST);
    sounds()->playSound("07poskoceninalevo", LEFT_CHANNEL, 0, 0);
}

void Level04Scene07::opilecVpravoHandler() {
    rClick("opilecVpravo.button", &Level04Scene07::opilecVpravoHandler, true);
    clip("opilecVpravo")->gotoAndPlay(REACTION_FIRST);
    auto manager = sounds();
    // Fades the snore with 0 while the reaction plays, and a draw above 0.5 picks the first
    // hiccup.
    manager->fadeTo(SNORE_FADE, SNORE_CHANNEL, 0, 0);
    const double draw = platform::Random::random();
    manager->playSound(draw > 0.5 ? "07napravo_skytnuti1" : "07napravo_skytnuti2", HICCUP_CHANNEL, 0, 0);
}

// ---- Departure and teardown ----

void Level04Scene07::dvereButtonHandler() {
    disarmDrunkards();
    // The party's tap goes too: a member chosen during the walk out would cut the walk short.
    removePartyListeners();
    leaveHouse();
}

void Level04Scene07::removeListeners() {
    Level04SceneBase::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level04Scene07::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level04Scene07::enterFrameHandler);
    disarmDrunkards();
    closeHouse();
    // `state` stays: the game starts again on the next entry.
    for (const auto& m : MEMBERS)
        dropGame(m.name);
    // The house's hold on the picker record ends here, and the next entry builds a new one.
    groupSelectObject = nullptr;
}

}  // namespace verdigrove::level04::scenes
