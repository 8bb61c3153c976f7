/*
 * Turns a comma-separated text into checked card numbers and a card number into its picture,
 * answering bad input with an empty result, never a partial one.
 */
#include "gostop/dialogs/CardFaces.h"

#include "gostop/rules/MatgoCard.h"
#include "shell/packs/ResourcePackManager.h"

namespace cardroom {

std::optional<QList<int>> ParseCards(QStringView text, int count) {
    QList<QStringView> parts = text.split(u',');
    // Drops one empty last part: "1,2,3," splits into four and keeps three, while "1,,3" keeps its
    // gap and fails at toInt.
    if (!parts.isEmpty() && parts.last().trimmed().isEmpty()) parts.removeLast();
    if (parts.size() != count) return std::nullopt;
    QList<int> cards;
    for (QStringView p : parts) {
        bool ok = false;
        const int n = p.trimmed().toInt(&ok);
        if (!ok || !Matgo::IsRealCard(n)) return std::nullopt;
        cards.append(n);
    }
    return cards;
}

QUrl CardFaceUrl(int cardnum) {
    const ResourcePack* pack = ResourcePackManager::Instance().GetByName(QStringLiteral("Cards"));
    if (!pack || cardnum < 0 || cardnum >= pack->GetCountSprite()) return {};
    const auto e = pack->GetByHandleSprite(cardnum);
    return e ? e->url : QUrl();
}

}  // namespace cardroom
