// The lobby's one-line notice ticker: the server's notice line scrolls from
// right to left across the ticker and starts again once it has passed.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class WindowTopGongji : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* gonjiText MEMBER gonjiText)
public:
    static constexpr double kSpeed = 60;  // units a second
    static constexpr double kMinWidth = 1000;
    static constexpr double kLead = 400;

    using Component::Component;

    // The notice line; it outlives the screens. Written by the login handler.
    static QString noticeMsg;

    QPointer<QQuickItem> gonjiText;
    // The text's centre, from the ticker's centre.
    double tx = 1200;
    double preferredWidth = 0;
    double hx = 0;

    void Awake() override;
    void Update(double dt) override;

private:
    QString shown_;
};

}  // namespace cardroom
