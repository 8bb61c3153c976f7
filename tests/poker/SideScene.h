// The side widgets' tests share one table scene (scenes/SideScene.qml): six
// named seats, the chat line, the overlay, the operators' tools and the
// alert box. Packets reach every receiver of the scene, as the channel's
// per-frame dispatch offers them.
#pragma once

#include "PokerFixture.h"
#include "shell/net/WebSocketPacket.h"
#include "shell/packs/AssetDir.h"
#include "shell/state/MyInfo.h"
#include "support/SceneDriver.h"

namespace cardroom::test {

class SideSceneTest : public PokerTest {
protected:
    void SetUp() override {
        PokerTest::SetUp();
        MyInfo& me = MyInfo::Instance();
        me.userNick = "가나다라마바사아자차카타";
        me.manager = 0;
        me.subWindow = false;
        GameSlot& s = Slot();
        s.GameReset();
        s.sitCount = 6;
        s.Init();
    }
    void TearDown() override {
        MyInfo::Instance().manager = 0;
        PokerTest::TearDown();
    }
    bool Load(SceneDriver& d, QSize size = {1280, 720}) {
        if (!d.Load(QUrl::fromLocalFile(POKER_TEST_SCENES "/SideScene.qml"), size)) return false;
        d.Root()->setProperty("assetBase", QUrl::fromLocalFile(AssetDirectory()).toString());
        d.Step(2);
        return true;
    }
    // Offers `json` to every packet receiver, as the channel does each frame.
    static void Deliver(const QString& json, int channel = 0) {
        for (WebSocketPacket* r : Component::FindAll<WebSocketPacket>()) r->ReadPacketUpdate(json, channel);
    }
    // The alert's text, or "" when no alert is shown; closes it.
    static QString TakeAlert(SceneDriver& d) {
        if (!d.Visible("AlertBox/Panel")) return {};
        const QString text = d.Text("Message");
        d.Click("AlertOk");
        return text;
    }
};

}  // namespace cardroom::test
