#include "BaChipPack.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace cardroom {

namespace {
constexpr int kTopEntry = 5;
}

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
        out.insert(out.end(), std::size_t(c - '0'), std::min(k, kTopEntry));
    }
    return out;
}

QUrl BaChipPack::Face(int entry) const {
    if (totalChip.isEmpty()) return {};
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

}  // namespace cardroom
