/*
 * Gives the dialogs one shared, replaceable set of functions for reaching the table. The free
 * functions look the set up anew at each call, so a replacement takes effect from the next call
 * on, and each of them copes with a function that was left empty.
 */
#include "gostop/dialogs/GostopLink.h"

#include "shell/net/Channels.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/state/GameSlot.h"

namespace cardroom {

namespace {
GostopLink Defaults() {
    GostopLink l;
    // The channel is looked up inside the lambda, so building the defaults does not touch Channels
    // yet.
    l.send = [](const QString& text) { Channels::Instance().send(text, 0); };
    l.gameSlot = [] { return Channels::Instance().gameSlot(0); };
    l.eatList = [](int, Matgo::EatPae) { return QList<QQuickItem*>{}; };
    l.atRest = [] { return true; };
    return l;
}
}  // namespace

GostopLink& GostopLink::Instance() {
    static GostopLink link = Defaults();
    return link;
}

void GostopLink::Reset() {
    // Assigns into the same object, so references from Instance() stay valid, but every function
    // put in place before is lost.
    Instance() = Defaults();
}

void GostopSend(const QString& text) {
    if (auto& send = GostopLink::Instance().send) send(text);
}

GameSlot* GostopGameSlot() {
    auto& get = GostopLink::Instance().gameSlot;
    return get ? get() : nullptr;
}

int GostopSeat() {
    GameSlot* slot = GostopGameSlot();
    return slot ? slot->slot : -1;
}

QList<QQuickItem*> GostopEatList(int seat, Matgo::EatPae group) {
    auto& get = GostopLink::Instance().eatList;
    return get ? get(seat, group) : QList<QQuickItem*>{};
}

// Without a function the table counts as at rest, so a clock waiting for rest starts instead of
// being held for good.
bool GostopTableAtRest() {
    auto& get = GostopLink::Instance().atRest;
    return !get || get();
}

std::optional<QList<int>> ParseCards(QStringView text, int count) {
    QList<QStringView> parts = text.split(u',');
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
