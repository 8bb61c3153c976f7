// The hole cards of one seat: the dealt cards on the 3D table, the face-up
// hand and the face-down hand on the seat's panel, and what a hand goes
// through (shown, flipped, folded, lit at the showdown). The seat view owns
// one and forwards its card operations to it; its routines end with it.
//
// Scene, below the seat's panel: "OpenCards" whose children each carry an
// LnCardCtrl (the face-up places, in order), "BackCards" (the face-down hand:
// `source` and `tint`), "DieViewButton" (a clicked() signal), "HandFx" (the
// pocket-pair effects) and optional "Avata" (its first child the picture)
// and "CardEff2"/"CardEff4" (by the hand's size), each with `tint`.
#pragma once

#include "engine/Routine.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <array>
#include <functional>

namespace cardroom {

class GameSlot;
class LnCardCtrl;

// The starting-hand colour of two cards (poker codes): yellow, blue or green
// for the strong starts, black for the rest.
QColor HandCardColor(int card1, int card2);

class SeatCards : public QObject {
    Q_OBJECT
public:
    explicit SeatCards(QObject* parent = nullptr);
    ~SeatCards() override;

    // Resolves the scene children below `seat`; false, logged, when
    // "OpenCards" or "BackCards" is missing.
    bool Bind(QQuickItem* seat);

    QPointer<GameSlot> gameSlot;
    int index = -1;       // screen seat
    bool loaded = false;  // the seat is set up: card operations act
    int cardTot = 2;
    std::array<int, 4> cardNum{-1, -1, -1, -1};
    bool open = false;
    bool die = false;
    QString preTrace;
    // The seat's hand-name label refresh; the seat fills it.
    std::function<void()> setTrace;
    QList<QPointer<LnCardCtrl>> cardCtrl;  // dealt 3D cards, made once by the seat
    std::array<QPointer<LnCardCtrl>, 4> openCardCtrl;
    QPointer<QQuickItem> openCards, cardBackObj, dieViewButton, handFx, avatar, cardEff;

    void SetCardNum(int off, int cn);
    LnCardCtrl* GetAniCard(int off) const;
    LnCardCtrl* GetOpenCard(int off) const;
    // The centre of face-up place `off` in scene coordinates; (0, 0) while the seat is not loaded.
    QPointF GetOpenCardPosition(int off) const;
    void ResetCards();
    void ReadCards();
    void EndAlphaCard(bool simple);
    // Starts the flip of the hand unless it is open or folded.
    void CardOpen();
    void CardOpenForce();
    Routine CardOpenStep(bool force);
    void DieAction();
    Routine StepDie();
    Routine ViewDieCard();
    void StartViewDieCard();
    void EndViewDieCard();
    void SetTraceCards(const QList<int>& card);
    void SetOmahaTraceCards(int card1, int card2, int card3, int card4, int card5);
    QString GetCardNum2String() const;
    static void GetCardInfo(int cardnum, int& shape, int& num);
    static int ConvCardNum(int fnum) { return fnum % 13 + 1; }
    static void ConvCardNum(int fnum, int& num, int& shape);
    int IsBigCommunityCardsThanMyCards(const std::array<int, 5>& communityCards) const;
    void HandCardEffect();
    QColor GetHandCardColor() const { return HandCardColor(cardNum[0], cardNum[1]); }

    // Stops the seat's card routines (the hand reset).
    void StopRoutines();

public slots:
    // "DieViewButton" pressed: the folded hand for a moment.
    void OnDieViewClicked();

private:
    void Run(Routine r);
    bool IsLocal() const;
    bool FourCards() const;
    int Kind() const;
    void ShowFaces(int count);
};

}  // namespace cardroom
