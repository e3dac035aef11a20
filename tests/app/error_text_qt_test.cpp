#include <gtest/gtest.h>

#include <QString>

#include "view/error_text/error_text.h"

namespace {

// One code point as a string; fromUcs4 alone would take U+FEFF for a byte-order mark and drop it.
QString CodePoint(char32_t c) {
    return c < 0x10000 ? QString(QChar(static_cast<char16_t>(c))) : QString::fromUcs4(&c, 1);
}

// The title lowers every character after the first as Qt's toLower does, code point by code
// point, which keeps the window's title what it was with Qt's own rule.
TEST(ErrorTextLowerCase, EveryCodePointAsQtLowersIt) {
    int differing = 0;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c == '.' || c == '/' || c == '\\') continue;
        const QString name = QStringLiteral("X") + CodePoint(c);
        const QString expected = QStringLiteral("X") + CodePoint(c).toLower();
        const QString title = QString::fromStdString(error_text::ProgramTitle(name.toStdString()));
        if (title != expected && ++differing <= 5) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
