/*
 * Reads films through FFmpeg: the picture track forwards as a clock asks for it, and the whole
 * sound track at once. Track opens the container, picks the best stream of one kind and sets up a
 * single-threaded decoder, releasing both if a step fails; the FilmReader constructor then takes
 * both over. frameAt pulls pictures through decodeNext, which moves between taking decoded frames
 * and feeding packets until the file ends and the decoder is drained. Each picture that is due is
 * converted to 32-bit RGB with opaque alpha and becomes current_. readSound is static and
 * separate: it opens its own Track and decodes and resamples every sample to signed 16-bit at
 * SoundData::kSampleRate, with a length cap.
 */
#include "platform/media/FilmReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Error.h"

namespace platform {

namespace {

// Pictures larger than this are taken as damage.
constexpr int kMaxSide = 8192;
// Sound tracks longer than this are taken as damage.
constexpr int64_t kMaxSoundSeconds = 3600;

std::string why(int code) {
    // Starting with a zeroed buffer keeps the returned text terminated.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg's own messages would go to stderr; the reader reports in its errors instead.
void quietLibrary() {
    // A static initialised by a lambda runs once, even with several threads, so the log level is
    // set on first use only.
    static const bool done = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)done;
}

// A demuxer and one track's decoder, freed on every path out.
struct Track {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    int stream = -1;

    Track(const std::filesystem::path& file, AVMediaType type) {
        quietLibrary();
        // When the open fails nothing is held yet, so this first failure throws directly; later
        // failures go through fail, which frees first.
        int r = avformat_open_input(&format, file.c_str(), nullptr, nullptr);
        if (r < 0) throw IOError("cannot open film " + file.string() + ": " + why(r));
        r = avformat_find_stream_info(format, nullptr);
        if (r < 0) fail(file, "unreadable film", r);
        stream = av_find_best_stream(format, type, -1, -1, nullptr, 0);
        // With no stream of this kind, codec stays null while format stays open; callers read a
        // null codec as "no such track".
        if (stream < 0) return;
        const AVCodecParameters* parameters = format->streams[stream]->codecpar;
        const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
        if (!decoder) fail(file, "film track in an unknown format", 0);
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, parameters) < 0)
            fail(file, "unusable film track", 0);
        codec->thread_count = 1;  // the same pictures on every machine, and no threads to stop
        r = avcodec_open2(codec, decoder, nullptr);
        if (r < 0) fail(file, "cannot decode film track", r);
    }
    ~Track() { release(); }
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    void release() {
        // Both free calls take a pointer to the pointer, set it to null and do nothing on null, so
        // release after fail and again in the destructor does no harm.
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    [[noreturn]] void fail(const std::filesystem::path& file, const std::string& what, int code) {
        release();
        // A code of 0 adds no detail; a negative code appends FFmpeg's reason in brackets.
        throw IOError(what + ": " + file.string() + (code < 0 ? " (" + why(code) + ")" : ""));
    }
};

}  // namespace

FilmReader::FilmReader(const std::filesystem::path& file) : name_(file.string()) {
    Track track(file, AVMEDIA_TYPE_VIDEO);
    if (track.codec) {
        const AVCodecParameters* p = track.format->streams[track.stream]->codecpar;
        // Sizes are checked before any picture is decoded, limiting a picture to 8192 × 8192
        // pixels.
        if (p->width <= 0 || p->height <= 0 || p->width > kMaxSide || p->height > kMaxSide)
            throw IOError("film picture of an implausible size: " + name_);
        next_ = av_frame_alloc();
        packet_ = av_packet_alloc();
        if (!next_ || !packet_) {
            // Only these two are freed here; the destructor of track frees the decoder and
            // container as the exception leaves.
            av_frame_free(&next_);
            av_packet_free(&packet_);
            throw IOError("out of memory reading " + name_);
        }
        const AVRational rate =
            av_guess_frame_rate(track.format, track.format->streams[track.stream], nullptr);
        // One picture's duration is the inverse of the guessed rate: 25/1 gives 0.04 s. An unknown
        // rate gives 0, so end_ is then the last picture's own timestamp.
        frameSeconds_ = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 0;
    }
    // The reader owns the track from here.
    format_ = std::exchange(track.format, nullptr);
    codec_ = std::exchange(track.codec, nullptr);
    stream_ = track.stream;
    // Without a picture track the reader is ended from the start, frameAt returns null, and next_
    // and packet_ stay unallocated.
    if (!codec_) ended_ = true;
}

