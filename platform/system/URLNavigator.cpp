/*
 * Checks addresses and hands accepted ones to an installed hook, or logs them when no hook is set.
 * Refused addresses are logged with control bytes masked.
 */
#include "platform/system/URLNavigator.h"

#include <cctype>

#include "platform/core/Log.h"

namespace platform {

namespace {

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is lowercased, so every prefix passed in must already be lowercase.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Addresses end up on a terminal: control bytes are shown, not sent.
std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return out;
}

}  // namespace

URLNavigator::Hook& URLNavigator::hook() {
    static Hook instance;
    return instance;
}

void URLNavigator::setHook(Hook h) {
    hook() = std::move(h);
}

bool URLNavigator::isAllowed(const std::string& url) {
    size_t rest;
    if (startsWithNoCase(url, "http://")) {
        rest = 7;
    } else if (startsWithNoCase(url, "https://")) {
        rest = 8;
    } else {
        return false;
    }
    if (rest >= url.size() || url[rest] == '/') return false;  // no host
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool URLNavigator::navigate(const std::string& url, const std::string& window) {
    if (!isAllowed(url)) {
        Log::write("navigateToURL: refused \"" + printable(url) +
                   "\": only http and https addresses are opened");
        return false;
    }
    if (hook()) {
        hook()(url, window);
    } else {
        // The address is logged unmasked because isAllowed already rejected every byte up to 0x20
        // and 0x7f; only the window name still needs printable.
        Log::write("navigateToURL: " + url + (window.empty() ? "" : " (" + printable(window) + ")"));
    }
    return true;
}

}  // namespace platform
