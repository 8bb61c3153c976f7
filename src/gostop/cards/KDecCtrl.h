// The deck pile: face-down card objects stacked at the deal; the top one is
// given away when the server turns it onto the floor or draws it into a hand.
#pragma once

#include "engine/Component.h"
#include "gostop/table/SceneCurrent.h"

namespace cardroom {

class KCardCtrl;

class KDecCtrl : public cardroom::Component, public SceneCurrent<KDecCtrl> {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;

    QList<KCardCtrl*> decs;
    int top = 0;  // names the next deck card

    // One more card on the deck: `made` when given (a card made ahead), else a new one.
    void AddDec(KCardCtrl* made = nullptr);
    // The top card, or nullptr when the deck is empty.
    KCardCtrl* PopDecCard() const;
    // False when the deck is empty or the floor slot does not exist.
    bool HitFloorCard(int myslot, int cardnum, int floorindex);
    int Count() const;

private:
    KCardCtrl* CreateCard(int num, KCardCtrl* made);
};

}  // namespace cardroom
