/*
 * Fixed tables of the card album, each built once on first use and handed out by reference, plus a
 * walk from a display root to a named clip. thumbnailOrder lists the card keys, loopList pairs
 * card keys with one number each, clipPaths gives each card slash-separated child paths to its
 * clips, and resolve turns one such path into a clip under a root the caller chooses. The tables
 * hold string_views of literals, so every view they return stays valid for the whole run.
 */
#include "verdigrove/core/CardTable.h"

#include <map>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/timeline/MovieClip.h"

namespace verdigrove::core {

// clang-format off
const std::array<std::string_view, CardTable::CARD_COUNT>& CardTable::thumbnailOrder() {
    // A function-local static is built on the first call, once even with several threads, and
    // every call returns the same array. CardAward tests membership in this list to decide whether
    // a key is a card and walks it to renumber cards, so a key left out here can never be awarded
    // or taken back.
    static const std::array<std::string_view, CARD_COUNT> order = {
        "vtak", "hrusky", "jepice", "makovice", "ulita", "jezek", "pavouk", "cerv", "mura", "soukac",
        "vetvicka", "tresnak", "datlovec", "orchestrion", "hopik", "dzin", "parazit", "zlo", "zloun",
        "tykvovec", "bunky", "houby", "housenky", "jesterka", "kaktusak", "kolotoc", "mesic", "nosal",
        "santa", "sberac", "snek", "sova", "strasidylko", "strasilka", "vcela", "brouk", "hrusak",
        "kastany", "komar", "krab", "mrtvola", "ovce", "pavoukUstrihnuti", "pavoukVisi", "pidalka",
        "prasnitec", "rakInv", "rybar", "skakavec", "snekHru", "svetlonosi", "trampolin", "vysatec", "zaby",
        "zloVelke", "zrout", "cap", "doplnovac", "frankenstein", "hrac", "jedlik", "knez", "krabice",
        "kure", "larva", "mesto", "modla", "mravenec", "muraL4", "opilci", "saman", "sberatel", "skritci",
        "slepice", "snehulak", "snekKour", "spac", "tucnak", "ulBonsai", "zabaKour", "zahradnik", "zloBoss",
        "kukacka", "vrtulnik", "artefakty", "bojka", "brouci", "burak", "cervpac", "chameleon", "citron",
        "delostrelec", "divadlo", "dravec", "fazolek", "hlavoun", "hopsaci", "hrouda", "jazylka", "krava",
        "krotitel", "kyklop", "lampa", "malinovec", "meduza", "nosal5", "oresnik", "plostice", "ponorka",
        "pychlavci", "slahouny", "srnovec", "strazce", "vesmir", "zarivka", "zelvak", "zlo05", "zouzele",
        "chlupatice6", "had6", "hadak6", "krab6", "strazce6"};
    return order;
}

// Pairs of card key and number in an order of their own: hrusky comes before vtak here, the
// reverse of thumbnailOrder, and kolotoc sits further down. Not every card has a pair; lampa and
// zlo05 have none. Every number is either positive or -1. Nothing in this file looks a key up in
// it.
const std::array<CardTable::LoopLength, CardTable::LOOP_COUNT>& CardTable::loopList() {
    static const std::array<LoopLength, LOOP_COUNT> list = {{
        {"hrusky", 174}, {"vtak", 60}, {"jepice", 135}, {"makovice", 300}, {"ulita", 76}, {"jezek", 127},
        {"pavouk", 50}, {"cerv", 66}, {"mura", 150}, {"soukac", 19}, {"vetvicka", 103}, {"dzin", 36},
        {"hopik", 166}, {"orchestrion", 60}, {"parazit", -1}, {"tresnak", 40}, {"zlo", 184}, {"zloun", 119},
        {"tykvovec", 50}, {"bunky", -1}, {"datlovec", 203}, {"houby", -1}, {"housenky", -1},
        {"jesterka", 85}, {"kaktusak", 94}, {"mesic", 60}, {"nosal", 73}, {"santa", 46}, {"sberac", 4},
        {"snek", 50}, {"sova", -1}, {"strasidylko", 76}, {"strasilka", 108}, {"vcela", -1}, {"kolotoc", 35},
        {"brouk", -1}, {"hrusak", -1}, {"kastany", -1}, {"komar", -1}, {"krab", 51}, {"mrtvola", 25},
        {"ovce", -1}, {"pavoukUstrihnuti", 122}, {"pavoukVisi", 97}, {"pidalka", 22}, {"prasnitec", -1},
        {"rakInv", 73}, {"rybar", -1}, {"skakavec", 90}, {"snekHru", -1}, {"svetlonosi", -1},
        {"trampolin", 85}, {"vysatec", 98}, {"zaby", 25}, {"zloVelke", -1}, {"zrout", 117}, {"cap", 96},
        {"doplnovac", 65}, {"frankenstein", 120}, {"hrac", 14}, {"jedlik", 55}, {"knez", 30},
        {"krabice", 80}, {"kure", -1}, {"larva", 60}, {"mesto", -1}, {"modla", 69}, {"mravenec", 132},
        {"muraL4", 83}, {"opilci", 50}, {"saman", 56}, {"sberatel", 95}, {"skritci", 70}, {"slepice", 176},
        {"snehulak", 55}, {"snekKour", 51}, {"spac", 115}, {"tucnak", 224}, {"ulBonsai", -1},
        {"zabaKour", 55}, {"zahradnik", 50}, {"zloBoss", -1}, {"kukacka", 30}, {"vrtulnik", -1},
        {"artefakty", -1}, {"bojka", 35}, {"brouci", -1}, {"burak", 175}, {"cervpac", 50},
        {"chameleon", 101}, {"citron", 42}, {"delostrelec", 95}, {"divadlo", 39}, {"dravec", -1},
        {"fazolek", -1}, {"hlavoun", 73}, {"hopsaci", 37}, {"hrouda", 60}, {"jazylka", -1}, {"krava", 273},
        {"krotitel", 110}, {"kyklop", 191}, {"malinovec", 271}, {"meduza", 30}, {"nosal5", 60},
        {"oresnik", 70}, {"plostice", 80}, {"ponorka", -1}, {"pychlavci", -1}, {"slahouny", -1},
        {"srnovec", 55}, {"strazce", -1}, {"vesmir", 80}, {"zarivka", 110}, {"zelvak", 150},
        {"zouzele", 120}, {"chlupatice6", -1}, {"had6", -1}, {"hadak6", -1}, {"krab6", -1},
        {"strazce6", 47}}};
    return list;
}

// Each known card maps to child paths relative to whatever root the caller passes, so one path can
// mean different clips for different cards (k1 under kaktusak and krava, telo under kukacka and
// vrtulnik). Three cases differ: an unknown key gives null, a card with an empty list (tresnak,
// parazit, ulBonsai, lampa, zlo05) gives no clips, and the single empty path of pavouk resolves to
// the root itself. A list may hold a clip and its descendants both, as brambora and
// brambora/ptak/pirko01.
const std::vector<std::string_view>* CardTable::clipPaths(std::string_view card) {
    static const std::map<std::string_view, std::vector<std::string_view>> table = {
        {"vtak",
         {"brambora", "brambora/ptak/pirko01", "brambora/ptak/pirko02", "brambora/ptak/pirko03",
          "brambora/ptak/pirko04"}},
        {"hrusky", {"hruska01", "hruska02"}},
        {"jepice",
         {"jepice01", "jepice01/jepice", "jepice02", "jepice03", "jepice04", "jepice05", "jepice06",
          "jepice07", "jepice08", "jepice09"}},
        {"makovice",
         {"musky01", "musky02", "musky03", "musky04", "musky05", "musky06", "musky07", "musky08"}},
        {"ulita", {"ulita"}},
        {"jezek", {"bzukavec", "bzukavec/pohyb/kridlo01", "bzukavec/pohyb/kridlo02"}},
        {"pavouk", {""}},
        {"cerv", {"cerv"}},
        {"mura", {"mura", "mura/telo"}},
        {"soukac", {"soukac"}},
        {"vetvicka", {"vetvicka/kvitek"}},
        {"tresnak", {}},
        {"datlovec", {"datlovec"}},
        {"orchestrion",
         {"orchestrion", "orchestrion/hra/bubon", "orchestrion/hra/cinely", "orchestrion/hra/valec/cudliky"}},
        {"hopik", {"hopik1", "hopik2", "hopik3", "hopik4", "hopik5", "hopik6", "hopik7"}},
        {"dzin", {"dzin", "dzin/oko"}},
        {"parazit", {}},
        {"zlo", {"zlo", "zlo/ch1", "zlo/telo/telo"}},
        {"zloun", {"zloun"}},
        {"tykvovec", {"tykvovec"}},
        {"bunky", {"bunky/b2", "bunky/b3", "bunky/b7"}},
        {"houby", {"houby"}},
        {"housenky",
         {"h01", "h02", "h01/kytara", "h01/kytara/ruka", "h01/bubon", "h01/pistala", "h02/pusa", "h02/h",
          "h02/h/harmonika", "h02/dudy", "h02/kule", "h02/dudy/tr1", "h02/dudy/tr2", "h02/dudy/tr3"}},
        {"jesterka", {"jesterka"}},
        {"kaktusak", {"k1", "k2", "k4", "k5"}},
        {"kolotoc", {"trubac/trubac"}},
        {"mesic", {"mesic"}},
        {"nosal", {"nosal"}},
        {"santa", {"santa", "santa/telo", "santa/telo/sob", "santa/telo/sob/telo"}},
        {"sberac", {"sberac"}},
        {"snek", {"snek"}},
        {"sova",
         {"sova", "sova/s1/k", "sova/s2/k", "sova/s3/k", "sova/s1/h", "sova/s2/h", "sova/s3/h", "sova/s1/o",
          "sova/s2/o", "sova/s3/o"}},
        {"strasidylko", {"strasidylko/telo"}},
        {"strasilka", {"strasilka"}},
        {"vcela", {"vcela"}},
        {"brouk", {"brouk", "brouk/telo/k1", "brouk/telo/k2"}},
        {"hrusak", {"hrusak", "hrusak/telo/k1", "hrusak/telo/k2"}},
        {"kastany", {"kastany/mama", "kastany/k1", "kastany/k2", "kastany/k3"}},
        {"komar", {"komar", "komar/telo/k1", "komar/telo/k2"}},
        {"krab", {"krab"}},
        {"mrtvola", {"mrtvola"}},
        {"ovce", {"ovce"}},
        {"pavoukUstrihnuti", {"pavoukUstrihnuti"}},
        {"pavoukVisi", {"pavoukVisi"}},
        {"pidalka", {"pidalka"}},
        {"prasnitec", {"prasnitec"}},
        {"rakInv", {"rakInv"}},
        {"rybar", {"rybar", "rybar/ryba"}},
        {"skakavec", {"skakavec", "skakavec/telo"}},
        {"snekHru", {"snekHru", "snekHru/telo", "snekHru/telo/dom"}},
        {"svetlonosi", {"svetlonosi/telo/tvor"}},
        {"trampolin", {"trampolin"}},
        {"vysatec", {"vysatec"}},
        {"zaby", {"zaby/z00", "zaby/z01", "zaby/z02", "zaby/z03", "zaby/z04"}},
        {"zloVelke", {"zloVelke"}},
        {"zrout", {"zrout"}},
        {"cap", {"cap", "cap/telo"}},
        {"doplnovac", {"doplnovac"}},
        {"frankenstein", {"frankenstein/zombie", "frankenstein/frank"}},
        {"hrac", {"hrac"}},
        {"jedlik", {"jedlik"}},
        {"knez", {"knez"}},
        {"krabice", {"krabice"}},
        {"kure", {"kure"}},
        {"larva", {"larva"}},
        {"mesto", {"mesto"}},
        {"modla", {"modla"}},
        {"mravenec", {"mravenec"}},
        {"muraL4", {"muraL4"}},
        {"opilci", {"opilec1", "opilec2"}},
        {"saman", {"saman"}},
        {"sberatel", {"sberatel"}},
        {"skritci", {"skritci/skupina"}},
        {"slepice", {"slepice"}},
        {"snehulak", {"snehulak"}},
        {"snekKour", {"snekKour"}},
        {"spac", {"spac"}},
        {"tucnak", {"tucnak"}},
        {"ulBonsai", {}},
        {"zabaKour", {"zabaKour"}},
        {"zahradnik", {"zahradnik"}},
        {"zloBoss", {"zloBoss"}},
        {"kukacka", {"telo"}},
        {"vrtulnik", {"telo"}},
        {"artefakty", {"artefakty/a1", "artefakty/a2", "artefakty/a3", "artefakty/a4"}},
        {"bojka", {"bojka"}},
        {"brouci", {"b1", "b2", "b1/nohy", "b2/nohy"}},
        {"burak", {"burak"}},
        {"cervpac", {"cerv"}},
        {"chameleon", {"chameleon"}},
        {"citron", {"citron"}},
        {"delostrelec", {"delostrelec"}},
        {"divadlo", {"divadlo"}},
        {"dravec", {"dravec"}},
        {"fazolek", {"fazolek"}},
        {"hlavoun", {"h1", "h2"}},
        {"hopsaci", {"hopsaci/h1", "hopsaci/h2", "hopsaci/h3", "hopsaci/h4", "hopsaci/h5"}},
        {"hrouda", {"hrouda/o2", "hrouda/o3", "hrouda/o4", "hrouda/o5"}},
        {"jazylka", {"jazylka"}},
        {"krava", {"k1", "k2", "k3", "k4"}},
        {"krotitel", {"krotitel"}},
        {"kyklop", {"kyklop"}},
        {"lampa", {}},
        {"malinovec", {"m1", "m2", "m3", "m4"}},
        {"meduza", {"m1", "m2", "m3", "m4"}},
        {"nosal5", {"nosal5"}},
        {"oresnik", {"oresnik"}},
        {"plostice", {"p1", "p2", "p3"}},
        {"ponorka", {"ponorka"}},
        {"pychlavci", {"pychlavci/p1", "pychlavci/p2", "pychlavci/p3"}},
        {"slahouny",
         {"slahouny/s1", "slahouny/s2/s1", "slahouny/s2/s2", "slahouny/s2/s3", "slahouny/s2/s4",
          "slahouny/s3", "slahouny/s4", "slahouny/s5", "slahouny/s6", "slahouny/s7", "slahouny/s8",
          "slahouny/s9", "slahouny/s10", "slahouny/s11", "slahouny/s12", "slahouny/s13"}},
        {"srnovec", {"srnovec"}},
        {"strazce", {"strazce"}},
        {"vesmir", {"p1", "p2", "p3", "p4", "p4/telo", "p5", "p6"}},
        {"zarivka", {"zarivka"}},
        {"zelvak", {"zelvak"}},
        {"zlo05", {}},
        {"zouzele", {"zouzele/z1", "zouzele/z2", "zouzele/z3", "zouzele/z4"}},
        {"chlupatice6", {"chlupatice6"}},
        {"had6", {"h1", "h2", "h3", "h4"}},
        {"hadak6", {"hadak6"}},
        {"krab6", {"krab6"}},
        {"strazce6", {"strazce6", "strazce6/telo"}},
    };
    // std::map compares string_view keys by content, so any view with the same characters finds
    // the entry.
    auto it = table.find(card);
    // The pointer aims into the static map and stays valid for the whole run; the caller must not
    // free it.
    return it == table.end() ? nullptr : &it->second;
}
// clang-format on

std::shared_ptr<platform::MovieClip> CardTable::resolve(const std::shared_ptr<platform::DisplayObject>& root,
                                                        std::string_view path) {
    // Walks from root one path segment at a time, looking each name up among the current node's
    // children. Example: brambora/ptak/pirko01 takes brambora, then ptak, then pirko01, and
    // returns that child as a MovieClip. A null root or an empty path skips the loop, so the root
    // itself comes back cast, or null.
    std::shared_ptr<platform::DisplayObject> clip = root;
    // The walk stops as soon as a step finds nothing; clip then stays null to the end.
    while (clip && !path.empty()) {
        const size_t slash = path.find('/');
        // With no slash left, substr takes the whole rest as the name.
        const std::string_view name = path.substr(0, slash);
        // The rest after the slash; with no slash it becomes empty, which ends the loop after this
        // step. A trailing slash, as in a/, also leaves it empty, so the walk ends at a.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Only containers have children; a node that is not one ends the walk with null even when
        // segments remain. Nodes on the way need not be MovieClips.
        auto* container = dynamic_cast<platform::DisplayObjectContainer*>(clip.get());
        // getChildByName takes a std::string, so each segment is copied into one.
        clip = container ? container->getChildByName(std::string(name)) : nullptr;
    }
    // Only the last node must be a MovieClip; anything else, or null, gives null.
    return std::dynamic_pointer_cast<platform::MovieClip>(clip);
}

}  // namespace verdigrove::core
