#include "lobby/login/WindowTopGongji.h"

#include "shell/scene/ItemLook.h"

#include <algorithm>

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
    gonjiText->setPosition(QPointF(width() / 2 + tx - preferredWidth / 2, -2));
    tx -= kSpeed * dt;
    if (tx < -hx) tx = hx;
}

}  // namespace cardroom
