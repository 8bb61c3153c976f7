// The Go-Stop decision dialogs of the player to move, each with a 6-second
// clock that answers a fixed default when it runs out, the waiting box that
// the other player sees meanwhile, the shake shown to both and the
// play-again question. Every answer is sent once: it closes its dialog.
//
// Scene: the clock "Timer" and the panels "ChongTong/Panel",
// "SelectPae/Panel", "SelectGukjin/Panel", "SelectGoStop/Panel",
// "SelectShake/Panel", "ShakeDone/Panel", "SelectRematch/Panel",
// "SelectOut/Panel" and the waiting boxes "ChongTongWaiting/Panel",
// "SelectPaeWaiting/Panel", "SelectGukjinWaiting/Panel",
// "SelectGoStopWaiting/Panel", "SelectShakeWaiting/Panel". Card pictures in a
// panel are "Cards/1".."Cards/4" and "My" (and "Gukjin", the card in
// question, when the scene shows it); the go/stop score is "TextCount".
#pragma once

#include "engine/Component.h"
#include "gostop/table/SceneCurrent.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "shell/state/GameSlot.h"

#include <QPointer>
#include <QUrl>
#include <array>

namespace cardroom {

class BaTimer;

class KMessageBox : public cardroom::Component, public SceneCurrent<KMessageBox> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(cardroom::GameSlot* gameSlot READ GetGameSlot WRITE SetGameSlot)
    Q_PROPERTY(int active READ Active NOTIFY activeChanged)
public:
    // The "type" of 20001 PT_MATGO_SELECT_MSG.
    enum class DlgBox {
        None = 0,
        Chongtong = 1,
        SelectPae = 2,
        SelectGukjin = 3,
        SelectGoStop = 4,
        SelectShake = 5,
        ChongtongWaiting = 6,
        SelectPaeWaiting = 7,
        SelectGukinWaiting = 8,
        SelectGoStopWaiting = 9,
        SelectShakeWaiting = 10,
        ShakeDone = 11,
        Rematch = 12,
        SelectOut = 13,
        GAlert = 14,
        GameID = 15,
    };
    Q_ENUM(DlgBox)

    // The clock's length, and the rematch answer that the clock sends.
    static constexpr float kAnswerSeconds = 6;
    static constexpr int kRematchTimeOut = 3;
    static constexpr double kShakeShownSeconds = 2;

    using Component::Component;
    ~KMessageBox() override;

    QPointer<QQuickItem> root;
    QPointer<BaTimer> timer;
    QPointer<QQuickItem> waitingRoot;
    QPointer<GameSlot> gameSlot;
    KMatgoWriteProtocols writeProtocol;
    DlgBox active = DlgBox::None;

    GameSlot* GetGameSlot() const { return gameSlot; }
    void SetGameSlot(GameSlot* slot) { gameSlot = slot; }
    int Active() const { return int(active); }

    void Awake() override;
    void Update(double dt) override;

    // Opens the dialog of `type` for the player to move; data the type does
    // not fit (a card out of range, a month past December) drops the packet.
    Q_INVOKABLE void WindowOpenSelect(int type, const QString& data);
    Q_INVOKABLE void WindowOpenWaiting(int cmd);
    Q_INVOKABLE void WindowCloseWaiting();
    Q_INVOKABLE void WindowOpenRematch();
    Q_INVOKABLE void WindowClose();

    Q_INVOKABLE void PressChongTongOK(int w);
    Q_INVOKABLE void PressSelectPae(int idx);
    Q_INVOKABLE void PressSelectGukjin(int w);
    Q_INVOKABLE void PressSelectShake(int w);
    Q_INVOKABLE void PressSelectGoStop(int w);
    Q_INVOKABLE void PressSelectRematch(int w);
    Q_INVOKABLE void PressSelectSelectOut(int w);

signals:
    void activeChanged();

private:
    struct Panels {
        QPointer<QQuickItem> chongtong, selectPae, selectGukjin, selectGoStop, selectShake, shakeDone, rematch,
            selectOut;
        std::array<QPointer<QQuickItem>, 5> waiting;  // of types 1..5
    };
    Panels panels_;
    RoutineId shakeRoutine_ = 0;
    // The open question's clock, held until the table is at rest.
    bool clockPending_ = false;
    void StartClock();

    bool Open(QQuickItem* panel, DlgBox type, bool clock);
    void SetActive(DlgBox type);
    // 20002 with the box's seat, `type` and `select`; closes the dialog.
    void Answer(DlgBox type, int select);
    int Seat() const;
    Routine ShakeDoneStep(QList<int> cards);
};

}  // namespace cardroom
