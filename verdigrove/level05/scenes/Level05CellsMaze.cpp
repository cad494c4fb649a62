/*
 * Moves the maze's floating clips and runs the party's frame script. `initMath` fills the cos and
 * sin tables and, for each clip "p1" … "pN", the parallel vectors of velocity, three wave phases
 * and touch countdown. `startMaze` then hooks two listeners. Each entered frame,
 * `enterFrameHandler` copies one clip's state into a `Floater`, runs `driftStep` on it and writes
 * it back. Each constructed frame, `partyFrameHandler` steps the timeline and lets `react` act on
 * the label it reached. The hop handlers go through `pickHop` and `hop`, which pick a walk from
 * the scene's tables.
 */
#include "verdigrove/level05/scenes/Level05CellsMaze.h"

#include <algorithm>
#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level05::scenes {

using platform::cat;

namespace {

void cellsMazeWrite(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// One correction step is enough here: phases start at 0 … 359 and grow by at most 4, so 359 + 4 =
// 363 wraps to 3. Exactly 360 stays 360, which the 361-entry tables still index.
int cellsMazeWrap(int phase) {
    if (phase > 360) phase -= 360;
    if (phase < 0) phase += 360;
    return phase;
}

}  // namespace

Level05CellsMaze::Level05CellsMaze(const Field& field, int sceneId)
    : entitiesLength(field.entitiesLength),
      borderX(field.borderX),
      borderY(field.borderY),
      field_(field),
      sceneId_(sceneId) {}

Level05CellsMaze::~Level05CellsMaze() = default;

// Entry i holds the cosine of i degrees, with `DEG` approximating π/180, for i from 0 to 360.
std::vector<double> Level05CellsMaze::cosTable() {
    std::vector<double> table;
    for (int i = 0; i < TABLE_SIZE; ++i)
        table.push_back(std::cos(i * DEG));
    return table;
}

std::vector<double> Level05CellsMaze::sinTable() {
    std::vector<double> table;
    for (int i = 0; i < TABLE_SIZE; ++i)
        table.push_back(std::sin(i * DEG));
    return table;
}

void Level05CellsMaze::driftStep(Floater& f, const Field& field, const std::vector<double>& cos,
                                 const std::vector<double>& sin, bool touched, double mVel,
                                 double mLastMRdeg) {
    // The three phases advance 1, 2 and 4 degrees per frame. The waves they sum drift in and out
    // of step, so each clip wanders instead of circling.
    f.c1 = cellsMazeWrap(f.c1 + 1);
    f.c2 = cellsMazeWrap(f.c2 + 2);
    f.c3 = cellsMazeWrap(f.c3 + 4);
    f.vx += 0.06 * (cos[size_t(f.c1)] - cos[size_t(f.c2)] + cos[size_t(f.c3)]);
    f.vy += 0.06 * (sin[size_t(f.c1)] + sin[size_t(f.c2)] - sin[size_t(f.c3)]);
    if (touched) {
        if (f.h <= 14) {
            // A swipe pushes the clip along the finger's last direction in degrees, with its speed
            // truncated and capped at 15. With mVel 20 at 90°, vy gains about 15, and the clamp
            // below then cuts it to 6. A speed of 1 or less gives no push.
            const int v = int(std::min(mVel, 15.0));
            if (v > 1) {
                f.vx += v * std::cos(mLastMRdeg * DEG);
                f.vy += v * std::sin(mLastMRdeg * DEG);
            }
        }
        // The touched frame and the 14 frames after it enter with h ≥ 1. They get the looser
        // bounds; after that the clip settles back to the slow drift limits.
        f.h = 15;
    }
    if (f.h >= 1) {
        f.vx = std::clamp(f.vx * 0.95, -8.0, 8.0);
        f.vy = std::clamp(f.vy * 0.95, -6.0, 6.0);
    } else {
        f.vx = std::clamp(f.vx * 0.97, -2.0, 2.0);
        f.vy = std::clamp(f.vy * 0.97, -1.5, 1.5);
    }
    // Only "at least 1" and "at most 14" are ever asked, so the countdown may rest at 0.
    f.h = std::max(f.h - 1, 0);
    // The border is soft: a clip outside it is nudged back by 0.1 per frame rather than stopped.
    // The left edge sits 200 further in; with borderX 50, x > 910 pushes left and x < 250 pushes
    // right.
    if (f.x > 960 - field.borderX) f.vx -= 0.1;
    if (f.x < field.borderX + 200) f.vx += 0.1;
    if (f.y > 600 - field.borderY) f.vy -= 0.1;
    if (f.y < field.borderY) f.vy += 0.1;
    if (field.centreRadius > 0) {
        const int dx = int(f.x - 480);
        const int dy = int(f.y - 300);
        // The pull works on truncated offsets and leaves a ±50 square round the centre without
        // push. So dx = -80, dy = 20 inside the radius only lowers vx by 0.2.
        if (int(std::sqrt(double(dx * dx + dy * dy))) <= field.centreRadius) {
            if (dx < -50) f.vx -= 0.2;
            if (dx > 50) f.vx += 0.2;
            if (dy < -50) f.vy -= 0.2;
            if (dy > 50) f.vy += 0.2;
        }
    }
    // Only half the velocity is applied as movement each frame.
    f.x += f.vx * 0.5;
    f.y += f.vy * 0.5;
}

// Two rows per number, the "out" row first. Bush 2 with numbers {1, 3} gives m2out1, m2in1,
// m2out3, m2in3.
void Level05CellsMaze::bushLabelRows(std::vector<BushLabel>& rows, int bush, const std::vector<int>& numbers,
                                     const std::vector<std::string>& children) {
    for (int n : numbers) {
        rows.push_back({cat("m", bush, "out", n), children, true});
        rows.push_back({cat("m", bush, "in", n), children, false});
    }
}

void Level05CellsMaze::initMath() {
    cellsMazeWrite("initMath");
    cos = cosTable();
    sin = sinTable();
    entities.clear();
    entitiesJustHit.clear();
    entitiesVelX.clear();
    entitiesVelY.clear();
    entitiesCoef1.clear();
    entitiesCoef2.clear();
    entitiesCoef3.clear();
    for (int j = 0; j < entitiesLength; ++j) {
        const std::string name = cat("p", j + 1);
        auto clip = findClip(name);
        // A missing clip is logged and still pushed as null, so indices stay aligned with the
        // parallel vectors; the drift loop skips it.
        if (!clip) cellsMazeWrite(cat("initMath no clip ", name));
        entities.push_back(clip);
        const double r1 = platform::Random::random();
        const double r2 = platform::Random::random();
        const double r3 = platform::Random::random();
        // Random starting phases of 0 … 359 keep the clips out of step with one another.
        entitiesCoef1.push_back(int(r1 * 360));
        entitiesCoef2.push_back(int(r2 * 360));
        entitiesCoef3.push_back(int(r3 * 360));
        entitiesJustHit.push_back(0);
        entitiesVelX.push_back(0);
        entitiesVelY.push_back(0);
    }
}

void Level05CellsMaze::startMazeMusic() {
    auto manager = sounds();
    // The bed starts only when its channel is silent, so going from one maze scene to the other
    // does not restart it.
    manager->setPodkladId(-1, 2, 3);
    if (!manager->hasChannel(BED_CHANNEL))
        manager->fadeInMusic(2, "11podklad", BED_CHANNEL, 1000000, false, 0, 1);
}

void Level05CellsMaze::startMaze() {
    // The vectors must be filled before the drift listener indexes them.
    initMath();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05CellsMaze::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05CellsMaze::enterFrameHandler);
}

