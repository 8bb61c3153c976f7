/*
 * Turns the visible cards of a board area into the text stored in a log frame, walking the item
 * tree depth first and prefixing a slot number where the area has sub-areas.
 */
#include "gostop/log/KMatgoTransformCards.h"

#include "gostop/cards/KCardCtrl.h"

namespace cardroom {

QString KMatgoTransformCards::CalcCards() const {
    if (bufferRoots.isEmpty()) return GetCards(this);
    QString out;
    // Empty slots still write their number: cards 3 and 7 in slot 0 and none in slot 1 give
    // "0,3,7,&1,&".
    for (int i = 0; i < bufferRoots.size(); ++i)
        out += QString::number(i) + QLatin1Char(',') + GetCards(bufferRoots[i]) + QLatin1Char('&');
    return out;
}

QString KMatgoTransformCards::GetCards(const QQuickItem* root) {
    QString out;
    if (!root) return out;
    for (const QQuickItem* child : root->childItems()) {
        if (!child->isVisible()) continue;
        if (const auto* card = qobject_cast<const KCardCtrl*>(child))
            out += QString::number(card->cardNum) + QLatin1Char(',');
        else
            out += GetCards(child);
    }
    return out;
}

}  // namespace cardroom
