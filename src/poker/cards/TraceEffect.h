// The pocket-pair effect of the local player's hand: a picture and a voice
// for a pair, shown for 3.5 s. One per table screen; the newest is Instance.
#pragma once

#include "engine/Component.h"

#include <QUrl>

namespace cardroom {

class TraceEffect : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> wavEffect MEMBER wavEffect)
public:
    explicit TraceEffect(QQuickItem* parent = nullptr);
    ~TraceEffect() override;

    static inline QPointer<TraceEffect> Instance;
    // AA, KK, QQ, JJ, tens, any other pair.
    QList<QUrl> wavEffect;

    // The child of the effect root shown for a pair of these two cards, and
    // the clip index; nullopt for no pair.
    static std::optional<std::pair<QString, int>> PairEffect(int card1, int card2);

    Routine ISetEffect(int card1, int card2, QPointer<QQuickItem> effectRoot);
    void SetEffect(int card1, int card2, QQuickItem* effectRoot);
    static int GetCardNum(int cardnum) { return cardnum % 13 + 1; }
};

}  // namespace cardroom
