/*
 * Keeps one process-wide map from level id to entry, created on first use; add overwrites any
 * entry already under that id, and find returns null for an entry that lacks a level or model
 * factory.
 */
#include "verdigrove/core/LevelRegistry.h"

#include <map>

namespace verdigrove::core {

namespace {

std::map<int, LevelRegistry::Entry>& entries() {
    static std::map<int, LevelRegistry::Entry> registry;
    return registry;
}

}  // namespace

void LevelRegistry::add(int levelId, Entry entry) {
    entries()[levelId] = std::move(entry);
}

void LevelRegistry::remove(int levelId) {
    entries().erase(levelId);
}

void LevelRegistry::clear() {
    entries().clear();
}

const LevelRegistry::Entry* LevelRegistry::find(int levelId) {
    auto it = entries().find(levelId);
    if (it == entries().end() || !it->second.level || !it->second.model) return nullptr;
    return &it->second;
}

}  // namespace verdigrove::core
