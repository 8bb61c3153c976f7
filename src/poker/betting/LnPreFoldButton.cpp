/*
 * Works the pre-fold switch through the `checked` property of its toggle button and the visibility
 * of the first child item. A click copies the button's state into `foldToggle`, while a game-reset
 * packet on the switch's own channel clears both and then hides the group.
 */
#include "poker/betting/LnPreFoldButton.h"

#include "protocol/JsonObject.h"
#include "protocol/Protocol.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

void LnPreFoldButton::Awake() {
    if (toggle) OnClicked(toggle, this, [this] { PressFoldCheck(); });
}

QQuickItem* LnPreFoldButton::Group() const {
    const auto children = childItems();
    return children.isEmpty() ? nullptr : children.first();
}

void LnPreFoldButton::SetActive(bool b) {
    // With no child item, or when already in the wanted state, nothing changes and `shownChanged`
    // stays silent.
    QQuickItem* group = Group();
    if (!group || group->isVisible() == b) return;
    group->setVisible(b);
    emit shownChanged();
}

bool LnPreFoldButton::IsActive() const {
    QQuickItem* group = Group();
    // Qt's `isVisible` also counts hidden ancestors, so this is false while a parent item is
    // hidden.
    return group && group->isVisible();
}

void LnPreFoldButton::ClearCheck() {
    if (toggle) toggle->setProperty("checked", false);
    foldToggle = false;
}

void LnPreFoldButton::PressFoldCheck() {
    foldToggle = IsChecked();
}

bool LnPreFoldButton::IsChecked() const {
    return toggle && toggle->property("checked").toBool();
}

void LnPreFoldButton::ReadPacketUpdate(const QString& data, int packetIndex) {
    if (packetIndex != index) return;
    const auto json = JsonObject::Parse(data.toStdString());
    if (!json) return;
    if (Protocol(int(json->Number("protocol").value_or(0))) != Protocol::PT_GAME_RESET) return;
    ClearCheck();
    SetActive(false);
}

}  // namespace cardroom
