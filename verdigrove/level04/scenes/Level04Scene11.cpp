/*
 * Runs house 11's kitchen. Entry builds the five props in a fixed order, hides the chicken and
 * sets up the pumpkin drag aimed at the stove and the mother. Each frame the props step first,
 * then labels are handled. After that the chicken's clip is held at its last frame, and the
 * pumpkin sequence is started once a hit is waiting and the movie is at rest. dyneUsed is set by
 * the drag's hit and cleared by the frame handler. isDragging is toggled by the drag's start and
 * drop and read by fEnter before it arms the drag again. Leaving disarms the drag and removes the
 * props' buttons. removeListeners also ends each prop and drops it.
 */
#include "verdigrove/level04/scenes/Level04Scene11.h"

#include <array>
#include <utility>

#include "platform/display/Sprite.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/entities/Scene11Kastrol1.h"
#include "verdigrove/level04/entities/Scene11Kastrol2.h"
#include "verdigrove/level04/entities/Scene11Skrinka.h"
#include "verdigrove/level04/entities/Scene11Skritek.h"
#include "verdigrove/level04/entities/Scene11SkritekPostel.h"

namespace verdigrove::level04::scenes {

namespace {

// The pumpkin comes from house 9's record.
constexpr int KITCHEN_PUMPKIN_RECORD = 9;
// All four keys in house 11's record must be true before the card is given.
constexpr const char* KITCHEN_HIDING_KEYS[] = {"kastrol1", "kastrol2", "skritek", "skritekPostel"};

// Turns each prop's own type into the shared Scene11Prop pointer, so all five fit one array or
// list.
template <class P>
std::shared_ptr<entities::Scene11Prop> kitchenProp(const std::shared_ptr<P>& prop) {
    return prop;
}

}  // namespace

Level04Scene11::Level04Scene11() : HouseScene(HOUSE) {}

Level04Scene11::~Level04Scene11() = default;

bool Level04Scene11::chickenWon() const {
    // Any nonzero value of kure09 counts as won, so the stove button is not bound again.
    return sceneRecord(1)["kure09"].toInt() != 0;
}

int Level04Scene11::pumpkin() const {
    return sceneRecord(KITCHEN_PUMPKIN_RECORD)["dyne"].toInt();
}

// ---- Entry ----

void Level04Scene11::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    setUpHouse();
    // The foreground clip is kept from taking the mouse.
    disableMouse(findClip<platform::Sprite>("fore"));
    // props() steps and ends the props in this order of creation.
    kastrol1 = createEntity<entities::Scene11Kastrol1>();
    kastrol2 = createEntity<entities::Scene11Kastrol2>();
    skritek = createEntity<entities::Scene11Skritek>();
    skritekPostel = createEntity<entities::Scene11SkritekPostel>();
    skrinka = createEntity<entities::Scene11Skrinka>();
    auto chicken = clip("kure");
    // The chicken stays stopped and hidden until the pumpkin sequence ends.
    chicken->stop();
    chicken->setVisible(false);
    dyneDrag =
        core::InventoryItemDrag::of(*this, {.item = "dyne",
                                            .targets =
                                                [this] {
                                                    return core::InventoryItemDrag::Targets{
                                                        findClip<platform::DisplayObject>("kamnaButton"),
                                                        findClip<platform::DisplayObject>("mamaButton")};
                                                },
                                            .onHit = [this] { dyneUseHit(); },
                                            .onStart = [this] { isDragging = true; },
                                            .onDrop = [this] { isDragging = false; }});
    arriveHouse();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene11::partyFrameHandler);
}

// ---- Frames ----

void Level04Scene11::partyFrameHandler(platform::Event& event) {
    // The props first, each on its own clip, in the order they were made.
    for (const auto& prop : props())
        if (prop) prop->movieFrameExecutor();
    if (frameStep() && reactToLabel()) return;
    if (auto chicken = findClip("kure"); chicken && chicken->currentFrame() == KURE_LAST_FRAME)
        chicken->stop();
    // A pumpkin dropped during the stove's scene waits for the rest.
    if (dyneUsed && currentFrame() == labelFrame(houseLabel())) {
        // The flag is cleared before the handler runs, so the sequence starts only once.
        dyneUsed = false;
        dyneObjectiveHandler();
    }
    sceneFrameHandler(&event);
}

