#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/timeline/MovieDefinition.h"
#include "platform/timeline/SymbolBuilder.h"

namespace platform {

// Builds a movie in a few lines, for tests and tools:
//
//     MovieBuilder b("scene.movie.json");
//     b.timeline().frames(30).label("walk", 5).label("walk", 9).stop(20);
//     b.symbol("exit").rect(0, 0, 100, 80, 0xFF0000);
//     b.symbol("run").frames(40).label("01-z-01-do-05", 10).label("01-z-01-do-05end", 40);
//     b.timeline().place("run", "run").frames(2, 30).at(100, 400);
//     b.timeline().place("button5", "exit").at(800, 300);
//     auto movie = b.build();                 // checked, as a file would be
//     auto clip = SymbolLibrary::instance().instantiateRoot(movie);
//     b.writeFile("/tmp/scene.movie.json");    // the same movie as a file
class MovieBuilder {
  public:
    explicit MovieBuilder(std::string source = "built movie");

    MovieBuilder& frameRate(double fps);
    MovieBuilder& stage(int width, int height);
    // The main timeline.
    SymbolBuilder& timeline() { return root_; }
    // The symbol with that id, made on first use.
    SymbolBuilder& symbol(const std::string& id, SymbolDefinition::Kind kind = SymbolDefinition::Kind::Clip);

    // Checks the movie as a reader would; a fault throws IOError.
    std::shared_ptr<const MovieDefinition> build() const;
    std::string toJson() const;
    // Throws IOError when the file cannot be written.
    void writeFile(const std::string& path) const;

  private:
    MovieDefinition assemble() const;

    std::string source_;
    double frameRate_ = 25;
    int stageWidth_ = 1024;
    int stageHeight_ = 640;
    SymbolBuilder root_{""};
    std::deque<std::pair<std::string, SymbolBuilder>> symbols_;
};

}  // namespace platform
