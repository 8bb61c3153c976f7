/*
 * Pairs seat i with button i and removes the player whose button is pressed. Create supplies the
 * seats and the channel and has to come before the window is used. WindowOpen and PressRenew copy
 * the seat names onto the buttons through Fill, and SendUser reads the name back from the button,
 * so the command names the player the operator saw.
 */
#include "poker/manager/OutUserDlg.h"

#include "engine/ItemPath.h"
#include "poker/manager/OperatorCommand.h"
#include "poker/seat/BasePlayer.h"
#include "poker/seat/PlayerCtrl.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

bool OutUserDlg::IsOpen() const {
    QQuickItem* p = FirstChild(this);
    return p && p->isVisible();
}

void OutUserDlg::Create(const QList<BasePlayer*>& players, int index_) {
    playerCtrl.clear();
    for (BasePlayer* p : players) playerCtrl.append(p);
    index = index_;
}

QString OutUserDlg::SeatName(int i) const {
    // A seat that has been destroyed reads as null and, like an index past the end, yields an
    // empty name. Fill then disables the button.
    const BasePlayer* seat = i < playerCtrl.size() ? playerCtrl[i].data() : nullptr;
    if (!seat) return {};
    if (auto* player = qobject_cast<const PlayerCtrl*>(seat)) return player->GetUserName();
    // A plain seat that carries its name.
    return seat->property("userName").toString();
}

QQuickItem* OutUserDlg::Label(int i) const {
    QQuickItem* b = playerButtons.value(i);
    QQuickItem* first = FirstChild(b);
    // A button whose label is its own text has no child for it.
    return first && HasText(first) ? first : b;
}

void OutUserDlg::Fill() {
    // Stops at the shorter list: with 9 buttons and 6 seats, buttons 6 to 8 are not touched.
    // PressRenew therefore clears and disables each button before it calls this.
    for (int i = 0; i < playerButtons.size() && i < playerCtrl.size(); ++i) {
        QQuickItem* b = playerButtons[i];
        if (!b) continue;
        const QString name = SeatName(i);
        if (QQuickItem* l = Label(i)) SetText(l, name);
        b->setEnabled(!name.isEmpty());
    }
}

void OutUserDlg::WindowOpen() {
    if (!IsOperator()) return;
    if (QQuickItem* p = FirstChild(this)) p->setVisible(true);
    Fill();
}

void OutUserDlg::PressRenew() {
    for (int i = 0; i < playerButtons.size(); ++i) {
        if (!playerButtons[i]) continue;
        playerButtons[i]->setEnabled(false);
        if (QQuickItem* l = Label(i)) SetText(l, QString());
    }
    Fill();
}

void OutUserDlg::PressPlayer(int n) {
    SendUser(n);
}

void OutUserDlg::SendUser(int n) {
    // value() gives null for an n outside the list, so a wrong number from the scene ends at the
    // next test.
    QQuickItem* b = playerButtons.value(n);
    // An empty seat's button cannot be pressed: no command names an empty seat.
    if (!b || !b->isEnabled()) return;
    const QString name = Label(n) ? Text(Label(n)) : QString();
    if (name.isEmpty()) return;
    SendOperatorCommand(index, kOutsideVerb, name);
    PressClose();
    OperatorAlert(QStringLiteral("명령을 전송했습니다."));
}

void OutUserDlg::PressClose() {
    if (QQuickItem* p = FirstChild(this)) p->setVisible(false);
}

}  // namespace cardroom
