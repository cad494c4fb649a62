/*
 * Drives house 15's junk shop. On entry it binds the scene's "vetesnictvi" clip. movieSetHandler
 * then makes the eight props on the clip's children and sets the shop's picture, clock and piano
 * sound from `vetesnictvi` of the house. movieFrameHandler runs each prop's frame pass before its
 * own label checks, which reveal props as the shop clip plays. exitSceneHandler shuts each prop
 * down and drops it, so the next movieSetHandler makes fresh ones.
 */
#include "verdigrove/level04/entities/Scene15Vetesnictvi.h"

#include "pellvar/utils/Console.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/entities/Scene15Balon.h"
#include "verdigrove/level04/entities/Scene15BalonO.h"
#include "verdigrove/level04/entities/Scene15Fotak.h"
#include "verdigrove/level04/entities/Scene15Klavir.h"
#include "verdigrove/level04/entities/Scene15Mura.h"
#include "verdigrove/level04/entities/Scene15Pruzina.h"
#include "verdigrove/level04/entities/Scene15Slunecnik.h"
#include "verdigrove/level04/entities/Scene15Trezor.h"

namespace verdigrove::level04::entities {

namespace {

// These are the children the sealed shop hides; the mura entry is hidden too, although the header
// says the moth shows itself.
const char* const SHOP15_PROPS[] = {"mura",      "pruzina", "balon",  "balonO",
                                    "slunecnik", "klavir",  "trezor", "fotak"};

}  // namespace

Scene15Vetesnictvi::Scene15Vetesnictvi() = default;
Scene15Vetesnictvi::~Scene15Vetesnictvi() = default;

platform::Value& Scene15Vetesnictvi::record() const {
    return model()->scenes.at(HOUSE);
}

void Scene15Vetesnictvi::enterSceneHandler() {
    setMovie(sceneClip("vetesnictvi"));
}

template <class P>
void Scene15Vetesnictvi::create(std::shared_ptr<P>& field, const std::string& name) {
    // A prop that already exists is kept, so a repeated movieSetHandler in one visit neither
    // replaces it nor restores it again.
    if (field) return;
    auto prop = std::make_shared<P>();
    field = prop;
    // The scene is set before the movie because setMovie makes the prop restore itself from the
    // house record, which it reaches through that scene.
    prop->setScene(sceneAs<core::LevelScene>());
    prop->setMovie(clip(name));
}

void Scene15Vetesnictvi::show(const std::string& name, bool visible) {
    clip(name)->setVisible(visible);
}

void Scene15Vetesnictvi::movieSetHandler() {
    const auto& state = record()["vetesnictvi"];
    pellvar::utils::Console::getInstance()->write(
        platform::cat("_scene.model.scenes[15].vetesnictvi:", state));
    create(mura, "mura");
    create(pruzina, "pruzina");
    create(balon, "balon");
    create(balonO, "balonO");
    create(slunecnik, "slunecnik");
    create(klavir, "klavir");
    create(trezor, "trezor");
    create(fotak, "fotak");
    auto manager = Level04SoundManager::instance();
    const int shop = state.toInt();
    // With 0 the shop is sealed, and the clock loop starts at volume 0 on channel 7. Values other
    // than 0 and 1 leave the clip and the clock sound untouched.
    if (shop == 0) {
        clipRef().stop();
        manager->playSound("15podklad_hodiny", CLOCK_CHANNEL, Level04SoundManager::ENDLESS, 0);
        manager->setVolume(CLOCK_CHANNEL, 0);
        for (const char* name : SHOP15_PROPS)
            show(name, false);
        sceneClip("dvereButton")->stop();
    } else if (shop == 1) {
        // With 1 the shop jumps straight to its resting frame, with the door picture open and the
        // clock fading in over one second.
        clipRef().gotoAndStop(labelFrame("end"));
        sceneClip("dvereButton")->gotoAndStop(DOOR_OPEN_FRAME);
        manager->fadeInSound(CLOCK_FADE, "15podklad_hodiny", CLOCK_CHANNEL, Level04SoundManager::ENDLESS,
                             false, 1);
    }
    // The piano loop starts at volume 0 in every state.
    manager->playSound("15piano_hrajeme", PIANO_CHANNEL, Level04SoundManager::ENDLESS, 0);
    manager->setVolume(PIANO_CHANNEL, 0);
    movieFrameExecute = true;
}

void Scene15Vetesnictvi::movieFrameHandler(platform::Event* event) {
    // A prop that has not been made yet is skipped, so the calls work before movieSetHandler has
    // run.
    if (balon) balon->movieFrameExecutor();
    if (balonO) balonO->movieFrameExecutor();
    if (pruzina) pruzina->movieFrameExecutor();
    if (klavir) klavir->movieFrameExecutor();
    if (trezor) trezor->movieFrameExecutor();
    if (fotak) fotak->movieFrameExecutor();
    if (slunecnik) slunecnik->movieFrameExecutor();
    if (mura) mura->movieFrameExecutor();
    if (frameStep()) {
        // Writing 1 here is what lets later visits skip straight to the end frame.
        if (atLabel("end")) {
            clipRef().stop();
            // The entity's own one-frame call: a house left on this frame does not switch the picture.
            gas(sceneClip("dvereButton"), DOOR_OPEN_FRAME);
            record()["vetesnictvi"] = 1;
            // The spring is revealed only at "end", after the balloons it bursts and the safe.
            show("pruzina");
        } else if (atLabel("balon")) {
            // The moth is not revealed at any label.
            for (const char* name : {"balon", "balonO", "slunecnik", "klavir", "fotak"})
                show(name);
        } else if (atLabel("trezor")) {
            show("trezor");
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene15Vetesnictvi::exitSceneHandler() {
    movieFrameExecute = false;
    // Each prop's own exit removes its taps before the shop drops its pointer. A null field also
    // lets create() make a new prop on the next visit.
    if (trezor) trezor->exitSceneHandler();
    trezor = nullptr;
    if (balon) balon->exitSceneHandler();
    balon = nullptr;
    if (balonO) balonO->exitSceneHandler();
    balonO = nullptr;
    if (pruzina) pruzina->exitSceneHandler();
    pruzina = nullptr;
    if (klavir) klavir->exitSceneHandler();
    klavir = nullptr;
    if (fotak) fotak->exitSceneHandler();
    fotak = nullptr;
    if (slunecnik) slunecnik->exitSceneHandler();
    slunecnik = nullptr;
    if (mura) mura->exitSceneHandler();
    mura = nullptr;
}

}  // namespace verdigrove::level04::entities
