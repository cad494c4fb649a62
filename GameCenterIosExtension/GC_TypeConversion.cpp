/*
 * Builds script-side objects from the device services' values, and reads script strings back into
 * native text. Each property setter makes one script value with an interface call and then
 * attaches it by name through setProperty. The record converters (achievement, player, score)
 * create an object of their class and fill it through those setters. Each result is a code, with
 * the product written through a reference. The first code other than NX_OK ends the work and is
 * returned, and an object already created keeps only the properties set before that point.
 */
#include "GameCenterIosExtension/GC_TypeConversion.h"

namespace GameCenterIosExtension {

namespace {

// The interface takes class and property names as unsigned bytes; this only reinterprets the
// pointer, so the text must outlive the call it is passed to.
const uint8_t* u8(const char* text) {
    return reinterpret_cast<const uint8_t*>(text);
}

// Attaches an already made script value under a property name; every setter below ends here.
NXResult setProperty(NXObject object, const char* property, NXObject value) {
    return NXSetObjectProperty(object, u8(property), value, nullptr);
}

}  // namespace

// Copies exactly length bytes from the interface's buffer, so no terminator is searched for; on
// failure text is left as it was.
NXResult GC_TypeConversion::getObjectAsString(NXObject object, std::string& text) const {
    uint32_t length = 0;
    const uint8_t* bytes = nullptr;
    if (NXResult r = NXGetObjectAsUTF8(object, &length, &bytes); r != NX_OK) return r;
    text.assign(reinterpret_cast<const char*>(bytes), length);
    return NX_OK;
}

NXResult GC_TypeConversion::getStringAsObject(const std::optional<std::string>& text,
                                              NXObject& object) const {
    // An absent text is refused rather than turned into an empty string.
    if (!text) return NX_INVALID_ARGUMENT;
    // The length counts the terminating zero.
    return NXNewObjectFromUTF8(static_cast<uint32_t>(text->size() + 1), u8(text->c_str()), &object);
}

NXResult GC_TypeConversion::getDateAsObject(const std::optional<PlatformDate>& date, NXObject& object) const {
    if (!date) return NX_INVALID_ARGUMENT;
    NXObject time = nullptr;
    // The seconds since 1970 are scaled by 1000 before becoming the Date's time property, so 1.5
    // becomes 1500.0; the number is made first, so its failure creates no Date object.
    if (NXResult r = NXNewObjectFromDouble(date->timeIntervalSince1970 * 1000.0, &time); r != NX_OK) return r;
    if (NXResult r = NXNewObject(u8(DATE_CLASS), 0, nullptr, &object, nullptr); r != NX_OK) return r;
    return setProperty(object, "time", time);
}

NXResult GC_TypeConversion::setObjectPropertyToString(NXObject object, const char* property,
                                                      const std::optional<std::string>& value) const {
    // Checked here as well as in getStringAsObject, so an absent value never reaches the
    // interface.
    if (!value) return NX_INVALID_ARGUMENT;
    NXObject made = nullptr;
    if (NXResult r = getStringAsObject(value, made); r != NX_OK) return r;
    return setProperty(object, property, made);
}

NXResult GC_TypeConversion::setObjectPropertyToBool(NXObject object, const char* property, bool value) const {
    NXObject made = nullptr;
    // The interface takes the flag as an integer, so true is passed as 1 and false as 0.
    if (NXResult r = NXNewObjectFromBool(value ? 1 : 0, &made); r != NX_OK) return r;
    return setProperty(object, property, made);
}

NXResult GC_TypeConversion::setObjectPropertyToInt(NXObject object, const char* property,
                                                   std::int32_t value) const {
    NXObject made = nullptr;
    if (NXResult r = NXNewObjectFromInt32(value, &made); r != NX_OK) return r;
    return setProperty(object, property, made);
}

NXResult GC_TypeConversion::setObjectPropertyToDouble(NXObject object, const char* property,
                                                      double value) const {
    NXObject made = nullptr;
    if (NXResult r = NXNewObjectFromDouble(value, &made); r != NX_OK) return r;
    return setProperty(object, property, made);
}

NXResult GC_TypeConversion::setObjectPropertyToDate(NXObject object, const char* property,
                                                    const std::optional<PlatformDate>& value) const {
    if (!value) return NX_INVALID_ARGUMENT;
    NXObject made = nullptr;
    if (NXResult r = getDateAsObject(value, made); r != NX_OK) return r;
    return setProperty(object, property, made);
}

NXResult GC_TypeConversion::getAchievementAsObject(const Achievement* achievement, NXObject& object) const {
    if (!achievement) return NX_INVALID_ARGUMENT;
    if (NXResult r = NXNewObject(u8(ACHIEVEMENT_CLASS), 0, nullptr, &object, nullptr); r != NX_OK) return r;
    // Absent fields are left off the object rather than set to an empty value; only value is
    // always written.
    if (achievement->identifier) {
        if (NXResult r = setObjectPropertyToString(object, "id", achievement->identifier); r != NX_OK)
            return r;
    }
    // The service keeps percent and the script object a fraction, so 75 becomes 0.75, the reverse
    // of the scaling in reportAchievement.
    return setObjectPropertyToDouble(object, "value", achievement->percentComplete / 100.0);
}

NXResult GC_TypeConversion::getPlayerAsObject(const GamePlayer* player, NXObject& object) const {
    if (!player) return NX_INVALID_ARGUMENT;
    if (NXResult r = NXNewObject(u8(PLAYER_CLASS), 0, nullptr, &object, nullptr); r != NX_OK) return r;
    if (player->playerID) {
        if (NXResult r = setObjectPropertyToString(object, "id", player->playerID); r != NX_OK) return r;
    }
    if (player->alias) {
        if (NXResult r = setObjectPropertyToString(object, "alias", player->alias); r != NX_OK) return r;
    }
    return setObjectPropertyToBool(object, "isFriend", player->isFriend);
}

NXResult GC_TypeConversion::getScoreForPlayerAsObject(const GameScore* score, const GamePlayer* player,
                                                      NXObject& object) const {
    // Both records are required, since the player is nested into the score as its player property.
    if (!score || !player) return NX_INVALID_ARGUMENT;
    if (NXResult r = NXNewObject(u8(SCORE_CLASS), 0, nullptr, &object, nullptr); r != NX_OK) return r;
    if (score->leaderboardIdentifier) {
        if (NXResult r = setObjectPropertyToString(object, "category", score->leaderboardIdentifier);
            r != NX_OK)
            return r;
    }
    // Cast to the 32-bit integer the interface takes.
    if (NXResult r = setObjectPropertyToInt(object, "value", static_cast<std::int32_t>(score->value));
        r != NX_OK)
        return r;
    if (score->formattedValue) {
        if (NXResult r = setObjectPropertyToString(object, "formattedValue", score->formattedValue);
            r != NX_OK)
            return r;
    }
    if (score->date) {
        if (NXResult r = setObjectPropertyToDate(object, "date", score->date); r != NX_OK) return r;
    }
    // The player object is fully built by getPlayerAsObject before it is attached, and rank is
    // written last, so a failure part way leaves the score without player or rank.
    NXObject playerObject = nullptr;
    if (NXResult r = getPlayerAsObject(player, playerObject); r != NX_OK) return r;
    if (NXResult r = setProperty(object, "player", playerObject); r != NX_OK) return r;
    return setObjectPropertyToInt(object, "rank", static_cast<std::int32_t>(score->rank));
}

}  // namespace GameCenterIosExtension