FilmReader::~FilmReader() {
    // Every call here accepts null, so a reader without a picture track is destroyed the same way.
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&next_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
}

double FilmReader::secondsOf(const AVFrame& frame) const {
    const AVStream* stream = format_->streams[stream_];
    // best_effort_timestamp is tried first and pts second, so pictures keep a time even when one
    // of them is missing.
    int64_t pts = frame.best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) pts = frame.pts;
    if (pts == AV_NOPTS_VALUE) return end_;  // unknown: shown right after the one before
    // Times are measured from the stream's start, so a film whose first stamp is not zero still
    // begins at 0 s.
    if (stream->start_time != AV_NOPTS_VALUE) pts -= stream->start_time;
    // Converts with the stream's time base: pts 3000 at 1/90000 is about 0.033 s.
    return static_cast<double>(pts) * av_q2d(stream->time_base);
}

bool FilmReader::decodeNext() {
    for (;;) {
        // The decoder is asked first; only when it needs input (EAGAIN) is another packet read.
        int r = avcodec_receive_frame(codec_, next_);
        if (r == 0) {
            if (next_->width <= 0 || next_->height <= 0 || next_->width > kMaxSide ||
                next_->height > kMaxSide)
                throw IOError("film picture of an implausible size: " + name_);
            return true;
        }
        if (r == AVERROR_EOF) return false;
        if (r != AVERROR(EAGAIN)) throw IOError("damaged film picture in " + name_ + " (" + why(r) + ")");
        // After the flush, EAGAIN means the decoder holds nothing more, so the track is over.
        if (draining_) return false;
        r = av_read_frame(format_, packet_);
        if (r == AVERROR_EOF) {
            draining_ = true;
            // Sending a null packet flushes the decoder; the loop then collects the pictures it
            // still holds.
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        if (r < 0) throw IOError("damaged film " + name_ + " (" + why(r) + ")");
        // Packets of other streams are read and dropped; r keeps the read's result of 0, so the
        // check below passes them.
        if (packet_->stream_index == stream_) r = avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
        // Each pass returns or reads one more packet, so the loop moves through the file and stops
        // at its end.
        if (r < 0 && r != AVERROR(EAGAIN))
            throw IOError("damaged film picture in " + name_ + " (" + why(r) + ")");
    }
}

std::shared_ptr<const VideoFrame> FilmReader::frameAt(double seconds) {
    while (!ended_) {
        // pending_ keeps a decoded picture that was not yet due, so the next call uses it without
        // decoding again.
        if (!pending_) {
            if (!decodeNext()) {
                ended_ = true;
                break;
            }
            pending_ = true;
        }
        // Every picture due by `seconds` is converted in turn and current_ ends as the last of
        // them: with pictures at 0, 0.04 and 0.08 and seconds 0.05, the first two are converted
        // and 0.08 stays pending.
        const double due = secondsOf(*next_);
        // The first picture shows from the start, whatever its time stamp.
        if (current_ && due > seconds) break;
        // end_ only grows, so a picture with an earlier stamp cannot move the end back.
        end_ = std::max(end_, due + frameSeconds_);
        pending_ = false;
        convert(*next_);
        av_frame_unref(next_);
    }
    return current_;
}

void FilmReader::convert(const AVFrame& frame) {
    const int w = frame.width, h = frame.height;
    // The cached context is reused while size and pixel format stay the same and rebuilt when
    // either changes; input and output sizes are equal, so only the pixel layout is converted.
    scaler_ = sws_getCachedContext(scaler_, w, h, static_cast<AVPixelFormat>(frame.format), w, h,
                                   AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) throw IOError("film picture in an unknown format: " + name_);
    auto picture = std::make_shared<VideoFrame>();
    picture->width = w;
    picture->height = h;
    picture->pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    // RGB32 packs a pixel in one 32-bit word, so a single plane with a stride of 4 × width fills
    // the uint32_t vector directly.
    uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(picture->pixels.data()), nullptr, nullptr, nullptr};
    int strides[4] = {w * 4, 0, 0, 0};
    if (sws_scale(scaler_, frame.data, frame.linesize, 0, h, planes, strides) != h)
        throw IOError("damaged film picture in " + name_);
    // Forces the top byte of each word, which is alpha in RGB32, to full so every pixel is opaque.
    for (uint32_t& p : picture->pixels)
        p |= 0xFF000000u;
    // Each picture is a new object, so frames handed out earlier never change under their holders.
    current_ = std::move(picture);
}

