// One opening of the board (flop, turn or river): its codes and its card
// places "1".."5" (each optional) and "A" (the back shown while it plays).
// Its opening is scene data: with `faceDelay` set, showing the event turns
// the faces of its places after that many seconds and ends the opening
// `finishDelay` later; without it, a scene animation must call SetFlipCards,
// SetTurnCard or SetRiverCard and then AnimationFinished.
#pragma once

#include "engine/Component.h"

#include <QColor>
#include <array>
#include <functional>

namespace cardroom {

class MnCommunityEvent : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    // Each opening holds only its own places of the five.
    Q_CLASSINFO("optionalChildren", "1 2 3 4 5")
    Q_PROPERTY(double faceDelay MEMBER faceDelay)
    Q_PROPERTY(double finishDelay MEMBER finishDelay)
public:
    using FinishCallBack = std::function<void()>;
    using Component::Component;

    std::array<int, 3> cardNum{-1, -1, -1};
    FinishCallBack finishCallBack;
    double faceDelay = -1;  // negative: the scene animates the opening itself
    double finishDelay = 0;

    void Awake() override;
    // Shows the event: backs on every place, all white, and with `animate`
    // the opening starts.
    void Appear(bool animate);

    Q_INVOKABLE void SetBackCards();
    void SetFlipCardNum(int c1, int c2, int c3) { cardNum = {c1, c2, c3}; }
    void SetTurnCardNum(int c1) { cardNum = {c1, -1, -1}; }
    void SetRiverCardNum(int c1) { cardNum = {c1, -1, -1}; }
    Q_INVOKABLE void SetFlipCards();
    Q_INVOKABLE void SetTurnCard();
    Q_INVOKABLE void SetRiverCard();
    void SetCardColor(int off, const QColor& col);
    void SetFlipTraceCard(const QList<int>& card);
    void SetTurnTraceCard(const QList<int>& card);
    void SetLiverTraceCard(const QList<int>& card);
    Q_INVOKABLE void AnimationFinished();

    // Card place `off` (0..4, named off + 1), or nullptr.
    QQuickItem* Place(int off) const;

private:
    Routine Opening();
    void ShowFace(int off, int code);
    QPointer<QQuickItem> back_;
};

}  // namespace cardroom
