// The poker table's central packet receiver. The server runs the hand; each
// step reaches the table as a packet on its channel and the dealer turns it
// into what the table shows: players coming and going, the deal, whose turn
// it is, the actions, the board, the pot, the showdown and the winners; at
// tournament and Sit&Go tables also table moves, blind rises and the end of
// the player's stay. Packets carry server seats; every seat view is reached
// by screen position. A seat, card or round out of range drops its packet
// with one log line.
//
// Life: nothing happens until `loadDone` (set by the table start-up) and
// `open` (set at the end of Create, cleared by RoomOut) are both set.
//
// Scene, anywhere below the dealer: "PotNumber" (a text), "Board"
// (CommunityCards) and "PointPanel" with its child "TextPnt" (the player's
// points, shown after each hand outside Sit&Go and tournaments).
// The bonus banner hides itself at a hand reset.
#pragma once

#include "engine/stage/Node3D.h"
#include "poker/cards/CardDeal.h"
#include "poker/chips/PotChips.h"
#include "poker/dealer/DealerRoles.h"
#include "poker/menu/MainMenu.h"
#include "poker/menu/MenuRoles.h"
#include "poker/seat/BasePlayer.h"
#include "protocol/JsonObject.h"
#include "protocol/ReadJSONPackets.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/net/WebSocketPacket.h"
#include "shell/state/GameSlot.h"

#include <QPointer>
#include <array>
#include <functional>
#include <map>

namespace cardroom {

class CommunityCards;

class DealerCtrl : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(cardroom::Node3D* decPos MEMBER decPos)
    Q_PROPERTY(cardroom::MainMenu* mainMenu MEMBER mainMenu)
    Q_PROPERTY(bool loadDone READ IsLoadDone WRITE SetLoadDone NOTIFY loadDoneChanged)
    Q_PROPERTY(QString potText READ PotText NOTIFY potChanged)
public:
    static constexpr double kTraceWait = 2;
    static constexpr double kTourWinnerWait = 5;
    static constexpr double kSitGoExitWait = 4;
    static constexpr int kBossWalk = 20;

    explicit DealerCtrl(QQuickItem* parent = nullptr);
    ~DealerCtrl() override;

    QPointer<Node3D> decPos;
    QPointer<CommunityCards> communityCards;
    QPointer<QQuickItem> potNumber;
    QPointer<MainMenu> mainMenu;
    QPointer<QQuickItem> gPointPanel;
    QPointer<GameSlot> gameSlot;
    QList<DealerSeat*> playerCtrl;
    TablePiece<DealerBetting> betCtrl;
    TablePiece<DealerOverlay> blindUp;
    TablePiece<DealerChat> chatCtrl;
    TablePiece<DealerOperatorTools> operatorTools;
    int index = 0;
    int cardRound = 1;
    int gameResult = 0;
    int dieWin = 0;
    bool allInOpen = false;
    bool hasEnti = false;
    bool open = false;
    bool gameStart = false;
    // The deal and the pot's chip moves, with their routines.
    CardDeal deal;
    PotChips pots;

    // Quits the application (a server command); tests replace it.
    static inline std::function<void()> quitApplication;

    void Awake() override;

    bool IsLoadDone() const { return loadDone_; }
    void SetLoadDone(bool v);
    QString PotText() const { return potText_; }

    // Set-up by the table start-up: binds the seats, the menu, the overlay,
    // the chat and the operator tools; from its end the packet loop runs.
    void Create(int index, const QList<DealerSeat*>& playerctrl, DealerOverlay* bup, DealerBetting* betctrl);
    void GameReset(bool initdie);
    void RoundReset();
    void ReadGame(const S_PT_HM_READ_GAME& info);
    // The dealer button at screen seat `index` counted from 1, or the next ready seat before it.
    void SetBoss(int index);
    Q_INVOKABLE void RoomOut();
    void SetPotMoney(double m);
    void SetRound(int r);
    // Takes the four open cards and shows nothing: the seats show the hands
    // (SeatCards) and the board shows its own cards.
    void SetCardOpen(int /*card1*/, int /*card2*/, int /*card3*/, int /*card4*/) {}
    void SoundOutput(const QString& aname);
    void SoundOutput2(const QString& aname);
    int GetPlayerCtrlFromName(const QString& name) const;

