#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "GameCenterIosExtension/services/Achievement.h"
#include "GameCenterIosExtension/services/GamePlayer.h"
#include "GameCenterIosExtension/services/GameScore.h"
#include "GameCenterIosExtension/services/PlatformDate.h"
#include "platform/extension/NativeExtension.h"

namespace GameCenterIosExtension {

// Converts between script values and the device services' values. Stateless; every operation
// answers a result code (0 for success) and writes its product through its last parameter. It
// stops at the first failing interface call and answers that call's code; it answers
// NX_INVALID_ARGUMENT itself only when handed none where a value is needed.
class GC_TypeConversion {
  public:
    static constexpr const char* ACHIEVEMENT_CLASS = "net.quorseldesign.ANEQuorselIOS.GCAchievement";
    static constexpr const char* PLAYER_CLASS = "net.quorseldesign.ANEQuorselIOS.GCPlayer";
    static constexpr const char* SCORE_CLASS = "net.quorseldesign.ANEQuorselIOS.GCScore";
    static constexpr const char* DATE_CLASS = "Date";

    NXResult getObjectAsString(NXObject object, std::string& text) const;
    NXResult getStringAsObject(const std::optional<std::string>& text, NXObject& object) const;
    NXResult getDateAsObject(const std::optional<PlatformDate>& date, NXObject& object) const;

    NXResult setObjectPropertyToString(NXObject object, const char* property,
                                       const std::optional<std::string>& value) const;
    NXResult setObjectPropertyToBool(NXObject object, const char* property, bool value) const;
    NXResult setObjectPropertyToInt(NXObject object, const char* property, std::int32_t value) const;
    NXResult setObjectPropertyToDouble(NXObject object, const char* property, double value) const;
    NXResult setObjectPropertyToDate(NXObject object, const char* property,
                                     const std::optional<PlatformDate>& value) const;

    NXResult getAchievementAsObject(const Achievement* achievement, NXObject& object) const;
    NXResult getPlayerAsObject(const GamePlayer* player, NXObject& object) const;
    NXResult getScoreForPlayerAsObject(const GameScore* score, const GamePlayer* player,
                                       NXObject& object) const;
};

}  // namespace GameCenterIosExtension
