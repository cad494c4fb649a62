/*
 * Lists every sound file level 2 loads: list 0 for the whole level and one list for each of scenes
 * 1 … 30. It also drives the level's two looped beds. `levelSounds` builds the map, and the
 * constructor hands it to the base class with the folder "02". Helper functions build the lists
 * that several scenes share, so those scenes load the same files in the same order. `loopMusic`
 * starts both beds together only when neither channel is present; otherwise it only moves their
 * volumes. `setLoopedMusic` stores the flag that `loopMusic` checks before starting anything, so
 * it must be set before the beds can start.
 */
#include "verdigrove/level02/Level02SoundManager.h"

#include <map>
#include <string>

#include "pellvar/utils/Console.h"
#include "platform/values/Text.h"
#include "verdigrove/core/SoundLists.h"

namespace verdigrove::level02 {

using platform::cat;

namespace {

constexpr const char* MUSIC_BED = "podklad_1";
constexpr const char* NATURE_BED = "podklad_priroda";
// Seconds used for every bed fade-in, fade-out and cross-fade; the header describes these fades as
// 5 s.
constexpr double BED_FADE = 5;
// A loop count so large that a bed does not run out during play.
constexpr int BED_LOOPS = 1000000;

using core::SoundManager;
using SoundList = SoundManager::SoundList;

// The level's folder by the shared rule ("sceneNN…" in the file without "scene"), a file of another
// name, a shared file of the core folder.
constexpr auto own = &core::SoundLists::own;
// Each of these names points to a function of SoundLists and is called like a free function in the
// lists below.
constexpr auto named = &core::SoundLists::named;
constexpr auto core = &core::SoundLists::core;

// The files `04_` followed by 1 … 12. Scenes 4 and 19 both append this list after their own files.
SoundList finaleSounds() {
    SoundList list;
    for (int n = 1; n <= 12; ++n)
        list.push_back(own(cat("04_", n)));
    return list;
}

// The five desert layer files. Each of lists 10 … 13 appends them after its own files.
SoundList desertLayers() {
    return {own("scene13prvni_klik"), own("scene13druhy_klik"), own("scene13treti_klik"),
            own("scene13ctvrty_klik"), own("scene13paty_klik")};
}

// Shared by scenes 16, 17 and 18: seven numbered buzz files, five more files (four of them stored
// under another name), and five numbered beds, 17 entries in all.
SoundList dragonflySounds() {
    SoundList list;
    for (int n = 1; n <= 7; ++n)
        list.push_back(own(cat("17bzuknuti_vazka", n)));
    list.push_back(own("17redkvicka_klik"));
    list.push_back(named("17vyprdnuti_vajicka", "scene17vyprdnuti_vajicka_vazka"));
    list.push_back(named("17vylihnuti_vazka", "scene17vylihnuti_z_vajicka_vazka"));
    list.push_back(named("17vylihnuti_redkvicky", "scene17vylihnuti_z_vajicka_redkvicky"));
    list.push_back(named("17cinknuti_klice", "scene17cinknuti_klice_do_hnizda"));
    for (int n = 1; n <= 5; ++n)
        list.push_back(own(cat("scene17podklad", n)));
    return list;
}

// The 13 files that each of scenes 20 … 23 loads.
SoundList beeSounds() {
    return {own("scene23prilet"),
            own("scene23loveni"),
            own("scene23dosahne_na_klic"),
            named("23spatna_vetev", "scene23spatna_vetev_strom_se_stahuje"),
            named("23vysune_vetev", "scene23zvuk_kdyz_vysune_vetev"),
            own("scene23odjizdeji"),
            own("scene23lampion"),
            own("scene23houbicka_plave"),
            own("scene23tykev"),
            own("scene23pirko"),
            own("scene23vetvicka"),
            own("23pirko_med1"),
            own("23pirko_med2")};
}

// Appends `more` at the end and keeps its order; shared parts are added this way after a scene's
// own files.
void append(SoundList& list, const SoundList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Keys 0 … 30 match LIST_COUNT. An entry made with `named` pairs a sound name with a file of
// another name, and `own` derives the file from the name. The same file may appear in several
// lists.
std::map<int, SoundList> levelSounds() {
    std::map<int, SoundList> paths;
    // The level-wide list includes the files named by MUSIC_BED and NATURE_BED, which loopMusic
    // plays in any scene.
    paths[0] = {core("juchu"),
                core("sipka"),
                own("splnen_ukol_s_klicem"),
                named("ziskaji_pred_juchu", "ziskaji_klic_tesne_pred_juchu"),
                own("podklad_1"),
                own("podklad_priroda"),
                own("klic1"),
                own("klic2"),
                own("klic3"),
                own("klic4"),
                own("klic5"),
                core("chozeni"),
                core("behani_tissi"),
                core("behani_hlasite"),
                core("mapa_rozvinuti"),
                core("juchu2"),
                core("juuu"),
                core("juchu3"),
                core("vystraseni2"),
                core("vystraseni3"),
                core("vystraseni4"),
                core("vystraseni5"),
                own("skujek_seskakujeme"),
                own("skujek_preskakujeme"),
                core("mytologie2"),
                core("mytologie2b"),
                own("_prichod"),
                own("_zmizeni")};
    paths[1] = {own("scene01odchazi"), own("scene01pribiha"), own("scene01vypravi"),
                named("01neuspesne_skoci", "scene01neuspesne_skoci_vetev_vrati_zpet"),
                own("scene01uspesne_vyskoci")};
    paths[2] = {own("02snek_leze_a_zere"),
                own("scene02snek_vyleze_kratsi"),
                own("02snek_vyleze"),
                own("scene02snek_zaleze_kratsi"),
                own("scene02vyleti_muska"),
                own("scene02pada_na_zem"),
                named("02dopadne_seminko", "scene02dopadne_seminko_na_zem"),
                own("scene02skace_seminko"),
                own("scene02pirko"),
                own("scene02skace_houbicka"),
                own("scene02chodi"),
                own("scene02bezi_tykev"),
                own("scene02skace_tykev"),
                own("scene02vetvicka"),
                own("scene02bum"),
                own("scene02vyskocej_uspesne")};
    paths[3] = {own("scene03vystreleni3"), own("scene03vystreleni4"),
                own("scene03vystreleni5"), own("scene03vystreleni6"),
                own("scene03vystreleni7"), own("scene03vystreleni8"),
                own("scene03vystreleni9"), named("03praskne_micek", "scene03praskne_micek_o_trn"),
                own("scene03podklad"),     own("scene03odfouknuti_pirka")};
    // Scene 4 also loads files named for scenes 19 and 24, and `_prichod` from list 0.
    paths[4] = {own("scene04obrazovka_se_zlem"),
                own("scene19vylekani"),
                own("scene24podklad"),
                own("_prichod"),
                own("scene04finale"),
                own("skujek_unik_zlo")};
    // The twelve finale files go after the six above, and the nine `04…` files follow them.
    append(paths[4], finaleSounds());
    append(paths[4], {own("04leknou_se_uvidi"), own("04schovat_listek"), own("04skupinka_prichazi"),
                      own("04skupinka_vyskoci_utece"), own("04utika_a_krici"), own("04vsimne"),
                      own("04zloun_k_listku"), own("04zloun_utrhne_listek"), own("04zloun_vysava_list")});
    paths[5] = {own("05odlet_mapy"), own("05tahani_mapy"), own("05utrhnuti_mapy")};
    paths[6] = {own("scene06datel2"),
                named("06datlovec_sni_zizalu", "datlovec_sni_zizalu"),
                named("06datlovec_sni_bubacka", "datlovec_sni_bubacka"),
                named("06datlovec_sni_brouka", "datlovec_sni_obriho_brouka"),
                own("06leze_ukousne"),
                own("06novy_list")};
    paths[7] = {
        named("07priletej_ptackove", "scene07podklad_ptak"), named("07ptacek1", "scene07ptak1"),
        named("07ptacek2_uplne_vlevo", "scene07ptak2"),      named("07ptacek3_mirne_vlevo", "scene07ptak3"),
        named("07ptacek4_druhy_zleva", "scene07ptak4"),      named("07ptacek5_treti_zleva", "scene07ptak5"),
        named("07ptacek6_druhy_zprava", "scene07ptak6"),     named("07ptacek7_uplne_vpravo", "scene07ptak7"),
        named("07velky_ptak", "scene07ptak_hlavni")};
    paths[8] = {named("08tresnak", "tresnak")};
    // Scene 9 gets an entry with no sounds, so every key from 0 to 30 is present.
    paths[9] = {};
    // Made once and placed first in each of lists 10 … 13.
    const auto desertBed = named("11podklad_poustni_cast", "podklad_poustni_cast");
    paths[10] = {desertBed, own("scene10zapasici_jezice")};
    append(paths[10], desertLayers());
    paths[11] = {desertBed,
                 own("scene11prileti_cmelak"),
                 own("scene11klik1"),
                 own("scene11klik2vypraveni"),
                 own("scene11klik3_prvni_vyskok"),
                 named("11klik4_rozpadne se", "scene11klik4_rozpadnese"),
                 own("scene11vyroste_vlevo"),
                 own("scene11vyroste_vpravo")};
    append(paths[11], desertLayers());
    // Scenes 11, 12 and 13 add the two `13osten` files after the layers; scene 10 does not.
    append(paths[11], {own("13osten_hejbe_okem"), own("13osten_mrkne_okem")});
    paths[12] = {desertBed,
                 named("12orch_loop", "orch_loop"),
                 named("12orch_prileti", "orch_prileti"),
                 own("scene13varovani1"),
                 named("12orch_jesterka_zahani", "orch_jesterka_zahani"),
                 own("scene13chresteni4")};
    append(paths[12], desertLayers());
    append(paths[12], {own("13osten_hejbe_okem"), own("13osten_mrkne_okem")});
    paths[13] = {desertBed,
                 own("scene13chresteni1"),
                 own("scene13pristani_jesterky"),
                 own("scene13leti_pirko_uspech"),
                 own("scene13varovani1"),
                 own("scene13hopsani_jesterky"),
                 own("scene13vystreleni_jesterky"),
                 own("scene13pirko_neuspech_leti"),
                 own("scene13velky_kerik_jde_dlouze"),
                 own("scene13hopsa_maly_kerik")};
    append(paths[13], desertLayers());
    append(paths[13], {own("13osten_hejbe_okem"), own("13osten_mrkne_okem")});
    // Scene 14's list starts with a file from scene 23's list and also includes scene 23's
    // departure file under its own name.
    paths[14] = {own("scene23prilet"),
                 own("scene14kastan_nadava"),
                 own("scene14pribihaji"),
                 own("scene14odbiha"),
                 own("scene14odpadnou_zamky"),
                 own("scene14zacinkani_klicu"),
                 own("scene14odemknuti_zamku"),
                 named("23odlet", "scene23odlet_navrat_na_strom"),
                 own("skujek_do_zaludu"),
                 own("skujek_obr"),
                 own("skujek_vcela")};
    // The `hopik_flus` file comes first, then scene15pauk1 … scene15pauk6.
    paths[15] = {named("15hopik_flus_all", "hopik_flus")};
    for (int n = 1; n <= 6; ++n)
        paths[15].push_back(own(cat("scene15pauk", n)));
    // Each call to dragonflySounds builds a new list, so the four files appended here reach list
    // 16 only, not lists 17 or 18.
    paths[16] = dragonflySounds();
    append(paths[16], {own("16strasilka_chuze"), own("16strasilka_probuzeni"), own("16strasilka_zachrasteni"),
                       own("16nosal")});
    paths[17] = dragonflySounds();
    paths[18] = dragonflySounds();
    // Scene 19 shares `scene04finale` and the twelve finale files with scene 4.
    paths[19] = {own("scene19vylekani"), own("scene19vystraseny_jekot"), own("scene04finale"),
                 own("skujek_pada")};
    append(paths[19], finaleSounds());
    // Each of scenes 20 … 23 gets its own copy of the list.
    for (int scene = 20; scene <= 23; ++scene)
        paths[scene] = beeSounds();
    paths[24] = {own("scene24podklad"),        own("scene24teleport"),       own("scene24prichod_dopad"),
                 own("scene24vynoreni_dzina"), own("scene24tykev_prani"),    own("scene24houba_prani"),
                 own("scene24pirko_prani"),    own("scene24vetvicka_prani"), own("scene24lampion_prani")};
    paths[25] = {named("25podklad", "scene25podklad_v_prirode_dole"),
                 own("scene25leti_nahoru"),
                 named("25podklad_kosmonaut", "scene25podklad_kosmonaut_na_mesici"),
                 own("scene25pad_dolu"),
                 own("scene25tresen_skoci"),
                 own("scene25skoci_na_houpacku"),
                 own("scene25tresen"),
                 own("scene25pristava"),
                 own("scene25kosmonaut_a_obliuda")};
    paths[26] = {own("scene26cinkani_na_uvod"),
                 own("scene26vitr"),
                 own("scene26vitr2"),
                 own("scene26santa_prilet_darek"),
                 own("scene26smich1"),
                 own("scene26bomba_syci_stromek"),
                 named("26podklad_1_kolo", "scene26podklad_1_kolo_kdyz_zatahnou"),
                 own("26panika")};
    paths[27] = {own("27bubinky_vpravo"),   own("27dudy_vlevo"),
                 own("27harmonicka_vlevo"), own("27jojo_vlevo"),
                 own("27kytara_vpravo"),    own("27trumpetka_vpravo"),
                 own("27zpev_vlevo"),       named("27podklad_nedeje", "scene27podklad_kdyz_se_nic_nedeje"),
                 own("scene27zazipuji_se"), own("scene27chysta_se_koncert"),
                 own("27juchu_hudebnici"),  own("27podklad_priroda"),
                 own("27skonci_koncert"),   own("triangl")};
    paths[28] = {own("scene28podklad_prijdou"),
                 named("28podklad_nez", "scene28podklad_nez_roztoci_kolotoc"),
                 named("28kratka_frkacka", "kratka_frkacka"),
                 named("28naskoceni", "scene28naskoceni_do_kolotoce1"),
                 own("scene28kolotoc_spatne"),
                 own("scene28toci_kolotoc"),
                 own("skujek_horska_draha")};
    // A copy of scene 1's list, taken now. A change to paths[1] after this line would not reach
    // scene 29.
    paths[29] = paths[1];
    paths[30] = {named("30podklad", "scene30podklad_ptacek_hlava"),
                 own("scene30prichod"),
                 own("scene30vyflusnuti_klice"),
                 own("scene30lampion"),
                 own("scene30houba"),
                 own("scene30vetvicka"),
                 own("scene30pirko"),
                 own("scene30tykev"),
                 own("scene30tahnou"),
                 own("scene30pretahovani_tykev"),
                 own("scene30tahnou_a_pretahnou"),
                 own("scene30odchod"),
                 own("scene30pretahovani_seminko"),
                 own("scene30pretahovani_houbicka"),
                 own("scene30pretahovani_pirko"),
                 own("scene30pretahovani_vetvicka")};
    return paths;
}

}  // namespace

// The lists are built once per manager, when it is constructed.
Level02SoundManager::Level02SoundManager() : LevelSoundManagerOf("02", levelSounds(), {true, ""}) {}

Level02SoundManager::~Level02SoundManager() = default;

void Level02SoundManager::loopMusic(bool, bool priroda) {
    // When only one channel exists, or when `_loopedMusic` is false, control falls through to the
    // cross-fade instead of starting the beds.
    if (!hasChannel(MUSIC_CHANNEL) && !hasChannel(NATURE_CHANNEL) && _loopedMusic) {
        // The music bed comes up whatever `priroda` asks: the nature bed joins at the next cross-fade.
        fadeInMusic(BED_FADE, MUSIC_BED, MUSIC_CHANNEL, BED_LOOPS, false, 0, 1);
        fadeInMusic(BED_FADE, NATURE_BED, NATURE_CHANNEL, BED_LOOPS, false, 0, 0);
        // Returning here means a `priroda` of true has no effect until the next call.
        return;
    }
    // The two targets are always opposite. For example, priroda true fades the music bed to 0 and
    // the nature bed to 1 over BED_FADE; false does the reverse.
    fadeTo(BED_FADE, MUSIC_CHANNEL, priroda ? 0 : 1, 0);
    fadeTo(BED_FADE, NATURE_CHANNEL, priroda ? 1 : 0, 0);
}

void Level02SoundManager::setLoopedMusic(bool value) {
    // The flag is stored before the calls below, because loopMusic reads it to decide whether to
    // start the beds.
    _loopedMusic = value;
    pellvar::utils::Console::getInstance()->write(cat("_loopedMusic:", value));
    if (value) {
        // Passing priroda false means true always brings the music bed up, even while the nature
        // bed was the one playing.
        loopMusic(true, false);
    } else {
        // While `_loopedMusic` stays false, loopMusic will not start the beds again.
        fadeOutMusic(BED_FADE, MUSIC_CHANNEL, true);
        fadeOutMusic(BED_FADE, NATURE_CHANNEL, true);
    }
}

}  // namespace verdigrove::level02
