/*
 * Shows one opening of the board by changing the pictures and tints of its card places. Appear
 * resets all places to white backs and, when animating with a delay set, starts Opening, which
 * turns the faces, waits and reports through finishCallBack. The codes must be stored before the
 * faces are turned.
 */
#include "poker/cards/MnCommunityEvent.h"

#include "poker/cards/CardSprites.h"

namespace cardroom {

void MnCommunityEvent::Awake() {
    back_ = Require(u"A");
}

void MnCommunityEvent::Appear(bool animate) {
    setVisible(true);
    SetBackCards();
    for (int off = 0; off < 5; ++off) SetCardColor(off, Qt::white);
    // An opening left from an earlier call is stopped before a new one starts, so the end is not
    // reported twice.
    StopAllRoutines();
    if (animate && faceDelay >= 0) StartRoutine(Opening());
}

Routine MnCommunityEvent::Opening() {
    co_await Seconds{faceDelay};
    // The places that exist decide which faces are turned, so one routine serves flop, turn and
    // river.
    if (Place(0)) SetFlipCards();
    if (Place(3)) SetTurnCard();
    if (Place(4)) SetRiverCard();
    co_await Seconds{finishDelay};
    AnimationFinished();
}

QQuickItem* MnCommunityEvent::Place(int off) const {
    return Child(QString::number(off + 1));
}

void MnCommunityEvent::SetBackCards() {
    const QUrl back = CardBackSprite();
    for (int off = 0; off < 5; ++off)
        if (QQuickItem* p = Place(off)) p->setProperty("source", back);
    if (back_) back_->setProperty("source", back);
}

void MnCommunityEvent::ShowFace(int off, int code) {
    if (QQuickItem* p = Place(off)) p->setProperty("source", CardFaceSprite(code));
}

void MnCommunityEvent::SetFlipCards() {
    for (int i = 0; i < 3; ++i) ShowFace(i, cardNum[std::size_t(i)]);
}

void MnCommunityEvent::SetTurnCard() {
    // The turn's single code sits in slot 0 although its place is 3; a negative code leaves the
    // back showing.
    if (cardNum[0] >= 0) ShowFace(3, cardNum[0]);
}

void MnCommunityEvent::SetRiverCard() {
    if (cardNum[0] >= 0) ShowFace(4, cardNum[0]);
}

void MnCommunityEvent::SetCardColor(int off, const QColor& col) {
    if (QQuickItem* p = Place(off)) p->setProperty("tint", col);
}

// Only turns matches white; the caller must have dimmed the places first.
void MnCommunityEvent::SetFlipTraceCard(const QList<int>& card) {
    for (int i = 0; i < 3; ++i)
        if (card.contains(cardNum[std::size_t(i)])) SetCardColor(i, Qt::white);
}

void MnCommunityEvent::SetTurnTraceCard(const QList<int>& card) {
    if (card.contains(cardNum[0])) SetCardColor(3, Qt::white);
}

void MnCommunityEvent::SetLiverTraceCard(const QList<int>& card) {
    if (card.contains(cardNum[0])) SetCardColor(4, Qt::white);
}

void MnCommunityEvent::AnimationFinished() {
    if (finishCallBack) finishCallBack();
}

}  // namespace cardroom