bool Level04Scene11::reactToLabel() {
    if (houseArrivalReaction()) return false;
    if (atLabel("radostSound")) {
        sounds()->playSound("juchu2", Level04SoundManager::CHEER_CHANNEL, 0, 0);
    } else if (atLabel("radostend") || atLabel("D11-kureend")) {
        // Both endings snap the party back to rest at the house label.
        standAt(houseLabel());
    } else if (atLabel("D11-dyneend")) {
        // At the pumpkin's end the cheer starts, and the chicken shows and plays. Both records are
        // written, so chickenWon and pumpkin see the change on the next fEnter.
        movie().gotoAndPlay(labelFrame("radost"));
        auto chicken = clip("kure");
        chicken->setVisible(true);
        chicken->play();
        sounds()->playSound("11ziskame_kure", CHICKEN_CHANNEL, 0, 0);
        sceneRecord(KITCHEN_PUMPKIN_RECORD)["dyne"] = Level04Model::GONE;
        sceneRecord(1)["kure09"] = Level04Model::GONE;
        levelAs<Level04>()->animateObjectives("kure", 12, 75);
    } else if (houseDepartureReaction()) {
        return true;
    }
    return false;
}

// ---- The rest ----

void Level04Scene11::fEnter() {
    // The movie is stopped before the base's rest setup.
    movie().stop();
    HouseScene::fEnter();
    // Once the chicken is won, the stove takes no tap.
    if (!chickenWon()) aClick("kamnaButton", &Level04Scene11::kamnaButtonHandler);
    // Not while a finger holds the icon, nor once it has been given (it is out of the bar then).
    if (pumpkin() == Level04Model::HELD && !isDragging && !dyneUsed) dyneDrag->arm();
}

void Level04Scene11::kamnaButtonHandler() {
    // Unbound first, so a second tap cannot restart the scene.
    rClick("kamnaButton", platform::Callback{}, true);
    disallowDvere();
    movie().gotoAndPlay(labelFrame("D11-kure"));
    sounds()->playSound("11nemaji_dyni", STOVE_CHANNEL, 0, 0);
}

// ---- The pumpkin ----

void Level04Scene11::dyneUseHit() {
    // The hit only marks the pumpkin as used; partyFrameHandler starts the sequence once the movie
    // reaches the house label.
    dyneUsed = true;
    rClick(houseValues().door, platform::Callback{}, true);
    rClick("kamnaButton", platform::Callback{}, true);
    levelAs<Level04>()->animateObjectives("dyne out", 0, 0);
}

void Level04Scene11::dyneObjectiveHandler() {
    rClick("kamnaButton", platform::Callback{}, true);
    disallowDvere();
    movie().gotoAndPlay(labelFrame("D11-dyne"));
    // The icon waits at its place in the bar, hidden, as when the drag began.
    if (auto icon = dyneDrag->bar().icon(); icon && dyneDrag->bar().started()) {
        icon->setX(dyneDrag->bar().home().x);
        icon->setY(dyneDrag->bar().home().y);
    }
    sounds()->playSound("11maji_dyni", STOVE_CHANNEL, 0, 0);
}

// ---- The gnomes' card ----

void Level04Scene11::checkSkritek() {
    // Read through a const view of house 11's record. The first key that is not true ends the
    // check without a card.
    const auto& kitchen = std::as_const(sceneRecord(HOUSE));
    for (const char* key : KITCHEN_HIDING_KEYS)
        if (!kitchen[key].toBoolean()) return;
    awardCard("skritci");
}

// ---- Leaving ----

void Level04Scene11::dvereButtonHandler() {
    rClick("kamnaButton", platform::Callback{}, true);
    dyneDrag->disarm();
    // Buttons are removed here but the props stay alive; only removeListeners ends them.
    for (const auto& prop : {kitchenProp(skrinka), kitchenProp(kastrol1), kitchenProp(kastrol2),
                             kitchenProp(skritekPostel), kitchenProp(skritek)})
        if (prop) prop->removeButton();
    leaveHouse();
}

void Level04Scene11::removeListeners() {
    Level04SceneBase::removeListeners();
    rClick("kamnaButton", platform::Callback{}, true);
    if (dyneDrag) dyneDrag->disarm();
    // Props are ended before closeHouse.
    removeProps();
    closeHouse();
}

void Level04Scene11::removeProps() {
    for (const auto& prop : props())
        if (prop) prop->exitSceneHandler();
    kastrol1 = nullptr;
    kastrol2 = nullptr;
    skritek = nullptr;
    skritekPostel = nullptr;
    skrinka = nullptr;
}

std::array<std::shared_ptr<entities::Scene11Prop>, 5> Level04Scene11::props() const {
    return {kitchenProp(kastrol1), kitchenProp(kastrol2), kitchenProp(skritek), kitchenProp(skritekPostel),
            kitchenProp(skrinka)};
}

}  // namespace verdigrove::level04::scenes
