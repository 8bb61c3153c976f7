/*
 * Holds the deck as this component's own child items, with no separate list or tally to keep in
 * step: the last card child is the top, and the count is read from the children on demand. AddDec
 * puts cards on the end, and HitFloorCard takes the last one, gives it its number and starts its
 * flight.
 */
#include "gostop/cards/KDecCtrl.h"

#include "gostop/cards/KCardCtrl.h"
#include "gostop/table/KTablePostions.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCard)

namespace cardroom {

void KDecCtrl::AddDec(KCardCtrl* made) {
    // `top` only counts up here, so a card added after others have left still gets a fresh object
    // name.
    CreateCard(top++, made);
}

KCardCtrl* KDecCtrl::CreateCard(int num, KCardCtrl* made) {
    KTablePostions* l = KTablePostions::Instance();
    if (!l || !l->cardPref) return nullptr;
    KCardCtrl* card = made;
    if (card)
        card->setParentItem(this);
    else
        card = Instantiate<KCardCtrl>(l->cardPref, this);
    if (!card) return nullptr;
    card->setObjectName(QString::number(num));
    // The parent item set above only places the card in the scene; this makes the deck its QObject
    // owner too.
    card->setParent(this);
    card->setVisible(true);
    // A deck card captured later refreshes the pile counts like any other.
    card->eatDoneCallBack = [l = QPointer<KTablePostions>(l)](int slot) {
        if (l) l->UpdateEatCounter(slot);
    };
    KTablePostions::Relayout(this);
    return card;
}

// Only looks: the card stays a child, so repeated calls return the same one until its flight moves
// it away.
KCardCtrl* KDecCtrl::PopDecCard() const {
    const QList<QQuickItem*> kids = childItems();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* c = qobject_cast<KCardCtrl*>(*it)) return c;
    return nullptr;
}

int KDecCtrl::Count() const {
    int n = 0;
    for (QQuickItem* k : childItems())
        if (qobject_cast<KCardCtrl*>(k)) ++n;
    return n;
}

bool KDecCtrl::HitFloorCard(int myslot, int cardnum, int floorindex) {
    KTablePostions* l = KTablePostions::Instance();
    KCardCtrl* card = PopDecCard();
    if (!card || !l || !l->Floor(floorindex) || !l->IsSeat(myslot)) {
        qCWarning(lcCard) << "HitFloorCard: empty deck or slot out of range" << myslot << floorindex;
        return false;
    }
    card->setVisible(true);
    card->SetCardNum(cardnum);
    // The flight's first step takes the card out of the deck, so the next call finds the next card.
    StartRoutine(card->DecFloorHit(myslot, floorindex));
    return true;
}

}  // namespace cardroom
