/*
 * Tests the file layer: File maps "app:/" URLs and relative paths onto a data directory,
 * FileStream opens a File and reads it into a ByteArray, and ByteArray reads and writes at a
 * cursor. The fixture points the data directory at the source tree's data folder, where a sample
 * ".swf" name resolves to a ".movie.json" file of the same stem. Because setDataDirectory is
 * process-wide, TearDown restores the relative "data" directory. Errors are checked by type and by
 * errorID: 3003 for a missing file and 2030 for reading past the end of a ByteArray.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/files/ByteArray.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/FileStream.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    // VG_SOURCE_DIR comes from the build, so the tests read the checked-in sample files wherever
    // they run.
    void SetUp() override { File::setDataDirectory(fs::path(VG_SOURCE_DIR) / "data"); }
    void TearDown() override { File::setDataDirectory("data"); }
};

TEST_F(FilesTest, PathsResolveUnderTheApplicationDirectory) {
    const File app = File::applicationDirectory();
    EXPECT_EQ(app.url(), "app:/");
    // "." and ".." are removed as text, so "data/01/../sample/./walk.swf" becomes
    // "data/sample/walk.swf".
    const File f = app.resolvePath("data/01/../sample/./walk.swf");
    EXPECT_EQ(f.path(), "data/sample/walk.swf");
    EXPECT_EQ(f.url(), "app:/data/sample/walk.swf");
    EXPECT_EQ(f.name(), "walk.swf");
    EXPECT_EQ(f.extension(), "swf");
    // Building a File from its own URL gives back the same path, so the two forms round-trip.
    EXPECT_EQ(File(f.url()).path(), f.path());
    // The URL form percent-encodes a space as "%20", and the path form holds it decoded.
    EXPECT_EQ(File("app:/data/a%20b.swf").path(), "data/a b.swf");
    EXPECT_EQ(File("data/a b.swf").url(), "app:/data/a%20b.swf");

    // The game's movie name reaches our file of the same stem.
    EXPECT_TRUE(f.exists());
    // The native file keeps the directory and the stem but swaps ".swf" for ".movie.json".
    EXPECT_EQ(fs::path(f.nativePath()).filename(), "walk.movie.json");
    EXPECT_FALSE(app.resolvePath("data/sample/none.swf").exists());
    EXPECT_TRUE(app.resolvePath("data/sample").isDirectory());

    // A relative path that climbs above the application directory throws, even when the climb
    // comes after a "data/" part.
    for (const char* outside : {"../etc/passwd", "data/../../etc/passwd"})
        EXPECT_THROW(app.resolvePath(outside), ArgumentError) << outside;
    // The constructor rejects absolute paths and any scheme other than "app:".
    for (const char* bad : {"/etc/passwd", "file:///etc/passwd", "http://example.com/x.swf"})
        EXPECT_THROW(File{bad}, ArgumentError) << bad;
    // Only "data" is packaged.
    EXPECT_FALSE(app.resolvePath("CMakeLists.txt").exists());
}

TEST_F(FilesTest, LinksOutOfTheDataDirectoryAreNotFollowed) {
    // remove_all runs first because create_symlink throws if a link is left over from an earlier
    // run.
    const fs::path root = fs::path(::testing::TempDir()) / "vg-files-test";
    fs::remove_all(root);
    fs::create_directories(root / "data");
    std::ofstream(root / "secret.txt") << "secret";
    std::ofstream(root / "data" / "ok.txt") << "ok";
    // The link sits inside data but points at a file outside it.
    fs::create_symlink(root / "secret.txt", root / "data" / "link.txt");
    File::setDataDirectory(root / "data");

    EXPECT_TRUE(File("data/ok.txt").exists());
    // The link reports as missing even though its target exists, and opening it throws IOError.
    EXPECT_FALSE(File("data/link.txt").exists());
    FileStream stream;
    EXPECT_THROW(stream.open(File("data/link.txt"), FileMode::READ), IOError);
    // The EXPECTs above do not abort, so this cleanup runs; the data directory itself is restored
    // by TearDown.
    fs::remove_all(root);
}

TEST_F(FilesTest, FileStreamReadsAWholeFileIntoAByteArray) {
    FileStream stream;
    stream.open(File("app:/data/sample/walk.swf"), FileMode::READ);
    // Before any read, bytesAvailable() is the size of the ".movie.json" file behind the ".swf"
    // name.
    const uint32_t size = stream.bytesAvailable();
    EXPECT_EQ(size, fs::file_size(fs::path(VG_SOURCE_DIR) / "data/sample/walk.movie.json"));
    ByteArray bytes;
    stream.readBytes(bytes, 0, stream.bytesAvailable());
    stream.close();
    EXPECT_EQ(bytes.length(), size);
    // The ByteArray records the path of the file it was read from, in File path form.
    EXPECT_EQ(bytes.source(), "data/sample/walk.swf");
    EXPECT_EQ(stream.bytesAvailable(), 0u);
    // clear() empties both the bytes and the recorded source.
    bytes.clear();
    EXPECT_EQ(bytes.length(), 0u);
    EXPECT_EQ(bytes.source(), "");
}

TEST_F(FilesTest, AMissingFileIsAnIOErrorAndALogLine) {
    LogCapture log;
    FileStream stream;
    try {
        stream.open(File("data/sample/missing.swf"), FileMode::READ);
        ADD_FAILURE() << "opened a missing file";
    } catch (const IOError& e) {
        // The message includes the requested path, so the error can be traced to its file.
        EXPECT_EQ(e.errorID(), 3003);
        EXPECT_NE(e.message().find("data/sample/missing.swf"), std::string::npos);
    }
    EXPECT_TRUE(log.contains("File missing"));
    EXPECT_TRUE(log.contains("data/sample/missing.swf"));
    // WRITE mode is refused with IOError, even for a file that exists.
    EXPECT_THROW(stream.open(File("data/sample/walk.swf"), FileMode::WRITE), IOError);
}

TEST(ByteArrayTest, ReadsAndWritesAtItsPosition) {
    ByteArray a;
    // writeUTFBytes writes 5 bytes with no length prefix; writeByte and writeBoolean add 1 each,
    // for 7 in total.
    a.writeUTFBytes("hello");
    a.writeByte(-1);
    a.writeBoolean(true);
    EXPECT_EQ(a.length(), 7u);
    EXPECT_EQ(a.position(), 7u);
    EXPECT_EQ(a.bytesAvailable(), 0u);
    a.setPosition(0);
    EXPECT_EQ(a.readUTFBytes(5), "hello");
    // readByte is signed, so the 0xFF byte written as -1 reads back as -1.
    EXPECT_EQ(a.readByte(), -1);
    EXPECT_TRUE(a.readBoolean());
    try {
        // Position 7 equals the length, so this read throws IOError with errorID 2030.
        a.readUnsignedByte();
        ADD_FAILURE() << "read past the end";
    } catch (const IOError& e) {
        EXPECT_EQ(e.errorID(), 2030);
    }

    ByteArray b;
    a.setPosition(1);
    // The 3 bytes come from a's position 1, and b grows to 2 + 3 = 5 bytes; b's own position stays
    // 0, and its first two bytes are not checked.
    a.readBytes(b, 2, 3);  // "ell" into b at offset 2
    EXPECT_EQ(b.length(), 5u);
    EXPECT_EQ(b.position(), 0u);
    EXPECT_EQ(b.toString().substr(2), "ell");
    b.setPosition(b.length());
    // Appends a's first byte, 'h', at b's end, giving b 6 bytes.
    b.writeBytes(a, 0, 1);
    EXPECT_EQ(b.toString().back(), 'h');
    // An offset of 9 lies past a's 7 bytes, so writeBytes throws RangeError.
    EXPECT_THROW(b.writeBytes(a, 9), RangeError);
    a.clear();
    EXPECT_EQ(a.length(), 0u);
    EXPECT_EQ(a.position(), 0u);
}

}  // namespace
}  // namespace platform
