// One layout of the betting menu: its buttons, its amount texts and, where
// the layout has them, the raise part behind a raise-open button, the drag
// bar with its chip pile, and the slider. Any of the bar, the slider and the
// raise-open button may be absent. Each Set...Button drops every earlier
// action of that button and binds the one given.
#pragma once

#include "engine/Component.h"

#include <QHash>
#include <functional>

namespace cardroom {

class BettingElement : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* foldButton MEMBER foldButton)
    Q_PROPERTY(QQuickItem* checkButton MEMBER checkButton)
    Q_PROPERTY(QQuickItem* callButton MEMBER callButton)
    Q_PROPERTY(QQuickItem* raiseOpenButton MEMBER raiseOpenButton)
    Q_PROPERTY(QQuickItem* raiseButton MEMBER raiseButton)
    Q_PROPERTY(QQuickItem* allinButton MEMBER allinButton)
    Q_PROPERTY(QQuickItem* potButton MEMBER potButton)
    Q_PROPERTY(QQuickItem* pot23Button MEMBER pot23Button)
    Q_PROPERTY(QQuickItem* pot12Button MEMBER pot12Button)
    Q_PROPERTY(QQuickItem* pot13Button MEMBER pot13Button)
    Q_PROPERTY(QQuickItem* pot14Button MEMBER pot14Button)
    Q_PROPERTY(QQuickItem* plusButton MEMBER plusButton)
    Q_PROPERTY(QQuickItem* minusButton MEMBER minusButton)
    Q_PROPERTY(QQuickItem* callMoney MEMBER callMoney)
    Q_PROPERTY(QQuickItem* raiseMoney MEMBER raiseMoney)
    Q_PROPERTY(QQuickItem* betMoney MEMBER betMoney)
    Q_PROPERTY(QQuickItem* bar MEMBER bar)
    Q_PROPERTY(QQuickItem* raiseBack MEMBER raiseBack)
    Q_PROPERTY(QQmlComponent* chipItemPref MEMBER chipItemPref)
    Q_PROPERTY(QQuickItem* chipRoot MEMBER chipRoot)
    Q_PROPERTY(QQuickItem* slider MEMBER slider)
public:
    using Call = std::function<void()>;
    using Component::Component;

    QPointer<QQuickItem> foldButton, checkButton, callButton, raiseOpenButton, raiseButton, allinButton;
    QPointer<QQuickItem> potButton, pot23Button, pot12Button, pot13Button, pot14Button, plusButton, minusButton;
    QPointer<QQuickItem> callMoney, raiseMoney, betMoney;
    QPointer<QQuickItem> bar;  // its child "Arrow" holds the arrow images
    QPointer<QQuickItem> raiseBack;
    QPointer<QQmlComponent> chipItemPref;
    QPointer<QQuickItem> chipRoot;
    QPointer<QQuickItem> slider;

    void SetFoldButton(Call call) { Bind(foldButton, std::move(call)); }
    void SetCheckButton(Call call) { Bind(checkButton, std::move(call)); }
    void SetCallButton(Call call) { Bind(callButton, std::move(call)); }
    void SetRaiseOpenButton(Call call) { Bind(raiseOpenButton, std::move(call)); }
    void SetRaiseButton(Call call) { Bind(raiseButton, std::move(call)); }
    void SetAllinButton(Call call) { Bind(allinButton, std::move(call)); }
    void SetPotButton(Call call) { Bind(potButton, std::move(call)); }
    void SetPot23Button(Call call) { Bind(pot23Button, std::move(call)); }
    void SetPot12Button(Call call) { Bind(pot12Button, std::move(call)); }
    void SetPot13Button(Call call) { Bind(pot13Button, std::move(call)); }
    void SetPot14Button(Call call) { Bind(pot14Button, std::move(call)); }
    void SetPlusButton(Call call) { Bind(plusButton, std::move(call)); }
    void SetMinusButton(Call call) { Bind(minusButton, std::move(call)); }
    // The slider's value changes made by the player.
    void SetSliderChanger(Call call);

    // Check offered, call hidden.
    void ActiveCheck();
    // Call offered for `m`, check hidden.
    void ActiveCall(double m);
    // Raising allowed, the raise text at `m`. Without a raise-open button
    // the raise button itself is enabled.
    void ActiveRaise(double m);
    // Raising refused: the raise-open button, or without one the raise
    // button, is disabled.
    void InactiveRaise();
    // The raise part folded away behind its open button.
    void InitRaiseOpen();
    // The raise part shown in place of its open button.
    void PressRaiseOpen();

    // The slider's value, 0..1; moving it from here calls no action.
    double SliderValue() const;
    void SetSliderValue(double v);

private slots:
    void OnSliderMoved();

private:
    void Bind(QQuickItem* button, Call call);

    // One binding per button; replacing it drops the earlier one.
    QHash<QQuickItem*, QPointer<QObject>> bindings_;
    Call sliderCall_;
    bool sliderConnected_ = false;
};

}  // namespace cardroom
