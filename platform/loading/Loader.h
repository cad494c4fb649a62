#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/loading/LoaderContext.h"
#include "platform/loading/LoaderInfo.h"

namespace platform {

class ByteArray;

// Loads a movie from bytes, as the runtime's Loader. Decoding is asynchronous: `loadBytes` only
// takes a copy of the bytes, and the movie is decoded at step 1 of the next tick (Player::post), so
// "complete" (after "init") arrives on `contentLoaderInfo` in a later frame, never inside the call.
// A malformed movie gives "ioError" there instead, with a log line naming the file and the fault.
//
// The content is the movie's main timeline, a MovieClip that plays from frame 1; it becomes the
// loader's child and the movie's exported symbols join the SymbolLibrary. `content` keeps
// answering the movie even after code has moved it elsewhere, until it is unloaded.
//
// Make loaders with std::make_shared.
class Loader : public DisplayObjectContainer {
  public:
    Loader();

    const std::shared_ptr<LoaderInfo>& contentLoaderInfo();
    std::shared_ptr<DisplayObject> content() const { return content_; }

    // A load started while another is pending replaces it; loading over loaded content unloads it
    // when the new movie arrives.
    void loadBytes(const ByteArray& bytes, const LoaderContext& context = {});
    // Cancels a pending load.
    void close();
    // Takes the content away from wherever it is and forgets it; sends "unload". Nothing loaded:
    // nothing happens. A pending load goes on (`close` cancels it).
    void unload();
    // `unload`, after stopping every timeline of the content and what the unload hooks stop (sounds).
    void unloadAndStop(bool gc = true);

    // Called with the content by every unloadAndStop, before it is taken away: the sound layer stops
    // the content's sounds here. Returns an id for removeUnloadHook.
    static int addUnloadHook(std::function<void(DisplayObject& content)> hook);
    static void removeUnloadHook(int id);

    std::string className() const override { return "Loader"; }

  private:
    void finish(uint64_t generation, const std::string& bytes, const std::string& source);
    void fail(const std::string& fault);
    void linkInfo();

    std::shared_ptr<LoaderInfo> info_;
    std::shared_ptr<DisplayObject> content_;
    uint64_t generation_ = 0;
};

}  // namespace platform
