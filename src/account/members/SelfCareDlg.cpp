#include "account/members/SelfCareDlg.h"

#include "engine/ItemPath.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

namespace {
void CheckOnly(const QList<QQuickItem*>& toggles, int index) {
    for (QQuickItem* t : toggles)
        if (t) t->setProperty("checked", false);
    if (index >= 0 && index < toggles.size() && toggles[index]) toggles[index]->setProperty("checked", true);
}
}  // namespace

QQuickItem* SelfCareDlg::Panel() const {
    return FirstChild(this);
}

void SelfCareDlg::WindowOpen() {
    if (QQuickItem* p = Panel()) p->setVisible(true);
    const SelfCare& care = MyInfo::Instance().selfCare;
    CheckOnly(dayUseHour, care.day);
    CheckOnly(monthChargeAmount, care.month);
}

void SelfCareDlg::WindowClose() {
    if (QQuickItem* p = Panel()) p->setVisible(false);
}

int SelfCareDlg::CheckedIndex(const QList<QQuickItem*>& toggles) {
    int index = 0;
    for (int i = 0; i < toggles.size(); ++i)
        if (toggles[i] && toggles[i]->property("checked").toBool()) index = i;
    return index;
}

void SelfCareDlg::PressAdopt() {
    SelfCare& care = MyInfo::Instance().selfCare;
    care.day = CheckedIndex(dayUseHour);
    care.month = CheckedIndex(monthChargeAmount);
    care.SavePrefs();
    WindowClose();
}

}  // namespace cardroom
