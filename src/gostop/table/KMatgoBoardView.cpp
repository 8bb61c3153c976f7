/*
 * Copies the local engine's floor and deck onto picture items, pulling the state afresh on each
 * frame. Nothing is remembered between draws, so a draw also hides the pictures of floor slots and
 * deck places that have become empty. Without a host, or outside the direct game, the pictures are
 * left as they are.
 */
#include "gostop/table/KMatgoBoardView.h"

#include "gostop/table/KMatgoHost.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

namespace {

QUrl CardSprite(int card) {
    const ResourcePack* pack = ResourcePackManager::Instance().GetByName(QStringLiteral("Cards"));
    // A missing pack or a number outside the pack's sprites ends in an empty URL instead of a
    // lookup.
    const auto e = pack && card >= 0 && card < pack->GetCountSprite() ? pack->GetByHandleSprite(card) : std::nullopt;
    return e ? e->url : QUrl();
}

void ShowCard(QQuickItem* image, int card) {
    if (!image) return;
    SetPicture(image, CardSprite(card));
    image->setVisible(true);
}

}  // namespace

// Once a frame: drawn more often, the pictures would change unseen.
void KMatgoBoardView::Update(double) {
    Draw();
}

void KMatgoBoardView::Draw() {
    KMatgoHost* host = KMatgoHost::Instance();
    if (!host || !host->engine.IsDirectGame()) return;
    const Matgo::KMatgoServer& engine = host->engine;
    if (debugFloor) {
        const QList<QQuickItem*> places = debugFloor->childItems();
        for (int i = 0; i < places.size() && i < Matgo::KMatgoServer::FLOORTOT; ++i) {
            QQuickItem* slot = places[i];
            const auto& cards = engine.floors[std::size_t(i)].cards;
            if (cards.empty()) {
                slot->setVisible(false);
                continue;
            }
            ShowCard(slot, cards.front().cardnum);
            const QList<QQuickItem*> more = slot->childItems();
            // The slot may hold fewer cards than a frame ago, so the stack is hidden first. With
            // three cards, images 0 and 1 come back and image 2 stays hidden.
            for (int k = 0; k < more.size() && k < kStackShown; ++k) more[k]->setVisible(false);
            for (std::size_t k = 1; k < cards.size() && int(k) <= kStackShown && int(k) <= more.size(); ++k)
                ShowCard(more[int(k) - 1], cards[k].cardnum);
        }
    }
    if (debugDec) {
        const QList<QQuickItem*> deck = debugDec->childItems();
        for (int i = 0; i < deck.size(); ++i) {
            if (i < kDeckShown && std::size_t(i) < engine.dec.size())
                ShowCard(deck[i], engine.dec[std::size_t(i)].cardnum);
            else
                deck[i]->setVisible(false);
        }
    }
}

}  // namespace cardroom
