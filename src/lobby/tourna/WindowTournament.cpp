/*
 * Fills the lobby's tournament rows from a web list, sends applications over HTTP and asks the
 * tournament channel whether a game can be entered. WindowOpen starts a routine that reads the
 * list, copies each record into arrays indexed by row, then asks the site about row 0. A press
 * finds its row through the row's object name, which holds the tournament's sequence once filled.
 * Channel answers arrive in ReadPacketUpdate, where press and buttonPress tell whether an entry or
 * a selection is waiting. CreateRoom has to run before the list arrives, since FillRows writes
 * only to rows already in listObj.
 */
#include "lobby/tourna/WindowTournament.h"

#include "engine/ItemPath.h"
#include "lobby/tourna/WindowTournaRight.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/packs/AssetDir.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/ShellHooks.h"
#include "shell/state/MyInfo.h"
#include "shell/windows/PanelTween.h"

namespace cardroom {
namespace {

QString Trimmed(const QString& s) {
    return s.trimmed();
}

// The routines' requests are built here: g++ 12 cannot expand QStringLiteral inside a coroutine.
Pending<HttpReply> ListRequest() {
    return Http::Instance().Get(
        Channels::Instance().makeURL(QStringLiteral("TournaReadList.aspx")),
        {{QStringLiteral("user_name"), MyInfo::Instance().userNick}, {QStringLiteral("lang"), QStringLiteral("ko")}});
}

Pending<HttpReply> ApplyInfoRequest(const QString& seq) {
    return Http::Instance().Get(
        Channels::Instance().makeURL(QStringLiteral("TournaApplyInfo.aspx")),
        {{QStringLiteral("user_name"), MyInfo::Instance().userNick}, {QStringLiteral("seq"), seq}});
}

Pending<HttpReply> RegisterRequest(int seq) {
    const MyInfo& me = MyInfo::Instance();
    return Http::Instance().Get(Channels::Instance().makeURL(QStringLiteral("TournaRegister.aspx")),
                                {{QStringLiteral("seq"), QString::number(seq)},
                                 {QStringLiteral("user_id"), me.userID},
                                 {QStringLiteral("user_name"), me.userNick}});
}

}  // namespace

WindowTournament::WindowTournament(QQuickItem* parent) : WindowBase(parent) {
    isTournament = true;
}

void WindowTournament::Awake() {
    CreateRoom();
}

void WindowTournament::CreateRoom() {
    // The per-tournament arrays hold kMaxRows entries, so a coloumTot of 8 becomes 5 and every row
    // index stays inside them.
    coloumTot = std::clamp(coloumTot, 0, kMaxRows);
    gameSlot = Channels::Instance().gameSlot(0);
    listObj.clear();
    if (!rootItem) return;
    for (int i = 0; i < coloumTot; ++i) {
        ScrollItemSetPack* row = nullptr;
        if (prefCreate) {
            row = Instantiate<ScrollItemSetPack>(itemPref, rootItem);
        } else if (i == 0) {
            // The template placed on the screen is the only row.
            for (QQuickItem* c : rootItem->childItems())
                if ((row = qobject_cast<ScrollItemSetPack*>(c))) break;
        }
        // Building stops at the first row that cannot be made, so positions in listObj have no
        // gaps and match the array indexes. With prefCreate off, row is still null at i == 1 and
        // the loop ends there.
        if (!row) break;
        // This number is only a first name; FillRow replaces it with the sequence. Before any list
        // is read the stored sequences are empty, so RowOf gives -1 and presses do nothing.
        row->setObjectName(QString::number(i));
        row->setVisible(true);
        row->Create();
        // The handlers hold a QPointer, so after the row is destroyed they pass null, which both
        // press methods reject.
        QPointer<ScrollItemSetPack> go = row;
        auto wire = [&](int element, std::function<void()> fn) {
            if (ScrollItemSet* set = row->GetItem(element))
                if (QQuickItem* b = set->GetButton()) OnClicked(b, this, std::move(fn));
        };
        wire(kSelectButton, [this, go] { PressTournaSelect(go); });
        wire(kApplyButton, [this, go] { PressTournaApply(go); });
        wire(kOpenButton, [this] { PressOpen(); });
        listObj.append(row);
    }
}

// The argument is ignored: the channel comes from MyInfo, and both Send and the packet filter go
// by it.
void WindowTournament::WindowOpen(int) {
    index = MyInfo::Instance().tournaChanel;
    if (!gameSlot) gameSlot = Channels::Instance().gameSlot(0);
    QQuickItem* panel = Child<QQuickItem>(u"0");
    if (!panel) panel = FirstChild(this);
    if (panel) {
        panel->setVisible(true);
        if (PanelTween* tween = PanelTween::Of(panel)) tween->On();
    }
    // Rows stay hidden until FillRow shows them, so a list shorter than the last one leaves no old
    // row on view.
    for (const auto& row : listObj)
        if (row) row->setVisible(false);
    // A check asked before the window closed is not waited for any more; an
    // application still with the site keeps its flag until the site answers.
    buttonPress = false;
    if (!registering) press = false;
    StartRoutine(ReadTourInfoList());
    winOpen = true;
    tm = 0;
    emit openChanged();
}

void WindowTournament::WindowClose() {
    if (QQuickItem* panel = FirstChild(this)) panel->setVisible(false);
    winOpen = false;
    emit openChanged();
    if (windowCloseCallback) windowCloseCallback();
}

// Time is summed only while the window is open, and the sum restarts from 0 after a request. With
// steps of 1.5 seconds it reaches 1.5, 3 and 4.5, so the third step sends and the extra half
// second is dropped.
void WindowTournament::Update(double dt) {
    if (!winOpen) return;
    tm += dt;
    if (tm > kInfoPollSeconds) {
        Send(writePackets.WRITE_PT_HM_TOUR_INFO_REQ(0));
        tm = 0;
    }
}

// The connected hook is optional; without it the channel is taken to be up. True means only that
// the text was handed to the link.
bool WindowTournament::Send(const std::string& text) {
    const Channels& link = Channels::Instance();
    if (link.connected && !link.connected(index)) {
        qCInfo(lcTourna) << "tournament channel" << index << "is down";
        return false;
    }
    link.send(QString::fromStdString(text), index);
    return true;
}

// The slot is looked up again if it was not there before. Without one the balance counts as 0, so
// any positive cost is too high.
double WindowTournament::Money() {
    if (!gameSlot) gameSlot = Channels::Instance().gameSlot(0);
    return gameSlot ? gameSlot->money : 0;
}

// A row out of range, a destroyed row or a missing element gives null, and the setters below then
// do nothing. Callers need no checks of their own.
QQuickItem* WindowTournament::Element(int row, int element) const {
    if (row < 0 || row >= listObj.size() || !listObj[row]) return nullptr;
    ScrollItemSet* set = listObj[row]->GetItem(element);
    return set ? set->Object() : nullptr;
}

void WindowTournament::SetElementText(int row, int element, const QString& text) {
    if (QQuickItem* e = Element(row, element)) SetText(e, text);
}

void WindowTournament::SetButtonShown(int row, int element, bool shown) {
    if (QQuickItem* e = Element(row, element)) e->setVisible(shown);
}

void WindowTournament::SetButtonEnabled(int row, int element, bool enabled) {
    if (QQuickItem* e = Element(row, element)) e->setEnabled(enabled);
}

// With sequences "12" and "15" stored and the rest empty, "15" gives 1. An empty name gives -1
// instead of matching the first unfilled row, and of two equal sequences the lower row wins.
int WindowTournament::RowOf(const QString& seq) const {
    for (int i = 0; i < kMaxRows; ++i)
        if (!gameSeq[i].isEmpty() && gameSeq[i] == seq) return i;
    return -1;
}

// The second request has to wait for OnTourList, which stores the sequence of row 0 that it sends.
// If row 0 is still empty, OnTourApply drops the answer.
Routine WindowTournament::ReadTourInfoList() {
    HttpReply reply = co_await ListRequest();
    OnTourList(reply);
    co_await ReadTourApply(gameSeq[0]);
}

void WindowTournament::OnTourList(const HttpReply& reply) {
    if (reply.Ok())
        FillRows(reply.body);
    else
        qCInfo(lcTourna) << "TournaReadList:" << reply.error;
}

// Records are separated by '#' and their position is the row index. A piece without a comma, such
// as the empty one after a trailing '#', is passed over. If the second of three records is
// malformed, rows 0 and 2 are filled and row 1 is left as it was.
void WindowTournament::FillRows(const QString& reply) {
    const QStringList records = reply.split(u'#');
    for (int i = 0; i < records.size() && i < listObj.size(); ++i) {
        if (!records[i].contains(u',')) continue;
        if (const auto r = tourna::ParseTournaRecord(records[i]))
            FillRow(i, records[i], *r);
        else
            qCInfo(lcTourna) << "tournament record" << i << "skipped: short or not numeric";
    }
}

void WindowTournament::FillRow(int i, const QString& record, const tourna::TournaRecord& r) {
    ScrollItemSetPack* row = listObj[i];
    if (!row) return;
    row->splitChar = QStringLiteral(",");
    // The raw record goes in before the SetElementText calls below, so the formatted texts are
    // written last and stand.
    row->SetString(record);
    gameSeq[i] = r.seq;
    gameBuyIn[i] = r.buyIn;
    gameTotalCount[i] = r.applicants;
    gameTotalReward[i] = r.totalReward;
    gameBlindLevel[i] = r.blindLevel;
    gameFree[i] = r.free;
    gameRate[i] = r.rate;
    gameDone[i] = r.done;
    holdemType[i] = r.kind;
    manualReward[i] = r.manualReward;
    // From here on presses can find the row, because this name equals the gameSeq entry stored
    // above. The two must change together.
    row->setObjectName(r.seq);
    row->setVisible(true);

    const auto money = ShellHooks::Instance().moneyString;
    SetElementText(i, 0, r.seq + QStringLiteral("회차"));
    for (int k = 0; k < 3; ++k) SetElementText(i, 1 + k, tourna::DateText(r.times[k]));
    SetElementText(i, 4, money(r.amount));
    SetElementText(i, 5, money(r.buyIn));
    SetElementText(i, 6, QString::number(r.applicants));
    SetElementText(i, 7, money(r.totalReward));
    SetElementText(i, 8, tourna::BlindText(r.blindLevel, r.kind));
    SetElementText(i, kRateText, tourna::RateText(r.rate));
    SetElementText(i, 13, tourna::BreakText(r.breakRule));
    SetElementText(i, 14, QStringLiteral("0/") + r.field14);
    SetElementText(i, 15, tourna::PaidText(r.buyIn));
    SetElementText(i, 16, r.text16);
    if (QQuickItem* badge = qobject_cast<QQuickItem*>(FindByName(row, u"GameType"))) {
        // A kind with no picture in the list leaves the badge's picture alone, but its caption is
        // still set.
        if (r.kind >= 0 && r.kind < holdemTypeBackImg.size())
            SetPicture(badge, ResolveAsset(holdemTypeBackImg[r.kind]));
        SetText(FindByPath(badge, u"1"), tourna::KindCaption(r.kind));
    }
    // OnTourInfo writes to these items later without looking the elements up again.
    rewardTexts[i] = Element(i, 7);
    accountTexts[i] = Element(i, 6);

    // The steps from here narrow each other, so their order matters. An earlier application
    // disables the button, a finished game hides it, and last a low balance disables it: with 500
    // in hand and a buy-in of 1000 the button is visible but dead.
    SetButtonShown(i, kApplyButton, true);
    SetButtonEnabled(i, kApplyButton, !r.applied);
    SetElementText(i, kStatusText, r.applied ? QStringLiteral("신청완료") : QStringLiteral("신청중"));
    if (r.done > 0) {
        SetButtonShown(i, kApplyButton, false);
        SetButtonShown(i, kOpenButton, false);
        SetElementText(i, kStatusText, QStringLiteral("게임종료"));
    }
    // Channel answers act on the open button of row 0 alone. It starts disabled and waits for
    // ShowOpenButton.
    if (i == 0) {
        tourApplyButton = Element(0, kApplyButton);
        tourOpenButton = Element(0, kOpenButton);
        if (tourOpenButton) tourOpenButton->setEnabled(false);
    }
    if (Money() < r.buyIn) SetButtonEnabled(i, kApplyButton, false);
}

// The sequence is taken by value: the coroutine keeps its own copy, so refilling gameSeq during
// the wait cannot change it.
Routine WindowTournament::ReadTourApply(QString seq) {
    HttpReply reply = co_await ApplyInfoRequest(seq);
    OnTourApply(reply);
}

void WindowTournament::OnTourApply(const HttpReply& reply) {
    if (!reply.Ok()) {
        qCInfo(lcTourna) << "TournaApplyInfo:" << reply.error;
        return;
    }
    // A finished game keeps the buttons FillRow has hidden, whatever the site says about the
    // application.
    if (gameSeq[0].isEmpty() || gameDone[0] > 0 || listObj.isEmpty()) return;
    const QString answer = Trimmed(reply.body);
    // For an entrant both buttons go, and the channel is asked at once; its answer can bring the
    // open button back through ShowOpenButton. Answers other than "1" and "0" leave the buttons
    // alone.
    if (answer == u"1") {
        SetButtonShown(0, kApplyButton, false);
        SetButtonShown(0, kOpenButton, false);
        SendGameCheckButtons();
    } else if (answer == u"0") {
        SetButtonShown(0, kApplyButton, true);
        SetButtonShown(0, kOpenButton, false);
    }
}

// The middle argument is 0 for a plain check, as in a selection; PressOpen passes 1.
void WindowTournament::SendGameCheckButtons() {
    Send(writePackets.WRITE_PT_HM_TOUR_GAMING_CHECK(std::int16_t(gameSeq[0].toInt()), 0, std::int16_t(holdemType[0])));
}

// One selection runs at a time: buttonPress turns further presses away until OnGamingCheck or the
// next WindowOpen clears it.
void WindowTournament::PressTournaSelect(ScrollItemSetPack* go) {
    if (!go || buttonPress) return;
    const int row = RowOf(go->objectName());
    if (row < 0) return;
    buttonPress = true;
    currentSeq = go->objectName().toInt();
    currentHoldemType = holdemType[row];
    WindowTournaRight* side = tournaRightWindow;
    if (side) {
        side->WindowOpen();
        side->StopRanking();
        side->Clear();
    }
    // With the channel down no answer will clear the flag, so it is cleared here. The side panel
    // is still filled below, since that needs only the stored arrays.
    if (!Send(writePackets.WRITE_PT_HM_TOUR_GAMING_CHECK(std::int16_t(currentSeq), 0, std::int16_t(currentHoldemType))))
        buttonPress = false;
    if (!side) return;
    side->holdemType = currentHoldemType;
    side->applyTot = gameTotalCount[row];
    side->totalReward = gameTotalReward[row];
    side->manualReward = manualReward[row];
    if (gameDone[row] != 1) {
        // The stored level counts from 1 and the panel's from 0: a stored 3 becomes 2, while 0 and
        // 1 both become 0.
        side->blindLevel = std::max(0, gameBlindLevel[row] - 1);
        side->ShowHeader(1);
        side->MakeBlindWindow(0);
    } else {
        side->StartRanking(currentSeq);
    }
}

// Nothing is sent from here. The row is kept in currentObj until the user confirms, and OnApply
// picks it up from there.
void WindowTournament::PressTournaApply(ScrollItemSetPack* go) {
    if (!go) return;
    const int row = RowOf(go->objectName());
    if (row < 0) return;
    const int cost = tourna::ApplyCost(gameBuyIn[row], gameRate[row], gameFree[row] != 0);
    if (Money() < cost) {
        Alert(QStringLiteral("보유금이 적어 참가할 수 없습니다."));
        return;
    }
    currentObj = go;
    currentHoldemType = holdemType[row];
    // The dialog's callback may run after this window is destroyed; the QPointer is then null and
    // nothing happens.
    QPointer<WindowTournament> self = this;
    Confirm(QStringLiteral("신청하시면 취소가 불가능합니다.\n그래도 신청하시겠습니까?"), QStringLiteral("확인"),
            [self] {
                if (self) self->OnApply();
            });
}

void WindowTournament::OnApply() {
    // An entry ends by clearing press; the site's answer to an application still decides.
    if (press || registering || !currentObj) return;
    press = true;
    registering = true;
    // The sequence is read now and travels as a number, so the request and the later channel
    // messages name the same tournament even if the row is refilled meanwhile.
    StartRoutine(TournaRegister(currentObj, currentObj->objectName().toInt()));
}

Routine WindowTournament::TournaRegister(QPointer<ScrollItemSetPack> go, int seq) {
    HttpReply reply = co_await RegisterRequest(seq);
    OnRegister(go, seq, reply);
}

void WindowTournament::OnRegister(ScrollItemSetPack* go, int seq, const HttpReply& reply) {
    const MyInfo& me = MyInfo::Instance();
    // Both flags are cleared before any return below, so a failed or refused application can be
    // tried again.
    press = false;
    registering = false;
    if (!reply.Ok()) {
        qCInfo(lcTourna) << "TournaRegister:" << reply.error;
        return;
    }
    const QString answer = Trimmed(reply.body);
    static const QList<std::pair<QString, QString>> kRefusals{
        {"0", "이미 신청했거나 마감된 경기입니다."},
        {"-11", "신청시간이 아닙니다."},
        {"-1", "신청금액이 부족합니다."},
        {"-2", "최대인원을 초과했습니다."},
        {"-3", "이미 종료된 게임입니다"},
        {"-4", "신청불가능한 회원입니다."},
    };
    // Codes are compared with the whole trimmed answer, so "-11" is not mistaken for "-1".
    for (const auto& [code, text] : kRefusals) {
        if (answer == code) {
            Alert(text);
            return;
        }
    }
    // Success is "1" followed by the new balance: "1,25000" sets the money to 25000. If the amount
    // cannot be read, nothing is marked or announced.
    const tourna::Fields f(answer, u',');
    const auto money = f.Amount(1);
    if (f.Text(0) != QStringLiteral("1") || !money) return;

    // The row applied to is marked, whichever row it is.
    const int row = go ? RowOf(go->objectName()) : -1;
    const int marked = row >= 0 ? row : 0;
    SetButtonEnabled(marked, kApplyButton, false);
    SetElementText(marked, kStatusText, QStringLiteral("신청완료"));
    if (!gameSlot) gameSlot = Channels::Instance().gameSlot(0);
    // The site's figure replaces the local balance; no cost is subtracted here.
    if (gameSlot) gameSlot->money = *money;
    if (moneyText) SetText(moneyText, ShellHooks::Instance().moneyString(*money));
    Alert(QStringLiteral("게임 신청을 성공적으로 마쳤습니다."));
    // The channel hears of the application only after the site has accepted it.
    Send(writePackets.WRITE_PT_HM_TOUR_REQ_APPLY(seq, me.userNick.toStdString(), std::int16_t(currentHoldemType)));
    SetButtonShown(marked, kApplyButton, false);
    SetButtonShown(marked, kOpenButton, false);
    Send(writePackets.WRITE_PT_HM_TOUR_GAMING_CHECK(std::int16_t(seq), 0, std::int16_t(holdemType[0])));
    // This asks for the new entrant count at once instead of waiting for the next poll.
    Send(writePackets.WRITE_PT_HM_TOUR_INFO_REQ(0));
}

// Setting press marks the next check answer as one for an entry, so that result 1 or 2 goes on to
// GoOpenTournament.
void WindowTournament::PressOpen() {
    press = true;
    // Before any row is selected the open button speaks for row 0, whose it is.
    if (currentSeq == 0 && !gameSeq[0].isEmpty()) {
        currentSeq = gameSeq[0].toInt();
        currentHoldemType = holdemType[0];
    }
    if (!Send(writePackets.WRITE_PT_HM_TOUR_GAMING_CHECK(std::int16_t(currentSeq), 1, std::int16_t(currentHoldemType))))
        press = false;
}

void WindowTournament::GoOpenTournament() {
    Send(writePackets.WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0));
    // The request is answered by the ready notice; a later check must not enter again.
    press = false;
    MyInfo::Instance().tournaMent = true;
    if (!gameSlot) gameSlot = Channels::Instance().gameSlot(0);
    if (gameSlot) gameSlot->holdemType = HoldemType::Normal;
}

