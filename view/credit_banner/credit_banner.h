#pragma once

// The credit line: every tick of the window's timer types one character of a fixed 20-character
// text near the bottom edge of the window, 14 pixels apart, and starts again from the first
// character when the line is complete. The first pass is in the window's text colour, each later
// pass in its own shade of red.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <random>
#include <string_view>

namespace credit_banner {

inline constexpr int CreditLength = 20;
inline constexpr int CreditTickIntervalMs = 100;

// One UTF-16 code unit per position.
using CreditLineText = std::array<char16_t, CreditLength>;

// "A work of the Čistá mzda team", in precomposed letters so that each is one code unit.
inline constexpr std::u16string_view CreditWording = u"Dílo týmu Čistá mzda";
static_assert(CreditWording.size() == CreditLength);

constexpr CreditLineText ToCreditLineText(std::u16string_view wording) {
    CreditLineText text{};
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = wording[i];
    return text;
}

inline constexpr CreditLineText CreditWordingText = ToCreditLineText(CreditWording);

// The colour a pass is drawn in: the window's text colour until the first pass is complete, then
// red `Red`, green 0, blue 0, chosen as the pass begins.
struct PassColor {
    std::optional<int> Red;

    bool IsWindowText() const { return !Red.has_value(); }
    friend bool operator==(const PassColor&, const PassColor&) = default;
};

// Uniform integers from 0 to 255.
using RandomByteSource = std::function<int()>;

// A generator seeded from the clock when it is made.
class ClockSeededRandomByte {
public:
    ClockSeededRandomByte();
    int operator()();

private:
    std::mt19937 engine_;
    std::uniform_int_distribution<int> distribution_{0, 255};
};

struct CreditStep {
    int Index;  // the position just drawn, 1 to 20
    char16_t Character;
    PassColor Color;
    int X;  // top-left corner of the character in client coordinates; may be negative
    int Y;
};

// One tick: advances `index` (0 before the first tick), wrapping from 20 to 1 with a fresh red
// shade, and places the character by the window's outer (frame) size.
CreditStep NextCreditStep(const CreditLineText& text, int index, PassColor color, int frameWidth,
                          int frameHeight, const RandomByteSource& randomByte);

// What the line carries from tick to tick besides its position, which its owner keeps: the
// current pass's colour and the generator of the next shade, seeded from the clock.
class CreditPasses {
public:
    CreditPasses();

    // The step after position `index`, remembering a new pass's colour.
    CreditStep Next(const CreditLineText& text, int index, int frameWidth, int frameHeight);

    PassColor CurrentPassColor() const { return color_; }
    // Lets tests choose the shades of red.
    void SetRandomByteSource(RandomByteSource source);

private:
    PassColor color_{};
    RandomByteSource randomByte_;
};

}  // namespace credit_banner