    void ReadPacketUpdate(const QString& data, int packetIndex) override;
    // The tournament and Sit&Go packets; returns whether it took the packet.
    bool ReadPacketTournament(const JsonObject& json);
    void MoveRoom(int roomindex, int slot);

    Routine StepMyCardTrace(int tslot, QList<int> cards);
    Routine StepMyOffCardTrace(int tslot);
    Routine StepTourWinner(double reward);
    Routine StepSitAngGoWinner(double reward);
    Routine SitAndGoExitOut();

    // The seat at a screen position, or nullptr.
    DealerSeat* Seat(int screen) const;
    // The seats as the in-room menu and the operator tools take them.
    QList<BasePlayer*> SeatViews() const;
    // The seat of a server seat; nullptr, with a log line, when it lies beyond the table.
    DealerSeat* SeatOfServer(int server, const char* packet) const;

signals:
    void loadDoneChanged();
    void potChanged();

private:
    // A number of a hand-read packet as the codec reads an int field; 0 when absent.
    static int IntOf(const JsonObject& json, std::string_view key);
    bool Active() const { return loadDone_ && gameSlot; }
    int ScreenOf(int server) const;
    bool IsMine(int server) const;
    void Send(const std::string& text);
    void SendText(const QString& text);
    void StartEnding(Routine r);
    void HidePreFold();
    void ForEachSeat(const std::function<void(DealerSeat&)>& f) const;

    void OnReadAnsPlayers(const JsonObject& json);
    void OnAddPlayer(const JsonObject& json);
    void OnDeletePlayer(const JsonObject& json);
    void OnSitPlayerInfo(const JsonObject& json);
    void OnNotifySitReserve(const JsonObject& json);
    void OnSitReserve(const JsonObject& json);
    void OnReadGame(const JsonObject& json);
    void OnGameReset();
    void OnStartBlind(const JsonObject& json);
    void OnAddChip(const JsonObject& json);
    void OnCardGive(const JsonObject& json, bool fourCards);
    void OnSequence(const JsonObject& json);
    void OnRaceMenuActive(const JsonObject& json);
    void OnRaceMenuDone(const JsonObject& json);
    void OnPlayerMoney(const JsonObject& json);
    void OnPotMoney(const JsonObject& json);
    void OnEventCardResult(const JsonObject& json);
    void OnCommunityCards(const JsonObject& json);
    void OnAmIDie(const JsonObject& json);
    void OnCardTrace(const JsonObject& json);
    void OnCardOpen(const JsonObject& json);
    void OnPlayerResult(const JsonObject& json);
    void OnEatChip(const JsonObject& json);
    void OnGameWinner(const JsonObject& json);
    void OnUserReinfo(const JsonObject& json);
    void OnShowCards(const JsonObject& json);
    void OnChat(const JsonObject& json);
    void OnJackpotEvent(const JsonObject& json);
    void OnCommand(const JsonObject& json);

    void OnRoomMoveForce(const JsonObject& json);
    void OnTourWinner(const JsonObject& json);
    void OnTourError(const JsonObject& json);
    void OnTourHeadInfo(const JsonObject& json);
    void OnTournamentBlind(const JsonObject& json);

    ReadJSONPackets readPacket;
    WriteJSONPackets writePacket;
    // The end sequences of a tournament or Sit&Go: a hand reset leaves them running.
    QObject endings_;
    bool loadDone_ = false;
    QString potText_;
    // This hand's results by server seat (earn_money): a lone winner's bet
    // that nobody called comes back, and the pot shown leaves it out.
    std::map<int, double> handEarn_;
};

}  // namespace cardroom
