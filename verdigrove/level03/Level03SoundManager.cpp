/*
 * Builds level 3's sound lists and drives its three music beds. `levelSounds` fills one list per
 * record: 0 for sounds of the whole level and 1 … 25 for the scenes. The constructor hands that
 * map and the folder code "03" to the base once. One flag steers the beds: `setLoopedMusic` stores
 * it, then either calls `loopMusic`, which brings the nature and background beds to full volume,
 * or keeps only the nature bed and fades the background out. `loopMusic` does nothing while the
 * flag is off, and the first part's music is started only when its own channel is free.
 */
#include "verdigrove/level03/Level03SoundManager.h"

#include <map>
#include <string>
#include <utility>

#include "platform/values/Text.h"
#include "verdigrove/core/SoundLists.h"

namespace verdigrove::level03 {

using platform::cat;

namespace {

constexpr const char* FIRST_PART_MUSIC = "temnota_novy_podklad";
constexpr const char* NATURE_BED = "priroda_samotna";
constexpr const char* BACKGROUND_BED = "podklad01";
// Every fade-in and every fade back up of a bed takes 2 s; only the background's fade-out in
// `setLoopedMusic(false)` is slower.
constexpr double BED_FADE = 2;
constexpr double BACKGROUND_FADE_OUT = 5;
// The first part's music plays above the usual full volume.
constexpr double FIRST_PART_VOLUME = 1.5;

using core::SoundManager;
using SoundList = SoundManager::SoundList;

// The level's folder by the shared rule ("sceneNN…" and "sNN…" in the file without that prefix), a
// file of another name, a shared file of the core folder, `stem` + n for a range of n.
constexpr auto own = &core::SoundLists::own;
constexpr auto named = &core::SoundLists::named;
constexpr auto core = &core::SoundLists::core;
constexpr auto numbered = &core::SoundLists::numbered;

// The map's key is the list's record: 0 for the level, N for scene N. It is built on each call and
// returned by value, so the constructor's single call is what the level keeps.
std::map<int, SoundList> levelSounds() {
    std::map<int, SoundList> paths;
    // The bed and first-part entries use the same constants that the play calls below pass, so the
    // listed names and the played names cannot drift apart.
    paths[0] = {core("juchu"),
                core("sipka"),
                core("chozeni"),
                core("behani_tissi"),
                core("behani_hlasite"),
                core("mapa_rozvinuti"),
                core("chachacha2"),
                core("juchu4"),
                core("jo"),
                core("hura"),
                core("juu2"),
                own("skujek_padaji"),
                core("vystraseni2"),
                core("zklamani"),
                core("poskoceni"),
                own(NATURE_BED),
                own(BACKGROUND_BED),
                own(FIRST_PART_MUSIC),
                own("pink1"),
                own("pink2"),
                own("pink3"),
                own("skujek_seskakujeme"),
                core("mytologie2"),
                core("mytologie2b"),
                core("mytologie3"),
                core("mytologie3b"),
                core("mytologie5"),
                core("mytologie5b")};
    paths[1] = {own("scene01_pad_do_na_vetev"),
                own("01pohnuti"),
                own("01mrmlani"),
                own("skujek_au"),
                own("01rozbehne_doleva"),
                own("01skoci_dolu"),
                own("01skonci_vypraveni"),
                own("01spojime_hlavu"),
                own("01vypraveni")};
    // Scene 2 lists its own variant of the seed's call, under a name of its own, while scenes 3,
    // 6, 7 and 8 each list the shared "seminko_zavola_a_zmensi_se" with "kdyz_se_zvetsi" in their
    // own lists.
    paths[2] = {named("02seminko_zavola", "scene02seminko_zavola_a_zmensi_se"),
                own("scene02odchazeji_zmenseni"),
                named("02chroustani", "scene02chroustani_zlounu"),
                own("02dava_prikazy"),
                own("02mali_povyskocej"),
                own("02mali_utikaji"),
                own("02prestane_chroustat"),
                own("02vykasle_zlouny"),
                own("02zmensi_se")};
    paths[3] = {own("seminko_zavola_a_zmensi_se"), own("kdyz_se_zvetsi"), own("odchazeji_zmenseni")};
    paths[4] = {named("04spadne_vetev", "scene04spadne_vetev_pirko_prileti"), own("scene04ziskaji_seminko"),
                own("scene04vrznuti_stonku2"), own("scene04odlitava_chmiri"), own("skujek_pampeliska")};
    paths[5] = {own("scene05chroupani_zlouna"), own("scene05vysava_sneka")};
    paths[6] = {own("scene06chroupani_zlounu"), own("seminko_zavola_a_zmensi_se"), own("kdyz_se_zvetsi"),
                own("scene06ulek_plus_utek")};
    paths[7] = {own("seminko_zavola_a_zmensi_se"), own("kdyz_se_zvetsi"), own("scene07klik_seminko"),
                named("07vypravi", "scene07vypravi_ze_chce_seminko"), own("skujek_horska_draha")};
    paths[8] = {own("scene08zlouni"), own("seminko_zavola_a_zmensi_se"), own("kdyz_se_zvetsi")};
    paths[9] = {own("09animace_maminka"),     own("09plac"),
                own("scene09poskakuji_deti"), own("09finale"),
                own("09juchu_skoci"),         own("09kastany_do_vytahu"),
                own("09povyskoci_radosti"),   own("09volani_maminky"),
                own("09zavola_do_vytahu")};
    paths[10] = {own("10bzuceni_let"), own("10zatrese_se_list"), own("10zrout_naprazdno"),
                 own("10zrout_schlamstne")};
    paths[11] = {own("scene11podklad_rybar"),
                 named("11vypravi", "scene11vypravi_ze_potrebuje_zizalu"),
                 own("scene11nahodi"),
                 own("scene11kliknuti_na_kraba"),
                 own("11nahodi"),
                 own("11objevi_se_zizala"),
                 own("11odlozi_raka"),
                 own("11pche"),
                 own("11podekuje"),
                 own("11pripluje_na_rybe"),
                 own("11pripluje_rybka"),
                 own("11pritahne_raka"),
                 own("11ryba_clouma_prutem"),
                 own("11ryba_stahne_rybare")};
    // Scene 12's list also takes a scene-13 splash file, under the name "13vysplouchnuti"; scene
    // 13 lists a "13vysplouchnuti" of its own further down.
    paths[12] = {own("oslavna3"),     named("13vysplouchnuti", "scene13vysplouchnuti1"),
                 own("scene12zaba1"), own("scene12zaba2"),
                 own("scene12zaba3"), own("scene12zaba4"),
                 own("12zabi_tanec")};
    // A reference to the map's entry lets the following `numbered` calls and `push_back`s append
    // to scene 13's list in place. References into a `std::map` stay valid when later keys such as
    // 14 are inserted.
    SoundList& s13 = paths[13];
    s13 = {named("13pad_skupinky", "scene13pad_skupinky_na_zem"),
           named("13podklad_setmi", "scene13podkladkdyzsesetmi"),
           own("scene13svetylka"),
           named("13poletujou_vazky", "scene13poletujou_vazky_plus_svetylka"),
           own("scene13setmi_se"),
           named("13skupinka_nahoru", "scene13skupinka_poprve_vyleze_nahoru")};
    // `numbered` appends after the entries already in the list: here the files of stem
    // "scene13podklad" from 1 to 4, which follow the six entries above.
    numbered(s13, "scene13podklad", 1, 4, "");
    s13.push_back(own("scene13vyleze_z_kukly"));
    s13.push_back(named("13vyroste_spravny", "scene13vyroste_spravny_slahoun"));
    numbered(s13, "scene13slahoun", 1, 6, "");
    s13.push_back(own("13dopadnuti_vody"));
    numbered(s13, "13kratsi_vysplouchnuti", 1, 3, "");
    s13.push_back(own("13vysplouchnuti"));
    numbered(s13, "13nespravny_slahoun", 1, 4, "");
    // Scenes 14 and 15 list scene 13's night bed and lights again under the same names, so each of
    // scenes 13-15 has them in its own list.
    paths[14] = {named("13podklad_setmi", "scene13podkladkdyzsesetmi"), own("scene13svetylka"),
                 own("scene14leze_zizala"), own("s14pirko_loop"), own("s14pustime")};
    // Unlike the other calls, this one passes "stupen" as the last argument rather than an empty
    // string.
    numbered(paths[14], "s14_", 1, 5, "stupen");
    paths[15] = {named("13podklad_setmi", "scene13podkladkdyzsesetmi"),
                 own("scene13svetylka"),
                 own("scene15houbicka_vyresi"),
                 named("15dite_spadne", "scene15dite_spadne_do_misky"),
                 own("15kastan_pada"),
                 own("scene15vetvicka"),
                 own("scene15seminko"),
                 own("scene15pirko"),
                 own("scene15tykev"),
                 own("15zmenseni_houby")};
    paths[16] = {own("s16komar_dosedne"), own("s16komar_pije")};
    numbered(paths[16], "s16hruska", 1, 3, "");
    paths[16].push_back(own("s16let_komara"));
    paths[17] = {own("17animace"),    own("17chroupani"),     own("17hopsnuti"), own("17pisnicka_mysaka"),
                 own("17prisune_se"), own("17vetvicka"),      own("17chroupe"),  own("17cmuchani"),
                 own("17skrabani"),   own("17utrhnuti_listu")};
    paths[18] = {own("scene18maji_kraba"), own("scene18nemaji_kraba_utek")};
    // Scene 19's bed comes first; the numbered bleats, the burial, the pulled-out sheep and the
    // celebration follow.
    paths[19] = {own("scene19podklad")};
    numbered(paths[19], "scene19beceni", 1, 3, "");
    paths[19].push_back(named("19zasypani", "scene19animace_zasypani_ditete"));
    paths[19].push_back(own("scene19vytahujeme_ovci"));
    paths[19].push_back(own("oslavna2"));
    paths[20] = {named("20neuspesne", "scene20neuspesne_se_pokusi_prejit"),
                 named("20objevi_se_broucek", "scene20objevi_se_troubici_prdici_broucek"),
                 own("scene20prichazi_natahovak"),
                 named("20noha_spadne", "scene20kdyz_jedna_noha_spadne_z_vetve")};
    numbered(paths[20], "20natahujeme", 1, 5, "");
    paths[20].push_back(own("20nezachyti"));
    paths[20].push_back(own("20zachyti"));
    paths[21] = {own("scene21podklad"),
                 named("21podklad_sosaji", "scene21podklad_kdyz_sosaji_zaludy"),
                 own("scene21chrapani_prasat"),
                 own("scene21kdyz_nasaji_dite"),
                 own("scene21shazuji_zaludy"),
                 named("21seskoci", "scene21seskoci_a_vyrazi_dite"),
                 own("oslavna1"),
                 own("21dite_se_zaraduje"),
                 own("21dite_vyleze_z_prasete"),
                 own("21prasata_odchezeji_doleva"),
                 own("21prasata_prichazeji"),
                 own("21prichazi_dite_zprava"),
                 own("21skoci_na_prase3"),
                 own("21vcucne_dite"),
                 own("21vyskoci_na_vetvi")};
    paths[22] = {named("22cuknuti", "scene22cuknuti_netopyra"),
                 named("22cuknuti_spadne", "scene22cuknuti_plus_spadne_broucek"),
                 named("22mensi_cuknuti", "scene22mensi_cuknuti_netopyra"),
                 named("22sjede", "scene22sjede_a_ukaze_se_na_vetvicce_broucek_troubak"),
                 own("scene22prijezd_sneka"),
                 own("scene22stlacovani_sneka"),
                 own("scene22mala_bublina"),
                 own("scene22vyprsknuti_bubliny"),
                 named("22prasknuti_male", "scene22prasknuti_male_bubliny"),
                 named("22prasknuti_velke", "scene22prasknuti_velke_bubliny"),
                 own("scene22ziskaji_broucka")};
    numbered(paths[22], "22vysatec_ulek", 1, 4, "");
    paths[23] = {own("scene23odjizdi_snek"),  own("scene23opilecka_pisen"), own("scene23bzuci_v_dalce"),
                 own("scene23jenom_prileti"), own("scene23napije_se"),      own("23vcucne"),
                 own("23snek_pomlaskava"),    own("23snek_otevre_oci")};
    numbered(paths[23], "23listecek", 1, 3, "");
    paths[24] = {own("scene24chyceni_maleho_kraba"),
                 named("24prvni_vybehnuti", "scene24prvni_vybehnuti_kraba"),
                 named("24druhe_vybehnuti", "scene24druhe_vybehnuti_kraba")};
    numbered(paths[24], "24klapani", 1, 3, "");
    // Scene 25 has no sounds of its own, but it still gets an empty entry, so every record 0 … 25
    // has a list.
    paths[25] = {};
    return paths;
}

}  // namespace

// The level code "03" and the finished map go to the base in the member initialiser, and the map
// is not kept here.
Level03SoundManager::Level03SoundManager() : LevelSoundManagerOf("03", levelSounds()) {}

Level03SoundManager::~Level03SoundManager() = default;

// The base's reset runs first; then the celebration flag is cleared, so a new start never inherits
// a celebration.
void Level03SoundManager::resetVariables() {
    SoundManager::resetVariables();
    oslavaMusic = false;
}

void Level03SoundManager::setLoopedMusic(bool value) {
    _loopedMusic = value;
    // The flag must be stored before the call, because `loopMusic` returns at once while
    // `_loopedMusic` is false.
    if (value) {
        loopMusic();
        return;
    }
    // The nature bed stays on when looping is off; it is started at volume 1 only if its channel
    // is silent, so a bed already playing is not restarted.
    if (!hasChannel(NATURE_CHANNEL))
        fadeInMusic(BED_FADE, NATURE_BED, NATURE_CHANNEL, BED_LOOPS, false, 0, 1);
    // The `false` keeps the background's channel. A later `loopMusic` then finds that channel with
    // `hasChannel` and fades it back up, rather than starting the bed anew.
    fadeOutMusic(BACKGROUND_FADE_OUT, BACKGROUND_CHANNEL, false);
}

// Each caller may ask this any number of times. While the flag is set, every call gives the same
// result: both beds heading to full volume.
void Level03SoundManager::loopMusic() {
    if (!_loopedMusic) return;
    // Each bed is paired with its channel, so one loop treats both beds alike.
    const std::pair<int, const char*> beds[] = {{NATURE_CHANNEL, NATURE_BED},
                                                {BACKGROUND_CHANNEL, BACKGROUND_BED}};
    for (const auto& [channel, bed] : beds) {
        if (hasChannel(channel)) {
            // A bed already on its channel is faded to volume 1 over 2 s rather than started
            // again, so its playback position is kept.
            fadeTo(BED_FADE, channel, 1, 0);
        } else {
            // A silent channel gets its bed at volume 1 with the near-endless loop count.
            fadeInMusic(BED_FADE, bed, channel, BED_LOOPS, false, 0, 1);
        }
    }
}

void Level03SoundManager::playFirstPartMusic(int) {
    // Walking between scenes 1-8 never restarts it.
    if (hasChannel(FIRST_PART_CHANNEL)) return;
    // The 1.5 volume puts this music above the beds' full volume of 1.
    fadeInMusic(BED_FADE, FIRST_PART_MUSIC, FIRST_PART_CHANNEL, BED_LOOPS, false, 0, FIRST_PART_VOLUME);
}

}  // namespace verdigrove::level03
