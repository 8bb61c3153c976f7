/*
 * Shows a message panel and hides it again from the frame update. WindowOpen sets the text and
 * resets the timer, and Update adds up the elapsed time until the limit is passed.
 */
#include "lobby/login/WindowTopMsg.h"

#include "engine/ItemPath.h"
#include "shell/packs/AssetDir.h"
#include "shell/packs/ClipPlayer.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

// As a QPointer it turns null when that object is destroyed, so users must test it.
QPointer<WindowTopMsg> WindowTopMsg::Instance;

WindowTopMsg::WindowTopMsg(QQuickItem* parent) : Component(parent) {
    Instance = this;
}

WindowTopMsg::~WindowTopMsg() = default;

void WindowTopMsg::SetAudioClip(const QString& entry) {
    audioClip = entry.isEmpty() ? QUrl() : ResolveAsset(entry);
}

QQuickItem* WindowTopMsg::Panel() const {
    return FirstChild(this);
}

void WindowTopMsg::Awake() {
    if (!Panel()) ReportMissing(u"<panel>", "QQuickItem");
    if (!text) ReportMissing(u"text", "QQuickItem");
}

void WindowTopMsg::WindowOpen(const QString& str) {
    on = true;
    timer = 0;
    SetText(text, str);
    if (QQuickItem* p = Panel()) p->setVisible(true);
    if (!audioClip.isEmpty()) PlayClip(audioClip);
}

void WindowTopMsg::Update(double dt) {
    if (!on) return;
    timer += dt;
    // Strictly greater: with steps of 0.5 the sixth reaches 3.0 and still shows, the seventh hides
    // the panel.
    if (timer > kShowSeconds) {
        on = false;
        if (QQuickItem* p = Panel()) p->setVisible(false);
    }
}

}  // namespace cardroom
