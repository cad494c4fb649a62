#pragma once

namespace net::quorseldesign::ANEQuorselIOS {

// The names of the native functions, as the facade calls them.
class NativeMethods {
  public:
    static constexpr const char* isSupported = "GC_isSupported";
    static constexpr const char* authenticateLocalPlayer = "GC_authenticateLocalPlayer";
    static constexpr const char* getLocalPlayer = "GC_getLocalPlayer";
    static constexpr const char* reportAchievement = "GC_reportAchievement";
    // Declared only: the native side offers no such function.
    static constexpr const char* showStandardAchievements = "GC_showStandardAchievements";
    static constexpr const char* getAchievements = "GC_getAchievements";
    static constexpr const char* getStoredAchievements = "GC_getStoredAchievements";
    static constexpr const char* isCloudSupported = "QZ_isCloudSupported";
    static constexpr const char* iCloudStore = "QZ_iCloudStore";
    static constexpr const char* iCloudGetValue = "QZ_iCloudGetValue";
    static constexpr const char* iCloudSync = "QZ_iCloudSync";
};

}  // namespace net::quorseldesign::ANEQuorselIOS
