/*
 * Tests the UTF-8 helpers. The decoder must turn well-formed bytes into UTF-16 and reject every
 * malformed sequence as a whole. The code-point reader must report each sequence's value and byte
 * length. The encoder must produce bytes the reader reads back, and it must write U+FFFD for
 * values that are not characters.
 */
#include "view/utf/utf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct DecodeCase {
    const char* Name;
    std::string Bytes;
    // Empty means the decoder must reject the bytes, not return partial text.
    std::optional<std::u16string> Text;
};

class DecodeUtf8Test : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, DecodesWellFormedTextOnly) {
    // An empty optional must match the whole input being refused, so no case can pass by decoding
    // only a prefix.
    EXPECT_EQ(utf::DecodeUtf8(GetParam().Bytes), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeUtf8Test,
    testing::Values(DecodeCase{"Empty", "", u""}, DecodeCase{"Ascii", "Mzda 1", u"Mzda 1"},
                    DecodeCase{"TwoBytes", "\xC4\x8D", u"\u010D"},
                    DecodeCase{"ThreeBytes", "\xE2\x82\xAC", u"\u20AC"},
                    DecodeCase{"Astral", "\xF0\x9F\x98\x80", u"\U0001F600"},
                    DecodeCase{"Largest", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
                    DecodeCase{"Nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                    DecodeCase{"OverlongTwo", "\xC0\xAF", std::nullopt},
                    DecodeCase{"OverlongThree", "\xE0\x80\xAF", std::nullopt},
                    DecodeCase{"OverlongFour", "\xF0\x80\x80\xAF", std::nullopt},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", std::nullopt},
                    DecodeCase{"AboveLargest", "\xF4\x90\x80\x80", std::nullopt},
                    DecodeCase{"LoneContinuation", "a\x80", std::nullopt},
                    DecodeCase{"CutOff", "\xE2\x82", std::nullopt},
                    DecodeCase{"BadContinuation", "\xC4\x41", std::nullopt},
                    DecodeCase{"ByteF5", "\xF5\x80\x80\x80", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(NextCodePointTest, GivesTheFirstSequenceAndItsLength) {
    const auto next = utf::NextCodePoint(
        "\xC4\x8D"
        "a");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Value, U'\u010D');
    EXPECT_EQ(next->Length, 2u);
    EXPECT_FALSE(utf::NextCodePoint(""));
    // 0xFF can never begin a UTF-8 sequence, so the reader gives nothing for it.
    EXPECT_FALSE(utf::NextCodePoint("\xFF"));
}

TEST(AppendUtf8Test, EncodesWhatTheDecoderReadsBack) {
    for (const char32_t c : {U'a', U'\u00E1', U'\u20AC', U'\U0001F600', U'\U0010FFFF'}) {
        std::string bytes;
        utf::AppendUtf8(c, bytes);
        const auto next = utf::NextCodePoint(bytes);
        ASSERT_TRUE(next) << static_cast<unsigned>(c);
        EXPECT_EQ(next->Value, c);
        // The reader consumes exactly the appended bytes, so the encoding carries nothing extra.
        EXPECT_EQ(next->Length, bytes.size());
    }
}

TEST(AppendUtf8Test, ReplacesWhatIsNoCharacter) {
    // Surrogates at both ends of their range and the first value past U+10FFFF.
    for (const char32_t c : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        std::string bytes = "x";
        utf::AppendUtf8(c, bytes);
        // The existing "x" is kept, and the replacement character's three UTF-8 bytes are added
        // after it.
        EXPECT_EQ(bytes, "x\xEF\xBF\xBD") << static_cast<unsigned>(c);
    }
}

}  // namespace
