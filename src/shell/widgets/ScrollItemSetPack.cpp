#include "shell/widgets/ScrollItemSetPack.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRows, "cardroom.widgets")

namespace cardroom {

static void Collect(QQuickItem* node, QList<QPointer<ScrollItemSet>>& out) {
    for (QQuickItem* c : node->childItems()) {
        if (qobject_cast<ScrollItemSet*>(c)) continue;
        if (ScrollItemSet* s = ScrollItemSet::Of(c)) out.append(s);
        Collect(c, out);
    }
}

void ScrollItemSetPack::Create() {
    items.clear();
    Collect(this, items);
}

void ScrollItemSetPack::SetString(const QString& data) {
    Create();
    for (auto& item : items)
        if (item) item->Clear();
    const QStringList pieces = splitChar.isEmpty() ? QStringList{data} : data.split(splitChar);
    for (int i = 0; i < pieces.size(); ++i)
        if (ScrollItemSet* item = GetItem(i)) item->Create(pieces[i]);
}

ScrollItemSet* ScrollItemSetPack::GetItem(int index) const {
    for (const auto& item : items)
        if (item && item->dataIndex.contains(index)) return item;
    return nullptr;
}

ScrollItemSet* ScrollItemSetPack::GetItem(const QString& title) const {
    for (const auto& item : items)
        if (item && item->title == title) return item;
    return nullptr;
}

int ScrollItemSetPack::GetNumber(int index) const {
    ScrollItemSet* item = GetItem(index);
    return item ? item->GetNumber(0) : 0;
}

void ScrollItemSetPack::PrintItems() const {
    QStringList lines;
    for (const auto& item : items) {
        if (!item) continue;
        QString line;
        for (int i : item->dataIndex) line += QStringLiteral("▶%1").arg(i);
        line += QLatin1Char(' ') + item->title + QLatin1Char(' ') +
                (item->Object() ? item->Object()->objectName() : QString());
        lines.append(line);
    }
    qCInfo(lcRows).noquote() << lines.join(QLatin1Char('\n'));
}

}  // namespace cardroom
