/*
 * String constants shared with the native side: the status levels that GameCenter's status handler
 * compares, and the texts of the errors it throws or logs. Levels are compared as std::string
 * against these texts, so each must match the native text exactly.
 */
#pragma once

namespace net::quorseldesign::ANEQuorselIOS {

// The status levels of the native side and the facade's error texts.
class InternalMessages {
  public:
    // This level only writes notAuthenticatedError to the console; no signal follows it.
    static constexpr const char* notAuthenticated = "NotAuthenticated";
    static constexpr const char* localPlayerAuthenticated = "LocalPlayerAuthenticated";
    static constexpr const char* localPlayerNotAuthenticated = "LocalPlayerNotAuthenticated";
    // The score, friends, leaderboard, view and photo levels are declared but not matched by
    // GameCenter's handler.
    static constexpr const char* scoreReported = "ScoreReported";
    static constexpr const char* scoreNotReported = "ScoreNotReported";
    static constexpr const char* achievementReported = "AchievementReported";
    static constexpr const char* achievementNotReported = "AchievementNotReported";
    static constexpr const char* loadFriendsComplete = "LoadFriendsComplete";
    static constexpr const char* loadFriendsFailed = "LoadFriendsFailed";
    static constexpr const char* loadLocalPlayerScoreComplete = "LoadLocalPlayerScoreComplete";
    static constexpr const char* loadLocalPlayerScoreFailed = "LoadLocalPlayerScoreFailed";
    static constexpr const char* loadLeaderboardComplete = "LoadLeaderboardComplete";
    static constexpr const char* loadLeaderboardFailed = "LoadLeaderboardFailed";
    static constexpr const char* loadAchievementsComplete = "LoadAchievementsComplete";
    static constexpr const char* loadAchievementsFailed = "LoadAchievementsFailed";
    static constexpr const char* gameCenterViewRemoved = "GameCenterViewRemoved";
    static constexpr const char* loadPlayerPhotoComplete = "LoadPlayerPhotoComplete";
    static constexpr const char* loadPlayerPhotoFailed = "LoadPlayerPhotoFailed";

    // These texts become platform::Error messages with code 0.
    static constexpr const char* notSupportedError = "Game Kit is not supported on this device.";
    static constexpr const char* authenticationNotAttempted =
        "You must call authenticateLocalPlayer to get the local player's Game Kit credentials.";
    // Also used as the console line when a late notAuthenticated status arrives.
    static constexpr const char* notAuthenticatedError = "The local player is not authenticated on Game Kit.";
};

}  // namespace net::quorseldesign::ANEQuorselIOS
