/*
 * Computes each tick of the credit line: the next position, its character, its pass colour and
 * where it is drawn.
 */
#include "ui/credit/credit_banner.h"

#include <chrono>

namespace credit_banner {

namespace {

constexpr int kCharacterSpacing = 14;
constexpr int kLineOffsetFromCentre = 150;
constexpr int kLineOffsetFromBottom = 48;

}  // namespace

ClockSeededRandomByte::ClockSeededRandomByte()
    : engine_(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

int ClockSeededRandomByte::operator()() { return distribution_(engine_); }

// For a 400-pixel-wide frame, position 1 lands at x = 200 - 150 + 14 = 64 and position 20 at 330.
Step nextStep(const Text& text, int index, PassColour colour, int frameWidth, int frameHeight,
              const RandomByteSource& randomByte) {
    ++index;
    if (index > kLength) {
        index = 1;
        // Only a wrap draws a new shade, so the first pass keeps the colour passed in.
        colour.red = randomByte();
    }
    // Integer division truncates toward zero, as the placement rule wants.
    return Step{
        .index = index,
        .character = text[static_cast<std::size_t>(index - 1)],
        .colour = colour,
        .x = frameWidth / 2 - kLineOffsetFromCentre + kCharacterSpacing * index,
        .y = frameHeight - kLineOffsetFromBottom,
    };
}

}  // namespace credit_banner
