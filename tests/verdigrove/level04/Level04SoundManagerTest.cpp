// Level 4's sound manager: its 24 lists against the shipped files and their names, the names whose file
// differs, the core folder, the start and the end of the manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Level04TestSupport.h"

namespace verdigrove::level04::testing {
namespace {

using core::SoundManager;

// The sound names of lists 0 … 23 as the level's sound table names them, in list order.
const std::vector<std::vector<std::string>>& listedNames() {
    // Built once on the first call and then shared. Lists 18, 19 and 20 are written out
    // identically, list 22 holds the two music names, and list 23 repeats the last thirteen names
    // of list 1, so these expectations change together with RepeatedListsAndSharedNames below.
    static const std::vector<std::vector<std::string>> names = {
        // List 0.
        {"juchu",         "sipka",          "mapa_rozvinuti", "chozeni",    "behani_tissi", "behani_hlasite",
         "podklad_mesto", "16klik_na_kure", "fnukani",        "prekvapeni", "hura",         "juchu2",
         "juchu3",        "juchu4",         "ulek3",          "mytologie2", "mytologie2b",  "mytologie3",
         "mytologie3b",   "mytologie5",     "mytologie5b"},
        // List 1.
        {"01uvod",
         "01aspon1kure",
         "01bez_kurat",
         "01_1prijede_vytah",
         "01_2napravo",
         "01_3nalevo",
         "01_4vyskoci",
         "01_5lampion_vypravi",
         "01_6kastanek_vypravi",
         "01_7kurata_in",
         "01kastan_mluvi_skip",
         "01_f1zataha",
         "01_f2zveda_se",
         "01_f3detail",
         "01_f4vykasle",
         "01_f5zloun_nahoru1",
         "01_f5zloun_nahoru2",
         "01_f6zloun_v_domecku1",
         "01_f6zloun_v_domecku2",
         "01_f7pada_spadne",
         "01_f8lampion",
         "01_f9skupinka_k_dire",
         "01hudba1",
         "01hudba2"},
        // List 2.
        {"02kutaleni_mince", "02pobihani_kurete", "02pobihani_rozsviceni", "02podklad1", "02podklad2",
         "02prichod_a_odchod", "02rozsviceni", "02vylihnuti", "02ziskame_minci", "02zvednuti_a_sedani",
         "02zarivka", "02odpinknuti_dlhe", "02odpinknuti_kratke", "02rozutecou", "02spadnuti_kurete",
         "02sundani_kurete", "02zabodnuti_do_stropu", "00ziskame_kure"},
        // List 3.
        {"03podklad_caruje", "03podklad_tancuje", "03prichod_a_odchod", "03saman_lekne",
         "03univerzalni_podklad", "03vymena", "03kriknuti1", "03kriknuti2", "03kriknuti3", "03leknuti",
         "03kdykoli_vyskoci", "03povyskoceni_vajicko", "03predmety", "03zarikavani", "03ziskame_vajicko"},
        // List 4.
        {"04balon_spravne", "04balon_ztracena", "04cepice", "04ohnostroj_vpravo", "04ohnostroj_vlevo",
         "04podklad", "04prichod_a_odchod", "04roste_bonsai", "04trpaslik_leti", "04vcely_poletujou",
         "04vcely_priletej", "04vykvete_kytka", "04vyroste_s_horama", "04ziskame_cepici", "04zatazeni_kytka"},
        // List 5.
        {"05dolni_trubka",     "05horni_trubka",     "05kure_hlava",        "05kure_nohy",
         "05kure_sestaveni",   "05podklad",          "05prichod_a_odchod",  "05sneci_hlava",
         "05sneci_nohy",       "05snek_leze_doleva", "05snek_leze_doprava", "05snek_spadne",
         "05stredni_trubka",   "05zaba_animace",     "05zaba_sestaveni",    "05zabi_hlava",
         "05zabi_nohy",        "05zrusime_mutanta",  "05zatroubeni_dole",   "05zatroubeni_uprostred",
         "05zatroubeni_nahore"},
        // List 6.
        {"06klikneme_na_minci", "06meni", "06obraz_s_minci", "06podklad", "06prichod_a_odchod",
         "06vrznuti_obrazku", "06vrznuti_obrazku2", "06vypraveni", "06ziskame_kure"},
        // List 7.
        {"07chrapani_napravo",
         "07h_dopadaji_bubliny",
         "07h_pada_do_zla",
         "07h_bublina",
         "07houba_nebyla_opila",
         "07houba",
         "07kapnuti_vody",
         "07lampion_chodi",
         "07lampion_dopadne",
         "07lampion_nebyl_opily",
         "07lampion_pada_do_zla",
         "07lampion",
         "07navrat_lampion",
         "07nebyli_opili",
         "07opila_houbicka",
         "07opila_tykev",
         "07opila_vetvicka",
         "07opily_lampion",
         "07opily_pirko",
         "07p_pada_do_zlouna",
         "07p_pada_v_bubline",
         "07p_pirko_poletuje",
         "07pirko",
         "07podklad_psy",
         "07podklad_v_mistnosti",
         "07poskoceninalevo",
         "07poskocenivpravo",
         "07prechod",
         "07pretaceni_nalevo",
         "07t_behani_v_bubline",
         "07t_hybani_utvaru",
         "07t_nafouknuti_bubliny",
         "07t_odrazeni_bubliny",
         "07t_splasknuti_bubliny",
         "07t_zloun",
         "07makovice_sezrat_zlo",
         "07tykev_nebyla_opila",
         "07tykev",
         "07v_objevi_se_zlo",
         "07v_trychtyrek_odpali",
         "07v_velky_zlo_sezere",
         "07v_vsude_zlouni",
         "07vetvicka",
         "07vstup_a_vystup",
         "07ziskaji_kure",
         "07pirko_bublina1",
         "07pirko_bublina2",
         "07pirko_bublina3",
         "07pirko_bublina4",
         "07pirko_praska_bublina",
         "07houba_bublina1",
         "07houba_bublina2",
         "07houba_bublina3",
         "07houba_bublina4",
         "07houba_bublina5",
         "07napravo_skytnuti1",
         "07napravo_skytnuti2"},
        // List 8.
        {"08druha_mince",
         "08druhy_destik",
         "08kure_vyleze",
         "08kure_zaleze",
         "08podklad",
         "08prichod_a_odchod",
         "08prvni_destik",
         "08prvni_mince",
         "08treti_dest",
         "08treti_mince",
         "08zaleze_a_vyleze",
         "08_4vyplave_nahoru",
         "08_5vypusti_se_voda",
         "08_6povyskoceni",
         "08_7kure",
         "08cap_chytne_zabu",
         "08cap_klapne_do_vody",
         "08cap_ma_zabu",
         "08cap_vyhodi_ze_zobaku",
         "08naklaneni_capa",
         "08vyskoceni_zaby",
         "08zaba_zpet_do_vody"},
        // List 9.
        {"09chrapani",
         "09hodi_dyne",
         "09kaslani",
         "09kuchar_nadavani",
         "09litani",
         "09michani",
         "09podklad",
         "09pokus_kure",
         "09prichod_a_odchod",
         "09prichod_s_dynema",
         "09spac",
         "09sypani_pepre",
         "09vezmeme_dyni",
         "09ziskani_kurete",
         "09nad_kotel",
         "09nad_kotlem",
         "09prekvapeni_z_kuchare",
         "09spac_se_postavi",
         "09spac_jde",
         "09spac_se_probudi_cinel",
         "09spac_se_probudi",
         "09spac_spadne",
         "09spadne_slanka",
         "09utek_kroky",
         "09utek_volani",
         "09vic_nad_kotel",
         "09zahani",
         "09nadavani_kuchare",
         "09nadavani_kratke",
         "09ziskame_tykev"},
        // List 10.
        {"10deti",
         "10klik_na_kure",
         "10kure",
         "10podklad",
         "10prichod_a_odchod",
         "10prichod_deti",
         "10prichod3",
         "10knez_neda",
         "10knez_odchazi",
         "10kure_objevi",
         "10lampion_rika_maji",
         "10modla_na_misto",
         "10modlu_spadne",
         "10objevi_modla_zasmeje",
         "10pribiha_knez_podruhe",
         "10prichazi_knez_obecne",
         "10prichazi_knez_poprve",
         "10ziskame_kure",
         "10zpivani_kneze",
         "10odleti_zaves_doleva1",
         "10odleti_zaves_doleva2",
         "10odleti_zaves_doprava1",
         "10odleti_zaves_doprava2"},
        // List 11.
        {"11maji_dyni",         "11nemaji_dyni",     "11podklad",         "11prichod_a_odchod",
         "11klikneme_na_minci", "11ziskame_kure",    "11hrnec_malo",      "11hrnec_vic",
         "11hrnec_nejvic",      "11hrnec_se_schova", "11hrnec_vykoukne",  "11komin_schova_se",
         "11komin_vykoukne",    "11nahore_vyleze",   "11nahore_zaleze",   "11poklicka_sleti",
         "11skok_dolni",        "11skok_horni",      "11skok_prostredni", "11suplik"},
        // List 12.
        {"12klik_na_banku", "12klik_na_kure", "12podklad", "12prichod_a_odchod", "12spi_kure",
         "12spi_pod_perinou", "12vrznuti_skrine", "12zlobi_kure", "12zlobi_perina", "12preslapavani_kurete2",
         "12preslapavani_kurete3", "12preslapavani_kurete4", "12kure_spi"},
        // List 13.
        {"13_1sanky",
         "13_2sanky",
         "13_3sanky",
         "13podklad_kos",
         "13podklad_snezi",
         "13podklad",
         "13tykev_vytahne_kure",
         "13vstup_a_vystup",
         "13vysypani_snehu",
         "13vysypani_zebrik1_2",
         "13vysypani_zebrik3",
         "13_1tucnak",
         "13_2tucnak",
         "13_3tucnak",
         "13_4tucnak",
         "13_5tucnak",
         "13_6tucnak",
         "13_7tucnak",
         "13_8tucnak",
         "13_9tucnak",
         "13_10tucnak",
         "13_10tucnak_lita",
         "13_11tucnak_zasedne",
         "13mince_se_vykutali",
         "13pirko_leti",
         "13pirko_taha",
         "13pirko_tlustoch",
         "13pirko_zvedne",
         "13tucnak_spadne",
         "13taha1",
         "13taha2",
         "13taha3",
         "13taha4",
         "13taha5",
         "13vytazen_skupinka_jasa",
         "13ziskame_minci",
         "13vytahneme_zasedne",
         "13odnese_tucnaka",
         "00ziskame_kure"},
        // List 14.
        {"14animace_uvodni",
         "14behani",
         "14fandeni_delsi",
         "14fandeni_kratsi",
         "14mezi_podkladma",
         "14mic_od_hlavy",
         "14mic_od_zdi",
         "14mic_od_zeme",
         "14otoci_ceduli",
         "14pirko_pohyb",
         "14pisknuti_rozhodciho",
         "14plac",
         "14podklad_hraje_se",
         "14podklad_nez_se_hraje",
         "14pravidla",
         "14prechod_podklad",
         "14prichod_a_odchod",
         "14prohraje_trucovat",
         "14rec_dva",
         "14rec_jedna",
         "14rec_nula",
         "14rec_novy_mic",
         "14rec1",
         "14rec2",
         "14rec3",
         "14rec4",
         "14skonci_lampion",
         "14skonci_pirko",
         "14skonci_tykev",
         "14skonci_vetvicka",
         "14tleskani_fanousku",
         "14vyhraje_typek",
         "14vyskoceni1",
         "14vyskoceni2",
         "14hrac_se_smeje",
         "14lampion_skaci_se",
         "14pirko_skaci_se",
         "00ziskame_kure"},
        // List 15.
        {"15destnik", "15destnik2", "15fotak", "15kbelik", "15modla", "15modry_balonek", "15moucha",
         "15odspuntovat", "15oranzovy_balonek", "15piano_hrajeme", "15piano_otevre", "15podklad_hodiny",
         "15podklad", "15prichod_a_odchod", "15pruzina", "15smetak", "15trezor", "15trezor_otaceni",
         "00ziskame_kure"},
        // List 16.
        {"16pobihani_vedatora2",
         "16kopou_si_micem",
         "16podklad",
         "16prichod_a_odchod",
         "16polozi_vejce",
         "16fotbalek",
         "16klik_na_kure",
         "16koule1",
         "16koule2",
         "16koule3",
         "16kukacky_vlevo",
         "16kukacky_vpravo",
         "16lampion_zapne_kure",
         "16lampion_zapne_laser",
         "16mic",
         "16pirko_vzletne_vrati",
         "16pobihani_vedatora",
         "16poletovani_pirka",
         "16vedec_nahore_zasmeje",
         "16vedec_pobiha_nahore",
         "16vedec_vybiha_nahoru",
         "16vedec_zapne_pristroj",
         "16vrtulnik"},
        // List 17.
        {"17prichod_a_odchod",
         "17ziskaji_kure",
         "17bara_honza",
         "17bublina",
         "17certik",
         "17et",
         "17jara",
         "17kocicka",
         "17kuba",
         "17kure",
         "17mates",
         "17mickeymouse",
         "17peter",
         "17podklad",
         "17smrtak",
         "17tykadlo_s_okem",
         "17vraci_do_krabice",
         "17vyskoceni1",
         "17vyskoceni2",
         "17vyskoceni3",
         "17vyskoceni4",
         "17vyskoceni5"},
        // List 18.
        {"18behani_mravencu", "18behani_skupinky", "18lampion", "18podklad", "18prichod_a_odchod",
         "18vyje_mravenec", "18vystraseni", "18krupnuti_mravence", "18leknou_se_mravence", "20spunt_odleti",
         "20spunt_vytahnuti"},
        // List 19.
        {"18behani_mravencu", "18behani_skupinky", "18lampion", "18podklad", "18prichod_a_odchod",
         "18vyje_mravenec", "18vystraseni", "18krupnuti_mravence", "18leknou_se_mravence", "20spunt_odleti",
         "20spunt_vytahnuti"},
        // List 20.
        {"18behani_mravencu", "18behani_skupinky", "18lampion", "18podklad", "18prichod_a_odchod",
         "18vyje_mravenec", "18vystraseni", "18krupnuti_mravence", "18leknou_se_mravence", "20spunt_odleti",
         "20spunt_vytahnuti"},
        // List 21.
        {"21chozeni", "21larva1", "21larva2", "21larva3", "21larva4", "21larva5", "21larva6",
         "18leknou_se_mravence", "21podklad", "21tma", "21vstup", "21vystrasena_skupinka", "21zachrasteni1",
         "21zachrasteni2", "21zachrasteni3", "21zasypany_lampion", "21predmet"},
        // List 22.
        {"01hudba1", "01hudba2"},
        // List 23.
        {"01_f1zataha", "01_f2zveda_se", "01_f3detail", "01_f4vykasle", "01_f5zloun_nahoru1",
         "01_f5zloun_nahoru2", "01_f6zloun_v_domecku1", "01_f6zloun_v_domecku2", "01_f7pada_spadne",
         "01_f8lampion", "01_f9skupinka_k_dire", "01hudba1", "01hudba2"},
    };
    // Returning a reference to the function-local static is fine because it lives for the whole
    // run, and each caller gets the same vector without a copy.
    return names;
}

// Derives from the scene fixture, which supplies helpers used below such as loadLevelSounds and
// countPrefix.
class Level04SoundManagerTest : public Level04SceneTest {
  protected:
    // Asks for the singleton anew on each call rather than caching it, so a call after destroy()
    // would reach the newly built instance instead of the destroyed one.
    static std::shared_ptr<Level04SoundManager> manager() { return Level04SoundManager::instance(); }
    // Sound name → the address it is loaded from.
    static std::map<std::string, std::string> addresses() {
        // Reads the manager's own path table, so the addresses come from the same entries the
        // loader uses.
        auto sm = manager();
        // Keyed by sound name, which is entry[1], not by file stem.
        std::map<std::string, std::string> out;
        // Each entry is {file stem, sound name} with an optional third element; only a third
        // element equal to "core" switches the prefix to the core folder. For example,
        // {"podklad_mesto2", "podklad_mesto"} maps to "data/sound/04/podklad_mesto2.mp3".
        for (const auto& [index, list] : sm->paths)
            for (const auto& entry : list)
                out[entry[1]] = (entry.size() > 2 && entry[2] == "core" ? sm->prefixCore : sm->prefixSounds) +
                                entry[0] + sm->extension;
        // When a name sits in several lists, a later list overwrites the earlier one; that is
        // harmless because TwentyFourListsOf494EntriesAllShipped checks that every occurrence of a
        // name points at the same file.
        return out;
    }
};

// Checks the table's shape and that every address it builds exists on disk under the source tree.
TEST_F(Level04SoundManagerTest, TwentyFourListsOf494EntriesAllShipped) {
    auto sm = manager();
    EXPECT_EQ(sm->prefixSounds, "data/sound/04/");
    EXPECT_EQ(sm->prefixCore, "data/sound/core/");
    EXPECT_EQ(sm->extension, ".mp3");
    ASSERT_EQ(sm->paths.size(), 24u);
    // Indexed by list number; the counts sum to 494, the total checked at the end.
    const std::vector<size_t> sizes = {21, 24, 18, 15, 15, 21, 9,  57, 22, 30, 23, 20,
                                       13, 39, 38, 19, 23, 22, 11, 11, 11, 17, 2,  13};
    size_t entries = 0;
    std::set<std::string> levelFiles, coreFiles;
    std::map<std::string, std::string> fileOf;
    // VG_SOURCE_DIR is a macro supplied to the test build; the paths in the table are relative to
    // it.
    const auto root = std::filesystem::path(VG_SOURCE_DIR);
    for (int index = 0; index < 24; ++index) {
        const auto& list = sm->paths.at(index);
        // A size mismatch is reported per list but does not stop the loop, so one run shows every
        // list that is off.
        EXPECT_EQ(list.size(), sizes[size_t(index)]) << index;
        for (const auto& entry : list) {
            ++entries;
            // Fatal here because the code below reads entry[1] unconditionally.
            ASSERT_GE(entry.size(), 2u);
            // A three-element entry is treated as shared, and its tag is then required to be
            // exactly "core".
            const bool shared = entry.size() == 3;
            if (shared) {
                EXPECT_EQ(entry[2], "core");
            }
            // Only the level's own list reads the core folder.
            if (shared) {
                EXPECT_EQ(index, 0) << entry[1];
            }
            // Built the same way the addresses() helper builds it, so both tests agree on what an
            // entry resolves to.
            const auto path = (shared ? sm->prefixCore : sm->prefixSounds) + entry[0] + sm->extension;
            (shared ? coreFiles : levelFiles).insert(path);
            // emplace keeps the first path for a name; a later list that holds the same name with
            // a different file makes it->second differ from path, and the name and list are
            // printed. On a first insert the check passes trivially.
            auto [it, added] = fileOf.emplace(entry[1], path);
            EXPECT_EQ(it->second, path) << entry[1] << " in list " << index;
            // The check is made for every entry, repeats included, so a list that copies another
            // still proves its own files exist.
            EXPECT_TRUE(std::filesystem::is_regular_file(root / path)) << path;
        }
    }
    // 494 entries but only 452 distinct addresses, because lists 19 and 20 copy list 18, lists 22
    // and 23 copy parts of list 1, and some names recur.
    EXPECT_EQ(entries, 494u);
    // 433 level-folder files plus 19 core files make up the 452 distinct addresses.
    EXPECT_EQ(levelFiles.size(), 433u);
    // 19 is list 0's 21 entries minus the two that stay in the level folder.
    EXPECT_EQ(coreFiles.size(), 19u);
}

// Each list holds the sounds it names, in its order; every level-wide sound comes from the core folder
// but the town music and the hen-house chicken's click.
TEST_F(Level04SoundManagerTest, EveryListNamesItsSoundsInOrder) {
    // Compares names only; the file stems are covered by the address tests.
    auto sm = manager();
    // Fatal, because the loop below indexes both tables by the same position.
    ASSERT_EQ(sm->paths.size(), listedNames().size());
    for (size_t index = 0; index < listedNames().size(); ++index) {
        SCOPED_TRACE(platform::cat("list ", index));
        std::vector<std::string> names;
        // paths is looked up by int, so the size_t loop index is narrowed for the lookup.
        for (const auto& entry : sm->paths.at(int(index)))
            names.push_back(entry.at(1));
        // Vector equality checks both the count and the order, so a swapped pair or a stray extra
        // entry fails here.
        EXPECT_EQ(names, listedNames()[index]);
    }
    // Only list 0 is inspected, since TwentyFourListsOf494EntriesAllShipped already shows no other
    // list carries the core tag.
    for (const auto& entry : sm->paths.at(0)) {
        const bool levelFolder = entry[1] == "podklad_mesto" || entry[1] == "16klik_na_kure";
        // Checked in both directions: the two named sounds must lack the core tag, and every other
        // list-0 sound must carry it.
        EXPECT_EQ(entry.size() == 3 && entry[2] == "core", !levelFolder) << entry[1];
    }
}

// Covers the three renamed files, two core sounds, and the level-folder exceptions, including one
// from a scene list.
TEST_F(Level04SoundManagerTest, ThreeSoundsLiveInFilesOfAnotherNameAndTwoLevelSoundsInTheLevelFolder) {
    // Taken once; at() below throws if a name is missing from every list, which fails the test.
    const auto at = addresses();
    const std::map<std::string, std::string> cases = {
        {"podklad_mesto", "data/sound/04/podklad_mesto2.mp3"},
        {"01uvod", "data/sound/04/01uvod3.mp3"},
        {"14mic_od_zeme", "data/sound/04/14mic_na_zem.mp3"},
        {"juchu", "data/sound/core/juchu.mp3"},
        {"mytologie5b", "data/sound/core/mytologie5b.mp3"},
        {"16klik_na_kure", "data/sound/04/16klik_na_kure.mp3"},
        {"04podklad", "data/sound/04/04podklad.mp3"},
        {"00ziskame_kure", "data/sound/04/00ziskame_kure.mp3"},
    };
    for (const auto& [name, address] : cases)
        EXPECT_EQ(at.at(name), address) << name;
    // The renamed files' stems must never appear as sound names, so those files can be reached
    // only under the names the scenes use.
    for (const char* file : {"podklad_mesto2", "01uvod3", "14mic_na_zem"})
        EXPECT_EQ(at.count(file), 0u) << file;
}

TEST_F(Level04SoundManagerTest, RepeatedListsAndSharedNames) {
    auto sm = manager();
    // Whole-entry equality, so stems and any tag match as well as the names.
    EXPECT_EQ(sm->paths.at(19), sm->paths.at(18));
    EXPECT_EQ(sm->paths.at(20), sm->paths.at(18));
    const auto& first = sm->paths.at(1);
    // List 1 has 24 entries, so its last 13 start at index 11 with "01_f1zataha", which the next
    // line confirms.
    EXPECT_EQ(sm->paths.at(23), SoundManager::SoundList(first.end() - 13, first.end()));
    EXPECT_EQ(sm->paths.at(23).front()[1], "01_f1zataha");
    // Two-element entries with stem equal to name, so both play from the level folder.
    EXPECT_EQ(sm->paths.at(22),
              (SoundManager::SoundList{{"01hudba1", "01hudba1"}, {"01hudba2", "01hudba2"}}));
    // Each of these lists ends with the chicken-gain sound as a plain level-folder entry with no
    // core tag; list 0 does not hold it.
    for (int index : {2, 13, 14, 15}) {
        const auto& list = sm->paths.at(index);
        // The index is printed so a failure names the list.
        EXPECT_EQ(list.back(), (SoundManager::PathEntry{"00ziskame_kure", "00ziskame_kure"})) << index;
    }
}

// Every list loads from its files; a name several lists hold is one sound.
TEST_F(Level04SoundManagerTest, EveryListLoadsWithoutAnErrorEachNameOnce) {
    // Gathers log lines while it is alive, so it must be created before the load starts.
    platform::LogCapture log;
    loadLevelSounds();
    auto sm = manager();
    EXPECT_TRUE(sm->allLoaded());
    // A failed file load shows up in the log rather than in allLoaded() alone, so both are
    // checked.
    EXPECT_EQ(countPrefix(log, "S load error:"), 0u);
    // LIST_COUNT is the manager's own count, so every list it knows about is checked.
    for (int index = 0; index < Level04SoundManager::LIST_COUNT; ++index)
        EXPECT_TRUE(sm->isSceneLoaded(index)) << index;
    // The same 452 as the distinct addresses above: a name that several lists hold is loaded only
    // once.
    EXPECT_EQ(sm->loadedSoundNames.size(), 452u);
    // 00ziskame_kure appears in four lists but is loaded exactly once.
    EXPECT_EQ(std::count(sm->loadedSoundNames.begin(), sm->loadedSoundNames.end(), "00ziskame_kure"), 1);
}

// Requires a manager that has not been started yet when the test begins.
TEST_F(Level04SoundManagerTest, TheFirstStartQueuesTheLevelsListALaterOneOnlyTheModel) {
    platform::LogCapture log;
    auto sm = manager();
    EXPECT_FALSE(sm->inited());
    EXPECT_TRUE(sm->queue.empty());
    auto model = std::make_shared<Level04Model>();
    sm->init(model);
    EXPECT_TRUE(sm->inited());
    // The first init queues list 0's 21 sounds, in table order.
    ASSERT_EQ(sm->queue.size(), 21u);
    EXPECT_EQ(sm->queue.front().soundName, "juchu");
    // A core sound carries the "core" tag along in its queue item.
    EXPECT_EQ(sm->queue.front().optionalArgument, std::optional<std::string>("core"));
    EXPECT_EQ(sm->queue[6].soundName, "podklad_mesto");
    // Index 6 is podklad_mesto, a level-folder sound, so its queue item carries no tag.
    EXPECT_EQ(sm->queue[6].optionalArgument, std::nullopt);
    // Cleared so that anything the second init queues would show up.
    sm->queue.clear();
    // A second init only logs and queues nothing, so the null model is never used.
    sm->init(nullptr);
    EXPECT_TRUE(sm->queue.empty());
    EXPECT_EQ(countPrefix(log, "L4SM already inited"), 1u);

    // After destroy() the object reports not inited, and instance() no longer returns it.
    sm->destroy();
    EXPECT_FALSE(sm->inited());
    auto fresh = Level04SoundManager::instance();
    // A distinct object proves destroy() released the singleton instead of resetting it in place.
    EXPECT_NE(fresh, sm);
    // The new instance rebuilds its full table of 24 lists but starts un-inited, so the next init
    // queues list 0 again.
    EXPECT_EQ(fresh->paths.size(), 24u);
    EXPECT_FALSE(fresh->inited());
}

}  // namespace
}  // namespace verdigrove::level04::testing
