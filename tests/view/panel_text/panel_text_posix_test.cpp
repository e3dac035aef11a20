/*
 * Supplies the fixture's missing-file wording and open-file count on POSIX. It compares
 * Windows-1250 decoding with iconv's table, byte by byte. It also checks that a folder, FIFO,
 * socket or device named as a panel file gives an open error instead of blocking or being read.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "panel_file_folder.h"
#include "view/panel_text/panel_text.h"

// The C locale of the test gives the system's English wording.
std::string MissingFileReason() { return "No such file or directory"; }

// The directory iterator holds one descriptor of its own while listing, but it does so on every
// call, so two counts stay comparable.
int OpenFileCount() {
    return static_cast<int>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

namespace {

using panel_text::DecodePanelText;

// Every byte except NUL, CR, LF and the five undefined ones against glibc's own CP1250 table.
TEST(DecodePanelText, Windows1250AgreesWithIconv) {
    // UTF-16LE output makes every converted byte two bytes, low byte first.
    const iconv_t converter = iconv_open("UTF-16LE", "CP1250");
    // iconv_open's documented failure value is (iconv_t)-1.
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));  // NOLINT(performance-no-int-to-ptr)
    int compared = 0;
    // Starting at 1 skips NUL, and CR and LF are skipped because the decoder ends text at NUL and
    // turns a lone CR or LF into CR LF.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '\r' || byte == '\n') continue;
        char in[1] = {static_cast<char>(byte)};
        char out[4] = {};
        char* inPointer = in;
        char* outPointer = out;
        std::size_t inLeft = 1, outLeft = sizeof out;
        // Resets the converter's state so one byte's conversion cannot affect the next.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == std::size_t(-1)) {
            continue;  // undefined in the code page
        }
        const char16_t expected =
            static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8;
        EXPECT_EQ(DecodePanelText(std::string(1, static_cast<char>(byte))),
                  std::u16string(1, expected))
            << "byte " << byte;
        ++compared;
    }
    iconv_close(converter);
    // 255 non-NUL bytes less CR, LF and five undefined leave 248, so iconv must refuse exactly
    // five.
    EXPECT_EQ(compared, 255 - 2 - 5);
}

TEST_F(PanelTextFileTest, RefusesWhatIsNotARegularFile) {
    std::filesystem::create_directory("folder.txt");
    ASSERT_EQ(::mkfifo("fifo.txt", 0600), 0);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The relative path binds the socket inside the test's fresh folder.
    std::strcpy(address.sun_path, "socket.txt");
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::filesystem::create_symlink("/dev/zero", "device.txt");

    // A symbolic link to a device, a FIFO and a socket all report the wording of ENXIO.
    EXPECT_EQ(MessageOf("folder.txt"), OpenMessage("folder.txt", "Is a directory"));
    // A FIFO without a writer would block a plain open for ever.
    EXPECT_EQ(MessageOf("fifo.txt"), OpenMessage("fifo.txt", "No such device or address"));
    EXPECT_EQ(MessageOf("socket.txt"), OpenMessage("socket.txt", "No such device or address"));
    EXPECT_EQ(MessageOf("device.txt"), OpenMessage("device.txt", "No such device or address"));
    ::close(listener);
}

TEST_F(PanelTextFileTest, FifoWithSilentWriterDoesNotBlock) {
    ASSERT_EQ(::mkfifo("fifo.txt", 0600), 0);
    // The reader opens first because a non-blocking write-only open of a FIFO fails without one;
    // the writer then holds the FIFO open without writing.
    const int reader = ::open("fifo.txt", O_RDONLY | O_NONBLOCK);
    const int writer = ::open("fifo.txt", O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(MessageOf("fifo.txt"), OpenMessage("fifo.txt", "No such device or address"));
    ::close(writer);
    ::close(reader);
}

}  // namespace
