/*
 * Validates and indexes a movie, loaded or built. `finalize` runs a Checker that tests the header
 * values and the symbol ids and linkage names. It then tests each symbol's timeline, placements
 * and artwork, and finally rejects placement cycles, nesting over 100 levels and movies that would
 * make more than 200000 display objects. Any fault throws IOError with the movie's source and a
 * path such as "symbols.id.children[2].frames". The Checker also writes into the movie: the root's
 * kind and linkage, each placement's `symbolIndex`, a default first keyframe, `hasText` and
 * `hasShapes`, and the timeline index. Code that reads those fields therefore needs `finalize` to
 * have run.
 */
#include "platform/timeline/MovieDefinition.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Error.h"
#include "platform/core/NumberText.h"

namespace platform {

const char* SymbolDefinition::kindName(Kind kind) {
    switch (kind) {
        case Kind::Clip:
            return "clip";
        case Kind::Sprite:
            return "sprite";
        case Kind::Shape:
            return "shape";
    }
    // Reached only for a value outside the enum.
    return "clip";
}

void SymbolDefinition::drawArtwork(Graphics& g) const {
    // `hasShapes` is set by the Checker when a symbol has any non-text artwork.
    if (!hasShapes) return;
    for (const ArtworkItem& a : artwork)
        a.drawInto(g);
}

int MovieDefinition::findSymbol(std::string_view id) const {
    // Answers the first match, or -1 when there is none; after checking, ids are unique.
    for (size_t i = 0; i < symbols.size(); ++i)
        if (symbols[i].id == id) return static_cast<int>(i);
    return -1;
}

namespace {

class Checker {
  public:
    explicit Checker(MovieDefinition& movie) : movie_(movie) {}

    void run() {
        // `!(x > 0)` also rejects NaN, which fails every comparison.
        if (!(movie_.frameRate > 0) || !std::isfinite(movie_.frameRate) || movie_.frameRate > 1000)
            fail("frameRate",
                 "frame rate must be above 0 and at most 1000 (got " + numberText(movie_.frameRate) + ")");
        if (movie_.stageWidth < 1 || movie_.stageHeight < 1 || movie_.stageWidth > 100000 ||
            movie_.stageHeight > 100000)
            fail("stage", "stage size must be between 1 and 100000 (got " +
                              std::to_string(movie_.stageWidth) + " x " + std::to_string(movie_.stageHeight) +
                              ")");
        if (movie_.symbols.size() > MovieDefinition::kMaxSymbols) fail("symbols", "too many symbols");

        // Ids are gathered before any placement is checked, because `checkPlacement` resolves
        // names through `ids_`. The views point into the symbols' id strings, which the Checker
        // never changes.
        std::unordered_map<std::string_view, int> ids;
        std::unordered_set<std::string_view> linkages;
        for (size_t i = 0; i < movie_.symbols.size(); ++i) {
            const SymbolDefinition& s = movie_.symbols[i];
            const std::string where = "symbols." + s.id;
            if (s.id.empty()) fail("symbols[" + std::to_string(i) + "]", "a symbol needs an id");
            if (!ids.emplace(s.id, static_cast<int>(i)).second) fail(where, "symbol id used twice");
            if (!s.linkage.empty() && !linkages.insert(s.linkage).second)
                fail(where + ".linkage", "linkage name \"" + s.linkage + "\" used twice");
        }
        ids_ = std::move(ids);

        // The main timeline is always treated as a clip without a linkage name, whatever was
        // given.
        movie_.root.kind = SymbolDefinition::Kind::Clip;
        movie_.root.linkage.clear();
        checkSymbol(movie_.root, "timeline");
        for (auto& s : movie_.symbols)
            checkSymbol(s, "symbols." + s.id);
        checkCycles();
        checkSize();
    }

  private:
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw IOError(movie_.source + ": " + where + ": " + what);
    }

    void finite(double v, const std::string& where, const char* what) const {
        if (!std::isfinite(v)) fail(where, std::string(what) + " must be a finite number");
    }

