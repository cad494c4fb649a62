/*
 * Holds the single process-wide table of exported symbols and bound class factories, and turns a
 * movie symbol into a live display object. create looks a name up among exports first, then among
 * bound classes. instantiate asks a factory bound to the symbol's class name for the object, else
 * makes a MovieClip, Sprite or Shape by kind. It then fills the object by its actual type: clips
 * get the timeline; sprites get artwork, text fields and their frame-1 children, built
 * recursively; shapes get only artwork. Each export holds a shared pointer to its movie, which
 * keeps the definition alive.
 */
#include "platform/timeline/SymbolLibrary.h"

#include "platform/core/Error.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/MovieDefinition.h"

namespace platform {

SymbolLibrary& SymbolLibrary::instance() {
    static SymbolLibrary library;
    return library;
}

void SymbolLibrary::registerMovie(const std::shared_ptr<const MovieDefinition>& movie) {
    for (size_t i = 0; i < movie->symbols.size(); ++i) {
        const std::string& linkage = movie->symbols[i].linkage;
        // Stores the index next to the movie pointer rather than a copy of the symbol.
        if (!linkage.empty()) exports_[linkage] = Export{movie, static_cast<int>(i)};
    }
}

void SymbolLibrary::registerSymbol(const std::string& linkage,
                                   const std::shared_ptr<const MovieDefinition>& movie, int symbolIndex) {
    // The index is checked here so that instantiate can use it unchecked. The main timeline (-1)
    // cannot be exported this way.
    if (!movie || symbolIndex < 0 || static_cast<size_t>(symbolIndex) >= movie->symbols.size())
        throw ArgumentError("SymbolLibrary: no such symbol to export as \"" + linkage + "\"");
    exports_[linkage] = Export{movie, symbolIndex};
}

bool SymbolLibrary::has(const std::string& linkage) const {
    // Also true for a class that is bound without any export, matching what create accepts.
    return exports_.count(linkage) != 0 || classes_.count(linkage) != 0;
}

void SymbolLibrary::bindClass(const std::string& className, Factory factory) {
    if (!factory) throw ArgumentError("SymbolLibrary: a class binding needs a factory");
    classes_[className] = std::move(factory);
}

void SymbolLibrary::unbindClass(const std::string& className) {
    classes_.erase(className);
}

std::shared_ptr<DisplayObject> SymbolLibrary::create(const std::string& linkage) {
    auto it = exports_.find(linkage);
    // An export wins over a class bound to the same name here; instantiate may still apply a class
    // bound to the symbol's class name.
    if (it != exports_.end()) {
        // Copy: instantiating may register further exports.
        const Export e = it->second;
        return instantiate(e.movie, e.symbolIndex);
    }
    auto cls = classes_.find(linkage);
    if (cls != classes_.end()) {
        // Copied before the call, since the factory may change classes_ and invalidate the
        // iterator.
        const Factory factory = cls->second;
        auto object = factory();
        if (!object) throw TypeError("SymbolLibrary: the class bound to \"" + linkage + "\" made nothing");
        return object;
    }
    throw ArgumentError("Error #1065: Variable " + linkage + " is not defined.", 1065);
}

std::shared_ptr<MovieClip> SymbolLibrary::createClip(const std::string& linkage) {
    return as<MovieClip>(create(linkage), linkage.c_str());
}

std::shared_ptr<DisplayObject> SymbolLibrary::instantiate(const std::shared_ptr<const MovieDefinition>& movie,
                                                          int symbolIndex) {
    const SymbolDefinition& symbol = movie->symbol(symbolIndex);
    std::shared_ptr<DisplayObject> object;
    // The main timeline (-1) never uses a class binding and is always made by its kind.
    if (symbolIndex >= 0) {
        auto cls = classes_.find(symbol.className());
        if (cls != classes_.end()) {
            const Factory factory = cls->second;
            object = factory();
            if (!object)
                throw TypeError("SymbolLibrary: the class bound to \"" + symbol.className() +
                                "\" made nothing");
        }
    }
    if (!object) {
        switch (symbol.kind) {
            case SymbolDefinition::Kind::Clip:
                object = std::make_shared<MovieClip>();
                break;
            case SymbolDefinition::Kind::Sprite:
                object = std::make_shared<Sprite>();
                break;
            case SymbolDefinition::Kind::Shape:
                object = std::make_shared<Shape>();
                break;
        }
    }

    // The object's actual type, not the symbol's kind, decides how it is filled, so a bound class
    // deriving from MovieClip gets the timeline whatever the kind.
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(object)) {
        clip->attachTimeline(movie, symbolIndex);
    } else if (auto sprite = std::dynamic_pointer_cast<Sprite>(object)) {
        // A sprite holds what the symbol's first frame places, as children that code owns.
        symbol.drawArtwork(sprite->graphics());
        for (const ArtworkItem& item : symbol.artwork)
            if (item.isText()) sprite->addChild(makeText(item));
        for (const ChildPlacement& p : symbol.timeline.children) {
            // Only placements that cover frame 1 are made, and each is posed once with its frame-1
            // state.
            if (!p.covers(1)) continue;
            // Recurses with the child's symbol index, so nested symbols go through the same class
            // lookup.
            auto child = instantiate(movie, p.symbolIndex);
            const Keyframe k = p.stateAt(1);
            child->setName(p.name);
            child->setX(k.x);
            child->setY(k.y);
            child->setScaleX(k.scaleX);
            child->setScaleY(k.scaleY);
            child->setRotation(k.rotation);
            child->setAlpha(k.alpha);
            child->setVisible(k.visible);
            sprite->addChild(child);
        }
    } else if (auto shape = std::dynamic_pointer_cast<Shape>(object)) {
        symbol.drawArtwork(shape->graphics());
    }
    return object;
}

std::shared_ptr<MovieClip> SymbolLibrary::instantiateRoot(
    const std::shared_ptr<const MovieDefinition>& movie) {
    auto clip = std::make_shared<MovieClip>();
    // -1 selects movie->root, skipping class bindings and the kind switch.
    clip->attachTimeline(movie, -1);
    return clip;
}

std::shared_ptr<TextField> SymbolLibrary::makeText(const ArtworkItem& item) {
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.font = item.font;
    format.size = item.size;
    format.color = item.color;
    format.bold = item.bold;
    field->setDefaultTextFormat(format);
    field->setName(item.name);
    field->setX(item.box.x);
    field->setY(item.box.y);
    field->setWidth(item.box.width);
    field->setHeight(item.box.height);
    field->setText(item.text);
    field->setSelectable(false);
    return field;
}

void SymbolLibrary::clear() {
    exports_.clear();
    classes_.clear();
}

}  // namespace platform
