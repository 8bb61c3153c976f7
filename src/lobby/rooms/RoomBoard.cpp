/*
 * Fills one room's entry in the lobby from a comma-separated text. The base class parses the text,
 * sets the visibility and finds items by name; the two derived boards call it first, then write
 * their own selection of texts and wire the enter button. Names and items are two parallel lists
 * joined by index, so their order must agree.
 */
#include "lobby/rooms/RoomBoard.h"

#include "engine/ItemPath.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

namespace {

// With a count of 3 the first three children are shown and the rest hidden. A Repeater is itself a
// child item beside the items it creates, so it is skipped without using up a position.
void ShowFirstChildren(QQuickItem* cell, int count) {
    if (!cell) return;
    int position = 0;
    for (QQuickItem* c : cell->childItems())
        if (!c->inherits("QQuickRepeater")) c->setVisible(position++ < count);
}

QString Money(double v) {
    return MyInfo::GetMoneyString(v);
}

}  // namespace

void RoomBoard::CreateItemName() {
    // Names that are already set are kept; the default list is for a board that has none.
    if (!itemName.isEmpty()) return;
    itemName = {QStringLiteral("Title"), QStringLiteral("Slot"),  QStringLiteral("Blind"), QStringLiteral("Buyin"),
                QStringLiteral("Enti"),  QStringLiteral("Speed"), QStringLiteral("Wait"),  QStringLiteral("Player")};
}

void RoomBoard::SetRoomData(int roomnum, const QString& data) {
    Q_UNUSED(roomnum);
    datas = data.split(QLatin1Char(','));
    room = HoldemRoom::Parse(data);
    setVisible(IsActive());
}

// The loop stops at the shorter list, so a name without an item is ignored. If a name occurs
// twice, both items are written. The inner call needs `cardroom::` because this method hides the
// free function of the same name.
void RoomBoard::SetText(const QString& itemname, const QString& text) {
    for (int i = 0; i < item.size() && i < itemName.size(); ++i)
        if (itemName[i] == itemname && HasText(item[i])) cardroom::SetText(item[i], text);
}

void RoomBoard::SetTextColor(const QString& itemname, const QColor& c) {
    for (int i = 0; i < item.size() && i < itemName.size(); ++i)
        if (itemName[i] == itemname && HasText(item[i])) SetColor(item[i], c);
}

void RoomBoard::SetImage(const QString& itemname, const QUrl& spr) {
    for (int i = 0; i < item.size() && i < itemName.size(); ++i)
        if (itemName[i] == itemname && HasPicture(item[i])) SetPicture(item[i], spr);
}

void RoomBoard::SetImageColor(const QString& itemname, const QColor& c) {
    for (int i = 0; i < item.size() && i < itemName.size(); ++i)
        if (itemName[i] == itemname && HasPicture(item[i])) SetColor(item[i], c);
}

// Unlike the setters, which go through the whole list, this stops at the first match.
QQuickItem* RoomBoard::GetItem(const QString& itemname) const {
    for (int i = 0; i < item.size() && i < itemName.size(); ++i)
        if (itemName[i] == itemname) return item[i];
    return nullptr;
}

// Looks at the first child and that child's direct children; a button nested deeper is not found.
QQuickItem* RoomBoard::GetEnterButton() const {
    QQuickItem* first = FirstChild(this);
    if (!first) return nullptr;
    if (IsButton(first)) return first;
    for (QQuickItem* c : first->childItems())
        if (IsButton(c)) return c;
    return nullptr;
}

void RoomBoard::ShowTitle() {
    SetText(QStringLiteral("Title"), GetTitle());
    const QColor c = QColor::fromString(GetTitleColor().trimmed());
    // A colour text that cannot be read leaves the title in its present colour.
    if (c.isValid()) SetTextColor(QStringLiteral("Title"), c);
}

void RoomBoard::WireEnterButton(int roomnum) {
    // A fresh context drops the button's earlier action.
    delete enterContext_;
    enterContext_ = new QObject(this);
    QQuickItem* button = GetEnterButton();
    if (!button) return;
    QPointer<RoomBoard> self(this);
    OnClicked(button, enterContext_, [self, roomnum] {
        // The callback is looked up at the click, so it may be set or replaced after the wiring;
        // the room number is fixed at the time of wiring.
        if (self && self->pressEnterToBuyin) self->pressEnterToBuyin(roomnum);
    });
}

// Doubling as a double keeps large blinds from overflowing int: 1500000000 doubled is beyond its
// maximum of 2147483647. An `enti` of 50 adds "-50", on a new line in portrait; 0 adds nothing.
QString DefaultHoldemRoomBoard::BlindText(int blind, int enti, bool portrait) {
    QString t = QStringLiteral("%1/%2").arg(Money(blind), Money(2.0 * blind));
    if (enti > 0) t += (portrait ? QStringLiteral("\n-%1") : QStringLiteral("-%1")).arg(enti);
    return t;
}

void DefaultHoldemRoomBoard::SetRoomData(int roomnum, const QString& data) {
    RoomBoard::SetRoomData(roomnum, data);
    CreateItemName();
    // The base call leaves `room` empty when the text does not parse; the getters' values are not
    // used then and the texts stay as they were.
    if (!room) return;
    ShowTitle();
    SetText(QStringLiteral("Slot"), QStringLiteral("%1인 ").arg(GetSitCounter()));
    SetText(QStringLiteral("Blind"),
            BlindText(GetBlind(), GetEnti(), ProjectInfo::Instance().orientation == Orientation::Potrait));
    SetText(QStringLiteral("Buyin"), QStringLiteral("%1/%2").arg(Money(GetBuyInMin()), Money(GetBuyInMax())));
    SetText(QStringLiteral("Speed"), GameSlot::GetGameSpeed2String(GetGameSpeed()));
    ShowFirstChildren(GetItem(QStringLiteral("Player")), GetUserCounter());
    SetText(QStringLiteral("Wait"), QString::number(GetWaitCounter()));
    WireEnterButton(roomnum);
}

// With 9 seats, 1 user gives "1/9 ", 2 give "2/9 PLAY" and 9 give "9/9 FULL". The full test comes
// first, since a full table mostly has more than one user as well.
QString CorvalisRoomBoard::SlotText(int users, int seats) {
    QString t = QStringLiteral("%1/%2 ").arg(users).arg(seats);
    if (users == seats)
        t += QStringLiteral("FULL");
    else if (users > 1)
        t += QStringLiteral("PLAY");
    return t;
}

// Does not call CreateItemName, so this board's names have to be supplied from outside; "Gpoint"
// is not among the defaults.
void CorvalisRoomBoard::SetRoomData(int roomnum, const QString& data) {
    RoomBoard::SetRoomData(roomnum, data);
    if (!room) return;
    ShowTitle();
    SetText(QStringLiteral("Slot"), SlotText(GetUserCounter(), GetSitCounter()));
    SetText(QStringLiteral("Blind"), QStringLiteral("%1/%2").arg(Money(GetBlind()), Money(2.0 * GetBlind())));
    SetText(QStringLiteral("Buyin"), QStringLiteral("%1/%2").arg(Money(GetBuyInMin()), Money(GetBuyInMax())));
    SetText(QStringLiteral("Gpoint"), QString::number(GetGPoint()));
    WireEnterButton(roomnum);
}

}  // namespace cardroom
