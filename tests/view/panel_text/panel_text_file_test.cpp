/*
 * Tests ReadPanelTextFile, which reads a named file in the current folder as raw bytes. It throws
 * FileOpenError with the full path and the system's reason when the file cannot be opened, and
 * TextCapacityError above PanelFileCapacity bytes. The fixture gives each test a fresh folder, and
 * MessageOf turns the open error into text for comparison. The last tests check the helpers that
 * build the message.
 */
#include "view/panel_text/panel_text_file.h"

#include <gtest/gtest.h>

#include <string>

#include "panel_file_folder.h"

using panel_text::PanelFileCapacity;
using panel_text::ReadPanelTextFile;

// Returns the open error's text, or a marker when the read succeeds; any other exception, such as
// the capacity one, passes through to the test.
std::string MessageOf(const std::string& name) {
    try {
        ReadPanelTextFile(name);
    } catch (const panel_text::FileOpenError& error) {
        return error.what();
    }
    return "(no error)";
}

namespace {

TEST_F(PanelTextFileTest, ReadsEveryByte) {
    // Binary: CR LF, a NUL and a lone Ctrl+Z stay as they are on every platform.
    const std::string bytes("\xEF\xBB\xBFline\r\n\0tail\x1A\r\n\xFF", 16);
    Write("SHM.txt", bytes);
    EXPECT_EQ(ReadPanelTextFile("SHM.txt"), bytes);
}

TEST_F(PanelTextFileTest, ReadsEmptyFile) {
    Write("empty.txt", "");
    EXPECT_EQ(ReadPanelTextFile("empty.txt"), "");
}

TEST_F(PanelTextFileTest, MissingFileNamesFullPathAndReason) {
    EXPECT_EQ(MessageOf("uvod.txt"), OpenMessage("uvod.txt", MissingFileReason()));
}

// Exactly PanelFileCapacity bytes are read whole, and one more is refused with a fixed message.
TEST_F(PanelTextFileTest, TakesFileOfExactlyTheCapacity) {
    MakeSizedFile("full.txt", PanelFileCapacity);
    EXPECT_EQ(ReadPanelTextFile("full.txt").size(), PanelFileCapacity);
}

TEST_F(PanelTextFileTest, RefusesFileOverTheCapacity) {
    MakeSizedFile("huge.txt", PanelFileCapacity + 1);
    try {
        ReadPanelTextFile("huge.txt");
        FAIL() << "read a file over the capacity";
    } catch (const panel_text::TextCapacityError& error) {
        EXPECT_STREQ(error.what(), "Text exceeds memo capacity");
    }
}

// Each outcome runs three times before the open-file count is compared, so a handle left open on
// any path raises the count.
TEST_F(PanelTextFileTest, ClosesTheFileWhateverTheOutcome) {
    MakeSizedFile("huge.txt", PanelFileCapacity + 1);
    Write("small.txt", "abc");
    const int before = OpenFileCount();
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW(ReadPanelTextFile("huge.txt"), panel_text::TextCapacityError);
        EXPECT_EQ(ReadPanelTextFile("small.txt"), "abc");
        EXPECT_THROW(ReadPanelTextFile("missing.txt"), panel_text::FileOpenError);
    }
    EXPECT_EQ(OpenFileCount(), before);
}

// Trailing spaces, tabs, CR, LF, DEL and full stops are cut in any mix, while inner dots stay; a
// text made only of them becomes empty.
TEST(TrimSystemMessage, RemovesTrailingBlanksControlsAndFullStops) {
    EXPECT_EQ(panel_text::TrimSystemMessage("Permission denied"), "Permission denied");
    EXPECT_EQ(panel_text::TrimSystemMessage("Přístup odepřen. \r\n"), "Přístup odepřen");
    EXPECT_EQ(panel_text::TrimSystemMessage("Done...\t. \x7F"), "Done");
    EXPECT_EQ(panel_text::TrimSystemMessage("v1.2 failed"), "v1.2 failed");
    EXPECT_EQ(panel_text::TrimSystemMessage(". \n"), "");
}

// The path may be a web address; only the reason is trimmed.
TEST(FileOpenMessage, NamesThePathOrAddressAndTheTrimmedReason) {
    EXPECT_EQ(
        panel_text::FileOpenMessage("http://127.0.0.1:8024/texts/SHM.txt", "404 Not Found.\r\n"),
        "Cannot open file \"http://127.0.0.1:8024/texts/SHM.txt\". 404 Not Found");
}

}  // namespace