void Level05CellsMaze::enterFrameHandler(platform::Event&) {
    preStep();
    for (size_t i = 0; i < entities.size(); ++i) {
        const auto& clip = entities[i];
        if (!clip) continue;
        // Clips from `hiddenFrom` on that are invisible keep their position and velocity frozen
        // until shown.
        if (field_.hiddenFrom >= 0 && int(i) >= field_.hiddenFrom && !clip->visible()) continue;
        // The hit test runs before the drift step, so a touch acts on the position from the
        // previous frame.
        Floater f{clip->x(),        clip->y(),        entitiesVelX[i],  entitiesVelY[i],
                  entitiesCoef1[i], entitiesCoef2[i], entitiesCoef3[i], entitiesJustHit[i]};
        const bool touched = core::MouseManager::hitLineMouseObject(clip, 0, 0, false);
        driftStep(f, field_, cos, sin, touched, core::MouseManager::mVel, core::MouseManager::mLastMRdeg);
        clip->setX(f.x);
        clip->setY(f.y);
        entitiesVelX[i] = f.vx;
        entitiesVelY[i] = f.vy;
        entitiesCoef1[i] = f.c1;
        entitiesCoef2[i] = f.c2;
        entitiesCoef3[i] = f.c3;
        entitiesJustHit[i] = f.h;
    }
}

void Level05CellsMaze::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0) cellsMazeWrite(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    driveBushes();
    // `react` only looks at labels when the timeline moved. A scene change returns at once, so
    // neither `afterDispatch` nor `sceneFrameHandler` runs on the scene being left.
    if (moved && react()) return;
    afterDispatch();
    sceneFrameHandler(&event);
}

