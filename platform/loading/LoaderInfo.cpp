/*
 * Answers content and movie facts from the loader, which it holds only weakly, and from the
 * decoded movie. Before a movie arrives or after an unload, the numbers are 0 and the content is
 * null.
 */
#include "platform/loading/LoaderInfo.h"

#include "platform/loading/Loader.h"
#include "platform/timeline/MovieDefinition.h"

namespace platform {

std::shared_ptr<DisplayObject> LoaderInfo::content() const {
    auto l = loader_.lock();
    return l ? l->content() : nullptr;
}

double LoaderInfo::frameRate() const {
    return movie_ ? movie_->frameRate : 0;
}

int LoaderInfo::width() const {
    return movie_ ? movie_->stageWidth : 0;
}

int LoaderInfo::height() const {
    return movie_ ? movie_->stageHeight : 0;
}

}  // namespace platform