    void checkSymbol(SymbolDefinition& s, const std::string& where) {
        TimelineDefinition& t = s.timeline;
        if (t.frames < 1 || t.frames > MovieDefinition::kMaxFrames)
            fail(where + ".frames", "frame count must be between 1 and " +
                                        std::to_string(MovieDefinition::kMaxFrames) + " (got " +
                                        std::to_string(t.frames) + ")");
        if (s.kind != SymbolDefinition::Kind::Clip && t.frames != 1)
            fail(where + ".frames", std::string("a ") + SymbolDefinition::kindName(s.kind) +
                                        " symbol has a single frame (got " + std::to_string(t.frames) + ")");
        if (s.kind == SymbolDefinition::Kind::Shape && !t.children.empty())
            fail(where + ".children", "a shape symbol cannot place children");
        if (s.kind != SymbolDefinition::Kind::Clip && (!t.labels.empty() || !t.stops.empty()))
            fail(where, "only clip symbols have labels and stop actions");

        // Label names may repeat. Only an empty name or a frame outside 1 to `frames` fails.
        for (size_t i = 0; i < t.labels.size(); ++i) {
            const FrameLabel& l = t.labels[i];
            const std::string at = where + ".labels[" + std::to_string(i) + "]";
            if (l.name.empty()) fail(at, "a label needs a name");
            if (l.frame < 1)
                fail(at,
                     "label \"" + l.name + "\" at frame " + std::to_string(l.frame) + " is before frame 1");
            if (l.frame > t.frames)
                fail(at, "label \"" + l.name + "\" at frame " + std::to_string(l.frame) +
                             " is past the last frame (" + std::to_string(t.frames) + ")");
        }
        for (size_t i = 0; i < t.stops.size(); ++i) {
            if (t.stops[i] < 1 || t.stops[i] > t.frames)
                fail(where + ".stops[" + std::to_string(i) + "]",
                     "stop at frame " + std::to_string(t.stops[i]) + " is outside frames 1-" +
                         std::to_string(t.frames));
        }
        for (size_t i = 0; i < t.children.size(); ++i)
            checkPlacement(t.children[i], t.frames, where + ".children[" + std::to_string(i) + "]");

        // The flags are cleared and recomputed, so running `finalize` again gives the same result.
        s.hasText = false;
        s.hasShapes = false;
        for (size_t i = 0; i < s.artwork.size(); ++i) {
            const ArtworkItem& a = s.artwork[i];
            checkArtwork(a, where + ".artwork[" + std::to_string(i) + "]");
            if (a.isText()) {
                if (s.kind == SymbolDefinition::Kind::Shape)
                    fail(where + ".artwork[" + std::to_string(i) + "]", "text needs a clip or sprite symbol");
                s.hasText = true;
            } else {
                s.hasShapes = true;
            }
        }
        // Builds the timeline's lookup data once all its parts are known to be valid.
        t.index();
    }

    void checkPlacement(ChildPlacement& p, int frames, const std::string& at) {
        // Stores the resolved index that instantiation and the cycle and size checks use.
        auto it = ids_.find(p.symbol);
        if (it == ids_.end()) fail(at + ".symbol", "unknown symbol \"" + p.symbol + "\"");
        p.symbolIndex = it->second;
        // An example: in a 40-frame timeline, frames 2-30 pass, while 0-5 and 12-3 fail.
        if (p.firstFrame < 1 || p.lastFrame > frames || p.firstFrame > p.lastFrame)
            fail(at + ".frames", "frames " + std::to_string(p.firstFrame) + "-" +
                                     std::to_string(p.lastFrame) + " are not inside 1-" +
                                     std::to_string(frames));
        // A placement without keys gets a default state at its first frame.
        if (p.keys.empty()) p.keys.push_back(Keyframe{p.firstFrame});
        // Starting just below `firstFrame` lets key 0 pass the strict ascending test. Each later
        // key must stand past the one before and not past `lastFrame`.
        int previous = p.firstFrame - 1;
        for (size_t k = 0; k < p.keys.size(); ++k) {
            const Keyframe& key = p.keys[k];
            // Key 0 is the placement's own state; the listed keys follow it.
            const std::string kat = k == 0 ? at : at + ".keys[" + std::to_string(k - 1) + "]";
            if (k == 0 && key.frame != p.firstFrame)
                fail(kat, "the first keyframe must stand at the first frame (" +
                              std::to_string(p.firstFrame) + ")");
            if (key.frame <= previous || key.frame > p.lastFrame)
                fail(kat, "keyframe at frame " + std::to_string(key.frame) +
                              " is out of order or outside the placement's frames");
            previous = key.frame;
            // `visible` and `tween` are booleans and need no finiteness test.
            for (double v : {key.x, key.y, key.scaleX, key.scaleY, key.rotation, key.alpha})
                finite(v, kat, "a keyframe value");
        }
    }

