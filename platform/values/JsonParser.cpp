#include "platform/values/JsonParser.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Error.h"
#include "platform/core/Excerpt.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

// The library's event handler: builds the tree and counts the open arrays and objects.
class TreeBuilder {
  public:
    explicit TreeBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    Json take() { return std::move(root_); }

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Json::number_integer_t value) { return add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return add(value); }
    bool string(Json::string_t& value) { return add(std::move(value)); }
    bool binary(Json::binary_t& value) { return add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool key(Json::string_t& key) {
        member_ = &(*open_.back())[key];
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }

    // Called by the parser with its fault, which it would otherwise throw as its own exception type.
    bool parse_error(std::size_t position, const std::string& lastToken, const Json::exception& fault) {
        std::string what = fault.what();
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." → the part after "] ".
        if (const auto cut = what.find("] "); cut != std::string::npos) what.erase(0, cut + 2);
        if (!lastToken.empty()) {
            if (const auto at = what.rfind(lastToken); at != std::string::npos)
                what.replace(at, lastToken.size(), excerpt(lastToken));
        }
        // Parse errors say their line and column already.
        if (what.find(" at line ") == std::string::npos) what += " at byte " + std::to_string(position);
        throw ArgumentError(excerpt(what, 400));
    }

  private:
    template <typename V>
    Json* place(V&& value) {
        if (open_.empty()) {
            root_ = Json(std::forward<V>(value));
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.emplace_back(std::forward<V>(value));
            return &parent.back();
        }
        *member_ = Json(std::forward<V>(value));
        return member_;
    }

    template <typename V>
    bool add(V&& value) {
        place(std::forward<V>(value));
        return true;
    }

    // Only the innermost open container grows, and its children are all closed, so the pointers to
    // the open ones stay valid.
    bool open(Json container) {
        if (static_cast<int>(open_.size()) >= maxDepth_)
            throw ArgumentError("nested more than " + std::to_string(maxDepth_) + " levels deep");
        open_.push_back(place(std::move(container)));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    int maxDepth_;
    Json root_;
    std::vector<Json*> open_;
    Json* member_ = nullptr;
};

}  // namespace

Json JsonParser::parse(std::string_view text, Options options) {
    TreeBuilder builder(options.maxDepth);
    // The handler throws on every fault, so a parse that stops early is one it did not expect.
    if (!Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true,
                         options.comments))
        throw ArgumentError("JSON text ended early");
    return builder.take();
}

}  // namespace platform
