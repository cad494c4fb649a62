#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/display/DisplayObject.h"

namespace platform {

class MovieClip;
class TextField;
struct ArtworkItem;
struct MovieDefinition;

// The exported symbols of the application and of loaded movies, by linkage name, and the C++
// classes bound to symbol names.
//
// A movie's symbols are instantiated through `instantiate`: when a class is bound to the symbol's
// class name (its linkage name, else its id), that class's factory makes the object and the
// symbol's timeline, artwork and children are given to it; otherwise a MovieClip, Sprite or Shape
// is made according to the symbol's kind. `create(linkage)` gives a fresh instance of an exported
// symbol, as `new` on an embedded asset class does.
class SymbolLibrary {
  public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    static SymbolLibrary& instance();

    // Exports every symbol of the movie that has a linkage name; a later registration of a name
    // replaces an earlier one.
    void registerMovie(const std::shared_ptr<const MovieDefinition>& movie);
    void registerSymbol(const std::string& linkage, const std::shared_ptr<const MovieDefinition>& movie,
                        int symbolIndex);
    bool has(const std::string& linkage) const;

    // Binds a class to a symbol name: instances of that symbol, in any movie, are made by the factory.
    void bindClass(const std::string& className, Factory factory);
    template <class T>
    void bindClass(const std::string& className) {
        bindClass(className, [] { return std::make_shared<T>(); });
    }
    void unbindClass(const std::string& className);

    // A fresh instance of the exported symbol; a name bound to a class but exported by no movie gives
    // a bare instance of the class. An unknown name is ArgumentError #1065.
    std::shared_ptr<DisplayObject> create(const std::string& linkage);
    // The same, as a clip; a symbol that is no clip is the runtime's coercion TypeError.
    std::shared_ptr<MovieClip> createClip(const std::string& linkage);

    // An instance of one symbol of a movie (-1: its main timeline).
    std::shared_ptr<DisplayObject> instantiate(const std::shared_ptr<const MovieDefinition>& movie,
                                               int symbolIndex);
    // The movie's main timeline as a clip, stopped nowhere: it plays from frame 1.
    std::shared_ptr<MovieClip> instantiateRoot(const std::shared_ptr<const MovieDefinition>& movie);

    // Text artwork as a text field.
    static std::shared_ptr<TextField> makeText(const ArtworkItem& item);

    // Forgets every export and binding (tests).
    void clear();

  private:
    struct Export {
        std::shared_ptr<const MovieDefinition> movie;
        int symbolIndex;
    };

    std::unordered_map<std::string, Export> exports_;
    std::unordered_map<std::string, Factory> classes_;
};

}  // namespace platform