// Kinds are tried in a fixed order: rest labels, closing labels, the scene's own labels, then bush
// labels. The first match ends the search, and only a scene change returns true.
bool Level05CellsMaze::react() {
    for (const auto& rest : rests()) {
        if (!atLabel(rest.label)) continue;
        restAt(rest.point);
        frameCheck = false;
        return false;
    }
    for (const auto& end : ends()) {
        if (!atLabel(end.closing)) continue;
        // A closing row with a rest point stands the party at that rest's idle label without
        // changing scene. An unknown point does nothing.
        if (end.rest >= 0) {
            if (const Rest* rest = restOf(end.rest)) standAt(rest->label);
            return false;
        }
        levelAs()->changeScene(end.sceneId, end.exitId, true, true, 10000);
        return true;
    }
    if (reactOther()) return false;
    for (const auto& row : bushLabels()) {
        if (!atLabel(row.label)) continue;
        for (const auto& name : row.children) {
            if (auto child = findChild(name)) child->setVisible(!row.out);
        }
        if (row.out) odrazSound();
        return false;
    }
    return false;
}

void Level05CellsMaze::setTravelButtonsAllowed(bool value) {
    _travelButtonsAllowed = value;
    if (_travelButtons) {
        for (auto it = _travelButtons->rbegin(); it != _travelButtons->rend(); ++it) {
            const auto& button = *it;
            if (!button) continue;
            // Hiding sets alpha 0 as well as invisibility; showing sets only visibility.
            if (value) {
                button->setVisible(true);
            } else {
                button->setAlpha(0);
                button->setVisible(false);
            }
        }
    }
    // The hovered-exit list is emptied whenever exits are withdrawn.
    if (!value) _travelButtonOver.clear();
}

void Level05CellsMaze::setTravelVisible(bool value) {
    _travelVisible = value;
    cellsMazeWrite(cat("_travelVisible:", value));
}

double Level05CellsMaze::position(const std::string& key) const {
    // The rest point comes from the shared record; every other key comes from this scene's own
    // record.
    if (key == "exitId") return sceneRecord()["exitId"].toNumber();
    return sceneRecord(sceneId_)[key].toNumber();
}

int Level05CellsMaze::restPoint() const {
    for (const auto& rest : rests()) {
        if (standsAt(rest.label)) return rest.point;
    }
    return -1;
}

const Level05CellsMaze::Rest* Level05CellsMaze::restOf(int point) const {
    for (const auto& rest : rests()) {
        if (rest.point == point) return &rest;
    }
    return nullptr;
}

void Level05CellsMaze::standAtRestPoint(int point, int fallback) {
    const Rest* rest = restOf(point);
    if (!rest) {
        cellsMazeWrite(cat("no rest point ", point));
        rest = restOf(fallback);
    }
    if (rest) gotoFrameStop(labelFrame(rest->label));
}

const Level05CellsMaze::Hop* Level05CellsMaze::pickHop(const std::string& handler) const {
    const int from = restPoint();
    const auto lookup = [this](const std::string& key) { return position(key); };
    for (const auto& row : hops()) {
        // Rows are tried in table order and the first one matching the handler, the rest point and
        // the condition wins. Off any rest point `from` is -1.
        if (row.handler == handler && row.from == from && row.when.holds(lookup)) return &row;
    }
    return nullptr;
}

void Level05CellsMaze::hop(const std::string& handler, const std::string& button) {
    const Hop* row = pickHop(handler);
    const std::string walk = row ? row->walk : std::string();
    // Both bush button sets are withdrawn before the walk starts, so no second hop can begin
    // mid-walk.
    removeMalinovecButtons();
    removeBunkyButtons();
    if (!walk.empty()) {
        movie().gotoAndPlay(labelFrame(walk));
    } else {
        cellsMazeWrite(cat(handler, " no way from ", restPoint()));
    }
    hopSound(handler);
    if (auto clip = findClip<platform::Sprite>(button)) blinkTravelButton(clip);
    if (walk.empty()) {
        addMalinovecButtons();
        addBunkyButtons();
    }
}

void Level05CellsMaze::hopSound(const std::string&) {
    skokSound();
}

void Level05CellsMaze::odrazSound() {
    // For random() in [0, 1) this picks one of the nine bounce sounds, 1 … 9.
    const int n = int(platform::Random::random() * 9) + 1;
    auto manager = sounds();
    manager->playSound(cat("11odraz", n), BOUNCE_CHANNEL, 0, 0);
    manager->setVolume(BOUNCE_CHANNEL, LOUD);
}

void Level05CellsMaze::skokSound() {
    // Picks one of the five hop sounds, 1 … 5, the same way.
    const int n = int(platform::Random::random() * 5) + 1;
    auto manager = sounds();
    manager->playSound(cat("11let", n), HOP_CHANNEL, 0, 0);
    manager->setVolume(HOP_CHANNEL, LOUD);
}

}  // namespace verdigrove::level05::scenes
