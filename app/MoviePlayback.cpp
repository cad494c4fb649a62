/*
 * Loads one movie file into a Loader and reports on it. start reads the bytes synchronously
 * through the file layer, installs three listeners and hands the bytes to loadBytes. The complete
 * listener takes the frame rate and stage size from the loaded info and puts the loader on the
 * stage. The error listener sets failed_. The exit-frame listener prints a tick line whenever the
 * content is a MovieClip. The destructor removes all three listeners and takes the loader off
 * whatever parent it has.
 */
#include "app/MoviePlayback.h"

#include <ostream>

#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/files/ByteArray.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/FileStream.h"
#include "platform/loading/IOErrorEvent.h"
#include "platform/loading/Loader.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"

namespace verdigrove::app {

using namespace platform;

MoviePlayback::MoviePlayback(Player& player, std::ostream& out)
    : player_(player), out_(out), loader_(std::make_shared<Loader>()) {}

MoviePlayback::~MoviePlayback() {
    // The listeners point back here; the stage may outlive this object.
    auto info = loader_->contentLoaderInfo();
    info->removeEventListener(Event::COMPLETE, onComplete_);
    info->removeEventListener(IOErrorEvent::IO_ERROR, onError_);
    loader_->removeEventListener(Event::EXIT_FRAME, onExitFrame_);
    if (auto parent = loader_->parent()) parent->removeChild(loader_);
}

std::shared_ptr<MovieClip> MoviePlayback::movie() const {
    // Null while the loader has no content yet, or when its content is not a MovieClip.
    return std::dynamic_pointer_cast<MovieClip>(loader_->content());
}

bool MoviePlayback::start(const std::string& path) {
    // Kept for the complete listener, which prints it later, when loading finishes.
    path_ = path;
    ByteArray bytes;
    try {
        FileStream stream;
        stream.open(File::applicationDirectory().resolvePath(path), FileMode::READ);
        // Reads everything available in one call. Any Error from opening or reading lands in the
        // catch, and nothing is handed to the loader.
        stream.readBytes(bytes, 0, stream.bytesAvailable());
        stream.close();
    } catch (const Error& e) {
        out_ << "verdigrove: cannot read the movie " << path << ": " << e.message() << std::endl;
        return false;
    }
    auto info = loader_->contentLoaderInfo();
    onComplete_ = [this](Event&) {
        auto loaded = loader_->contentLoaderInfo();
        // The movie's own frame rate and size replace the player's, so later ticks run at the
        // movie's pace on a stage of its size.
        player_.setFrameRate(loaded->frameRate());
        player_.stage().setStageWidth(loaded->width());
        player_.stage().setStageHeight(loaded->height());
        // The loader, not the clip, goes on the stage; the destructor removes it again.
        player_.stage().addChild(loader_);
        auto clip = movie();
        out_ << "movie " << path_ << ": " << clip->totalFrames() << " frames, "
             << clip->currentLabels().size() << " labels, " << loaded->frameRate() << " fps, stage "
             << loaded->width() << " x " << loaded->height() << std::endl;
    };
    onError_ = [this](Event& e) {
        failed_ = true;
        out_ << "verdigrove: " << static_cast<IOErrorEvent&>(e).text() << std::endl;
    };
    // At the end of every tick: where the movie stands.
    onExitFrame_ = [this](Event&) {
        auto clip = movie();
        // Ticks before the movie has arrived print nothing.
        if (!clip) return;
        const auto label = clip->currentLabel();
        out_ << "tick " << player_.frameCount() << ": frame " << clip->currentFrame() << "/"
             << clip->totalFrames() << " label " << (label ? "\"" + *label + "\"" : std::string("-"))
             << (clip->currentFrameLabel() ? " (reached)" : "") << std::endl;
    };
    info->addEventListener(Event::COMPLETE, onComplete_);
    info->addEventListener(IOErrorEvent::IO_ERROR, onError_);
    loader_->addEventListener(Event::EXIT_FRAME, onExitFrame_);
    // Returns true once loading has begun; a later rejection shows only through failed().
    loader_->loadBytes(bytes);
    return true;
}

}  // namespace verdigrove::app
