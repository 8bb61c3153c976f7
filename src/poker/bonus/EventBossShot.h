// The table's bonus event: while it runs a mark shows it is on; when it fires,
// a banner shows the multiple of the small blind that was won, the felt turns
// to the bonus colour and a fanfare plays; the next hand restores the felt.
// It reads every channel. Packet 642 also carries the players' show-cards
// form ("slot", "card"): only a 642 with the bonus keys fires the banner.
//
// Scene: `bossShotRoot` with a descendant text "Text1", `bossShotMark`, and
// under `_3dRoot` the felt "3DModel/Table", whose `source` takes the picture
// of the pack "Felt".
#pragma once

#include "protocol/ReadJSONPackets.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/net/WebSocketPacket.h"

#include <QUrl>
#include <functional>

namespace cardroom {

class EventBossShot : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* bossShotRoot MEMBER bossShotRoot)
    Q_PROPERTY(QQuickItem* bossShotMark MEMBER bossShotMark)
    Q_PROPERTY(QQuickItem* _3dRoot MEMBER _3dRoot)
    Q_PROPERTY(QString bgm READ BgmEntry WRITE SetBgm)
public:
    using BossShotDone = std::function<void(int chips)>;
    // The felt picture of the bonus.
    static constexpr int kBonusFelt = 4;

    using WebSocketPacket::WebSocketPacket;

    QPointer<QQuickItem> bossShotRoot;
    QPointer<QQuickItem> bossShotMark;
    QPointer<QQuickItem> _3dRoot;
    QUrl bgm;
    BossShotDone bossShotDone;

    void Awake() override;
    void ReadPacketUpdate(const QString& data, int packetIndex) override;
    // Asks the server whether the event runs (643 on channel 0).
    Q_INVOKABLE void RequestBossShotActive();

    QString BgmEntry() const;
    void SetBgm(const QString& entry);

private:
    void SetFelt(int sprite);
    void PlayBgm();

    ReadJSONPackets readPacket;
    WriteJSONPackets writePacket;
};

}  // namespace cardroom
