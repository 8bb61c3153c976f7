// The deck pile: face-down card objects stacked at the deal; the top one is
// given away when the server turns it onto the floor or draws it into a hand.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class KCardCtrl;

class KDecCtrl : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    // The one of the current scene, or nullptr.
    static KDecCtrl* Instance() { return current_.data(); }

    explicit KDecCtrl(QQuickItem* parent = nullptr);
    ~KDecCtrl() override;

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
    static inline QPointer<KDecCtrl> current_;
};

}  // namespace cardroom
