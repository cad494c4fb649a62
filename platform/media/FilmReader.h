#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/media/SoundData.h"
#include "platform/media/VideoFrame.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace platform {

// Reads a film's pictures with FFmpeg, forwards only, as its clock runs. A damaged film throws
// IOError saying why from the constructor or from the read that meets the damage; reading never
// loops on bad data, whatever the file holds.
class FilmReader {
  public:
    // Opens the film and its picture track, if it has one.
    explicit FilmReader(const std::filesystem::path& file);
    ~FilmReader();
    FilmReader(const FilmReader&) = delete;
    FilmReader& operator=(const FilmReader&) = delete;

    bool hasPicture() const { return codec_ != nullptr; }
    // The picture showing `seconds` after the start: the last one due by then. Null before the
    // first; times before one asked earlier give that one again.
    std::shared_ptr<const VideoFrame> frameAt(double seconds);
    // True once the last picture has been read; `end` is then when it stops showing.
    bool ended() const { return ended_; }
    double end() const { return end_; }

    // The whole sound track at the mixer's rate; null when the film has none.
    static std::shared_ptr<const SoundData> readSound(const std::filesystem::path& file);

  private:
    // Decodes the next picture into `next_`; false at the end of the track.
    bool decodeNext();
    double secondsOf(const AVFrame& frame) const;
    void convert(const AVFrame& frame);

    std::string name_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* next_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    bool pending_ = false;   // next_ holds a picture not shown yet
    bool draining_ = false;  // the file is read to its end; the decoder gives what it still holds
    bool ended_ = false;
    double end_ = 0;
    double frameSeconds_ = 0;
    std::shared_ptr<const VideoFrame> current_;
};

}  // namespace platform
