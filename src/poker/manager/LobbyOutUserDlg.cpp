/*
 * Opens a nick prompt on a key press and sends one removal command, but only once a nick has been
 * typed.
 */
#include "poker/manager/LobbyOutUserDlg.h"

#include "engine/Input.h"
#include "engine/ItemPath.h"
#include "poker/manager/OperatorCommand.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

bool LobbyOutUserDlg::IsOpen() const {
    QQuickItem* p = FirstChild(this);
    return p && p->isVisible();
}

void LobbyOutUserDlg::Update(double) {
    if (!IsOperator() || !Input::Instance().KeyDown(Qt::Key_F2)) return;
    if (QQuickItem* p = FirstChild(this)) p->setVisible(true);
    if (nickName) nickName->forceActiveFocus();
}

void LobbyOutUserDlg::WindowClose() {
    if (QQuickItem* p = FirstChild(this)) p->setVisible(false);
}

void LobbyOutUserDlg::PressOut() {
    // Trimming comes before the test, so a nick of spaces counts as empty, as does a missing
    // field. The alert then appears, nothing is sent and the dialog stays open for another try.
    const QString nick = nickName ? Text(nickName).trimmed() : QString();
    if (nick.isEmpty()) return OperatorAlert(QStringLiteral("이름을 입력하세요"));
    SendOperatorCommand(0, kLobbyOutVerb, nick);
    WindowClose();
}

}  // namespace cardroom
