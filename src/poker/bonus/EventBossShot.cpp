/*
 * Drives the bonus event's look from packets. An event-state packet switches the mark, a bonus
 * shot shows the banner, reports the chips through `bossShotDone`, changes the felt and plays the
 * sound, and a game reset hides the banner and puts the player's own felt back. The banner root is
 * the gate: without it neither the shot nor the reset does anything.
 */
#include "poker/bonus/EventBossShot.h"

#include "protocol/JsonObject.h"
#include "protocol/Protocol.h"
#include "shell/net/Channels.h"
#include "shell/packs/AssetDir.h"
#include "shell/packs/AudioSource.h"
#include "shell/packs/ClipPlayer.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"
#include "shell/widgets/Looks.h"

#include <QLoggingCategory>

namespace cardroom {

Q_LOGGING_CATEGORY(lcBossShot, "cardroom.poker.bonus")

void EventBossShot::Awake() {
    if (bossShotRoot) bossShotRoot->setVisible(false);
}

QString EventBossShot::BgmEntry() const {
    const QStringList e = EntriesOf({bgm});
    return e.isEmpty() ? QString() : e.first();
}

void EventBossShot::SetBgm(const QString& entry) {
    bgm = ResolveAsset(entry);
}

void EventBossShot::ReadPacketUpdate(const QString& data, int packetIndex) {
    Q_UNUSED(packetIndex);  // the event belongs to the whole client, not one table
    const auto json = JsonObject::Parse(data.toStdString());
    if (!json) return;
    // A packet with no "protocol" number counts as 0.
    switch (Protocol(int(json->Number("protocol").value_or(0)))) {
        case Protocol::PT_HM_EVENT_ING: {
            const auto p = readPacket.READ_PT_HM_EVENT_ING(*json);
            // Only a packet with `flag` 0 touches the mark, and there any `ing` other than 1 hides
            // it.
            if (p.flag == 0 && bossShotMark) bossShotMark->setVisible(p.ing == 1);
            break;
        }
        case Protocol::PT_HM_BOSS_SHOT: {
            // The show-cards form of 642 carries "slot" and "card", not these.
            if (!json->Has("multi") || !json->Has("chips")) break;
            if (!bossShotRoot) break;
            const auto p = readPacket.READ_PT_HM_BOSS_SHOT(*json);
            bossShotRoot->setVisible(true);
            // A `multi` of 5 reads "SB 5배", five times the small blind.
            if (auto* text = FindByName(bossShotRoot, u"Text1")) SetText(text, QStringLiteral("SB %1배").arg(p.multi));
            if (bossShotDone) bossShotDone(p.chips);
            SetFelt(kBonusFelt);
            PlayBgm();
            break;
        }
        case Protocol::PT_GAME_RESET:
            if (!bossShotRoot) break;
            bossShotRoot->setVisible(false);
            // The colour is read from the settings at reset time, so one changed during the bonus
            // is the one that comes back.
            SetFelt(MyInfo::envInfo().tableColor);
            break;
        default:
            break;
    }
}

void EventBossShot::RequestBossShotActive() {
    Channels::Instance().send(QString::fromStdString(writePacket.WRITE_PT_HM_EVENT_ING(0, 0)), 0);
}

// The felt keeps its present picture when the table node, the "Felt" pack or the entry for
// `sprite` is not found.
void EventBossShot::SetFelt(int sprite) {
    QObject* felt = _3dRoot ? FindByPath(_3dRoot, u"3DModel/Table") : nullptr;
    ResourcePack* pack = ResourcePackManager::Instance().GetByName(QStringLiteral("Felt"));
    if (!felt || !pack) return;
    if (const auto entry = pack->GetByHandleSprite(sprite)) SetPicture(felt, entry->url);
}

void EventBossShot::PlayBgm() {
    if (bgm.isEmpty()) return;
    // The first direct child that is an `AudioSource` plays the clip; without one, `PlayClip`
    // does.
    for (QQuickItem* c : childItems())
        if (auto* source = qobject_cast<AudioSource*>(c)) {
            source->PlayOneShot(bgm);
            return;
        }
    PlayClip(bgm);
}

}  // namespace cardroom
