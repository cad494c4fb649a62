/*
 * Loads sounds by decoding MP3 files with libmpg123 into signed 16-bit samples. Urls are turned
 * into files through File::fileForReading. size reports the file's byte length, or 0 on any
 * failure. decode opens a Decoder that accepts only signed 16-bit mono or stereo, reads the whole
 * stream, rejects format changes midway and streams over the length cap, and passes the samples
 * and their rate to SoundData::fromPcm.
 */
#include "platform/media/Mp3SoundBackend.h"

#include <mpg123.h>

#include <cstddef>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/Error.h"
#include "platform/files/File.h"

namespace platform {

namespace {

// One decoder handle, freed on every path out.
class Decoder {
  public:
    Decoder() {
        int error = MPG123_OK;
        handle_ = mpg123_new(nullptr, &error);
        if (!handle_) throw IOError(std::string("mp3 decoder unavailable: ") + mpg123_plain_strerror(error));
        mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        // Garbage is not searched through for long: damaged data fails instead of decoding noise.
        mpg123_param(handle_, MPG123_RESYNC_LIMIT, 2048, 0);
        // Clears every output format the handle would accept, then allows signed 16-bit mono and
        // stereo at each rate the library supports, so whatever the file holds comes out as 16-bit
        // samples.
        mpg123_format_none(handle_);
        const long* rates = nullptr;
        size_t count = 0;
        mpg123_rates(&rates, &count);
        for (size_t i = 0; i < count; ++i) {
            mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        }
    }
    ~Decoder() {
        // Closing comes before deleting; the handle is freed on every way out of decode, throws
        // included.
        mpg123_close(handle_);
        mpg123_delete(handle_);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    mpg123_handle* get() const { return handle_; }
    std::string error() const { return mpg123_strerror(handle_); }

  private:
    mpg123_handle* handle_ = nullptr;
};

}  // namespace

int64_t Mp3SoundBackend::size(const std::string& url) {
    try {
        std::error_code ec;
        // Both a File error and a filesystem error give 0 instead of an exception.
        const auto bytes = std::filesystem::file_size(File(url).fileForReading(), ec);
        return ec ? 0 : static_cast<int64_t>(bytes);
    } catch (const Error&) {
        return 0;
    }
}

std::shared_ptr<const SoundData> Mp3SoundBackend::decode(const std::string& url) {
    const std::filesystem::path file = File(url).fileForReading();

    // Library set-up runs once and its result is kept, so a failed set-up makes every later decode
    // throw.
    static const bool initialised = [] { return mpg123_init() == MPG123_OK; }();
    if (!initialised) throw IOError("mp3 decoder unavailable");

    Decoder decoder;
    if (mpg123_open(decoder.get(), file.c_str()) != MPG123_OK) {
        throw IOError("cannot open " + file.string() + ": " + decoder.error());
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK) {
        throw IOError("not mp3 audio: " + file.string() + " (" + decoder.error() + ")");
    }
    // Checks the format the decoder actually reports, in case the file does not match what the
    // handle was set to accept.
    if ((channels != 1 && channels != 2) || encoding != MPG123_ENC_SIGNED_16 || rate <= 0) {
        throw IOError("unsupported mp3 format: " + file.string());
    }

    // The cap counts samples: kMaxSeconds of audio at this rate and channel count.
    const int64_t maxSamples = kMaxSeconds * rate * channels;
    std::vector<int16_t> samples;
    std::vector<int16_t> buffer(16384);
    for (;;) {
        size_t done = 0;
        const int result = mpg123_read(decoder.get(), buffer.data(), buffer.size() * sizeof(int16_t), &done);
        // mpg123_read reports bytes, so the sample count is half of that.
        const auto count = static_cast<std::ptrdiff_t>(done / sizeof(int16_t));
        // Samples are kept before the result is checked, so the last read, which may also report
        // MPG123_DONE, is not lost.
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + count);
        if (static_cast<int64_t>(samples.size()) > maxSamples) {
            throw IOError("sound longer than " + std::to_string(kMaxSeconds) + " s: " + file.string());
        }
        if (result == MPG123_DONE) break;
        // A format notice that repeats the first format, as the first read can give, is taken as
        // no change and reading goes on.
        if (result == MPG123_NEW_FORMAT) {
            long newRate = 0;
            int newChannels = 0;
            int newEncoding = 0;
            mpg123_getformat(decoder.get(), &newRate, &newChannels, &newEncoding);
            if (newRate != rate || newChannels != channels || newEncoding != encoding) {
                throw IOError("mp3 changes its format midway: " + file.string());
            }
            continue;
        }
        if (result != MPG123_OK)
            throw IOError("damaged mp3: " + file.string() + " (" + decoder.error() + ")");
    }
    if (samples.empty()) throw IOError("mp3 without audio: " + file.string());
    // Drops a trailing sample that does not make a whole frame: 5 stereo samples become 4.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return SoundData::fromPcm(static_cast<int>(rate), channels, std::move(samples));
}

}  // namespace platform
