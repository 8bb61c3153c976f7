// One poker room row. Its cells are addressed by name (`itemName[i]` names
// `item[i]`); several cells may share a name. The row's first child holds
// the enter button. The two row kinds differ in what they show.
#pragma once

#include "engine/Component.h"
#include "lobby/rooms/RoomRecord.h"

#include <QQmlListProperty>
#include <functional>
#include <optional>

namespace cardroom {

class RoomBoard : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList itemName MEMBER itemName)
    Q_PROPERTY(QQmlListProperty<QQuickItem> item READ Items)
public:
    using PressEnterToBuyin = std::function<void(int roomidx)>;
    using Component::Component;

    QStringList itemName;
    QList<QQuickItem*> item;
    QStringList datas;
    std::optional<HoldemRoom> room;  // the last record, when it was whole
    PressEnterToBuyin pressEnterToBuyin;

    QQmlListProperty<QQuickItem> Items() { return {this, &item}; }

    // Shows one record; the row is shown exactly when the room is open. A
    // record short of its fields hides the row and leaves it without a room.
    virtual void SetRoomData(int roomnum, const QString& data);

    void CreateItemName();
    void SetText(const QString& itemname, const QString& text);
    void SetTextColor(const QString& itemname, const QColor& c);
    void SetImage(const QString& itemname, const QUrl& spr);
    void SetImageColor(const QString& itemname, const QColor& c);
    QQuickItem* GetItem(const QString& itemname) const;
    QQuickItem* GetEnterButton() const;

    int GetGameType() const { return room ? room->gameType : 0; }
    int GetSitCounter() const { return room ? room->sitCount : 0; }
    int GetBlind() const { return room ? room->blind : 0; }
    int GetBuyInMin() const { return room ? room->buyInMin : 0; }
    int GetBuyIn() const { return GetBuyInMin(); }
    int GetBuyInMax() const { return room ? room->buyInMax : 0; }
    int GetEnti() const { return room ? room->enti : 0; }
    bool EntiActive() const { return room && room->EntiActive(); }
    int GetUserCounter() const { return room ? room->users : 0; }
    int GetWaitCounter() const { return room ? room->waiting : 0; }
    int GetStandCounter() const { return GetWaitCounter(); }
    bool IsActive() const { return room && room->IsActive(); }
    int GetGameSpeed() const { return room ? room->gameSpeed : 0; }
    QString GetTitle() const { return room ? room->title : QString(); }
    QString GetTitleColor() const { return room ? room->titleColor : QString(); }
    int GetGPoint() const { return room ? room->gPoint : 0; }

protected:
    // Title in its colour (an unreadable colour keeps the cell's own), and
    // the enter button wired to this room alone.
    void ShowTitle();
    void WireEnterButton(int roomnum);

private:
    QPointer<QObject> enterContext_;
};

class DefaultHoldemRoomBoard : public cardroom::RoomBoard {
    Q_OBJECT
    QML_ELEMENT
public:
    using RoomBoard::RoomBoard;
    void SetRoomData(int roomnum, const QString& data) override;
    // The blinds text: "sb/2sb", then the ante on the same line or, on a
    // portrait screen, on its own.
    static QString BlindText(int blind, int enti, bool portrait);
};

class CorvalisRoomBoard : public cardroom::RoomBoard {
    Q_OBJECT
    QML_ELEMENT
public:
    using RoomBoard::RoomBoard;
    void SetRoomData(int roomnum, const QString& data) override;
    // "3/6 PLAY", "6/6 FULL", "1/6 ".
    static QString SlotText(int users, int seats);
};

}  // namespace cardroom
