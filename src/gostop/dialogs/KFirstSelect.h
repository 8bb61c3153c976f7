// The opening pick that decides who plays first: four face-down cards, each
// player picks one, the server reveals both and names the first player.
//
// Scene: the first child is the panel; in it the card buttons
// "Cards/1".."Cards/4" and one first-player mark per screen seat,
// "First0" (the player) and "First1" (the opponent).
#pragma once

#include "engine/Component.h"
#include "gostop/table/SceneCurrent.h"
#include "protocol/KMatgoWriteProtocols.h"

#include <QPointF>
#include <QPointer>
#include <QUrl>
#include <array>

namespace cardroom {

class KFirstSelect : public cardroom::Component, public SceneCurrent<KFirstSelect> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString cardBack READ CardBackEntry WRITE SetCardBack)
    Q_PROPERTY(QQuickItem* eatZoomButton MEMBER eatZoomButton)
public:
    static constexpr double kRevealShift = 10;
    static constexpr double kFirstShownSeconds = 3;

    using Component::Component;
    ~KFirstSelect() override;

    QPointer<QQuickItem> panel;
    std::array<QPointer<QQuickItem>, 4> cards;
    std::array<int, 4> cardsNum{-1, -1, -1, -1};
    std::array<QPointF, 4> cardPos;
    std::array<QPointer<QQuickItem>, 2> firstMark;
    QPointer<QQuickItem> eatZoomButton;
    int done = 0;
    KMatgoWriteProtocols writeProtocol;

    QString CardBackEntry() const { return cardBackEntry_; }
    void SetCardBack(const QString& entry);

    void Awake() override;
    void Start() override;

    // 20023 with "flag" 0: the four card numbers, comma-separated; anything
    // else than four real cards drops the packet.
    Q_INVOKABLE void WindowOpen(const QString& cards);
    Q_INVOKABLE void PressCard(int n);
    // 20024 from the server: `slot` (screen seat) picked card `sel` (1..4).
    Q_INVOKABLE void SetResult(int slot, int sel);
    // 20023 with "flag" 1: marks the first player, then closes after 3 s.
    Routine SetFirst(int first);
    Q_INVOKABLE void WindowClose();

    bool IsPressable(int n) const;
    // A picture of the asset folder for the scene's own look.
    Q_INVOKABLE QUrl Asset(const QString& entry) const;

private:
    QString cardBackEntry_;
    QUrl cardBack_;
    bool homeTaken_ = false;
    void TakeHome();
    QQuickItem* ZoomButton() const;
};

}  // namespace cardroom
