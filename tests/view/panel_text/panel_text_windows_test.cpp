#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "panel_file_folder.h"
#include "view/panel_text/panel_text.h"
#include "view/panel_text/panel_text_file.h"

namespace {

// The system's own wording for an error, in the user's language, as the message shows it.
std::string SystemReason(DWORD error) {
    char* buffer = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    const std::string text(buffer, length);
    ::LocalFree(buffer);
    return panel_text::TrimSystemMessage(text);
}

}  // namespace

std::string MissingFileReason() { return SystemReason(ERROR_FILE_NOT_FOUND); }

int OpenFileCount() {
    DWORD count = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &count);
    return static_cast<int>(count);
}

namespace {

using panel_text::DecodePanelText;

// Every byte except NUL, CR and LF against the system's own CP1250 table, which gives the five
// bytes the code page leaves undefined the C1 controls of the same numbers, as the panel does. The
// fallback is this code page whatever the system's ANSI code page is: the texts are Czech, and a
// Western European system would show them in Windows-1252 with its accents wrong.
TEST(DecodePanelText, Windows1250AgreesWithTheSystem) {
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '\r' || byte == '\n') continue;
        const char in = static_cast<char>(byte);
        wchar_t out = 0;
        ASSERT_EQ(::MultiByteToWideChar(1250, MB_ERR_INVALID_CHARS, &in, 1, &out, 1), 1);
        EXPECT_EQ(DecodePanelText(std::string(1, in)), std::u16string(1, char16_t(out)))
            << "byte " << byte << " with the ANSI code page " << ::GetACP();
    }
}

// A folder does not open as a file: the system refuses it.
TEST_F(PanelTextFileTest, RefusesAFolder) {
    std::filesystem::create_directory("folder.txt");
    EXPECT_EQ(MessageOf("folder.txt"),
              OpenMessage("folder.txt", SystemReason(ERROR_ACCESS_DENIED)));
}

// The file is shared for reading only: one that another program writes is refused, one that
// another program only reads is read.
TEST_F(PanelTextFileTest, SharesTheFileForReadingOnly) {
    Write("SHM.txt", "abc");
    const auto open = [](DWORD access, DWORD share) {
        return ::CreateFileW(L"SHM.txt", access, share, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    const HANDLE reader = open(GENERIC_READ, FILE_SHARE_READ);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_EQ(panel_text::ReadPanelTextFile("SHM.txt"), "abc");
    ::CloseHandle(reader);

    const HANDLE writer = open(GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(MessageOf("SHM.txt"), OpenMessage("SHM.txt", SystemReason(ERROR_SHARING_VIOLATION)));
    ::CloseHandle(writer);
}

// Reserved device names open the device, never a file in the folder.
TEST_F(PanelTextFileTest, RefusesADevice) {
    EXPECT_EQ(MessageOf("NUL"),
              "Cannot open file \"\\\\.\\NUL\". " + SystemReason(ERROR_ACCESS_DENIED));
}

}  // namespace
