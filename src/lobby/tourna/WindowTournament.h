// The lobby's tournament tab: up to five tournaments from the web site, the
// application (buy-in taken by the site, then announced on the tournament
// channel) and the entry into a running tournament (a game check, then the
// room-in). The table itself opens on the server's ready notice, which the
// global login handler turns into the table state and the screen change.
#pragma once

#include "lobby/tourna/TournaRecords.h"
// moc cannot read the packet rows; it needs nothing from them.
#ifndef Q_MOC_RUN
#include "protocol/protocol.h"
#endif
#include "shell/state/GameSlot.h"
#include "shell/widgets/ScrollItemSetPack.h"
#include "shell/windows/WindowBase.h"

#include <QQmlListProperty>
#include <array>

namespace cardroom {

class WindowTournaRight;
struct HttpReply;

class WindowTournament : public cardroom::WindowBase {
    Q_OBJECT
    QML_ELEMENT
    // The panel is the child "0", else the first child.
    Q_CLASSINFO("optionalChildren", "0")
    Q_PROPERTY(QQmlComponent* itemPref MEMBER itemPref)
    Q_PROPERTY(QQuickItem* rootItem MEMBER rootItem)
    Q_PROPERTY(cardroom::WindowTournaRight* tournaRightWindow MEMBER tournaRightWindow)
    Q_PROPERTY(QQuickItem* moneyText MEMBER moneyText)
    Q_PROPERTY(int coloumTot MEMBER coloumTot)
    Q_PROPERTY(bool prefCreate MEMBER prefCreate)
    Q_PROPERTY(QStringList holdemTypeBackImg MEMBER holdemTypeBackImg)
    Q_PROPERTY(bool opened READ IsOpen NOTIFY openChanged)
public:
    static constexpr int kMaxRows = 5;
    static constexpr double kInfoPollSeconds = 4;
    // Row elements that are no list fields.
    static constexpr int kSelectButton = 20;
    static constexpr int kApplyButton = 21;
    static constexpr int kOpenButton = 22;
    static constexpr int kRateText = 25;
    static constexpr int kStatusText = 30;

    explicit WindowTournament(QQuickItem* parent = nullptr);

    QPointer<QQmlComponent> itemPref;
    QPointer<QQuickItem> rootItem;
    QPointer<WindowTournaRight> tournaRightWindow;
    QPointer<QQuickItem> moneyText;
    int coloumTot = kMaxRows;
    bool prefCreate = true;
    QStringList holdemTypeBackImg;

    int index = 0;
    ReadJSONPackets readPacket;
    WriteJSONPackets writePackets;
    QPointer<GameSlot> gameSlot;
    QPointer<QQuickItem> tourApplyButton;  // aBut1
    QPointer<QQuickItem> tourOpenButton;   // aBut2
    bool press = false;
    bool buttonPress = false;
    bool registering = false;  // a register request is under way: press must hold
    QList<QPointer<ScrollItemSetPack>> listObj;
    int currentSeq = 0;
    int currentHoldemType = 0;
    QPointer<ScrollItemSetPack> currentObj;
    std::array<QString, kMaxRows> gameSeq;
    std::array<int, kMaxRows> gameTotalCount{}, gameTotalReward{}, gameBlindLevel{}, gameBuyIn{}, gameFree{},
        gameRate{}, gameDone{}, holdemType{};
    std::array<QString, kMaxRows> manualReward;
    std::array<QPointer<QQuickItem>, kMaxRows> rewardTexts, accountTexts;
    bool winOpen = false;
    double tm = 0;

    bool IsOpen() const { return winOpen; }

    void Awake() override;
    void Update(double dt) override;
    void ReadPacketUpdate(const QString& data, int packetIndex) override;
    void WindowOpen(int index) override;
    void WindowOpen() override { WindowOpen(0); }
    Q_INVOKABLE void WindowClose() override;

    void CreateRoom();
    void PressTournaSelect(ScrollItemSetPack* go);
    void PressTournaApply(ScrollItemSetPack* go);
    void OnApply();
    Q_INVOKABLE void PressOpen();
    void GoOpenTournament();
    void SendGameCheckButtons();

    Routine ReadTourInfoList();
    Routine ReadTourApply(QString seq);
    Routine TournaRegister(QPointer<ScrollItemSetPack> go, int seq);

    // The row of tournament `seq` among the filled rows; -1 when none.
    int RowOf(const QString& seq) const;

signals:
    void openChanged();

private:
    // Sends on the tournament channel; false when the channel is down, so
    // that nothing waits for an answer that cannot come.
    bool Send(const std::string& text);
    void OnTourList(const HttpReply& reply);
    void OnTourApply(const HttpReply& reply);
    void OnRegister(ScrollItemSetPack* go, int seq, const HttpReply& reply);
    void FillRows(const QString& reply);
    void FillRow(int row, const QString& record, const tourna::TournaRecord& r);
    void OnGamingCheck(const S_PT_HM_TOUR_GAMING_CHECK& p);
    void OnTourInfo(const S_PT_HM_TOUR_INFO_ANS& p);
    void OnUserReady(const S_PT_HM_TOUR_USER_READY& p);
    void ShowOpenButton();
    double Money();
    QQuickItem* Element(int row, int element) const;
    void SetElementText(int row, int element, const QString& text);
    void SetButtonShown(int row, int element, bool shown);
    void SetButtonEnabled(int row, int element, bool enabled);
};

}  // namespace cardroom