std::shared_ptr<const SoundData> FilmReader::readSound(const std::filesystem::path& file) {
    Track track(file, AVMEDIA_TYPE_AUDIO);
    if (!track.codec) return nullptr;
    AVCodecContext* codec = track.codec;
    // More than two source channels are mixed down by the resampler into a default stereo layout.
    const int channels = std::min(2, codec->ch_layout.nb_channels);
    if (channels < 1 || codec->sample_rate <= 0)
        throw IOError("film sound of an unknown layout: " + file.string());
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    SwrContext* resampler = nullptr;
    int r = swr_alloc_set_opts2(&resampler, &outLayout, AV_SAMPLE_FMT_S16, SoundData::kSampleRate,
                                &codec->ch_layout, codec->sample_fmt, codec->sample_rate, 0, nullptr);
    if (r < 0 || swr_init(resampler) < 0) {
        swr_free(&resampler);
        throw IOError("film sound in an unknown format: " + file.string());
    }
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    std::vector<int16_t> samples;
    std::string failure;
    // At most an hour of samples at the mixer's rate for the chosen channel count.
    const size_t maxSamples = static_cast<size_t>(kMaxSoundSeconds * SoundData::kSampleRate * channels);

    // Converts what the decoder has ready; false on damage.
    auto drain = [&]() {
        for (;;) {
            // Takes frames until the decoder needs input or has finished; both count as success.
            r = avcodec_receive_frame(codec, frame);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return false;
            // room is the resampler's upper bound for this frame's output, so the buffer is grown
            // by that much and then cut back to what was actually converted.
            const int room = swr_get_out_samples(resampler, frame->nb_samples);
            if (room < 0) return false;
            const size_t at = samples.size();
            samples.resize(at + static_cast<size_t>(room) * static_cast<size_t>(channels));
            auto* out = reinterpret_cast<uint8_t*>(samples.data() + at);
            const int got = swr_convert(resampler, &out, room,
                                        const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame);
            if (got < 0) return false;
            samples.resize(at + static_cast<size_t>(got) * static_cast<size_t>(channels));
            // Going over the cap is treated like damage and fails the read.
            if (samples.size() > maxSamples) return false;
        }
    };
    // Failures are collected in a string, not thrown, so the frees below run once on every path
    // before the throw.
    if (!frame || !packet) failure = "out of memory";
    while (failure.empty()) {
        r = av_read_frame(track.format, packet);
        if (r == AVERROR_EOF) {
            // At end of file the decoder is flushed and drained one last time.
            avcodec_send_packet(codec, nullptr);
            if (!drain()) failure = "damaged sound";
            break;
        }
        if (r < 0) {
            failure = "damaged film (" + why(r) + ")";
            break;
        }
        // Packets of other streams are skipped and r stays 0, so only the drain decides the
        // result.
        if (packet->stream_index == track.stream) r = avcodec_send_packet(codec, packet);
        av_packet_unref(packet);
        if ((r < 0 && r != AVERROR(EAGAIN)) || !drain()) failure = "damaged sound";
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    swr_free(&resampler);
    if (!failure.empty()) throw IOError(failure + " in " + file.string());
    // A track that decoded to no samples is reported like a film without sound.
    if (samples.empty()) return nullptr;
    return std::make_shared<SoundData>(channels, std::move(samples));
}

}  // namespace platform
