/*
 * Loads movies asynchronously. `loadBytes` copies the bytes and posts `finish` to the player.
 * `finish` decodes the movie, swaps it in as the child content and sends "init" and then
 * "complete" through the LoaderInfo. `generation_` is bumped by each load and by `close`, so a
 * stale pending task sees a mismatch and does nothing. The unload hooks are a process-wide list
 * that `unloadAndStop` runs.
 */
#include "platform/loading/Loader.h"

#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/files/ByteArray.h"
#include "platform/loading/IOErrorEvent.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/MovieReader.h"
#include "platform/timeline/SymbolLibrary.h"

namespace platform {

namespace {

struct Hook {
    int id;
    std::function<void(DisplayObject&)> fn;
};

// A function-local static, so the list exists on first use from any static initialiser.
std::vector<Hook>& hooks() {
    static std::vector<Hook> list;
    return list;
}

}  // namespace

Loader::Loader() : info_(std::make_shared<LoaderInfo>()) {}

void Loader::linkInfo() {
    if (info_->loader_.expired()) info_->loader_ = sharedAs<Loader>();
}

const std::shared_ptr<LoaderInfo>& Loader::contentLoaderInfo() {
    linkInfo();
    return info_;
}

void Loader::loadBytes(const ByteArray& bytes, const LoaderContext& context) {
    // The task holds only a weak pointer, so a pending load does not keep a dropped loader alive.
    std::weak_ptr<Loader> self = sharedAs<Loader>();
    if (self.expired()) throw Error("Loader: make loaders with std::make_shared");
    linkInfo();
    // Example: two loads in a row give generations 1 and 2, so the first task returns and only the
    // second movie arrives.
    const uint64_t generation = ++generation_;
    auto data = std::make_shared<const std::string>(bytes.bytes().begin(), bytes.bytes().end());
    const std::string source = bytes.source().empty() ? "movie bytes" : bytes.source();
    info_->bytesLoaded_ = 0;
    info_->bytesTotal_ = bytes.length();
    Player::instance().post([self, generation, data, source] {
        if (auto loader = self.lock()) loader->finish(generation, *data, source);
    });
}

void Loader::close() {
    ++generation_;
}

void Loader::fail(const std::string& fault) {
    Log::write("Movie rejected: " + fault);
    IOErrorEvent event(IOErrorEvent::IO_ERROR, false, false,
                       "Error #2124: Loaded file is an unknown type. " + fault, 2124);
    info_->dispatchCaught(event);
}

void Loader::finish(uint64_t generation, const std::string& bytes, const std::string& source) {
    if (generation != generation_) return;
    auto hold = sharedSelf();
    std::shared_ptr<const MovieDefinition> movie;
    std::shared_ptr<MovieClip> root;
    try {
        // Decoding and instantiating come before unloading, so a malformed movie leaves the old
        // content in place and gives only "ioError".
        movie = MovieReader::decode(bytes, source);
        root = SymbolLibrary::instance().instantiateRoot(movie);
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const Error*>(&e);
        fail(error ? error->message() : std::string(e.what()));
        return;
    }
    if (content_) unload();
    // Handlers of "unload" may call `close` or start another load, which changes the generation.
    if (generation != generation_) return;
    SymbolLibrary::instance().registerMovie(movie);
    info_->movie_ = movie;
    info_->url_ = source;
    info_->bytesLoaded_ = info_->bytesTotal_;
    content_ = root;
    addChild(root);
    Event init(LoaderInfo::INIT);
    info_->dispatchCaught(init);
    // Handlers of "init" may also cancel, reload or unload, and then "complete" is not sent.
    if (generation != generation_ || content_ != root) return;
    Event complete(Event::COMPLETE);
    info_->dispatchCaught(complete);
}

void Loader::unload() {
    if (!content_) return;
    // Clearing `content_` before dispatch makes a re-entrant `unload` from a handler return early.
    auto content = std::move(content_);
    content_.reset();
    if (auto parent = content->parent()) {
        // The content is removed from wherever it now is, which may not be this loader.
        if (parent->contains(content.get())) parent->removeChild(content.get());
    }
    info_->movie_.reset();
    info_->bytesLoaded_ = info_->bytesTotal_ = 0;
    Event event(LoaderInfo::UNLOAD);
    info_->dispatchCaught(event);
}

void Loader::unloadAndStop(bool gc) {
    if (content_) {
        auto content = content_;
        MovieClip::stopAll(*content);
        // Iterates over a copy, so hooks that add or remove hooks don't disturb the loop. An
        // exception from one hook is logged and does not stop the others or the unload.
        const auto list = hooks();
        for (const auto& h : list) {
            try {
                h.fn(*content);
            } catch (const std::exception& e) {
                Log::write("Loader unloadAndStop: " + errorMessage(e));
            }
        }
    }
    unload();
}

int Loader::addUnloadHook(std::function<void(DisplayObject& content)> hook) {
    static int nextId = 0;
    // Ids start at 1 and are never reused.
    hooks().push_back({++nextId, std::move(hook)});
    return nextId;
}

void Loader::removeUnloadHook(int id) {
    auto& list = hooks();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id == id) {
            // An unknown id does nothing.
            list.erase(it);
            return;
        }
    }
}

}  // namespace platform
