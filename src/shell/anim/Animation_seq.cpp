/*
 * Steps through framesprs on a repeating timer and puts each picture on the parent item. Start and
 * OnShown both lead to Begin, which rewinds to frame 0, and OnHidden cancels the timer so that the
 * next showing starts afresh.
 */
#include "shell/anim/Animation_seq.h"

#include "shell/scene/ItemLook.h"
#include "shell/widgets/Looks.h"

#include <algorithm>

namespace cardroom {

QStringList Animation_seq::FrameEntries() const {
    return EntriesOf(framesprs);
}
void Animation_seq::SetFrames(const QStringList& e) {
    framesprs = ResolveAll(e);
}

void Animation_seq::Start() {
    // When OnShown has already begun the run, Start must not rewind it.
    if (!begun_) Begin();
}

void Animation_seq::OnHidden() {
    begun_ = false;
    FrameClock::Instance().CancelTimer(timer_);
    timer_ = 0;
}

void Animation_seq::Begin() {
    begun_ = true;
    FrameClock::Instance().CancelTimer(timer_);
    frameIndex = 0;
    NextFrame();
    const double period = 1.0 / std::max(fps, 1e-3);
    timer_ = Every(period, [this] { NextFrame(); });
}

void Animation_seq::NextFrame() {
    QQuickItem* object = parentItem();
    const int n = int(framesprs.size());
    if (!object || n == 0) return;
    SetPicture(object, framesprs[std::clamp(frameIndex, 0, n - 1)]);
    if (!autoDestory && !autoDisable) {
        frameIndex = (frameIndex + 1) % n;
        return;
    }
    // With three frames, the third call sets the last picture and goes on to hide or destroy the
    // object.
    if (++frameIndex < n) return;
    if (autoDisable) {
        FrameClock::Instance().CancelTimer(timer_);
        timer_ = 0;
        object->setVisible(false);
    }
    if (autoDestory) object->deleteLater();
}

}  // namespace cardroom
