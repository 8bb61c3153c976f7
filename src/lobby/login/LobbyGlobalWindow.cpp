/*
 * Turns received packets into user state, messages and screen switches. ReadPacketUpdate parses
 * the text and picks a handler by its protocol number, using the channel it came on to accept or
 * ignore some packets. A successful login on the main channel fills MyInfo and the table states
 * before loginDone is called. A tournament entry fills its channel's table state before the table
 * screen is opened, so that order matters in both paths.
 */
#include "lobby/login/LobbyGlobalWindow.h"

#include "lobby/login/LoginRules.h"
#include "lobby/login/WindowTopGongji.h"
#include "lobby/login/WindowTopMsg.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLogin, "cardroom.lobby.login")

namespace cardroom {

namespace {

constexpr int kMaxSeats = 9;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

void TopMsg(const QString& text) {
    // Without a message window the text is dropped.
    if (WindowTopMsg* m = WindowTopMsg::Instance) m->WindowOpen(text);
}

}  // namespace

void LobbyGlobalWindow::ReadPacketUpdate(const QString& data, int packetIndex) {
    // Where two screens are alive at once, only the first handler answers:
    // one login answer runs one callback and shows one alert.
    if (Live() != this) return;
    const QByteArray utf8 = data.toUtf8();
    const auto packet = JsonObject::Parse(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    if (!packet) return;
    // A packet without a protocol number is read as 0.
    const int protocol = int(packet->Number("protocol").value_or(0));
    switch (Protocol(protocol)) {
        case Protocol::PT_USER_LOGIN_ANS:
            OnLoginAns(readPacket.READ_PT_USER_LOGIN_ANS(*packet), packetIndex);
            break;
        case Protocol::PT_COMMAND:
            OnCommand(readPacket.READ_PT_COMMAND(*packet));
            break;
        case Protocol::PT_NOTICE_MSG:
            // Notices count on the main channel alone, so the same notice on another channel is
            // not shown again.
            if (packetIndex == MyInfo::Instance().mainChanel) OnNoticeMsg(readPacket.READ_PT_NOTICE_MSG(*packet));
            break;
        case Protocol::PT_SHORTNEWSA_NOTIFY:
            readPacket.READ_PT_SHORTNEWSA_NOTIFY(*packet);
            break;
        case Protocol::PT_HM_TOUR_USER_READY:
            if (packetIndex == MyInfo::Instance().tournaChanel)
                OnTourUserReady(readPacket.READ_PT_HM_TOUR_USER_READY(*packet), packetIndex);
            break;
        default:
            // 702 belongs to the tournament window; other packets to other screens.
            break;
    }
}

void LobbyGlobalWindow::Done(int chanel, int result) {
    // The callback may be unset. For the main channel it gets 1 for success and 0 for refusal; for
    // other channels it gets the server's own result.
    if (loginDone) loginDone(chanel, result);
}

void LobbyGlobalWindow::OnLoginAns(const S_PT_USER_LOGIN_ANS& ans, int chanel) {
    MyInfo& me = MyInfo::Instance();
    // On any other channel the answer is only passed on: the user's state and the alerts belong to
    // the main channel's login.
    if (chanel != me.mainChanel) {
        Done(chanel, ans.result);
        return;
    }
    // The alerts say that the id is unapproved or suspended for -3, that id and password do not
    // match for -2, and that the id is already signed in for -1.
    switch (ans.result) {
        case -10:
            // A second window of a signed-in user: sign in by nick and wait for the next answer.
            Channels::Instance().send(
                Q(writePacket.WRITE_PT_USER_AUTO_LOGIN_ROOM(me.userID.toStdString(), ans.user_nick, me.ip.toStdString(),
                                                            0, ans.avata, std::int16_t(ans.gift))),
                me.mainChanel);
            me.subWindow = true;
            // Leaves without calling Done, because the sign-in is still under way and the answer
            // to the packet just sent will finish it.
            return;
        case -3:
            Alert(QStringLiteral("미승인이거나 사용중지된 아이디입니다. \n관리자에게 문의하세요."));
            Done(chanel, 0);
            return;
        case -2:
            Alert(QStringLiteral("아이디나 패스워드가 일치하지 않습니다."));
            Done(chanel, 0);
            return;
        case -1:
            Alert(QStringLiteral("이미 접속한 아이디입니다.\n1분 후 접속해 주세요."));
            Done(chanel, 0);
            return;
        default:
            break;
    }

    // The last list comes back after a table, not after a new sign-in (a cut
    // connection, a reload).
    me.lobbyTab = -1;
    me.userNick = Q(ans.user_nick);
    me.avatar = ans.avata;
    me.manager = ans.coin;
    const QString data = Q(ans.data);
    qCInfo(lcLogin).noquote() << "login data:" << data;
    // Each field of the result is optional and is tested on its own, so one unreadable field does
    // not cost the others.
    const LoginData d = ReadLoginData(data);
    // A field the server left out or garbled keeps what the client had.
    if (d.nation) me.nation = *d.nation;
    if (d.degree) me.degree = *d.degree;
    if (d.chargeAmount) me.chargeAmount = *d.chargeAmount;
    if (!d.saveMoney || !d.nation || !d.chargeAmount || !d.degree)
        qCInfo(lcLogin) << "login data short or unreadable; missing fields kept";

    Channels::Instance().send(Q(writePacket.WRITE_PT_NOTICE_MSG_REQ(0)), me.mainChanel);
    // The money goes to the table state of every channel, not just the main one. The list can hold
    // null entries for channels without a state.
    for (GameSlot* slot : Channels::Instance().gameSlots()) {
        if (!slot) continue;
        slot->money = ans.money;
        if (d.saveMoney) slot->saveMoney = *d.saveMoney;
    }
    qCInfo(lcLogin).noquote() << "LoginDone:" << me.userNick;
    // Comes last so that the callback finds the nick, avatar and money already in place.
    Done(chanel, 1);
}

void LobbyGlobalWindow::OnCommand(const S_PT_COMMAND& cmd) {
    const QString text = Q(cmd.command);
    qCInfo(lcLogin).noquote() << "PT_COMMAND:" << text;
    // The whole text must match, including case; other commands are logged and have no effect.
    if (text == QLatin1String("outside2")) Channels::Instance().quit();
}

void LobbyGlobalWindow::OnNoticeMsg(const S_PT_NOTICE_MSG& notice) {
    QString msg = Q(notice.msg);
    switch (notice.flag) {
        case 0:
            // Kept in a static member, so the text is stored whether or not that window exists
            // yet.
            WindowTopGongji::noticeMsg = msg;
            qCInfo(lcLogin).noquote() << "oneline:" << msg;
            break;
        case 1:
            // This flag shows a fixed warning that the server goes down in five minutes for ten
            // minutes; the packet's own msg is not used.
            TopMsg(QStringLiteral("긴급 서버 점검으로 5분후 부터 10분간\n") + QStringLiteral("서버가 내려갑니다.\n") +
                   QStringLiteral("점검시간 동안 기다려 주십시요."));
            break;
        case 2:
        case 20:
            // The server's text holds the four characters backslash, r, backslash, n rather than a
            // real line break. "A\r\nB" written that way becomes two lines in the alert.
            msg.replace(QLatin1String("\\r\\n"), QLatin1String("\n"));
            Alert(msg);
            qCInfo(lcLogin).noquote() << "noticeMsg:" << msg;
            break;
        default:
            break;
    }
}

void LobbyGlobalWindow::OnTourUserReady(const S_PT_HM_TOUR_USER_READY& ready, int chanel) {
    qCInfo(lcLogin) << "HM_TOUR_USER_READY:" << ready.flag;
    // Flags 0 and 1 announce five minutes and one minute to the start, 2 the start itself, 5 a
    // cancellation for too few entrants and 11 a failed entry.
    switch (ready.flag) {
        case 0:
            TopMsg(QStringLiteral("토너먼트 시작 5분전 입니다.\n입장 준비해 주세요."));
            break;
        case 1:
            TopMsg(QStringLiteral("토너먼트 시작 1분전 입니다.\n행운이 함께 하십시요."));
            break;
        case 2:
            Alert(QStringLiteral("토너먼트에 입장해 주세요!"));
            TopMsg(QStringLiteral("토너먼트 시작했습니다.\n입장해 주세요."));
            break;
        case 5:
            Alert(QStringLiteral("신청인원 미달로 토너먼트가 취소됬습니다.\n다음 게임을 신청해 주세요."));
            break;
        case 11:
            Alert(QStringLiteral("토너입장 실패입니다. 관리자에게 문의하세요"));
            break;
        default:
            break;
    }
    qCInfo(lcLogin) << "토너입장:" << ready.flag;
    // Flag 10 is the one that seats the player; the others end here after their message.
    if (ready.flag != 10) return;
    GameSlot* slot = Channels::Instance().gameSlot(chanel);
    // Seats run from 0 to 8, so 9 is dropped. The check comes before any write, which leaves the
    // table state untouched by a bad packet.
    if (!slot || ready.slot < 0 || ready.slot >= kMaxSeats) {
        qCInfo(lcLogin) << "table entry dropped: channel" << chanel << "seat" << ready.slot;
        return;
    }
    // For room 4 and seat 3 this stores roomNum 4 and slot 3 in the channel's state. It has to be
    // complete before the switch below, as the table screen comes next.
    slot->roomNum = ready.room_index;
    slot->tournaMent = true;
    slot->holdemType = HoldemType::Normal;
    slot->slot = ready.slot;
    Channels::Instance().changeScene(2, true);
}

}  // namespace cardroom
