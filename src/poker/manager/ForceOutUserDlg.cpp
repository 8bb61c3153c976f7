/*
 * Shows and hides the first child as the dialog's window, and turns the typed nick into one
 * removal command.
 */
#include "poker/manager/ForceOutUserDlg.h"

#include "engine/ItemPath.h"
#include "poker/manager/OperatorCommand.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

ForceOutUserDlg* ForceOutUserDlg::Shown() {
    // Tests the dialog item itself, not its window child, so a closed dialog on the visible screen
    // still counts. An item under a hidden parent reports itself invisible, which rules out the
    // other screens.
    for (ForceOutUserDlg* d : FindAll<ForceOutUserDlg>())
        if (d->isVisible()) return d;
    return nullptr;
}

bool ForceOutUserDlg::IsOpen() const {
    QQuickItem* p = FirstChild(this);
    return p && p->isVisible();
}

void ForceOutUserDlg::WindowOpen() {
    if (!IsOperator()) return;
    if (QQuickItem* p = FirstChild(this)) p->setVisible(true);
    if (nickField) nickField->forceActiveFocus();
}

void ForceOutUserDlg::WindowClose() {
    if (QQuickItem* p = FirstChild(this)) p->setVisible(false);
}

void ForceOutUserDlg::PressOut() {
    SendOperatorCommand(0, kForceOutVerb, nickField ? Text(nickField) : QString());
    OperatorAlert(QStringLiteral("명령을 전송했습니다."));
    WindowClose();
}

}  // namespace cardroom
