/*
 * Builds a plain menu movie of boxes and text when the menu artwork cannot be loaded, and checks a
 * loaded menu movie for the named children the menu code drives. `requiredChildren` holds the
 * dotted paths once. `missingChildren` walks each path by name through containers and reports
 * absent objects, plus objects at the `clipPaths` paths that are not timeline clips. `build`
 * defines symbols with a MovieBuilder, places them under exactly the names `requiredChildren`
 * lists, and instantiates the root through the SymbolLibrary.
 */
#include "verdigrove/core/MenuFallback.h"

#include <cstdint>
#include <set>
#include <sstream>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/geom/Rectangle.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"

namespace verdigrove::core {

namespace {

using Kind = platform::SymbolDefinition::Kind;

// Paths whose object the menu drives as a timeline clip.
const std::set<std::string>& clipPaths() {
    // `missingChildren` reports any of these that is found but not a MovieClip as "(not a timeline
    // clip)"; other paths only need to exist.
    static const std::set<std::string> paths = {"introScreen", "menu", "menu.loadIkony"};
    return paths;
}

// Splits on '.': "menu.loadIkony.o2" gives {"menu", "loadIkony", "o2"}; "a..b" gives an empty
// middle part, which no child name matches.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '.');)
        parts.push_back(part);
    return parts;
}

// A labelled box centred on its origin.
void box(platform::MovieBuilder& b, const std::string& id, double w, double h, uint32_t fill,
         const std::string& label, double fillAlpha = 1, Kind kind = Kind::Clip) {
    // The rectangle starts at (-w/2, -h/2), so the box is centred: 240 by 70 spans x -120..120 and
    // y -35..35. The label sits 4 px inside each side, in a 20 px band around y 0.
    auto& s = b.symbol(id, kind).rect(-w / 2, -h / 2, w, h, fill, fillAlpha).line(1, 0xF2EAD3, 0.8);
    // An empty label adds no text, which gives the bare touch areas, the marker and the square.
    if (!label.empty()) s.text("", label, platform::Rectangle(-w / 2 + 4, -9, w - 8, 20), 13, 0xF2EAD3);
}

}  // namespace

const std::vector<std::string>& MenuFallback::requiredChildren() {
    // Filled once on first call by the initialising lambda; later calls return the same list.
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p = {"introScreen",
                                      "introScreen.continueButton",
                                      "introScreen.continueText",
                                      "introScreen.masking",
                                      "menu",
                                      "skipButton"};
        // Each name becomes a direct child path of "menu", e.g. "menu.o2b".
        for (const char* name : {"menuSymbol",
                                 "r1",
                                 "r2",
                                 "r3",
                                 "r4",
                                 "squareButton",
                                 "closeButton",
                                 "loadButton",
                                 "quorselButton",
                                 "aboutButton",
                                 "blackBar",
                                 "quit",
                                 "loadIkony",
                                 "confirm",
                                 "o0",
                                 "o1",
                                 "o2",
                                 "o2b",
                                 "o3",
                                 "o3b",
                                 "o4",
                                 "o5",
                                 "o6",
                                 "button0",
                                 "button1",
                                 "button2",
                                 "button2b",
                                 "button3",
                                 "button3b",
                                 "button4",
                                 "button5",
                                 "button6",
                                 "loadConfirmButton",
                                 "aQuorselButton",
                                 "aFBButton",
                                 "aTWButton",
                                 "aMerchButton",
                                 "aPimbrelButton",
                                 "aRothButton",
                                 "aT3Button"})
            p.push_back(std::string("menu.") + name);
        for (const char* icon : {"loadButtonIcon", "quorselButtonIcon", "aboutButtonIcon"})
            p.push_back(std::string("menu.blackBar.") + icon);
        // k from 2 to 9 adds sixteen paths, the present/absent pairs "o2".."o9" and "c2".."c9"
        // under loadIkony.
        for (int k = 2; k <= 9; ++k) {
            p.push_back("menu.loadIkony.o" + std::to_string(k));
            p.push_back("menu.loadIkony.c" + std::to_string(k));
        }
        return p;
    }();
    return paths;
}

// Each step needs the current object to be a container. A missing name or a non-container ends the
// walk with null, so a null root reports every path missing.
std::vector<std::string> MenuFallback::missingChildren(const std::shared_ptr<platform::DisplayObject>& root) {
    std::vector<std::string> missing;
    for (const std::string& path : requiredChildren()) {
        std::shared_ptr<platform::DisplayObject> at = root;
        for (const std::string& part : split(path)) {
            auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(at);
            at = container ? container->getChildByName(part) : nullptr;
            if (!at) break;
        }
        // A path lands in the list at most once: as absent, or when found, as the wrong kind.
        if (!at) {
            missing.push_back(path);
        } else if (clipPaths().count(path) && !std::dynamic_pointer_cast<platform::MovieClip>(at)) {
            missing.push_back(path + " (not a timeline clip)");
        }
    }
    return missing;
}

