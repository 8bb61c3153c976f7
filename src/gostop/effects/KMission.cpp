/*
 * Shows the mission's cards, picture and multiplier on one panel, marks captured cards for either
 * seat, and moves the panel to its result place at the end. WindowOpen sets `missionNum`, which
 * SetCards and SetEatMark then read, so it comes first in a hand. Marks only accumulate through
 * SetEatMark until ClearEatMark or SetCards takes them down. GameReset hides the cards, the
 * picture and the result marks but keeps the mission number and the panel's place.
 */
#include "gostop/effects/KMission.h"

#include "gostop/dialogs/CardFaces.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ItemLook.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMission, "gostop.mission")

namespace cardroom {

KMission::~KMission() = default;

void KMission::Awake() {
    const auto children = childItems();
    if (children.isEmpty()) {
        ReportMissing(u"<panel>", "QQuickItem");
        return;
    }
    panel = children.first();
    auto inPanel = [this](const QString& path) {
        auto* item = qobject_cast<QQuickItem*>(FindByPath(panel, path));
        if (!item) ReportMissing(QString(QStringLiteral("<panel>/") + path), "QQuickItem");
        return item;
    };
    for (int i = 0; i < 4; ++i) {
        cards[i] = inPanel(QStringLiteral("Cards/%1").arg(i + 1));
        // Looked up only to report a missing mark at load; Mark finds the item again each time it
        // is needed.
        inPanel(QStringLiteral("Cards/%1/A1").arg(i + 1));
        inPanel(QStringLiteral("Cards/%1/A2").arg(i + 1));
    }
    mulText = inPanel(QStringLiteral("TextMul"));
    contentImg = inPanel(QStringLiteral("Content"));
    missionResult = {inPanel(QStringLiteral("Fail")), inPanel(QStringLiteral("Success"))};
    GameReset();
}

void KMission::Start() {
    GameReset();
    if (panel) startPos = panel->position();
    // The layout moves the two places with the window and with the score sheet.
    connect(this, &KMission::placesChanged, this, &KMission::Place, Qt::UniqueConnection);
    // An empty frame has nothing to say: the panel shows from the first deal.
    Visible(false);
}

QQuickItem* KMission::Mark(int card, int seat) const {
    if (!cards[card]) return nullptr;
    return qobject_cast<QQuickItem*>(FindByPath(cards[card], seat == 0 ? u"A1" : u"A2"));
}

void KMission::GameReset() {
    for (auto& c : cards)
        if (c) c->setVisible(false);
    for (auto& r : missionResult)
        if (r) r->setVisible(false);
    if (contentImg) contentImg->setVisible(false);
    if (mulText) SetText(mulText, QString());
}

void KMission::WindowOpen(int m, int mul) {
    missionNum = m;
    multi = mul;
    // Sent after both values are set, because the two properties share this signal and a reader
    // must not see a new mission with an old multiplier.
    emit missionChanged();
    if (mulText) SetText(mulText, QStringLiteral("X ") + QString::number(multi));
    qCInfo(lcMission) << "mission" << missionNum << "multi" << multi;
    // Cleared before Place, which would otherwise leave the panel at the result height of the hand
    // before.
    atResult_ = false;
    Place();
    SetCards();
    Visible(missionNum >= 0 && missionNum < kMissionCount);
}

void KMission::SetCards() {
    const bool known = missionNum >= 0 && missionNum < kMissionCount;
    for (int i = 0; i < 4; ++i) {
        if (!cards[i]) continue;
        const int card = known ? mission[missionNum][i] : -1;
        cards[i]->setVisible(card >= 0);
        // An empty place is only hidden. Its marks are items below it and so hidden with it, and
        // they are cleared when the place next gets a card.
        if (card < 0) continue;
        SetPicture(cards[i], CardFaceUrl(card));
        for (int seat : {0, 1})
            if (QQuickItem* m = Mark(i, seat)) m->setVisible(false);
    }
    if (!contentImg) return;
    // The picture is optional: with no pack, an unknown mission or a number past the pack's last
    // sprite it is hidden, and the cards show without it.
    const ResourcePack* pack = ResourcePackManager::Instance().GetByName(QStringLiteral("Mission"));
    const auto sprite =
        pack && known && missionNum < pack->GetCountSprite() ? pack->GetByHandleSprite(missionNum) : std::nullopt;
    contentImg->setVisible(sprite.has_value());
    if (sprite) SetPicture(contentImg, sprite->url);
}

// Takes any list of captured cards, not just the new ones: cards outside the mission are passed
// over, and marking a card twice changes nothing.
void KMission::SetEatMark(int slot, const QList<int>& captured) {
    if (slot != 0 && slot != 1) return;
    if (missionNum < 0 || missionNum >= kMissionCount) return;
    for (int i = 0; i < 4; ++i) {
        const int card = mission[missionNum][i];
        if (card < 0 || !captured.contains(card)) continue;
        if (QQuickItem* m = Mark(i, slot)) m->setVisible(true);
    }
}

void KMission::ClearEatMark() {
    for (int i = 0; i < 4; ++i)
        for (int seat : {0, 1})
            if (QQuickItem* m = Mark(i, seat)) m->setVisible(false);
}

void KMission::Visible(bool v) {
    if (panel) panel->setVisible(v);
}

void KMission::Place() {
    // Only the height moves: the layout keeps the panel at its edge.
    if (panel) panel->setY(atResult_ ? resultY : playY);
}

void KMission::MissionResult(int win) {
    // Stays set until the next WindowOpen, so a layout change while the score sheet is up keeps
    // the panel at `resultY`.
    atResult_ = true;
    Place();
    // Only 1 counts as achieved; every other value shows "Fail". Exactly one of the two marks is
    // made visible.
    const int shown = win == 1 ? 1 : 0;
    for (int i = 0; i < 2; ++i)
        if (missionResult[i]) missionResult[i]->setVisible(i == shown);
}

}  // namespace cardroom