    void checkArtwork(const ArtworkItem& a, const std::string& at) const {
        for (double v : {a.box.x, a.box.y, a.box.width, a.box.height, a.size})
            finite(v, at, "a coordinate");
        if (a.fill) finite(a.fill->alpha, at, "fill alpha");
        if (a.line) finite(a.line->thickness, at, "line width");
        switch (a.kind) {
            case ArtworkItem::Kind::Polygon:
                if (a.points.size() < 3) fail(at, "a polygon needs at least 3 points");
                // A single sum is tested: a NaN or infinite term makes the sum non-finite.
                for (const Point& p : a.points)
                    finite(p.x + p.y, at, "a point");
                break;
            case ArtworkItem::Kind::Path:
                if (a.path.empty() || a.path.front().op != PathCommand::Op::Move)
                    fail(at, "a path must start with a move (M)");
                for (const PathCommand& c : a.path)
                    finite(c.to.x + c.to.y + c.control.x + c.control.y, at, "a point");
                break;
            case ArtworkItem::Kind::Rect:
            case ArtworkItem::Kind::Ellipse:
            case ArtworkItem::Kind::Text:
                if (a.box.width < 0 || a.box.height < 0) fail(at, "width and height cannot be negative");
                break;
        }
    }

    // A symbol that places itself, directly or through others, would never finish instantiating.
    void checkCycles() const {
        // A depth-first walk with an explicit stack of (symbol, next child). State 1 marks symbols
        // on the current path, so reaching one again is a cycle.
        const size_t n = movie_.symbols.size();
        std::vector<uint8_t> state(n, 0);  // 0 new, 1 on the path, 2 done
        std::vector<size_t> height(n, 0);
        std::vector<std::pair<size_t, size_t>> stack;  // symbol, next child
        for (size_t start = 0; start < n; ++start) {
            if (state[start]) continue;
            stack.push_back({start, 0});
            state[start] = 1;
            while (!stack.empty()) {
                auto& [s, next] = stack.back();
                const auto& kids = movie_.symbols[s].timeline.children;
                if (next == kids.size()) {
                    // Instances are built recursively; a deep chain would exhaust the stack.
                    size_t h = 1;
                    for (const ChildPlacement& p : kids)
                        h = std::max(h, 1 + height[static_cast<size_t>(p.symbolIndex)]);
                    if (h > kMaxNesting)
                        fail("symbols." + movie_.symbols[s].id, "symbols are nested more than 100 deep");
                    height[s] = h;
                    state[s] = 2;
                    stack.pop_back();
                    continue;
                }
                // `next` moves on before a possible push, so the parent resumes at its following
                // child.
                const auto child = static_cast<size_t>(kids[next++].symbolIndex);
                if (state[child] == 1)
                    fail("symbols." + movie_.symbols[child].id,
                         "symbol places itself (through \"" + movie_.symbols[s].id + "\")");
                if (state[child] == 0) {
                    state[child] = 1;
                    stack.push_back({child, 0});
                }
            }
        }
        // The main timeline adds one level on top of its children, so a child of height 100
        // already fails here.
        for (const ChildPlacement& p : movie_.root.timeline.children)
            if (height[static_cast<size_t>(p.symbolIndex)] >= kMaxNesting)
                fail("timeline", "symbols are nested more than 100 deep");
    }

    static constexpr size_t kMaxNesting = 100;

    // Instances one symbol brings with it over all its frames, capped: nesting multiplies them, and a
    // small file must not be able to ask for billions of objects.
    void checkSize() const {
        constexpr uint64_t kLimit = 200'000;
        std::vector<uint64_t> weight(movie_.symbols.size(), 0);
        // The result is memoized per symbol, with 0 meaning "not yet weighed". Weights are at
        // least 1, and the sum is capped at `kLimit + 1` so it cannot overflow. An example: the
        // root places A twice and A places B three times, so B is 1, A is 4, and the root is 9.
        // Recursion depth is bounded because `checkCycles` runs first.
        std::function<uint64_t(const SymbolDefinition&)> weigh = [&](const SymbolDefinition& s) -> uint64_t {
            uint64_t w = 1;
            for (const ChildPlacement& p : s.timeline.children) {
                uint64_t& child = weight[static_cast<size_t>(p.symbolIndex)];
                if (child == 0) child = weigh(movie_.symbols[static_cast<size_t>(p.symbolIndex)]);
                w = std::min(kLimit + 1, w + child);
            }
            return w;
        };
        if (weigh(movie_.root) > kLimit)
            fail("timeline", "the movie would make more than 200000 display objects");
    }

    MovieDefinition& movie_;
    std::unordered_map<std::string_view, int> ids_;
};

}  // namespace

void MovieDefinition::finalize() {
    // Must run before the movie is used; `MovieBuilder::build` calls it on every movie it makes.
    Checker(*this).run();
}

}  // namespace platform
