/*
 * Sets the strip's visibility at start-up, then polls the operator keys on each Update and hands a
 * press to the matching removal dialog.
 */
#include "poker/manager/ManagerMain.h"

#include "engine/Input.h"
#include "engine/ItemPath.h"
#include "poker/manager/ForceOutUserDlg.h"
#include "poker/manager/OperatorCommand.h"
#include "poker/manager/OutUserDlg.h"

namespace cardroom {

void ManagerMain::Awake() {
    // The strip is the operators': shown on the desktop build to a level above 0.
    if (QQuickItem* p = FirstChild(this)) p->setVisible(OperatorKeysOn());
}

void ManagerMain::Update(double) {
    // Asked again on each Update, so the keys follow a change of the operator level.
    if (!OperatorKeysOn()) return;
    const Input& in = Input::Instance();
    if (in.KeyDown(Qt::Key_F10)) PressForceOut();
    if (in.KeyDown(Qt::Key_F2)) PressUserOut();
}

void ManagerMain::PressUserOut() {
    if (!IsOperator() || !outUserDlg) return;
    outUserDlg->WindowOpen();
}

void ManagerMain::PressForceOut() {
    // Needs no level check of its own: ForceOutUserDlg::WindowOpen returns at once for anyone who
    // is not an operator.
    if (forceOutUserDlg) forceOutUserDlg->WindowOpen();
}

void ManagerMain::WindowClose() {
    if (QQuickItem* p = FirstChild(this)) p->setVisible(false);
}

}  // namespace cardroom
