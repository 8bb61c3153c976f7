// The zoom view of both players' captured cards, group by group: the zoom
// button opens it with copies of the cards as they are shown now.
//
// Scene: the first child is the panel; in it, anywhere, the parents
// "광루트0", "열끗루트0", "띠루트0", "피루트0" of seat 0 and the same ending in 1
// for seat 1. `cardPref` is the card picture template.
#pragma once

#include "engine/Component.h"
#include "gostop/table/SceneCurrent.h"

#include <QPointer>
#include <array>

namespace cardroom {

class ZoomEatPanel : public cardroom::Component, public SceneCurrent<ZoomEatPanel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cardPref MEMBER cardPref)
    Q_PROPERTY(QQuickItem* zoomButton MEMBER zoomButton)
public:
    static constexpr double kCopyScale = 0.8;

    using Component::Component;
    ~ZoomEatPanel() override;

    QPointer<QQmlComponent> cardPref;
    QPointer<QQuickItem> zoomButton;
    QPointer<QQuickItem> panel;
    // [group][seat], groups in the order 광, 열끗, 띠, 피.
    std::array<std::array<QPointer<QQuickItem>, 2>, 4> roots;
    QList<QPointer<QQuickItem>> objList;

    void Awake() override;

    Q_INVOKABLE void WindowOpen();
    Q_INVOKABLE void WindowClose();
};

}  // namespace cardroom
