#include "shell/widgets/ImageNumber.h"

#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/ShellHooks.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNumber, "cardroom.widgets")

namespace cardroom {

static bool DrawableText(const QString& s) {
    for (QChar c : s)
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('-')) return false;
    return true;
}

void ImageNumber::SetNumber(double num) {
    if (!root_) return;
    QString text = ShellHooks::Instance().moneyString(num);
    if (!DrawableText(text)) text = GroupedMoneyString(num);
    for (QQuickItem* place : root_->childItems()) place->setVisible(false);
    const ResourcePack* digits = ResourcePackManager::Instance().GetByName(QStringLiteral("Number"));
    if (!digits) qCWarning(lcNumber) << "No pack Number";
    for (int k = 1; k <= text.size(); ++k) {
        const QChar c = text[text.size() - k];
        auto* place = qobject_cast<QQuickItem*>(FindByPath(root_, QString::number(k)));
        if (!place) break;  // more characters than places: the caller's limit
        if (c.isDigit() && digits)
            if (auto spr = digits->GetByHandleSprite(c.digitValue())) SetPicture(place, spr->url);
        place->setVisible(true);
    }
}

}  // namespace cardroom
