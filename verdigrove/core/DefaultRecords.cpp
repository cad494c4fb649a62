/*
 * Builds a level's new-game scene table once and writes it over a model's scenes. The constructor
 * fixes the record count, add and numbered append keys in call order, and writeTo rebuilds every
 * record from scratch, so nothing from a record's earlier state survives.
 */
#include "verdigrove/core/DefaultRecords.h"

#include "platform/core/Error.h"
#include "platform/values/Text.h"

namespace verdigrove::core {

using platform::Value;

DefaultRecords::DefaultRecords(int records, Value levelRecord)
    : records_(records), levelRecord_(std::move(levelRecord)) {
    // With zero records there would be no element 0 for the level record, which writeTo always
    // writes.
    if (records < 1) throw platform::RangeError(platform::cat("DefaultRecords: ", records, " records"));
}

DefaultRecords& DefaultRecords::add(int record, const std::string& key, Value value) {
    // Record 0 is the level record, so keys go only to records 1 … records_−1; with 24 records,
    // record 24 throws.
    if (record < 1 || record >= records_) {
        throw platform::RangeError(platform::cat("DefaultRecords: no scene record ", record));
    }
    keys_.push_back({record, key, std::move(value)});
    return *this;
}

DefaultRecords& DefaultRecords::numbered(int record, const std::string& stem, int first, int last,
                                         const Value& value, int digits, const std::string& tail) {
    for (int n = first; n <= last; ++n) {
        std::string number = std::to_string(n);
        // Pads on the left: n = 7 with digits 2 gives "07"; a number already longer than digits
        // stays as it is.
        if (static_cast<int>(number.size()) < digits) number.insert(0, size_t(digits) - number.size(), '0');
        add(record, stem + number + tail, value);
    }
    return *this;
}

void DefaultRecords::writeTo(std::vector<Value>& scenes) const {
    scenes.assign(static_cast<size_t>(records_), Value::object());
    scenes[0] = Value(levelRecord_);
    // Every scene record starts with `visited`; the map reads it.
    for (int i = 1; i < records_; ++i)
        scenes[static_cast<size_t>(i)] = Value::object({{"visited", false}});
    // A key added twice to one record keeps the later value.
    for (const auto& key : keys_)
        scenes[static_cast<size_t>(key.record)][key.key] = Value(key.value);
}

}  // namespace verdigrove::core
