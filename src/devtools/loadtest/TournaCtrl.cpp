/*
 * Plays one tournament client without a person: it logs in, registers, enters, and answers its
 * betting turns. The caption of the button is the state; PressButton reads it to choose the next
 * request, and the handlers behind ReadPacketUpdate move it on when the server answers. Create
 * must run first, since it sets the user id, the channel index that filters incoming packets, and
 * the first caption. The seat in `slot` links the later steps: it is set on seating or on a move,
 * and money and turn packets for other seats are ignored.
 */
#include "devtools/loadtest/TournaCtrl.h"

#include "devtools/loadtest/TournaCtrlMain.h"
#include "lobby/tourna/TournaRecords.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/net/WebSocketClient.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>
#include <cmath>
#include <limits>

namespace cardroom {

Q_LOGGING_CATEGORY(lcLoadTest, "cardroom.devtools.loadtest")

const QString TournaCtrl::kLogin = QStringLiteral("로그인");
const QString TournaCtrl::kApply = QStringLiteral("신청하기");
const QString TournaCtrl::kEnter = QStringLiteral("게임입장");
const QString TournaCtrl::kBusy = QStringLiteral("--");
const QString TournaCtrl::kEntered = QStringLiteral("입장됨");

namespace {

// Action codes of the betting result.
constexpr int kCheck = 0;
constexpr int kHalf = 4;
constexpr int kCall = 6;
constexpr int kDie = 7;
// With the all-in switch on, a call below this is raised first.
constexpr double kAllinCallBelow = 400;

// Notice flags of packet 701.
constexpr int kReadyEnterPlease = 2;
constexpr int kReadyTable = 10;

// Built outside the routine: g++ 12 cannot expand QStringLiteral inside a coroutine.
Pending<HttpReply> RegisterRequest(int seq, const QString& id, const QString& nick) {
    return Http::Instance().Get(Channels::Instance().makeURL(QStringLiteral("TournaRegister.aspx")),
                                {{QStringLiteral("seq"), QString::number(seq)},
                                 {QStringLiteral("user_id"), id},
                                 {QStringLiteral("user_name"), nick}});
}

bool SeatInRange(int seat) {
    return seat >= 0 && seat < TournaCtrl::kSeats;
}

}  // namespace

// Checks when that is free, otherwise calls, otherwise folds. With the switch on, money 5000 and a
// call of 200, the result is a raise carrying 5000 followed by the call; at a call of 400 only the
// call remains. The caller sends the answers in this order.
std::vector<BotAnswer> AnswerTurn(int checkEnable, int callEnable, double callMoney, std::int64_t money, bool allin) {
    if (checkEnable == 1) return {{kCheck, 0, 0, callMoney}};
    if (callEnable == 1) {
        std::vector<BotAnswer> answers;
        if (allin && callMoney < kAllinCallBelow) answers.push_back({kHalf, 0, double(money), callMoney});
        answers.push_back({kCall, 0, 0, callMoney});
        return answers;
    }
    return {{kDie, 0, 0, 0}};
}

// Pads 1 to 9 to two digits: prefix "bot" gives "bot07" for 7 and "bot12" for 12.
QString BotUserId(const QString& prefix, int number) {
    return prefix + (number >= 1 && number <= 9 ? QStringLiteral("0%1").arg(number) : QString::number(number));
}

// Converting a double outside the integer's range is undefined behaviour, hence the limits.
// Infinities and NaN become 0 rather than a limit, and a fraction is cut off: 12.9 gives 12.
std::int64_t BotMoney(double amount) {
    if (!std::isfinite(amount)) return 0;
    // 2^63 is exactly representable; anything at or beyond it is clamped.
    constexpr double kLimit = 9223372036854775808.0;
    if (amount >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (amount <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(amount);
}

TournaCtrl::TournaCtrl(QQuickItem* parent) : WebSocketPacket(parent) {}

// The bot has to be a direct child of its socket client. Otherwise this is null, and the callers
// here test for that.
WebSocketClient* TournaCtrl::Client() const {
    return qobject_cast<WebSocketClient*>(parentItem());
}

QString TournaCtrl::Caption() const {
    return text2 ? Text(text2) : QString();
}

void TournaCtrl::Awake() {
    if (!Client()) ReportMissing(u"..", WebSocketClient::staticMetaObject.className());
    if (!text1) ReportMissing(u"text1", "QQuickItem");
    if (!text2) ReportMissing(u"text2", "QQuickItem");
}

void TournaCtrl::SetCaption(const QString& caption) {
    // An unchanged caption returns early, so captionChanged is emitted only for a real change.
    if (!text2 || Text(text2) == caption) return;
    SetText(text2, caption);
    emit captionChanged();
}

void TournaCtrl::Create(int idx) {
    index = idx;
    // Row indexes start at 0 and user numbers at 1, so row 0 is user "01" behind the prefix.
    userID = BotUserId(TournaCtrlMain::settings.idPrefix, idx + 1);
    // Each bot gets a channel number of its own, which ReadPacketUpdate compares with the index of
    // an arriving packet.
    if (WebSocketClient* client = Client()) client->Index = kFirstChannel + idx;
    if (text2) OnClicked(text2, this, [this] { PressButton(); });
    SetCaption(kLogin);
}

// The busy caption goes up before the request and matches none of the branches, so another press
// while an answer is pending sends nothing. The entered caption matches none either.
void TournaCtrl::PressButton() {
    const QString caption = Caption();
    if (caption == kLogin) {
        SetCaption(kBusy);
        PressLogin();
    } else if (caption.contains(QStringLiteral("신청"))) {
        SetCaption(kBusy);
        PressTournaApply();
    } else if (caption.contains(kEnter)) {
        SetCaption(kBusy);
        PressOpen();
    }
}

void TournaCtrl::Send(const std::string& text) {
    if (WebSocketClient* client = Client()) client->Send(QString::fromStdString(text));
}

void TournaCtrl::PressLogin() {
    // The nick argument of the login request carries the edition flag here, "0^True" or "0^False";
    // the bot's real nick arrives with the answer.
    const QString nick =
        QStringLiteral("0^") + (ProjectInfo::Instance().isPublic ? QStringLiteral("True") : QStringLiteral("False"));
    Send(writePacket.WRITE_PT_USER_LOGIN_REQ(userID.toStdString(), nick.toStdString(),
                                             TournaCtrlMain::settings.password.toStdString(), 0,
                                             MyInfo::Instance().ip.toStdString()));
}

void TournaCtrl::PressTournaApply() {
    StartRoutine(TournaRegister());
}

Routine TournaCtrl::TournaRegister() {
    // The routine is suspended until the reply arrives; OnRegister then runs the plain,
    // non-coroutine part.
    HttpReply reply = co_await RegisterRequest(TournaCtrlMain::seq, userID, userNick);
    OnRegister(reply);
}

void TournaCtrl::OnRegister(const HttpReply& reply) {
    if (!reply.Ok()) {
        qCInfo(lcLoadTest).noquote() << "TournaRegister:" << userID << reply.error;
        return;
    }
    const QString answer = reply.body.trimmed();
    // The alert covers a bot that has already applied, so the button moves on to entry instead of
    // offering the application again.
    if (answer == QLatin1String("0")) {
        Alert(QStringLiteral("이미 신청했거나 마감된 경기입니다."));
        SetCaption(kEnter);
        return;
    }
    static const QList<std::pair<QString, QString>> kRefusals{
        {"-11", "신청시간이 아닙니다."},  {"-1", "신청금액이 부족합니다."},   {"-2", "최대인원을 초과했습니다."},
        {"-3", "이미 종료된 게임입니다"}, {"-4", "신청불가능한 회원입니다."},
    };
    for (const auto& [code, text] : kRefusals) {
        // Compares the whole answer, so "-1" does not catch "-11" and the order of the list does
        // not matter.
        if (answer == code) {
            Alert(text);
            return;
        }
    }
    // Only the first comma-separated field counts: "1,500" is accepted, and an answer starting
    // with another value sends nothing.
    if (tourna::Fields(answer, u',').Text(0) != QStringLiteral("1")) return;
    Send(writePacket.WRITE_PT_HM_TOUR_REQ_APPLY(TournaCtrlMain::seq, userNick.toStdString(), 0));
    SetCaption(kEnter);
}

void TournaCtrl::PressOpen() {
    Send(writePacket.WRITE_PT_HM_TOUR_GAMING_CHECK(std::int16_t(TournaCtrlMain::seq), 1, 0));
}

void TournaCtrl::MoveRoom(int roomindex, int newSlot) {
    // From here on money and turn packets are matched against the new seat.
    slot = newSlot;
    Send(writePacket.WRITE_PT_HM_TOUR_MOVE_ROOM_IN(std::int16_t(roomindex), std::int16_t(newSlot), 0));
    // A bot the server seats by a move is at a table, whether or not its own
    // entry was answered first.
    SetCaption(kEntered);
    qCInfo(lcLoadTest).noquote() << QStringLiteral("MoveRoom: %1 %2 %3").arg(userID).arg(roomindex).arg(newSlot);
}

// The packet is taken by value: the routine outlives the handler that started it, and a reference
// would dangle after the wait.
Routine TournaCtrl::StepBetting(S_PT_HM_RACEMENU_ACTIVE_RESULT info) {
    co_await Seconds{kAnswerSeconds};
    // Seat and money are read after the wait, so a move or a money packet that arrives meanwhile
    // is taken into account.
    const int seat = slot;
    for (const BotAnswer& a :
         AnswerTurn(info.check_enable, info.call_enable, info.call_money, money, TournaCtrlMain::allin == 1))
        Send(writePacket.WRITE_PT_HM_RACEMENU_RESULT_DONE(std::int16_t(seat), std::int16_t(a.raceAttrib),
                                                          std::int16_t(a.allin), a.betMoney, a.callMoney));
    // Counts turns, not packets: a raise followed by a call adds one.
    ++answered;
}

void TournaCtrl::ReadPacketUpdate(const QString& data, int packetIndex) {
    const WebSocketClient* client = Client();
    // Drops packets that belong to another bot's channel.
    if (!client || packetIndex != client->Index) return;
    // Kept in a variable because the view passed to the parser does not own its bytes.
    const QByteArray utf8 = data.toUtf8();
    const auto packet = JsonObject::Parse(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    if (!packet) return;
    switch (Protocol(int(packet->Number("protocol").value_or(0)))) {
        case Protocol::PT_USER_LOGIN_ANS:
            OnLogin(readPacket.READ_PT_USER_LOGIN_ANS(*packet));
            break;
        case Protocol::PT_HM_TOUR_GAMING_CHECK:
            OnGamingCheck(readPacket.READ_PT_HM_TOUR_GAMING_CHECK(*packet));
            break;
        case Protocol::PT_HM_TOUR_USER_READY:
            OnUserReady(readPacket.READ_PT_HM_TOUR_USER_READY(*packet));
            break;
        case Protocol::PT_HM_TOUR_ROOM_MOVE_FORCE:
            OnMoveForce(readPacket.READ_PT_HM_TOUR_ROOM_MOVE_FORCE(*packet));
            break;
        case Protocol::PT_HM_PLAYER_MONEY:
            OnPlayerMoney(readPacket.READ_PT_HM_PLAYER_MONEY(*packet));
            break;
        case Protocol::PT_HM_RACEMENU_ACTIVE_RESULT:
            OnTurn(readPacket.READ_PT_HM_RACEMENU_ACTIVE_RESULT(*packet));
            break;
        default:
            break;
    }
}

void TournaCtrl::OnLogin(const S_PT_USER_LOGIN_ANS& ans) {
    // Zero and above count as success. The nick stored below is also what CountBots takes as the
    // sign of a signed-in bot.
    if (ans.result < 0) {
        Alert(QStringLiteral("로그인실패:") + userID);
        return;
    }
    userNick = QString::fromStdString(ans.user_nick);
    if (text1) SetText(text1, userID);
    SetCaption(kApply);
}

void TournaCtrl::OnGamingCheck(const S_PT_HM_TOUR_GAMING_CHECK& check) {
    // Both results lead to the request for a room. The caption stays as it is until a ready packet
    // or a forced move seats the bot.
    if (check.result == 1 || check.result == 2) {
        Send(writePacket.WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0));
        return;
    }
    // Not let in (yet): the button offers the entry again instead of staying busy.
    qCInfo(lcLoadTest).noquote() << QStringLiteral("GamingCheck: %1 %2").arg(userID).arg(check.result);
    // Only the busy caption is replaced, so a late refusal does not undo the entered state.
    if (Caption() == kBusy) SetCaption(kEnter);
}

// One flag merely shows a prompt, the other assigns the seat; further flags are ignored.
void TournaCtrl::OnUserReady(const S_PT_HM_TOUR_USER_READY& ready) {
    if (ready.flag == kReadyEnterPlease) {
        Alert(QStringLiteral("토너먼트에 입장해 주세요!"));
    } else if (ready.flag == kReadyTable) {
        // A seat outside 0 to kSeats - 1 is rejected before anything is stored or sent, so the
        // previous seat stays valid.
        if (!SeatInRange(ready.slot)) {
            qCWarning(lcLoadTest) << "PT_HM_TOUR_USER_READY: seat out of range:" << ready.slot;
            return;
        }
        slot = ready.slot;
        Send(writePacket.WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, 0, 0));
        SetCaption(kEntered);
    }
}

void TournaCtrl::OnMoveForce(const S_PT_HM_TOUR_ROOM_MOVE_FORCE& move) {
    if (!SeatInRange(move.slot)) {
        qCWarning(lcLoadTest) << "PT_HM_TOUR_ROOM_MOVE_FORCE: seat out of range:" << move.slot;
        return;
    }
    MoveRoom(move.roomindex, move.slot);
}

void TournaCtrl::OnPlayerMoney(const S_PT_HM_PLAYER_MONEY& info) {
    // The packet names a seat: only the bot's own seat is its money.
    if (info.slot != slot) return;
    // Kept for later turns, where AnswerTurn uses it as the amount of a raise.
    money = BotMoney(info.money);
}

void TournaCtrl::OnTurn(const S_PT_HM_RACEMENU_ACTIVE_RESULT& info) {
    if (info.slot != slot) return;
    // Returns at once; the answer goes out after the delay in StepBetting.
    StartRoutine(StepBetting(info));
}

}  // namespace cardroom
