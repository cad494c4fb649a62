/*
 * Keeps string values in a map, which the store messages read or write only while the store is
 * marked available. While it is unavailable, writes are dropped, reads answer none and synchronize
 * answers false.
 */
#include "GameCenterIosExtension/standin/StandInCloudStore.h"

namespace GameCenterIosExtension {

bool StandInCloudStore::isAvailable() const {
    std::lock_guard lock(mutex_);
    return available_;
}

void StandInCloudStore::setString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    if (available_) values_[key] = value;
}

std::optional<std::string> StandInCloudStore::stringForKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (!available_) return std::nullopt;
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool StandInCloudStore::synchronize() {
    std::lock_guard lock(mutex_);
    if (!available_) return false;
    // Only requests made while the store is available are counted, so a test can tell whether the
    // caller synchronised a usable store.
    ++synchronizeRequests_;
    return synchronizeAnswer_;
}

void StandInCloudStore::setAvailable(bool available) {
    std::lock_guard lock(mutex_);
    available_ = available;
}

void StandInCloudStore::setSynchronizeAnswer(bool answer) {
    std::lock_guard lock(mutex_);
    synchronizeAnswer_ = answer;
}

int StandInCloudStore::synchronizeRequests() const {
    std::lock_guard lock(mutex_);
    return synchronizeRequests_;
}

std::map<std::string, std::string> StandInCloudStore::values() const {
    std::lock_guard lock(mutex_);
    return values_;
}

}  // namespace GameCenterIosExtension
