#include "poker/side/EarnMoneyOutput.h"

#include "shell/packs/AssetDir.h"
#include "shell/scene/ItemLook.h"
#include "shell/widgets/ImageNumber.h"

#include <cmath>

namespace cardroom {

QStringList EarnMoneyOutput::BoohoSprEntries() const {
    QStringList out;
    for (const QUrl& u : boohoSprs) out.append(u.toString());
    return out;
}

void EarnMoneyOutput::SetBoohoSprs(const QStringList& entries) {
    boohoSprs.clear();
    for (const QString& e : entries) boohoSprs.append(ResolveAsset(e));
}

QQuickItem* EarnMoneyOutput::Panel() const {
    const auto kids = childItems();
    return kids.isEmpty() ? nullptr : kids.first();
}

void EarnMoneyOutput::Output(double earnmoney) {
    // A seat that neither won nor lost anything has no figure: a "0" with a
    // loss arrow reads as a loss.
    if (std::trunc(earnmoney) == 0) return WindowClose();
    if (QQuickItem* p = Panel()) p->setVisible(true);
    const int mark = earnmoney > 0 ? 0 : 1;
    if (mark >= 0 && mark < boohoSprs.size() && boohoMark) SetPicture(boohoMark, boohoSprs[mark]);
    if (imgNumber) imgNumber->SetNumber(std::trunc(std::abs(earnmoney)));
    // A later hand's number shows its own full 3 s.
    if (hide_) StopRoutine(hide_);
    hide_ = StartRoutine(HideLater());
}

Routine EarnMoneyOutput::HideLater() {
    co_await Seconds{kShowSeconds};
    if (QQuickItem* p = Panel()) p->setVisible(false);
}

void EarnMoneyOutput::WindowClose() {
    if (hide_) StopRoutine(hide_);
    if (QQuickItem* p = Panel()) p->setVisible(false);
}

}  // namespace cardroom
