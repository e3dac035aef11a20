/*
 * Computes each credit-line tick. NextCreditStep is the pure step; CreditPasses wraps it and keeps
 * the pass colour between calls, while the caller keeps the index.
 */
#include "view/credit_banner/credit_banner.h"

#include <chrono>
#include <utility>

namespace credit_banner {

namespace {

constexpr int CharacterSpacing = 14;
constexpr int LineOffsetFromCentre = 150;
constexpr int LineOffsetFromBottom = 48;

}  // namespace

// The clock's tick count, narrowed to the engine's seed type, seeds the engine.
ClockSeededRandomByte::ClockSeededRandomByte()
    : engine_(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

int ClockSeededRandomByte::operator()() { return distribution_(engine_); }

CreditStep NextCreditStep(const CreditLineText& text, int index, PassColor color, int frameWidth,
                          int frameHeight, const RandomByteSource& randomByte) {
    // Example: a frame of 800×600 and index 0 give index 1, text[0], X = 400 − 150 + 14 = 264 and
    // Y = 552; index 20 sits at X = 530.
    ++index;
    // Only the wrap past 20 draws a new red, so the first pass keeps the window text colour.
    if (index > CreditLength) {
        index = 1;
        color.Red = randomByte();
    }
    // Integer division truncates toward zero, as the placement rule wants.
    return CreditStep{
        .Index = index,
        .Character = text[static_cast<std::size_t>(index - 1)],
        .Color = color,
        .X = frameWidth / 2 - LineOffsetFromCentre + CharacterSpacing * index,
        .Y = frameHeight - LineOffsetFromBottom,
    };
}

CreditPasses::CreditPasses() : randomByte_(ClockSeededRandomByte{}) {}

CreditStep CreditPasses::Next(const CreditLineText& text, int index, int frameWidth,
                              int frameHeight) {
    const CreditStep step =
        NextCreditStep(text, index, color_, frameWidth, frameHeight, randomByte_);
    // Keeping the returned colour lets later ticks of the same pass reuse its shade.
    color_ = step.Color;
    return step;
}

void CreditPasses::SetRandomByteSource(RandomByteSource source) { randomByte_ = std::move(source); }

}  // namespace credit_banner