// Both properties are set because OnTourApply hides the button while FillRow and a refused check
// disable it.
void WindowTournament::ShowOpenButton() {
    if (!tourOpenButton) return;
    tourOpenButton->setVisible(true);
    tourOpenButton->setEnabled(true);
}

// Packets for a closed window or another channel are dropped before parsing, and text that does
// not parse is dropped without a message.
void WindowTournament::ReadPacketUpdate(const QString& data, int packetIndex) {
    if (!winOpen || packetIndex != index) return;
    const std::string text = data.toStdString();
    const auto packet = JsonObject::Parse(text);
    if (!packet) return;
    switch (wire::ToPacketNumber(packet->Number("protocol").value_or(0))) {
        case std::uint32_t(Protocol::PT_HM_TOUR_GAMING_CHECK):
            OnGamingCheck(readPacket.READ_PT_HM_TOUR_GAMING_CHECK(*packet));
            break;
        case std::uint32_t(Protocol::PT_HM_TOUR_INFO_ANS):
            OnTourInfo(readPacket.READ_PT_HM_TOUR_INFO_ANS(*packet));
            break;
        case std::uint32_t(Protocol::PT_HM_TOUR_USER_READY):
            OnUserReady(readPacket.READ_PT_HM_TOUR_USER_READY(*packet));
            break;
        default:
            break;
    }
}

