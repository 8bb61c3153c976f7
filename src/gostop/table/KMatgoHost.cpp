/*
 * Runs the local engine within the scene, handing its queued texts to the packet receivers under
 * packet index 0. Awake, each delivery and each press of start end by comparing the engine's start
 * button with the last announced state, so the signal goes out on a change only.
 */
#include "gostop/table/KMatgoHost.h"

#include "shell/net/WebSocketPacket.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

void KMatgoHost::Awake() {
    // The mode is set before the signal because Direct() reads it back from the engine.
    engine.SetDirectGame(ProjectInfo::Instance().directGame);
    emit directChanged();
    RefreshStart();
}

void KMatgoHost::Update(double dt) {
    Q_UNUSED(dt);
    DeliverFrame();
}

void KMatgoHost::DeliverFrame() {
    if (!engine.IsDirectGame()) return;
    engine.DeliverFrame([](const std::string& text) {
        const QString data = QString::fromStdString(text);
        // A receiver may leave the scene while another reads the text.
        QList<QPointer<WebSocketPacket>> receivers;
        for (WebSocketPacket* r : Component::FindAll<WebSocketPacket>()) receivers.append(r);
        for (const QPointer<WebSocketPacket>& r : receivers)
            if (r) r->ReadPacketUpdate(data, 0);
    });
    RefreshStart();
}

void KMatgoHost::PressGameStart() {
    if (!engine.IsDirectGame()) return;
    engine.PressGameStart();
    RefreshStart();
}

void KMatgoHost::RefreshStart() {
    const bool shown = engine.IsDirectGame() && engine.startButtonShown;
    if (shown == startShown_) return;
    startShown_ = shown;
    emit startShownChanged();
}

}  // namespace cardroom
