/*
 * Keeps a tournament's ranking list and two status lines current beside the table. WindowOpen
 * builds the rows, hides the list behind its toggle button and starts the poll; the replies and
 * the table's own packets come in through ReadPacketUpdate, which fills the lines, calls
 * SetRanking or asks for fresh data. `visible` gates the incoming packets, and `press` with
 * `pending` limits how often PressUpdate asks. Create has to run before WindowOpen, since the
 * requests go out on `index`.
 */
#include "poker/overlay/HmTourRealTimeRanking.h"

#include "engine/ItemPath.h"
#include "poker/TableChannel.h"
#include "poker/overlay/RankingText.h"
#include "protocol/HandBuiltPackets.h"
#include "protocol/PacketWriter.h"
#include "protocol/Protocol.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

namespace cardroom {

Q_LOGGING_CATEGORY(lcRanking, "ranking")

namespace {
void SetChildText(QQuickItem* row, const char* name, const QString& text) {
    if (QQuickItem* t = row ? DirectChild(row, QString::fromLatin1(name)) : nullptr) SetText(t, text);
}
// A money field as every money on the table reads; a field that is no
// whole number is shown as sent.
QString MoneyText(const QString& field) {
    bool ok = false;
    // The conversion also fails on a number too large for 64 bits, which is then shown as sent.
    const qlonglong money = field.trimmed().toLongLong(&ok);
    return ok ? MyInfo::GetMoneyString(double(money)) : field;
}
// Picks a status line by its place among the children: 0 is the room line, 1 the ranking line, so
// their order in the scene matters.
QQuickItem* InfoLine(QQuickItem* info, int i) {
    if (!info) return nullptr;
    const auto kids = info->childItems();
    return i < kids.size() ? kids[i] : nullptr;
}
}  // namespace

void HmTourRealTimeRanking::Awake() {
    if (toggleButton) toggleButton->setVisible(false);
}

void HmTourRealTimeRanking::Create(int index_) {
    index = index_;
    gameSlot = TableGameSlot(index);
}

void HmTourRealTimeRanking::SetPanel(bool shown) {
    if (QQuickItem* p = FirstChild(this)) p->setVisible(shown);
}

void HmTourRealTimeRanking::SendRankingRequest() {
    TableSend(index, QString::fromStdString(writePackets.WRITE_PT_HM_TOUR_REALTIME_RANKING_REQ(0, 0)));
}

void HmTourRealTimeRanking::SendTourInfo() {
    // The request carries no fields; its reply comes back under the same id.
    TableSend(index, QString::fromStdString(PacketWriter(HandBuilt::kTournamentRanking).Finish()));
}

void HmTourRealTimeRanking::Refresh() {
    // The list and the ranking line are asked together, so that they tell
    // of the same moment and agree on the player's rank.
    SendRankingRequest();
    SendTourInfo();
}

void HmTourRealTimeRanking::WindowOpen(int seq) {
    tournaSeq = seq;
    // The rows are made once: reopening the ranking reuses them.
    if (listObj.isEmpty() && itemPref && root) {
        for (int i = 0; i < kRows; ++i) {
            QQuickItem* row = Instantiate(itemPref, root);
            // A failed row ends the loop with a shorter list; SetRanking checks the list's size
            // for this.
            if (!row) break;
            row->setPosition({0, 0});
            row->setRotation(0);
            row->setScale(1);
            row->setVisible(false);
            listObj.append(row);
        }
    }
    // Set before the requests go out, because replies are dropped while it is false.
    visible = true;
    if (toggleButton) {
        toggleButton->setVisible(true);
        // The list starts closed at each opening, whatever the button showed before.
        toggleButton->setProperty("checked", false);
        UpdateToggle();
    } else {
        SetPanel(false);
    }
    if (tournaInfo) tournaInfo->setVisible(true);
    // One poll for the whole stay, however often the ranking is reopened.
    if (!infoTimer) {
        Refresh();
        infoTimer = Every(kInfoSeconds, [this] { Refresh(); });
    } else {
        // The running poll brings the ranking line, so only the list is asked for now.
        SendRankingRequest();
    }
}

// Hides the views but leaves `visible` and the poll alone; PressRanking clears `visible`
// afterwards.
void HmTourRealTimeRanking::WindowClose() {
    if (toggleButton) toggleButton->setVisible(false);
    SetPanel(false);
}

void HmTourRealTimeRanking::PressRanking() {
    if (visible) {
        WindowClose();
        visible = false;
    } else {
        WindowOpen(tournaSeq);
        visible = true;
    }
}

void HmTourRealTimeRanking::UpdateToggle() {
    SetPanel(toggleButton && toggleButton->property("checked").toBool());
}

// Changes at 0, 0.5 and 1.5 s give two refreshes: one at 0 and one at 2 s, when ReleasePress finds
// `pending` set.
void HmTourRealTimeRanking::PressUpdate() {
    if (press) {
        // One refresh per guard time, but the last change is not lost.
        pending = true;
        return;
    }
    press = true;
    Refresh();
    StartRoutine(ReleasePress());
}

Routine HmTourRealTimeRanking::ReleasePress() {
    co_await Seconds{kUpdateGuardSeconds};
    // Has to be cleared before PressUpdate is called again, which would otherwise only set
    // `pending`.
    press = false;
    if (pending) {
        pending = false;
        PressUpdate();
    }
}

void HmTourRealTimeRanking::SetRanking(const QString& data) {
    qCInfo(lcRanking).noquote() << "PT_HM_TOUR_REALTIME_RANKING:" << data;
    // The rows are hidden first, so that a shorter list leaves no old entries behind.
    for (int i = 0; i < kRows && i < listObj.size(); ++i)
        if (listObj[i]) listObj[i]->setVisible(false);
    const auto entries = ParseRanking(data);
    int myRank = 0;
    QString myMoney;
    for (int i = 0; i < entries.size(); ++i) {
        // A malformed entry keeps its row hidden and its rank taken: in "A,500#x#B,300#" B is
        // third.
        if (!entries[i]) continue;
        const RankingEntry& e = *entries[i];
        // Entries past the rows still give the player's own rank.
        if (i < listObj.size() && listObj[i]) {
            QQuickItem* row = listObj[i];
            SetChildText(row, "RankText", QString::number(i + 1));
            SetChildText(row, "UserNameText", e.nick);
            SetChildText(row, "MoneyText", MoneyText(e.money));
            row->setVisible(true);
        }
        if (e.nick == MyInfo::Instance().userNick) {
            myRank = i + 1;
            myMoney = MoneyText(e.money);
        }
    }
    // A player missing from the list keeps the own row as last filled.
    if (myRank > 0 && myRanking) {
        SetChildText(myRanking, "RankText", QString::number(myRank));
        SetChildText(myRanking, "UserNameText", MyInfo::Instance().userNick);
        SetChildText(myRanking, "MoneyText", myMoney);
    }
}

void HmTourRealTimeRanking::ReadPacketUpdate(const QString& data, int packetIndex) {
    if (!visible || packetIndex != index || !gameSlot || !gameSlot->tournaMent) return;
    const auto json = JsonObject::Parse(data.toStdString());
    if (!json) return;
    const int id = int(json->Number("protocol").value_or(0));
    if (id == HandBuilt::kTournamentRanking) {
        if (QQuickItem* line = InfoLine(tournaInfo, 1))
            SetText(line, RankingLine(QString::fromStdString(json->Text("str").value_or(std::string()))));
        return;
    }
    switch (Protocol(id)) {
        case Protocol::PT_GAME_RESET:
            PressUpdate();
            break;
        case Protocol::PT_HM_GAME_WINNER:
            // Asks at once, past the guard of PressUpdate.
            Refresh();
            break;
        case Protocol::PT_HM_PLAYER_MONEY:
            // The player's chips changed: the list must not lag the seat.
            if (readPacket.READ_PT_HM_PLAYER_MONEY(*json).slot == gameSlot->slot) PressUpdate();
            break;
        case Protocol::PT_HM_TOUR_REALTIME_RANKING:
            SetRanking(QString::fromStdString(readPacket.READ_PT_HM_TOUR_REALTIME_RANKING(*json).data));
            break;
        case Protocol::PT_HM_TOUR_MSG_INFO: {
            const auto p = readPacket.READ_PT_HM_TOUR_MSG_INFO(*json);
            // Other types leave the room line as it was.
            if (p.type != 0) break;
            if (QQuickItem* line = InfoLine(tournaInfo, 0)) SetText(line, RoomLine(QString::fromStdString(p.str)));
            break;
        }
        default:
            break;
    }
}

}  // namespace cardroom
