/*
 * Expected error-box texts and titles, shared so that the plain rules and the window's Qt wrappers
 * are checked against the same cases. BoxTexts pairs each message with its box text. A full stop
 * is added after letters, digits, a slash or characters beyond ASCII, but not after a full stop,
 * bracket, quote, minus, comma or space, and an empty message stays empty. Titles pairs each
 * program path with its title: the file name up to its first dot, with the first letter kept and
 * the rest lowercased.
 */
#pragma once

// The error box's texts, as cases that the Qt-free rules and the window's Qt wrappers of them must
// both meet.

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace error_text_cases {

struct TextCase {
    const char* Name;
    const char* Message;
    const char* Text;
};

inline constexpr std::array BoxTexts{
    TextCase{"Letters", "Floating point overflow", "Floating point overflow."},
    TextCase{"Empty", "", ""},
    TextCase{"FullStop", "Done.", "Done."},
    TextCase{"Bracket", "Cannot open file \"a\". Denied (13)",
             "Cannot open file \"a\". Denied (13)"},
    TextCase{"Quote", "'x' is not a valid value '", "'x' is not a valid value '"},
    TextCase{"Minus", "ends with -", "ends with -"},
    TextCase{"Comma", "ends with ,", "ends with ,"},
    TextCase{"Space", "ends with space ", "ends with space "},
    TextCase{"Slash", "ends with a slash/", "ends with a slash/."},
    TextCase{"Digit", "ends with 0", "ends with 0."},
    TextCase{"Accented", "Chyba v čísle ž", "Chyba v čísle ž."},
    TextCase{"BeyondTheBasicPlane", "emoji 😀", "emoji 😀."},
};

struct TitleCase {
    const char* Name;
    const char* ProgramFile;
    const char* Title;
};

inline constexpr std::array Titles{
    TitleCase{"Installed", "/usr/bin/cista-mzda", "cista-mzda"},
    TitleCase{"TwoDots", "/opt/Mzda.Test.bin", "Mzda"},
    TitleCase{"Capitals", "CISTA-MZDA", "Cista-mzda"},
    TitleCase{"Accented", "/home/Čistá.Mzda/ČISTÁ.EXE", "Čistá"},
    TitleCase{"Hidden", ".hidden", ""},
    TitleCase{"OneLetter", "x", "x"},
    TitleCase{"Folder", "/usr/bin/", ""},
    TitleCase{"Empty", "", ""},
    TitleCase{"AccentedFirst", "ŽÁDOST", "Žádost"},
    TitleCase{"Greek", "ΣΟΦΙΑ", "Σοφια"},
    TitleCase{"DottedCapitalI", "Xİ", "Xi\xCC\x87"},
    TitleCase{"NotUtf8",
              "A\xC3"
              "B",
              "A\xC3"
              "b"},
};

// Names each parameterised case after its Name field.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.Name;
}

}  // namespace error_text_cases
