#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform {

class BitmapData;
class Player;
class Stage;

// Writes pictures of the stage as PNG files, "<directory>/frame-000042.png": every `every` frames
// and once at frame `at` (0: never). A picture that cannot be written is reported on the log and
// the run goes on.
class SnapshotWriter {
  public:
    struct Options {
        uint64_t every = 0;
        uint64_t at = 0;
        std::filesystem::path directory = "snapshots";
        uint32_t background = 0xFFFFFFFF;  // 0xAARRGGBB behind the stage
    };

    explicit SnapshotWriter(Options options);
    ~SnapshotWriter();

    bool due(uint64_t frame) const;
    // Writes the picture when `frame` is due; returns the file written, or an empty path.
    std::filesystem::path onFrame(Stage& stage, uint64_t frame);
    // Writes the picture now, due or not; empty path on failure.
    std::filesystem::path capture(Stage& stage, uint64_t frame);
    // Renders the stage into a new opaque bitmap of its size.
    static std::shared_ptr<BitmapData> render(Stage& stage, uint32_t background = 0xFFFFFFFF);

    // Makes this writer the player's renderer (step 8 of each tick). The writer must outlive that.
    void attach(Player& player);

    const Options& options() const { return options_; }

  private:
    Options options_;
    std::shared_ptr<BitmapData> frame_;  // reused while the stage keeps its size
};

}  // namespace platform
