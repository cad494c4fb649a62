/*
 * Builds level 6's sound lists and hands them to the shared level sound manager base. Two helpers
 * turn C-string names into SoundList entries: one through SoundLists::own for the level's own
 * files, one through SoundLists::core for the shared ones. level06Sounds keys eleven lists by
 * number: 0 for the level and 1 … 10 for the scenes. The constructor passes the prefix "06", that
 * map and the options that queue the level's list on every start.
 */
#include "verdigrove/level06/Level06SoundManager.h"

#include <initializer_list>
#include <map>

#include "verdigrove/core/SoundLists.h"

namespace verdigrove::level06 {

namespace {

using core::SoundLists;
using SoundList = core::SoundManager::SoundList;

// Wraps each name with SoundLists::own in the order given, so the list loads in that order; an
// empty name list gives an empty SoundList.
SoundList level06Own(std::initializer_list<const char*> names) {
    SoundList list;
    for (const char* name : names)
        list.push_back(SoundLists::own(name));
    return list;
}

// Works like level06Own but goes through SoundLists::core; only list 0 is built this way.
SoundList level06Core(std::initializer_list<const char*> names) {
    SoundList list;
    for (const char* name : names)
        list.push_back(SoundLists::core(name));
    return list;
}

// Keys are list numbers, and std::map keeps them in ascending order 0 … 10 whatever the order of
// assignment below; a key never assigned has no list at all.
std::map<int, SoundList> level06Sounds() {
    std::map<int, SoundList> paths;
    // The names in the order the lists load them.
    // clang-format off
    paths[0] = level06Core({
        "juchu", "sipka", "ulek2", "mapa_rozvinuti", "mytologie2", "mytologie2b", "mytologie3",
        "mytologie3b", "mytologie5", "mytologie5b"});
    paths[1] = level06Own({
        "01narazi_do_steny", "01obluda_dole", "01obluda_nahore", "01obluda_vlevo_dole",
        "01obluda_vlevo_nahore", "01obluda_vpravo_dole", "01obluda_vpravo_nahore", "01plavajici_potvory",
        "01podklad", "01propluje_potvora", "01vstoupi_do_jine_sceny", "01vstoupi_odejde",
        // The final mouth's monster moves in the hub and again in the outro.
        "09dolni_obluda_pohyb"});
    paths[2] = level06Own({
        "02podklad", "02pohyb_zlouna", "02otevre_se_pouzdro_vyleti", "02vstupni_zvuk",
        "02otevre_se_pouzdro1", "02otevre_se_pouzdro2", "02podklad_vitezstvi", "02vitezstvi_lampiona",
        "02zavreni_pouzdra", "02zloun_chytne_lampiona", "02zloun_chytne_lebku", "02zloun_chytne_makovici"});
    paths[3] = level06Own({
        "03podklad_prvni", "03podklad_vic_malych", "03podklad_posledni_cast", "03podklad_ziskame_seminko",
        "03prijdeme_do_sceny", "03bublina_praskne", "03dotkne_nohy", "03druhy_zleva_pink_vlevo",
        "03druhy_zleva_pink_vpravo", "03druhy_zleva_prasknuti", "03druhy_zleva", "03druhy_zprava",
        "03honicka_na_velkym_rosolu", "03mavat_rukou_prilepi", "03objevi_posledni_zloun", "03objevi_se",
        "03obluda_vybuchne", "03prvni_zleva", "03prvni_zprava", "03rosol_uskoci_doleva",
        "03rosol_uskoci_doprava", "03rozpadne_se_na_5", "03rozveci_se_blika", "03seminko_obluda_besni",
        "03uprostred", "03vypusti_cervenou_bublinu", "03vystrceni_seminka", "03vystrci_tykadlo",
        "03ziskame_seminko"});
    paths[4] = level06Own({
        "04hromadne_stekani_zkroc", "04kytka1zleva_stekani", "04kytka2zleva_stekani",
        "04kytka3zleva_stekani", "04kytka4zleva_stekani", "04kytka1zleva", "04kytka2zleva",
        "04kytka3zleva", "04kytka4zleva", "04kytka5zleva", "04kytka6zleva", "04podklad",
        "04podklad_ku_seminku", "04ziska_seminko"});
    paths[5] = level06Own({
        "05podklad", "05had_vlevo_dole", "05had_vlevo_nahore", "05had_vpravo_dole", "05had_vpravo_nahore",
        "05hadi_utoci", "05oduzlujou_se", "05podklad_seminko", "05priskrcene_se_hejbaji", "05uskrtej_se1",
        "05uskrtej_se2", "05zauzlujou_se_dva", "05zauzlujou_se_tri", "05zauzlujou_se_ctyri",
        "05ziskame_seminko"});
    // The shooting place: scenes 6, 7 and 8 each load the same list.
    paths[6] = level06Own({
        "06lampion_dostal_zasah", "06lampion_ziska_seminko", "06maly_pavouk", "06obri_koule_sezere",
        "06obri_krab", "06podklad_seminko", "06podklad", "06prechod_dalsi_casti", "06startuje_houbicka",
        "06startuje_obri_houbicka", "06startuje_maly_zabijak", "06startujou_vsichni",
        "06vybuchnuti_vetsiho1", "06vybuchnuti_vetsiho2", "06vystrel1", "06vystrel2", "06vystrel3",
        "06vystrel4", "06vystrel5", "06vybuch_zlouna", "06vybuch_boss"});
    // Plain copies of list 6, taken after it is filled, so scenes 7 and 8 get the same entries;
    // any change to list 6 must be made above these two lines to reach them.
    paths[7] = paths[6];
    paths[8] = paths[6];
    // "09dolni_obluda_pohyb" is also the last entry of list 1, so the same file sits in two lists.
    paths[9] = level06Own({"09dolni_obluda_pohyb", "09klik_na_zlouna", "09podklad"});
    paths[10] = level06Own({
        "10foto_hudba", "10foto_zvuky", "10objevi_scena", "10podklad", "10pohar_hudba", "10pohar_zvuky",
        "10povidani_STOP", "10pristanou_darky", "10star_01mece", "10star_02prvni_bitka",
        "10star_03prestane_prvni", "10star_hudba"});
    // clang-format on
    return paths;
}

}  // namespace

// level06Sounds() runs once per constructed manager, so each instance gets its own freshly built
// map.
Level06SoundManager::Level06SoundManager()
    : LevelSoundManagerOf("06", level06Sounds(),
                          {.queueLevelList = true, .alreadyInited = "", .everyStart = true}) {}

Level06SoundManager::~Level06SoundManager() = default;

}  // namespace verdigrove::level06