std::shared_ptr<platform::MovieClip> MenuFallback::build() {
    constexpr uint32_t DARK = 0x1E2B24;
    constexpr uint32_t BUTTON = 0x3B6B52;
    constexpr uint32_t GREY = 0x555555;
    platform::MovieBuilder b("built-in menu");
    b.stage(960, 600);

    // Intro screen.
    b.symbol("introScreen")
        .rect(0, 0, 960, 600, DARK)
        .text("", "The menu artwork could not be loaded.", platform::Rectangle(280, 200, 400, 24), 16,
              0xF2EAD3);
    box(b, "continueButton", 240, 70, BUTTON, "Play", 1, Kind::Sprite);
    box(b, "continueText", 240, 24, DARK, "continue the saved game", 1, Kind::Sprite);
    b.symbol("masking", Kind::Sprite).rect(0, 0, 960, 600, 0x000000, 0.5);
    b.symbol("introScreen").place("continueButton", "continueButton").at(480, 330);
    b.symbol("introScreen").place("continueText", "continueText").at(480, 390);
    b.symbol("introScreen").place("masking", "masking");

    // The panel, centred on the stage.
    auto& menu = b.symbol("menu").frames(15).stop(1);
    // The edge bars are 120 px thick. With the menu at (480, 300) on the stage, r1 at x -540 spans
    // stage x -120..0 and r3 spans 960..1080, while r2 and r4 span y -120..0 and 600..720, so they
    // frame the 960 by 600 stage from just outside.
    b.symbol("edgeV", Kind::Shape).rect(-60, -300, 120, 600, 0x000000);
    b.symbol("edgeH", Kind::Shape).rect(-480, -60, 960, 120, 0x000000);
    b.symbol("edgeVClip").place("", "edgeV");
    b.symbol("edgeHClip").place("", "edgeH");
    menu.place("r1", "edgeVClip").at(-540, 0);
    menu.place("r2", "edgeHClip").at(0, -360);
    menu.place("r3", "edgeVClip").at(540, 0);
    menu.place("r4", "edgeHClip").at(0, 360);
    b.symbol("panelBack", Kind::Shape).rect(-460, -290, 920, 580, DARK, 0.9);
    // The panel background shows on frames 2 to 14 only, so frame 1 has none.
    menu.place("", "panelBack").frames(2, 14);
    // The title index is frame - 2: frame 2 shows "Chapters", 3 "About", 4 "Thanks", 5 "Links",
    // each at y -290 on its own frame.
    for (int frame = 2; frame <= 5; ++frame) {
        static const char* const titles[] = {"Chapters", "About", "Thanks", "Links"};
        const std::string id = std::string("title") + titles[frame - 2];
        b.symbol(id).text("", titles[frame - 2], platform::Rectangle(-100, 0, 200, 24), 18, 0xF2EAD3);
        menu.place("", id).frame(frame).at(0, -290);
    }
    box(b, "square", 140, 140, 0x000000, "", 0.5, Kind::Sprite);
    menu.place("squareButton", "square").at(430, -250);
    const char* const pictures[] = {"o0", "o1", "o2", "o2b", "o3", "o3b", "o4", "o5", "o6"};
    // All nine pictures overlap at (0, -138); the menu code decides which one shows.
    for (const char* picture : pictures) {
        box(b, std::string("picture_") + picture, 520, 200, GREY, std::string("chapter picture ") + picture);
        menu.place(picture, std::string("picture_") + picture).at(0, -138);
    }
    auto& icons = b.symbol("loadIkony").frames(9);
    box(b, "marker", 64, 8, 0xF2C14E, "", 1, Kind::Shape);
    for (int k = 2; k <= 9; ++k) {
        box(b, "present" + std::to_string(k), 56, 30, BUTTON, std::to_string(k - 1));
        box(b, "absent" + std::to_string(k), 56, 30, GREY, "-");
        // x = -315 + 70*(k-1): k = 2 gives -245 and k = 9 gives 245, 70 px apart. The present and
        // absent boxes share a spot, and the label k - 1 numbers them 1 to 8.
        icons.place("o" + std::to_string(k), "present" + std::to_string(k)).at(-315 + 70 * (k - 1), 0);
        icons.place("c" + std::to_string(k), "absent" + std::to_string(k)).at(-315 + 70 * (k - 1), 0);
    }
    // The marker starts at x -315 on frame 1. Keys then move it under the icon of the same number,
    // so frame 2 puts it at -245 and frame 9 at 245.
    auto& marker = icons.place("", "marker").at(-315, 22);
    for (int frame = 2; frame <= 9; ++frame)
        marker.key({.frame = frame, .x = -315.0 + 70 * (frame - 1)});
    menu.place("loadIkony", "loadIkony").at(0, 150);
    box(b, "confirmBox", 400, 100, 0x2D4059, "Load this chapter?   yes  |  no");
    menu.place("confirm", "confirmBox").at(0, -138);
    box(b, "touchArea", 520, 200, 0x000000, "", 0, Kind::Sprite);
    // A fully transparent box, the size and place of the pictures, taking their taps.
    menu.place("loadConfirmButton", "touchArea").at(0, -138);
    const char* const chapterButtons[] = {"button0",  "button1", "button2", "button2b", "button3",
                                          "button3b", "button4", "button5", "button6"};
    const char* const chapterLabels[] = {"new", "1", "2", "3", "4", "5", "6", "7", "8"};
    // x = -320 + 80*i places the nine chapter buttons from -320 to 320 on y 60, labelled "new"
    // then 1 to 8.
    for (int i = 0; i < 9; ++i) {
        box(b, std::string("chapterButton") + chapterButtons[i], 64, 44, BUTTON, chapterLabels[i], 1,
            Kind::Sprite);
        menu.place(chapterButtons[i], std::string("chapterButton") + chapterButtons[i]).at(-320 + 80 * i, 60);
    }
    const char* const links[] = {"aQuorselButton", "aFBButton",   "aTWButton", "aMerchButton",
                                 "aPimbrelButton", "aRothButton", "aT3Button"};
    for (int i = 0; i < 7; ++i) {
        // substr(1) drops the leading 'a' for the label: "aFBButton" shows "FBButton".
        box(b, std::string("link_") + links[i], 110, 60, BUTTON, std::string(links[i]).substr(1), 1,
            Kind::Sprite);
        // x = -360 + 120*i spreads the seven links from -360 to 360 on y -60.
        menu.place(links[i], std::string("link_") + links[i]).at(-360 + 120 * i, -60);
    }
    auto& bar = b.symbol("blackBar");
    box(b, "iconChapters", 160, 44, BUTTON, "Chapters");
    box(b, "iconLinks", 160, 44, BUTTON, "Links");
    box(b, "iconAbout", 160, 44, BUTTON, "About");
    bar.place("loadButtonIcon", "iconChapters").at(-200, 0);
    bar.place("quorselButtonIcon", "iconLinks").at(0, 0);
    bar.place("aboutButtonIcon", "iconAbout").at(200, 0);
    menu.place("blackBar", "blackBar").at(0, 255);
    // Transparent hit areas over the bar's icons: the bar at y 255 has its icons at x -200, 0 and
    // 200, and these buttons sit at the same points.
    box(b, "pageButton", 160, 44, 0x000000, "", 0, Kind::Sprite);
    menu.place("loadButton", "pageButton").at(-200, 255);
    menu.place("quorselButton", "pageButton").at(0, 255);
    menu.place("aboutButton", "pageButton").at(200, 255);
    box(b, "close", 50, 50, 0x8C2F39, "X", 1, Kind::Sprite);
    // The close button, menu symbol and square all share (430, -250).
    menu.place("closeButton", "close").at(430, -250);
    box(b, "symbol", 50, 50, BUTTON, "menu", 1, Kind::Sprite);
    menu.place("menuSymbol", "symbol").at(430, -250);
    box(b, "quitBox", 400, 120, 0x2D4059, "Quit?   yes  |  no", 1, Kind::Sprite);
    menu.place("quit", "quitBox");

    box(b, "skip", 120, 50, BUTTON, "skip", 1, Kind::Sprite);
    b.timeline().place("introScreen", "introScreen");
    b.timeline().place("menu", "menu").at(480, 300);
    // The skip button starts hidden, in the stage's lower right corner.
    b.timeline().place("skipButton", "skip").at(880, 560).visible(false);
    // Instantiates the built definition as a root movie, the same kind of object `missingChildren`
    // checks.
    return platform::SymbolLibrary::instance().instantiateRoot(b.build());
}

}  // namespace verdigrove::core
