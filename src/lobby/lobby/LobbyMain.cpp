/*
 * Fills the lobby header, sends the first requests, and then reacts to frames, button presses and
 * packets. Start wires callbacks into the tab windows and dialogs before it opens a tab, so that
 * tab already reports its closing. Tabs change through PressSetSelector, which raises switching_
 * so that OnWindowClosed ignores the closings it causes itself. Server replies arrive in
 * ReadPacketUpdate, which writes both the GameSlot and the texts on screen. Callbacks and routines
 * that may outlast the screen hold a guarded pointer to it and test it before use.
 */
#include "lobby/lobby/LobbyMain.h"

#include "engine/Input.h"
#include "lobby/lobby/LobbyPacket.h"
#include "lobby/lobby/WindowSetup.h"
#include "lobby/rooms/WindowBuyin.h"
#include "platform/Http.h"
#include "shell/input/GLInputDlg.h"
#include "shell/net/Channels.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/records/Fields.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/SceneMgr.h"
#include "shell/startup/GameSetting.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLobby, "cardroom.lobby")

namespace cardroom {

namespace {

// The text items are set from QML and may be absent; a missing one is skipped.
void Show(QQuickItem* text, const QString& t) {
    if (text) SetText(text, t);
}

}  // namespace

LobbyMain::LobbyMain(QQuickItem* parent) : WebSocketPacket(parent) {}

bool LobbyMain::IsPublic() {
    return ProjectInfo::Instance().isPublic;
}

// `index` picks the channel for sending and also filters what ReadPacketUpdate accepts, while
// gameSlot is taken from channel 0 whatever `index` is.
void LobbyMain::Send(const std::string& text) const {
    Channels::Instance().send(FromStd(text), index);
}

void LobbyMain::ShowMoney() {
    const double money = gameSlot ? gameSlot->money : 0;
    const double save = gameSlot ? gameSlot->saveMoney : 0;
    Show(moneyText, MyInfo::GetMoneyString(money));
    Show(saveText, MyInfo::GetMoneyString(save));
}

void LobbyMain::Start() {
    if (SceneMgr* mgr = SceneMgr::Instance) mgr->FadeOut();
    MyInfo::envInfo().Open();

    MyInfo& me = MyInfo::Instance();
    me.whereIam = WhereIAm::Lobby;
    gameSlot = Channels::Instance().gameSlot(0);
    if (gameSlot) gameSlot->GameReset();
    me.tournaMent = false;

    Show(userNickText, MyInfo::GetOutputNick(me.userNick));
    ShowMoney();
    // Drops the handler set before the lobby opened, so the keyboard cannot call into it from
    // here.
    if (GLInputDlg* keyboard = GLInputDlg::Instance()) keyboard->inputDone = nullptr;

    // The answers come later through ReadPacketUpdate; until then the header shows the figures the
    // slot already holds.
    Send(writePackets.WRITE_PT_DB_USER_READ_MONEY_IMEDIATLY(0, 0));
    Send(writePackets.WRITE_PT_ROOM_STYLE_NOTIFY(1));
    Send(writePackets.WRITE_PT_REQ_USER_REINFO(2));
    // The jackpot request made here needs both presentText and a jackpot text, while the repeats
    // in Update need only the latter.
    if (presentText) {
        Send(PacketWriter(HandBuilt::kAttendance).Short("present_count", 0).Finish());
        if (!jackpotText.isEmpty()) Send(PacketWriter(HandBuilt::kJackpotRequest).Finish());
    }

    QPointer<LobbyMain> self(this);
    // A list closed by its own button leaves no tab open: the marks go and the banner returns.
    for (WindowBase* w : std::as_const(selectorWindow))
        if (w)
            w->windowCloseCallback = [self] {
                if (self) self->OnWindowClosed();
            };
    // Cancelling the buy-in goes back to the first tab.
    if (WindowBuyin* buyin = Component::FindFirst<WindowBuyin>())
        buyin->cancelCallBack = [self] {
            if (self && !self->selectorWindow.isEmpty()) self->PressSetSelector(0);
        };
    // Starts the count at 2 of the 10 seconds, so the first repeat in Update comes about 8 seconds
    // from now and later ones about 10 seconds apart.
    updateTimer2 = 2;
    if (WindowSetup* setup = Component::FindFirst<WindowSetup>())
        setup->setupDoneCallBack = [self] {
            if (self) self->SetupDone();
        };
    StartRoutine(CheckNewMessage());
    SetupDone();
    const int lastTab = MyInfo::Instance().lobbyTab;
    // startWindowIndex counts from 1, with 0 for none: 3 opens tab 2. It takes precedence over the
    // last tab and skips the RestorableTab test, so this opening may show a question or an alert.
    if (startWindowIndex > 0 && !selectorWindow.isEmpty())
        PressSetSelector(startWindowIndex - 1);
    else if (RestorableTab(lastTab))
        PressSetSelector(lastTab);
}

void LobbyMain::Update(double dt) {
    // The operators' key works only for a manager, and only once forceOutOpener has been filled
    // in.
    if (MyInfo::Instance().manager > 0 && Input::Instance().KeyDown(Qt::Key_F10) && forceOutOpener) forceOutOpener();
    if (!jackpotText.isEmpty()) {
        updateTimer2 += dt;
        if (updateTimer2 >= kJackpotSeconds) {
            // Set back to zero and not reduced by the interval, so one long frame causes a single
            // request and no burst.
            updateTimer2 = 0;
            Send(PacketWriter(HandBuilt::kJackpotRequest).Finish());
        }
    }
}

// Runs on arrival and again whenever the setup window reports it is done, so it reads the avatar
// and flag afresh from MyInfo.
void LobbyMain::SetupDone() {
    MyInfo& me = MyInfo::Instance();
    ResourcePack* avatars = ResourcePackManager::Instance().GetByName(QStringLiteral("Avata"));
    // With 20 sprites the highest usable index is 19; an avatar of 20 or more becomes 0 in MyInfo
    // itself, not just on screen.
    if (avatars && me.avatar >= avatars->GetCountSprite()) me.avatar = 0;
    if (avataImg) {
        if (avatars)
            if (auto spr = avatars->GetByHandleSprite(me.avatar)) SetPicture(avataImg, spr->url);
        if (QQuickItem* p = avataImg->parentItem()) p->setScale(1);
    }
    // The start screen's switch while it lives (it may be kept), else the profile's.
    const bool flags = GameSetting::Instance ? GameSetting::Instance->useAvatarFlag : useAvatarFlag;
    if (flags && flagImg) {
        if (ResourcePack* flags = ResourcePackManager::Instance().GetByName(QStringLiteral("Flag")))
            if (auto spr = flags->GetByHandleSprite(me.nation)) SetPicture(flagImg, spr->url);
    }
}

// Makes two requests in turn, the unread count and then the hand count for winText. Without a
// messageMark neither is made. The lobby may be destroyed during either wait, so `self` is tested
// after each one before any member is touched.
Routine LobbyMain::CheckNewMessage() {
    if (!messageMark) co_return;
    QPointer<LobbyMain> self(this);
    const MyInfo& me = MyInfo::Instance();
    // g++ 12 cannot keep a braced list across a suspension: build the query first.
    const QString notesUrl = Channels::Instance().makeURL(QString::fromLatin1("NoteList.aspx"));
    HttpFields notesQuery;
    notesQuery.append({QString::fromLatin1("userid"), me.userID});
    notesQuery.append({QString::fromLatin1("page"), QString::fromLatin1("-1")});
    const HttpReply notes = co_await Http::Instance().Get(notesUrl, notesQuery);
    if (!self) co_return;
    if (notes.Ok()) {
        const auto unread = ReadWhole(notes.body);
        // A body that does not parse as a number leaves the mark as it was. A count of 0 hides it;
        // 3 shows it and raises the alert, whose button opens the message list.
        if (unread && self->messageMark) {
            self->messageMark->setVisible(*unread > 0);
            if (*unread > 0)
                Alert(QString::fromUtf8("새로운 메세지가 있습니다.\r\n확인 후 이용해 주시기 바랍니다."), [self] {
                    if (self) self->OpenMessages();
                });
        }
    }
    // Reached after a failed notes request too, as the hand count does not depend on it.
    if (self->userInfoAttrib != QLatin1String("PanCounter")) co_return;
    const QString panUrl = Channels::Instance().makeURL(QString::fromLatin1("UserLobbyInfo.aspx"));
    HttpFields panQuery;
    panQuery.append({QString::fromLatin1("userid"), MyInfo::Instance().userNick});
    panQuery.append({QString::fromLatin1("type"), QString::fromLatin1("hand_pan")});
    const HttpReply pan = co_await Http::Instance().Get(panUrl, panQuery);
    if (self && pan.Ok()) Show(self->winText, pan.body);
}

void LobbyMain::OpenMessages() {
    // A missing dialog is only logged here, while PressDialog tells the player with an alert.
    if (!dialogOpener || !dialogOpener(DialogSelect::MyMessage, gameSlot)) qCInfo(lcLobby) << "no message list to open";
}

// The list last opened comes back by itself only where opening it asks
// nothing of the player: no reconnect question for a tournament channel that
// is down, no unread-message detour.
bool LobbyMain::RestorableTab(int s) const {
    // value() gives nullptr for an index outside the list, so a stored tab that no longer exists
    // is refused here.
    WindowBase* w = selectorWindow.value(s);
    if (!w) return false;
    if (messageMark && messageMark->isVisible()) return false;
    if (ProjectInfo::Instance().isPublic && !MyInfo::Instance().selfCare.useService) return false;
    if (!w->isTournament) return true;
    const int tourna = MyInfo::Instance().tournaChanel;
    // Channel 0 passes because PressSetSelector then opens the window without asking to reconnect.
    return tourna == 0 || Channels::Instance().connected(tourna);
}

// The order of the steps matters. Past the daily limit nothing changes. With unread messages the
// tab marks have already moved and the banner is hidden, but the call ends before any window is
// opened or lobbyTab is stored.
void LobbyMain::PressSetSelector(int s) {
    MyInfo& me = MyInfo::Instance();
    if (ProjectInfo::Instance().isPublic && !me.selfCare.useService) {
        Alert(QStringLiteral("하루 서비스 이용 시간을 초과했습니다."));
        return;
    }
    if (!selectorWindow.isEmpty() && selectorType == 0) {
        for (WindowBase* w : std::as_const(selectorWindow))
            if (w) w->OpenButtonChildVisible(false);
        if (WindowBase* w = selectorWindow.value(s)) w->OpenButtonChildVisible(true);
    }
    if (bannerPanel) bannerPanel->setVisible(false);
    if (messageMark && messageMark->isVisible()) {
        QPointer<LobbyMain> self(this);
        Alert(QStringLiteral("답변 미완료된 메세지가 있습니다.메세지로 이동 합니다."), [self] {
            if (self) self->OpenMessages();
        });
        return;
    }
    // Only a real tab is remembered, since Start reads this value on the next arrival.
    if (s >= 0 && s < selectorWindow.size()) me.lobbyTab = s;
    // WindowClose can call back into OnWindowClosed; without this flag a switch between tabs would
    // clear the new tab's mark and bring the banner back.
    switching_ = true;
    for (int i = 0; i < selectorWindow.size(); ++i) {
        WindowBase* w = selectorWindow[i];
        if (!w) continue;
        // Every window is closed, the chosen one included, so pressing the open tab again closes
        // and reopens it.
        w->WindowClose();
        if (i != s) continue;
        if (!w->isTournament) {
            w->WindowOpen(0);
            continue;
        }
        const int tourna = me.tournaChanel;
        w->WindowOpen(tourna != 0 ? tourna : 0);
        // The window is opened first and the question comes on top of it; declining leaves it open
        // on the channel that is down.
        if (tourna != 0 && !Channels::Instance().connected(tourna)) {
            QPointer<LobbyMain> self(this);
            Confirm(QStringLiteral("토너먼트 접속이 해제됬습니다.다시 접속하겠습니까?"), QStringLiteral("확인"),
                    [self] {
                        if (self) self->StartRoutine(self->ReconnectTourna());
                    });
        }
    }
    switching_ = false;
}

void LobbyMain::OnWindowClosed() {
    // Past this line a window was closed on its own and no tab is left open.
    if (switching_) return;
    for (WindowBase* w : std::as_const(selectorWindow))
        if (w) w->OpenButtonChildVisible(false);
    if (bannerPanel) bannerPanel->setVisible(true);
}

Routine LobbyMain::ReconnectTourna() {
    QPointer<LobbyMain> self(this);
    if (reConnectTournaServer) reConnectTournaServer->setVisible(true);
    co_await Channels::Instance().reconnectTourna();
    // The notice is taken down as soon as the attempt ends, with no look at its result.
    if (self && self->reConnectTournaServer) self->reConnectTournaServer->setVisible(false);
}

void LobbyMain::PressDialog(int dlg) {
    if (QQuickItem* admin = Child(u"Main/Dialogs/Admin")) admin->setVisible(false);
    // The cast comes before the range check. This is well defined because the enum has a fixed
    // underlying type; an unknown number falls to the default case and is turned away below.
    const auto which = DialogSelect(dlg);
    switch (which) {
        case DialogSelect::None:
            return;
        case DialogSelect::Setup:
            if (WindowSetup* setup = Component::FindFirst<WindowSetup>()) setup->WindowOpen();
            return;
        case DialogSelect::Banner:
            if (bannerPanel) bannerPanel->setVisible(true);
            return;
        default:
            break;
    }
    if (dlg < 0 || dlg > int(DialogSelect::Receipt)) return;
    // An opener that is not filled in and one that returns false get the same alert.
    if (!dialogOpener || !dialogOpener(which, gameSlot)) Alert(QStringLiteral("준비 중인 메뉴입니다."));
}

void LobbyMain::PressExit() {
    Confirm(QStringLiteral("게임을 종료하시겠습니까?"), QStringLiteral("확인"), [] { Channels::Instance().quit(); });
}

// "30,20,50" gives "60.00%", from wins over wins plus losses; the third number is used only for
// "GPoint", which gives "50판". For "PanCounter" there is no text, because CheckNewMessage fills
// winText from its own request. All three numbers must parse in every case.
std::optional<QString> LobbyMain::WinText(const QString& str, const QString& userInfoAttrib) {
    const Fields f(str, QLatin1Char(','));
    const auto wins = f.Int(0), losses = f.Int(1), games = f.Int(2);
    if (!wins || !losses || !games) return std::nullopt;
    if (userInfoAttrib == QLatin1String("GPoint")) return QStringLiteral("%1판").arg(*games);
    if (userInfoAttrib == QLatin1String("PanCounter")) return std::nullopt;
    const int total = *wins + *losses;
    // Without wins or losses the rate is 0, which avoids a division by zero.
    const float rate = total > 0 ? float(*wins) * 100.0f / float(total) : 0.0f;
    return QStringLiteral("%1%").arg(double(rate), 0, 'f', 2);
}

// Packets of other channels and data that does not parse are dropped without a word.
void LobbyMain::ReadPacketUpdate(const QString& data, int packetIndex) {
    if (packetIndex != index) return;
    const auto in = ReadPacket(data);
    if (!in) return;
    const JsonObject& p = in->packet;
    switch (in->id) {
        case std::uint32_t(Protocol::PT_ANS_USER_REINFO):
            if (winText)
                if (auto t = WinText(FromStd(readPacket.READ_PT_ANS_USER_REINFO(p).str), userInfoAttrib))
                    Show(winText, *t);
            return;
        case std::uint32_t(Protocol::PT_DB_USER_READ_MONEY): {
            const auto r = readPacket.READ_PT_DB_USER_READ_MONEY(p);
            // The slot is updated along with the texts, so a later ShowMoney shows the same
            // figures. Without a slot the texts still change.
            if (gameSlot) {
                gameSlot->money = r.money;
                gameSlot->saveMoney = r.save;
            }
            qCDebug(lcLobby) << "free2:" << r.free;
            Show(moneyText, MyInfo::GetMoneyString(r.money));
            Show(saveText, MyInfo::GetMoneyString(r.save));
            return;
        }
        case std::uint32_t(Protocol::PT_CHANGE_MONEY_ANS): {
            const auto r = readPacket.READ_PT_CHANGE_MONEY_ANS(p);
            // Only the money changes here; the saved money keeps its last value in the slot and on
            // screen.
            if (gameSlot) gameSlot->money = r.money;
            Show(moneyText, MyInfo::GetMoneyString(r.money));
            qCDebug(lcLobby) << "Money ANS:" << r.money;
            return;
        }
        case std::uint32_t(Protocol::PT_COMMAND): {
            const QString command = FromStd(readPacket.READ_PT_COMMAND(p).command);
            for (const char* word : {"force_exit", "outside2", "lobby_exit"})
                if (command.contains(QLatin1String(word))) {
                    Channels::Instance().quit();
                    return;
                }
            return;
        }
        case std::uint32_t(Protocol::PT_CHANGE_MONEY_STATUS):
            // No amount is read from this packet; it prompts a fresh money request.
            Send(writePackets.WRITE_PT_DB_USER_READ_MONEY_IMEDIATLY(0, 0));
            return;
        case std::uint32_t(HandBuilt::kLobbyGameNote):
            qCDebug(lcLobby).noquote() << counter << ":" << FromStd(p.Text("data").value_or(""))
                                       << FromStd(p.Text("data2").value_or(""));
            ++counter;
            return;
        case std::uint32_t(HandBuilt::kAttendance): {
            // A missing count reads as 0 and shows the text for no attendance streak.
            const int count = int(p.Number("count").value_or(0));
            Show(presentText, count == 0 ? QStringLiteral("연속출석없음") : QStringLiteral("%1일연속출석").arg(count));
            return;
        }
        default:
            return;  // 739 among them: read and ignored
    }
}

}  // namespace cardroom
