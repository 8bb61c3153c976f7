/*
 * Fills a hidden panel with scaled copies of the captured cards each time it opens. Awake finds
 * the panel and its eight parents once; WindowOpen rebuilds the copies under them, and WindowClose
 * only hides the panel, so the copies live on until the next opening.
 */
#include "gostop/effects/ZoomEatPanel.h"

#include "gostop/cards/KCardCtrl.h"
#include "gostop/table/TableViews.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

ZoomEatPanel::~ZoomEatPanel() = default;

void ZoomEatPanel::Awake() {
    const auto children = childItems();
    if (children.isEmpty()) {
        ReportMissing(u"<panel>", "QQuickItem");
        // With no panel the roots stay null too, so WindowOpen creates and shows nothing.
        return;
    }
    panel = children.first();
    const std::array<QString, 4> names{QStringLiteral("광루트"), QStringLiteral("열끗루트"), QStringLiteral("띠루트"),
                                       QStringLiteral("피루트")};
    // `g` is also cast to EatPae in WindowOpen, so the order of `names` has to match that enum's
    // values.
    for (int g = 0; g < 4; ++g)
        for (int seat = 0; seat < 2; ++seat) {
            const QString name = names[g] + QString::number(seat);
            roots[g][seat] = qobject_cast<QQuickItem*>(FindByName(panel, name));
            if (!roots[g][seat]) ReportMissing(QString(QStringLiteral("<panel>/") + name), "QQuickItem");
        }
    panel->setVisible(false);
}

void ZoomEatPanel::WindowOpen() {
    // A copy already destroyed elsewhere reads as null through its QPointer and is not deleted
    // twice.
    for (auto& o : objList)
        if (o) delete o.data();
    objList.clear();
    for (int seat = 0; seat < 2; ++seat)
        for (int g = 0; g < 4; ++g) {
            QQuickItem* parent = roots[g][seat];
            if (!parent || !cardPref) continue;
            for (KCardCtrl* card : GostopEatList(seat, Matgo::EatPae(g))) {
                if (!card) continue;
                QQuickItem* copy = Instantiate(cardPref, parent);
                if (!copy) continue;
                copy->setScale(kCopyScale);
                // The picture is taken at this moment; later changes to the card appear only after
                // reopening.
                SetPicture(copy, card->Picture());
                objList.append(copy);
            }
        }
    if (panel) panel->setVisible(true);
}

void ZoomEatPanel::WindowClose() {
    if (panel) panel->setVisible(false);
}

}  // namespace cardroom
