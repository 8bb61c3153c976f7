// One bot of the load-test screen: a test account that signs in on a socket
// of its own, applies to the tournament, enters it and plays its turns by
// simple rules. The row's caption is both what its button does next and the
// bot's state. The bot sits directly under its WebSocketClient, which is set
// to deliver to this one receiver only.
#pragma once

// moc cannot read the packet rows; it needs nothing from them.
#ifndef Q_MOC_RUN
#include "protocol/protocol.h"
#endif
#include "shell/net/WebSocketPacket.h"

#include <cstdint>
#include <vector>

namespace cardroom {

class WebSocketClient;
struct HttpReply;

// One answer to a turn: the fields of the betting result the bot sends.
struct BotAnswer {
    int raceAttrib = 0;
    int allin = 0;
    double betMoney = 0;
    double callMoney = 0;
    bool operator==(const BotAnswer&) const = default;
};

// What a bot answers to a turn offer: a check when it may check, else a call
// (after a half-pot raise of its whole money when the all-in switch is on
// and the call costs below 400), else a fold.
std::vector<BotAnswer> AnswerTurn(int checkEnable, int callEnable, double callMoney, std::int64_t money, bool allin);

// "bot" and 3 give "bot03": two digits for 1 to 9, the plain number from 10.
QString BotUserId(const QString& prefix, int number);

// The bot's money from a packet amount, cut toward zero; 0 for an amount
// that is no number, and kept within 64 bits.
std::int64_t BotMoney(double amount);

class TournaCtrl : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* text1 MEMBER text1)
    Q_PROPERTY(QQuickItem* text2 MEMBER text2)
    Q_PROPERTY(QString caption READ Caption NOTIFY captionChanged)
public:
    // Captions of the row button.
    static const QString kLogin;    // "로그인"
    static const QString kApply;    // "신청하기"
    static const QString kEnter;    // "게임입장"
    static const QString kBusy;     // "--"
    static const QString kEntered;  // "입장됨"
    // A table holds at most this many seats; a seat outside drops the packet.
    static constexpr int kSeats = 9;
    // Bot channels are numbered after the client's main and tournament ones,
    // so that a bot's lost socket is never taken for the client's own.
    static constexpr int kFirstChannel = 2;
    static constexpr double kAnswerSeconds = 2;

    explicit TournaCtrl(QQuickItem* parent = nullptr);

    QPointer<QQuickItem> text1;  // the row label: the bot's id once signed in
    QPointer<QQuickItem> text2;  // the row button; its text is the caption
    QString userID;
    QString userNick;
    int index = 0;
    int slot = -1;  // the seat at the bot's table; -1 until it is seated
    std::int64_t money = 0;
    int answered = 0;  // turns answered, for the run's report
    WriteJSONPackets writePacket;
    ReadJSONPackets readPacket;

    // The socket the bot sends on: its parent item.
    WebSocketClient* Client() const;
    QString Caption() const;

    void Awake() override;
    // Sets the bot number (from 0), its id and channel, wires the button, caption "로그인".
    void Create(int idx);
    Q_INVOKABLE void PressButton();
    void PressLogin();
    void PressTournaApply();
    void PressOpen();
    void MoveRoom(int roomindex, int newSlot);
    Routine TournaRegister();
    Routine StepBetting(S_PT_HM_RACEMENU_ACTIVE_RESULT info);

    void ReadPacketUpdate(const QString& data, int packetIndex) override;

signals:
    void captionChanged();

private:
    void Send(const std::string& text);
    void SetCaption(const QString& caption);
    void OnLogin(const S_PT_USER_LOGIN_ANS& ans);
    void OnRegister(const HttpReply& reply);
    void OnGamingCheck(const S_PT_HM_TOUR_GAMING_CHECK& check);
    void OnUserReady(const S_PT_HM_TOUR_USER_READY& ready);
    void OnMoveForce(const S_PT_HM_TOUR_ROOM_MOVE_FORCE& move);
    void OnPlayerMoney(const S_PT_HM_PLAYER_MONEY& info);
    void OnTurn(const S_PT_HM_RACEMENU_ACTIVE_RESULT& info);
};

}  // namespace cardroom
