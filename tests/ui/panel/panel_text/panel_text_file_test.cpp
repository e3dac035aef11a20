/*
 * Tests the reader that returns a panel file's bytes unchanged. It refuses anything that is not a
 * regular file, or is larger than PanelFileCapacity, with a typed exception, and it closes its
 * descriptor on every outcome. Each test runs in its own temporary folder made current, since the
 * reader takes bare names and its open errors name the absolute path with the system's reason.
 * TrimSystemMessage, which strips the end of such a reason, is checked on its own.
 */
#include "ui/panel/panel_text/panel_text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using panel_text::PanelFileCapacity;
using panel_text::ReadPanelTextFile;

// Runs each test in a fresh working directory, since the panel reads bare names.
class PanelTextFileTest : public testing::Test {
protected:
    // mkdtemp replaces the XXXXXX inside pattern's own buffer, so pattern holds the new folder's
    // path afterwards. The previous directory is kept for TearDown.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "panel-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        previous_ = fs::current_path();
        fs::current_path(folder_);
    }
    // The old directory is restored before the temporary folder is removed, so the process is not
    // left in a deleted directory.
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    // Binary mode writes bytes such as CR and NUL exactly as given.
    static void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }

    // resize_file pads with zero bytes, which gives exact sizes without writing the data.
    static void MakeSizedFile(const std::string& name, std::size_t size) {
        Write(name, "");
        fs::resize_file(name, size);
    }

    // The message the reader must give for `name` in this folder and the system's reason.
    std::string OpenMessage(const std::string& name, const std::string& reason) const {
        // The expected message has the absolute path in quotes, then the reason with no full stop
        // after it.
        return "Cannot open file \"" + (folder_ / name).string() + "\". " + reason;
    }

    // This counts this process's open descriptors on Linux. The iterator's own descriptor is
    // counted both times, so the two counts compare.
    static int OpenDescriptorCount() {
        return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
    }

    fs::path folder_;
    fs::path previous_;
};

// Only FileOpenError is caught, so any other exception propagates and fails the test.
std::string MessageOf(const std::string& name) {
    try {
        ReadPanelTextFile(name);
    } catch (const panel_text::FileOpenError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST_F(PanelTextFileTest, ReadsEveryByte) {
    // The length, 13, is given because the bytes contain a NUL. The mark, CRLF and 0xFF must all
    // come back untouched.
    const std::string bytes("\xEF\xBB\xBFline\r\n\0tail\xFF", 13);
    Write("SHM.txt", bytes);
    EXPECT_EQ(ReadPanelTextFile("SHM.txt"), bytes);
}

TEST_F(PanelTextFileTest, ReadsEmptyFile) {
    Write("empty.txt", "");
    EXPECT_EQ(ReadPanelTextFile("empty.txt"), "");
}

// The C locale of the test gives the system's English wording, without its full stop.
TEST_F(PanelTextFileTest, MissingFileNamesFullPathAndReason) {
    EXPECT_EQ(MessageOf("uvod.txt"), OpenMessage("uvod.txt", "No such file or directory"));
}

TEST_F(PanelTextFileTest, RefusesWhatIsNotARegularFile) {
    fs::create_directory("folder.txt");
    ASSERT_EQ(::mkfifo("fifo.txt", 0600), 0);
    // Binding a Unix socket to the relative path socket.txt creates a socket file in the test
    // folder.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "socket.txt");
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A link to a device is refused in the same way as the device itself.
    fs::create_symlink("/dev/zero", "device.txt");

    EXPECT_EQ(MessageOf("folder.txt"), OpenMessage("folder.txt", "Is a directory"));
    // A FIFO without a writer would block a plain open for ever.
    EXPECT_EQ(MessageOf("fifo.txt"), OpenMessage("fifo.txt", "No such device or address"));
    EXPECT_EQ(MessageOf("socket.txt"), OpenMessage("socket.txt", "No such device or address"));
    EXPECT_EQ(MessageOf("device.txt"), OpenMessage("device.txt", "No such device or address"));
    ::close(listener);
}

TEST_F(PanelTextFileTest, FifoWithSilentWriterDoesNotBlock) {
    ASSERT_EQ(::mkfifo("fifo.txt", 0600), 0);
    // The read end is opened first, because a non-blocking open for writing fails on a FIFO with
    // no reader.
    const int reader = ::open("fifo.txt", O_RDONLY | O_NONBLOCK);
    const int writer = ::open("fifo.txt", O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    // Even with a writer present that never writes, the FIFO is refused with the same reason.
    EXPECT_EQ(MessageOf("fifo.txt"), OpenMessage("fifo.txt", "No such device or address"));
    ::close(writer);
    ::close(reader);
}

TEST_F(PanelTextFileTest, TakesFileOfExactlyTheCapacity) {
    MakeSizedFile("full.txt", PanelFileCapacity);
    // A file of exactly the capacity is read in full, so the limit is inclusive.
    EXPECT_EQ(ReadPanelTextFile("full.txt").size(), PanelFileCapacity);
}

TEST_F(PanelTextFileTest, RefusesFileOverTheCapacity) {
    MakeSizedFile("huge.txt", PanelFileCapacity + 1);
    try {
        ReadPanelTextFile("huge.txt");
        FAIL() << "read a file over the capacity";
    } catch (const panel_text::TextCapacityError& error) {
        // The exception's text has no full stop of its own.
        EXPECT_STREQ(error.what(), "Text exceeds memo capacity");
    }
}

TEST_F(PanelTextFileTest, ClosesTheFileWhateverTheOutcome) {
    MakeSizedFile("huge.txt", PanelFileCapacity + 1);
    Write("small.txt", "abc");
    // Three rounds each run one failing read and one successful read. An unchanged count
    // afterwards means both paths close their file.
    const int before = OpenDescriptorCount();
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW(ReadPanelTextFile("huge.txt"), panel_text::TextCapacityError);
        EXPECT_EQ(ReadPanelTextFile("small.txt"), "abc");
    }
    EXPECT_EQ(OpenDescriptorCount(), before);
}

// Trailing blanks, control characters and full stops are stripped together, so "Done...\t. \x7F"
// becomes "Done". Inner dots, as in "v1.2", stay, and a reason made only of such characters
// becomes empty.
TEST(TrimSystemMessage, RemovesTrailingBlanksControlsAndFullStops) {
    EXPECT_EQ(panel_text::TrimSystemMessage("Permission denied"), "Permission denied");
    EXPECT_EQ(panel_text::TrimSystemMessage("Přístup odepřen. \r\n"), "Přístup odepřen");
    EXPECT_EQ(panel_text::TrimSystemMessage("Done...\t. \x7F"), "Done");
    EXPECT_EQ(panel_text::TrimSystemMessage("v1.2 failed"), "v1.2 failed");
    EXPECT_EQ(panel_text::TrimSystemMessage(". \n"), "");
}

}  // namespace
