/*
 * Animates the cover with two coroutines that add up frame times and set the opacity once a frame.
 * They share `fades_`: a fade that finds a cover raises it, remembers the number and gives up once
 * the number has moved on. Callers therefore need not stop a running fade before starting another.
 */
#include "shell/scene/FadePanel.h"

#include <algorithm>

namespace cardroom {

static constexpr double kFadeSeconds = 1.0;

QQuickItem* FadePanel::Cover() const {
    const auto kids = childItems();
    return kids.isEmpty() ? nullptr : kids.first();
}

Routine FadePanel::FadeIn() {
    QPointer<QQuickItem> cover = Cover();
    if (!cover) co_return;
    const int fade = ++fades_;
    QPointer<FadePanel> self = this;
    cover->setVisible(true);
    double t = 0;
    for (;;) {
        t += FrameClock::Instance().DeltaTime();
        if (t >= kFadeSeconds) co_return;
        // Cover and panel may both be deleted during the wait for a frame, so `self` is tested
        // before the member `fades_` is read.
        if (!cover || !self || fades_ != fade) co_return;
        cover->setOpacity(std::clamp(t / kFadeSeconds, 0.0, 1.0));
        co_await NextFrame{};
    }
}

Routine FadePanel::FadeOut() {
    QPointer<QQuickItem> cover = Cover();
    if (!cover) co_return;
    const int fade = ++fades_;
    QPointer<FadePanel> self = this;
    double t = 0;
    for (;;) {
        t += FrameClock::Instance().DeltaTime();
        // A screen change's fade-in, begun meanwhile, keeps the cover.
        if (!cover || !self || fades_ != fade) co_return;
        if (t >= kFadeSeconds) {
            cover->setVisible(false);
            co_return;
        }
        // After 0.25 s the opacity is 0.75.
        cover->setOpacity(std::clamp(1.0 - t / kFadeSeconds, 0.0, 1.0));
        co_await NextFrame{};
    }
}

}  // namespace cardroom