// Without row 0 there is no open button to update, but the answer still ends
// the selection or entry that asked for it.
void WindowTournament::OnGamingCheck(const S_PT_HM_TOUR_GAMING_CHECK& p) {
    // Results 1 and 2 enable the open button and enter if an entry was asked for; 3 enables it
    // without entering; the rest disable it. Refusal texts are for entries only: a selection
    // answered with -3 disables the button and shows no alert.
    switch (p.result) {
        case 1:
        case 2:
            ShowOpenButton();
            if (press) {
                GoOpenTournament();
                return;
            }
            break;
        case 3:
            ShowOpenButton();
            // An entry request that was not let in is over.
            press = false;
            break;
        default: {
            if (tourOpenButton) tourOpenButton->setEnabled(false);
            if (press) {
                static const QList<std::pair<int, QString>> kRefusals{
                    {-1, "신청 가능한 게임이 없습니다."},
                    {-2, "브레이크타임 이거나 게임중입니다.\n나중에 다시 시도해주세요."},
                    {-3, "게임시작전에는 입장불가합니다."},
                    {-4, "경기 전입니다."},
                    {-5, "신청 마감된 경기입니다."},
                    {-6, "이미 탈락한 경기입니다."},
                    {-7, "게임 머니가 부족합니다."},
                    {-8, "이미 게임중 입니다."},
                };
                // A code that is not listed shows no alert but still ends the entry.
                for (const auto& [code, text] : kRefusals)
                    if (p.result == code) Alert(text);
                // A refused entry is over: a later answer must not enter unasked.
                press = false;
            }
            break;
        }
    }
    buttonPress = false;
}

void WindowTournament::OnTourInfo(const S_PT_HM_TOUR_INFO_ANS& p) {
    // The answer is applied to row 0 only. Its text item is null until FillRow has run, so an
    // early answer is ignored.
    if (gameDone[0] > 0 || !accountTexts[0]) return;
    gameTotalCount[0] = p.apply_count;
    SetText(accountTexts[0], QString::number(p.apply_count));
    // A tournament without a buy-in keeps the prize text from the list, as does one whose reported
    // reward is below 1.
    if (gameBuyIn[0] >= 1 && p.reward >= 1 && rewardTexts[0])
        SetText(rewardTexts[0], ShellHooks::Instance().moneyString(p.reward));
}

void WindowTournament::OnUserReady(const S_PT_HM_TOUR_USER_READY& p) {
    // The notice only enables the button; entering still takes a press.
    if (p.flag == 2 || p.flag == 3) ShowOpenButton();
}

}  // namespace cardroom
