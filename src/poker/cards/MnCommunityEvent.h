// One opening of the board (flop, turn or river): its codes and its card
// places "1".."5" (each optional) and "A" (the back shown while it plays).
// Its animation is scene data: showing the event starts it, and the
// animation turns the faces (SetFlipCards, SetTurnCard, SetRiverCard) and
// calls AnimationFinished at its end.
#pragma once

#include "engine/Component.h"

#include <QColor>
#include <array>
#include <functional>

namespace cardroom {

class MnCommunityEvent : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using FinishCallBack = std::function<void()>;
    using Component::Component;

    std::array<int, 3> cardNum{-1, -1, -1};
    FinishCallBack finishCallBack;

    void Awake() override;
    void OnShown() override;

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
    void ShowFace(int off, int code);
    QPointer<QQuickItem> back_;
};

}  // namespace cardroom
