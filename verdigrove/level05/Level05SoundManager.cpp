/*
 * Builds level 5's sound lists, one per scene id, and runs the wood's background beds. Helpers
 * turn name lists into entries of the level's own folder or of the core folder and join them in
 * order. The finished map goes to the `LevelSoundManagerOf` base together with the folder id "05".
 * `setPodkladId` owns channels 0–3. It starts the three beds together on the first call after a
 * reset, then only fades their volumes. `resetVariables` clears the bed id so the next call starts
 * them again.
 */
#include "verdigrove/level05/Level05SoundManager.h"

#include <initializer_list>
#include <map>

#include "verdigrove/core/SoundLists.h"

namespace verdigrove::level05 {

namespace {

using core::SoundLists;
using SoundList = core::SoundManager::SoundList;

// Sounds of the level's folder; every file is named after its sound.
SoundList level05Own(std::initializer_list<const char*> names) {
    // Each entry uses the same text as sound name and file name.
    SoundList list;
    for (const char* name : names)
        list.push_back(SoundLists::named(name, name));
    return list;
}

// Shared sounds of the core folder.
SoundList level05Core(std::initializer_list<const char*> names) {
    // The core folder's entries come from `SoundLists::core`, by name alone.
    SoundList list;
    for (const char* name : names)
        list.push_back(SoundLists::core(name));
    return list;
}

// Joins the parts in the given order and keeps duplicates, so a name in two parts is listed twice.
SoundList level05Join(std::initializer_list<SoundList> parts) {
    SoundList list;
    for (const auto& part : parts)
        list.insert(list.end(), part.begin(), part.end());
    return list;
}

// The map is keyed by scene id 0 … 42. Several scenes copy another scene's finished list, so a
// list must be filled before any assignment that copies it.
std::map<int, SoundList> level05Sounds() {
    std::map<int, SoundList> paths;
    // One list a scene, the names in the order the scenes queue them.
    // clang-format off
    paths[0] = level05Join({
        level05Core({"juchu", "sipka", "mapa_rozvinuti", "chozeni", "behani_tissi", "behani_hlasite",
                     "skujek_preskakujeme", "skujek_seskakujeme", "hura", "juchu2", "juchu3", "juchu4", "ulek2",
                     "poskoceni"}),
        level05Own({"PODKLAD1", "PODKLAD2", "PODKLAD3", "00diamant", "00ziskame_artefakt"}),
        level05Core({"mytologie2", "mytologie2b", "mytologie3", "mytologie3b", "mytologie5", "mytologie5b"})});
    // From here on, each scene's list holds only files of the level's folder.
    paths[1] = level05Own({"01rozsviti2", "01spadnou_vypravi", "01zlo"});
    paths[2] = level05Own({
        "02pasou_druhy_nejlepsi", "02pasou_nejlepsi", "02rozbehnou_proti_sobe", "02zere1", "02zere2", "02zere3",
        "02zezdola_vybehne_smota", "02rozhybeme_spadne", "02vykadi_nalevo", "02vykadi_napravo"});
    paths[3] = level05Own({"03nafoukne_druha", "03nafoukne_mensi"});
    paths[4] = level05Own({
        "04podklad_krotitel", "04podklad", "04preskok_z_oka_na_mic", "04vezmeme_diamant", "04vezmeme_oko",
        "04prvni_slehnuti", "04druhe_slehnuti", "04treti_slehnuti1", "04treti_slehnuti2", "04treti_slehnuti3",
        "04treti_slehnuti4", "04jde_skoci_do_dela", "04nasadime_prilbu", "04natahne_ruku_vystreli",
        "04natahne_ruku", "04povyskoci_ma_prilbu", "04prechod_po_vystrele", "04vykoukne_z_dela",
        "04vypraveni_prilba", "04vrtulnicek2", "04vrtulnicek3", "04dopad_netrefime", "04gong_zachveni",
        "04gong_zasah", "04houpacka", "04let_delmistra", "04naraz_delmistra_netrefime", "04natahovani_pruziny",
        "04posledni_prasknuti", "04pribehnuti_delmistra", "04spusti_se_gong", "04chodi_po_mici"});
    // A copy of scene 4's list, which must therefore be complete by now; later changes to
    // `paths[4]` would not reach scene 5.
    paths[5] = paths[4];
    paths[6] = level05Own({
        "06scena_sezere", "06vcucnuti1", "06vcucnuti2", "06diamant", "06diamant2", "06vysunou_se_oci"});
    paths[7] = level05Own({
        "07chameleon_chyti_mouchu", "07chameleon_vyflusne_pirko", "07chameleon_vyplazne_jazyk",
        "07chameleon_vyplivne_pecku", "07moucha_loop", "07pirko_uletet_spolkne", "07malina_zatahnes", "07hroty1",
        "07hroty2", "07hroty3", "07sezere_pirka"});
    paths[8] = level05Own({
        "08polokoule1", "08polokoule2", "08dite_place", "08dite_sni_usne", "08kolibani", "08nosatec_kolibani_zpivat",
        "08nosatec_odbiha", "08nosatec_pribiha", "08nosatec_pss_pss"});
    paths[9] = level05Own({
        "09prvni_hop", "09druhy_hop", "09treti_hop", "09ctvrty_hop", "09paty_hop", "09sesty_hop",
        "09posledni_povyskoceni", "09spojeni_seskok", "09pohopsavani", "09podklad_rozsviti", "09sebereme_diamant",
        "09vypraveni", "09vyrostou_predmety", "09jelen_delsi", "09kralici_delsi", "09mic_1uder", "09mic_dopadne",
        "09umistime_hvezdu", "09umistime_hvezdu2", "09utrhneme_mic", "09ziskame_mic", "09tahani_mice1",
        "09tahani_mice2", "09tahani_mice3", "09tahani_mice4", "09tahani_mice5"});
    paths[10] = level05Own({
        "10podklad1", "10podklad2", "10podklad3", "10podklad4", "10pritahnou_kouli", "10spadnou_zpet", "10vybuch",
        "10vytahnout", "10zachyti_je_paprsky", "10natahujeme1", "10natahujeme2", "10natahujeme3", "10natahujeme4",
        "10natahujeme5", "10cervena_honicka", "10cervena_klik1", "10cervena_klik2", "10cervena_pejsek",
        "10cervena_trpaslik", "10fialova_klik1", "10fialova_klik2", "10fialova_klik3", "10khaki_bereme",
        "10khaki_diamant", "10khaki_klik", "10khaki_ovecka1", "10khaki_ovecka2", "10khaki_ovecka3",
        "10khaki_ovecka4", "10khaki_ovecka5", "10khaki_strom", "10modra1_dalsi_klik", "10modra1_prvni_klik",
        "10modra2_klik1", "10modra2_klik2", "10modra2_klik3", "10zelena_klik1", "10zelena_klik2",
        "10zelena_klik3"});
    paths[11] = level05Own({
        "11chozeni", "11let1", "11let2", "11let3", "11let4", "11let5", "11malina1", "11malina2", "11maliny",
        "11odraz1", "11odraz2", "11odraz3", "11odraz4", "11odraz5", "11odraz6", "11odraz7", "11odraz8", "11odraz9",
        "11podklad", "11pohybujeme_dlouhy", "11pohybujeme_kratsi", "11pohybujeme_stredni", "11malina_zatahnes"});
    // Scene 12 copies scene 11's whole list.
    paths[12] = paths[11];
    paths[13] = level05Own({
        "13chrapani_housenky", "13housenka_se_probudi", "13podklad_leze", "13podklad_spi", "13vitezstvi", "13zvuk1",
        "13zvuk2", "13zvuk3", "13zvuk4", "13housenka_se_lekne", "13wak_nehejbeme", "13wak", "13zazene",
        "13ziskame_hvezdu"});
    // Scene 14 also lists "15lampa", so its lamp sound is loaded without scene 15's list.
    paths[14] = level05Own({
        "14houba_druha_zleva", "14houba_napravo_od_stredu", "14houba_treti_zleva", "14houba_uplne_vlevo",
        "14houba_uplne_vpravo", "15lampa"});
    paths[15] = level05Own({"15lampa"});
    paths[16] = level05Own({
        "16houbicka_naskoci", "16houbicka_seskoci", "16lampion_naskoci", "16lampion_seskoci", "16makovice_naskoci",
        "16makovice_seskoci", "16pirko_naskoci", "16pirko_seskoci", "16vetev_naskoci", "16vetev_seskoci",
        "16skakavec_houbicka", "16skakavec_lampion", "16skakavec_makovice", "16skakavec_pirko",
        "16skakavec_vetvicka"});
    paths[17] = level05Own({"17kyklop_akce_utek", "17ziskaji_fletnu"});
    paths[18] = level05Own({"18tri_obludky_utikaji", "18tri_obludky_zvuky"});
    // Scene 19's list does not include the submarine loop; that loop is only in the shared
    // underwater list below.
    paths[19] = level05Own({"19nastup_potopeni_ponorky", "19vystup_z_ponorky", "19dame_oko", "19pribeh"});
    paths[20] = level05Own({
        "20podklad_strazce", "20strazce_mrmlani", "20finale_hudba", "20_1artefakty", "20_2svetelny_kuzel",
        "20_3skoci_do_jamy", "20_4megazlo", "20_5strih_z_megazla", "20_6chyta skupinku", "20_7vysava_zivot",
        "20_8lampion_spadne"});
    // Scene 21 copies scene 18's list of the three small monsters.
    paths[21] = paths[18];
    paths[22] = level05Own({
        "22podklad", "22zarovicky", "22prvni_divadlo", "22druhy_divadlo", "22treti_divadlo", "22ctvrty_divadlo",
        "22pate_divadlo", "22seste_divadlo"});
    paths[23] = level05Own({
        "23chozeni_po_lane", "23dame_trumpetku", "23dopadnou_na_lana", "23druhe_zatroubeni", "23pad_dolu",
        "23potrebuje_trumpetku", "23prvni_zatroubeni", "23skakat_na_lane", "23skoceni_na_lane",
        "23skoceni_na_lane2", "23steknuti_3krat", "23steknuti_4krat", "23steknuti", "23zasmani", "23trumpeta",
        "23zaraduje"});
    // Scenes 24, 25 and 26 get empty lists, but their keys exist, so every id from 0 to 42 has an
    // entry.
    paths[24] = {};
    paths[25] = {};
    paths[26] = {};
    paths[27] = level05Own({
        "27podklad", "27spadne_potvora", "27tvor_se_vrati", "27zelva_jde", "27zelva_vyleze", "27zelva_zere_list",
        "27jazyk1", "27jazyk2", "27jazyk3", "27jazyk4", "27jazyk5", "27jazyk6", "27povyskoci_odchazi",
        "27vyplazne_zatahne_jazyk", "27zatrese_zeme", "27zelvy_vyleze"});
    // One list shared by the underwater maze scenes. It includes the submarine loop that
    // `setPodkladId` starts on `SUBMARINE_CHANNEL`.
    const SoundList underwater = level05Own({
        "19podklad_voda_ruch", "19PODKLAD_ponorka", "19potvora0", "19potvora1", "19potvora2", "19potvora3",
        "19potvora4", "19potvora5", "19potvora6", "19potvora7", "19potvora8", "19potvora9"});
    // Scenes 31, 40 and 41 are left out here: 40 and 41 are built from this list plus more below,
    // and 31 has its own list without it.
    for (int scene : {28, 29, 30, 32, 33, 34, 35, 36, 37, 38, 39, 42})
        paths[scene] = underwater;
    // The surfacing place has no underwater sounds but does list the core-named "00inventar_cink"
    // among its own files.
    paths[31] = level05Own({
        "31burak_vyskoceni", "31juchu", "31oklepe_objevi_se_ruleta", "31otevre_poklop_vyskocej",
        "31podklad_ruleta", "31PODKLAD", "31vynoreni_ponorky", "31vystreleni_prilby", "31hejbnu_joystickem",
        "31cerveny_svetlo", "31jede_beruska", "31jede_burak", "31naraz1", "31naraz2", "31naraz3", "31naraz4",
        "31narazej_generalni", "31ne_ne", "31prudcejc_zataci", "31prudka_zatacka2", "31startovani_auta",
        "31vystreli_druhy_zleva", "31vystreli_vlevo", "31vystreli_vpravo", "31zuri_prohraje", "00inventar_cink"});
    // The towing sounds shared by scenes 40 and 41; "41pripevnime_chapadlo" is listed in both
    // through this list.
    const SoundList pulling = level05Own({
        "40natahovani1", "40natahovani2", "40natahovani3", "40natahovani4", "40natahovani5",
        "41pripevnime_chapadlo", "40chytneme_chapadlo", "40chytneme_plostici"});
    // Scene 40 takes the underwater list, then the towing list, then its two insect sounds, in
    // that order.
    paths[40] = level05Join({underwater, pulling, level05Own({"40plostice_spadne", "40zvedneme_plostici"})});
    paths[41] = level05Join({underwater, pulling});
    // clang-format on
    return paths;
}

// The beds by id: which of the three is heard.
constexpr const char* kLevel05Beds[Level05SoundManager::BED_COUNT] = {"PODKLAD1", "PODKLAD2", "PODKLAD3"};

}  // namespace

// `level05Sounds` builds the whole map anew for each manager constructed.
Level05SoundManager::Level05SoundManager()
    : LevelSoundManagerOf(
          "05", level05Sounds(),
          {.queueLevelList = false, .alreadyInited = "", .everyStart = false, .destroyKeepsInited = true}) {}

Level05SoundManager::~Level05SoundManager() = default;

// The base resets first; the bed id then goes back to 0, so the next `setPodkladId` restarts all
// three beds from their beginning.
void Level05SoundManager::resetVariables() {
    SoundManager::resetVariables();
    _podkladId = 0;
}

// Example with value 2 after a reset: the three beds start silent on channels 0–2. Channel 1 fades
// to full over `fadeIn`, while channels 0 and 2 fade to 0 over `fadeOut`. A value outside 1–3,
// such as 0 or 4, fades all three down. Calling with 0 also resets the id, so the following call
// starts the beds again, even a call that itself passes 0.
void Level05SoundManager::setPodkladId(int value, double fadeIn, double fadeOut) {
    if (_podkladId == 0) {
        // The three start together and stay together; only their volumes choose the one heard.
        for (int bed = 0; bed < BED_COUNT; ++bed)
            playMusic(kLevel05Beds[bed], FIRST_BED_CHANNEL + bed, ENDLESS, 0);
        // Muting right after starting makes the fades below begin from silence.
        for (int bed = 0; bed < BED_COUNT; ++bed)
            setVolume(FIRST_BED_CHANNEL + bed, 0);
    }
    _podkladId = value;
    for (int bed = 0; bed < BED_COUNT; ++bed) {
        // Ids 1–3 map to channels `FIRST_BED_CHANNEL` + 0 … 2.
        const bool heard = value == bed + 1;
        fadeTo(heard ? fadeIn : fadeOut, FIRST_BED_CHANNEL + bed, heard ? 1 : 0, 0);
    }
    // The channel check stops a repeated 4 from restarting the loop. Nothing here stops the
    // submarine loop when another id follows.
    if (value == SUBMARINE_BED && !hasChannel(SUBMARINE_CHANNEL))
        playMusic("19PODKLAD_ponorka", SUBMARINE_CHANNEL, ENDLESS, 0);
}

}  // namespace verdigrove::level05
