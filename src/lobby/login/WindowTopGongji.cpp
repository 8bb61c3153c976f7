#include "lobby/login/WindowTopGongji.h"

#include "shell/scene/ItemLook.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace cardroom {

QString WindowTopGongji::noticeMsg;

void WindowTopGongji::Awake() {
    if (!gonjiText) ReportMissing(u"gonjiText", "QQuickItem");
}

void WindowTopGongji::Update(double dt) {
    if (!gonjiText) return;
    if (shown_ != noticeMsg) {
        shown_ = noticeMsg;
        SetText(gonjiText, shown_);
        preferredWidth = std::max(gonjiText->implicitWidth(), kMinWidth);
        gonjiText->setSize(QSizeF(preferredWidth, 60));
        hx = tx = preferredWidth / 2 + kLead;
    }
    gonjiText->setVisible(!shown_.isEmpty());
    // The line moves by whole pixels of the window: a shorter move would be
    // drawn again without being seen. A window that is not shown stops it.
    const double px = DevicePixel(this);
    gonjiText->setPosition(QPointF(std::round((width() / 2 + tx - preferredWidth / 2) / px) * px, -2));
    if (window() && !window()->isExposed()) return;
    tx -= kSpeed * dt;
    if (tx < -hx) tx = hx;
}

}  // namespace cardroom
