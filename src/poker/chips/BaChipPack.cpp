/*
 * Converts an amount into chip faces by reading the digits of its decimal text from the right.
 * CasinoChipEntries yields indexes into totalChip, and ConvertToSpriteCasino turns them into faces
 * through Face. The three-colour set takes its own path, from WholeDigits through StackFace, with
 * one face per digit instead of one per chip.
 */
#include "poker/chips/BaChipPack.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace cardroom {

namespace {
constexpr int kTopEntry = 5;

// The digits of the whole part of `money`, ones first; empty for an amount
// that is not finite.
std::vector<int> WholeDigits(double money) {
    std::vector<int> out;
    if (!std::isfinite(money)) return out;
    // The largest finite double has 309 digits before the point, so 400 characters hold any whole
    // part.
    std::array<char, 400> text{};
    // Sign and fraction are dropped first: -12.7 becomes "12" and yields 2, 1.
    const auto [end, ec] =
        std::to_chars(text.data(), text.data() + text.size(), std::trunc(std::fabs(money)), std::chars_format::fixed);
    if (ec != std::errc()) return out;
    for (const char* c = end; c != text.data();) out.push_back(BaChipPack::ConvertToChar(*--c));
    return out;
}

QUrl StackFace(const QList<QUrl>& colour, int d) {
    if (colour.isEmpty() || d <= 0) return {};
    // A digit beyond the list takes the last face: with five faces, 8 gives entry 4.
    return colour.at(std::min<qsizetype>(d, colour.size()) - 1);
}
}  // namespace

std::vector<int> CasinoChipEntries(double money) {
    std::vector<int> out;
    if (!std::isfinite(money)) return out;
    std::array<char, 400> text{};
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), money, std::chars_format::fixed);
    if (ec != std::errc()) return out;
    const int len = int(end - text.data());
    for (int k = 0; k < len; ++k) {
        const char c = text[std::size_t(len - 1 - k)];
        if (c < '1' || c > '9') continue;
        // The whole amount 1203 gives 0, 0, 0, 2, 2, 3: three ones, two hundreds and one thousand.
        out.insert(out.end(), std::size_t(c - '0'), std::min(k, kTopEntry));
    }
    return out;
}

QUrl BaChipPack::Face(int entry) const {
    if (totalChip.isEmpty()) return {};
    // Only the upper end is clamped, so `entry` must not be negative.
    return totalChip.at(std::min<qsizetype>(entry, totalChip.size() - 1));
}

QList<QUrl> BaChipPack::ConvertToSpriteCasino(double money) const {
    QList<QUrl> faces;
    for (int e : CasinoChipEntries(money)) faces.append(Face(e));
    return faces;
}

QUrl BaChipPack::GetToSprite(int m) const {
    switch (m) {
        case 0:
            return Face(0);
        case 10:
            return Face(1);
        case 100:
            return Face(2);
        case 1000:
            return Face(3);
        case 10000:
            return Face(4);
        default:
            return Face(kTopEntry);
    }
}

int BaChipPack::ConvertToChar(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void BaChipPack::ConvertTo(double money, int& b1, int& b2, int& b3, int& b4) {
    const std::vector<int> d = WholeDigits(money);
    auto at = [&d](std::size_t k) { return k < d.size() ? d[k] : 0; };
    // 1250 gives 0, 5, 2 and 1.
    b1 = at(0);
    b2 = at(1);
    b3 = at(2);
    b4 = at(3);
}

QList<QUrl> BaChipPack::ConvertToSprite(double money) const {
    QList<QUrl> faces;
    const std::vector<int> d = WholeDigits(money);
    for (std::size_t k = 0; k < d.size(); ++k) {
        // A zero adds no face, yet its place still counts: 305 gives the yellow face for 5, then
        // the red one for 3.
        if (d[k] == 0) continue;
        const QList<QUrl>& colour = k == 0 ? yellowChip : k == 1 ? greenChip : redChip;
        if (QUrl f = StackFace(colour, d[k]); !f.isEmpty()) faces.append(f);
    }
    return faces;
}

}  // namespace cardroom
