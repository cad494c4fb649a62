/*
 * Loads the packaged movie of the application's artwork into the platform's symbol library and
 * makes instances from it. `load` reads the whole file, decodes it and registers its symbols,
 * keeping the failure text in `loadError_`. `create` calls `load` once when a class is absent,
 * then checks again.
 */
#include "verdigrove/core/assets/EmbeddedAssets.h"

#include <exception>
#include <string>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/files/ByteArray.h"
#include "platform/files/File.h"
#include "platform/files/FileStream.h"
#include "platform/timeline/MovieReader.h"
#include "platform/timeline/SymbolLibrary.h"

namespace verdigrove::core::assets {

bool EmbeddedAssets::load() {
    try {
        platform::FileStream stream;
        const platform::File file = platform::File::applicationDirectory().resolvePath(PATH);
        stream.open(file, "read");
        // The whole file is read in one call, as many bytes as the stream reports available.
        const std::string bytes = stream.readUTFBytes(stream.bytesAvailable());
        stream.close();
        platform::SymbolLibrary::instance().registerMovie(
            platform::MovieReader::decode(bytes, file.nativePath()));
        // A success clears the text that an earlier failed attempt left.
        loadError_.clear();
        return true;
    } catch (const std::exception& e) {
        // A platform error gives its own message; any other exception gives `what()`.
        const auto* error = dynamic_cast<const platform::Error*>(&e);
        loadError_ = error ? error->message() : e.what();
        platform::Log::write(std::string("Embedded assets unreadable: ") + platform::errorMessage(e));
        return false;
    }
}

bool EmbeddedAssets::has(const std::string& className) {
    return platform::SymbolLibrary::instance().has(className);
}

std::shared_ptr<platform::DisplayObject> EmbeddedAssets::create(const std::string& className) {
    // One load attempt per missing class. If the class is still absent afterwards, the call
    // answers null, so later calls for that class read the file again.
    if (!has(className)) load();
    if (!has(className)) {
        platform::Log::write("Embedded asset missing: " + className);
        return nullptr;
    }
    return platform::SymbolLibrary::instance().create(className);
}

}  // namespace verdigrove::core::assets
