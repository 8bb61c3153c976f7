/*
 * Turns two card numbers into a pocket-pair effect. PairEffect picks a child name and a clip
 * index, and ISetEffect plays the clip, shows that child of the effect root for kShowTime and
 * hides it again. SetEffect starts this as a routine, so its caller does not wait.
 */
#include "poker/cards/TraceEffect.h"

#include "shell/packs/ClipPlayer.h"

namespace cardroom {

namespace {
constexpr double kShowTime = 3.5;
}

TraceEffect::TraceEffect(QQuickItem* parent) : Component(parent) {
    Instance = this;
}

TraceEffect::~TraceEffect() {
    if (Instance == this) Instance = nullptr;
}

std::optional<std::pair<QString, int>> TraceEffect::PairEffect(int card1, int card2) {
    if (card1 < 0 || card2 < 0) return std::nullopt;
    // The rank is the card number modulo 13, with 0 the ace and 12 the king: cards 0 and 13 both
    // give 0, the pair AA.
    const int r1 = card1 % 13, r2 = card2 % 13;
    if (r1 != r2) return std::nullopt;
    switch (r1) {
        case 0:
            return std::pair{QStringLiteral("AA"), 0};
        case 12:
            return std::pair{QStringLiteral("KK"), 1};
        case 11:
            return std::pair{QStringLiteral("QQ"), 2};
        case 10:
            return std::pair{QStringLiteral("JJ"), 3};
        case 9:
            return std::pair{QStringLiteral("10"), 4};
        default:
            return std::pair{QStringLiteral("9"), 5};
    }
}

Routine TraceEffect::ISetEffect(int card1, int card2, QPointer<QQuickItem> effectRoot) {
    const auto fx = PairEffect(card1, card2);
    if (!fx || !effectRoot) co_return;
    QPointer<QQuickItem> shown = qobject_cast<QQuickItem*>(FindByPath(effectRoot, fx->first));
    // A missing clip or a missing picture does not stop the other.
    if (fx->second < wavEffect.size()) PlayClip(wavEffect.at(fx->second));
    if (!shown) co_return;
    shown->setVisible(true);
    co_await Seconds{kShowTime};
    // The picture may have been destroyed during the wait.
    if (shown) shown->setVisible(false);
}

void TraceEffect::SetEffect(int card1, int card2, QQuickItem* effectRoot) {
    StartRoutine(ISetEffect(card1, card2, effectRoot));
}

}  // namespace cardroom
