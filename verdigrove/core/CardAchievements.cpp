/*
 * Maps the card found last to an achievement id and hands that id on. table holds fixed pairs of
 * card key and id, achievementFor scans them in order and falls back to EMPTY, and
 * checkCardAchievements reads lastCard from the world model's first record, then either writes a
 * console line or calls the given setter. Nothing here records an achievement itself.
 */
#include "verdigrove/core/CardAchievements.h"

#include "pellvar/utils/Console.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core {

const std::array<CardAchievements::Entry, CardAchievements::ENTRY_COUNT>& CardAchievements::table() {
    // Built at compile time from literals, so the returned reference and its views stay valid for
    // the whole run. The id need not repeat the key: vtak maps to ach_01_brambora. Not every card
    // has a row; hrusky, for one, has none.
    static constexpr std::array<Entry, ENTRY_COUNT> entries = {{
        {"pavouk", "ach_01_pavouk"},
        {"vtak", "ach_01_brambora"},
        {"jezek", "ach_01_bzukavec"},
        {"jepice", "ach_01_jepice"},
        {"soukac", "ach_01_soukac"},
        {"ulita", "ach_01_ulita"},
        {"sberac", "ach_02_sberac"},
        {"dzin", "ach_02_dzin"},
        {"hopik", "ach_02_hopik"},
        {"nosal", "ach_02_nosal"},
        {"orchestrion", "ach_02_orchestrion"},
        {"parazit", "ach_02_parazit"},
        {"strasilka", "ach_02_strasilka"},
        {"tykvovec", "ach_02_tykvovec"},
        {"zlo", "ach_part4"},
        {"komar", "ach_03_komar"},
        {"pidalka", "ach_03_pidalka"},
        {"skakavec", "ach_03_skakavec"},
        {"svetlonosi", "ach_03_svolavac"},
        {"zaby", "ach_03_zaba"},
        {"zrout", "ach_03_zrout"},
        {"kastany", "ach_part6"},
        {"cap", "ach_04_cap"},
        {"krabice", "ach_04_krabice"},
        {"kukacka", "ach_04_kukacka"},
        {"kure", "ach_04_kure"},
        {"mesto", "ach_part7"},
        {"muraL4", "ach_04_mura"},
        {"skritci", "ach_04_skritci"},
        {"snekKour", "ach_04_snek"},
        {"tucnak", "ach_04_tucnak"},
        {"zabaKour", "ach_04_zaba"},
        {"vrtulnik", "ach_04_zarovka"},
        {"zloBoss", "ach_04_zloB"},
        {"artefakty", "ach_05_artefakty"},
        {"burak", "ach_05_burak"},
        {"hlavoun", "ach_05_hlavoun"},
        {"hrouda", "ach_05_hrouda"},
        {"chameleon", "ach_05_chameleon"},
        {"srnovec", "ach_05_jelen"},
        {"hopsaci", "ach_05_kedlubna"},
        {"krava", "ach_05_krava"},
        {"krotitel", "ach_05_krotitel"},
        {"divadlo", "ach_05_kaspar"},
        {"nosal5", "ach_05_nosal"},
        {"vesmir", "ach_05_vesmir"},
        {"brouci", "ach_05_zavody"},
        {"zelvak", "ach_05_zelva"},
        {"zlo05", "ach_05_zlo03"},
    }};
    return entries;
}

std::string CardAchievements::achievementFor(std::string_view card) {
    for (const Entry& entry : table()) {
        // The first match wins; with no match in all 49 rows the result is EMPTY.
        if (entry.card == card) return std::string(entry.achievement);
    }
    return EMPTY;
}

void CardAchievements::checkCardAchievements(const std::function<void(const std::string&)>& setAchievements) {
    // levels.at(0) throws std::out_of_range when the model holds no record at all.
    const std::string card = WorldModel::instance()->levels.at(0).get("lastCard").toString();
    const std::string id = achievementFor(card);
    if (id == EMPTY) {
        pellvar::utils::Console::getInstance()->write("no ach for this card");
    } else if (setAchievements) {
        setAchievements(id);
    }
}

}  // namespace verdigrove::core
