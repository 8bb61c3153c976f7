// The poker cash-room list. Its rows are RoomBoards of either kind, as the
// row template makes them; `itemPrefs` offers one template per kind and
// `rowKind` picks one (the profile's choice) when `itemPref` is not set.
#pragma once

#include "lobby/rooms/RoomBoard.h"
#include "lobby/rooms/RoomListWindow.h"

#include <QQmlListProperty>

namespace cardroom {

class WindowHoldem : public cardroom::RoomListWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQmlComponent> itemPrefs READ ItemPrefs)
    Q_PROPERTY(int rowKind MEMBER rowKind)
    Q_PROPERTY(int shownKind READ ShownKind NOTIFY shownKindChanged)
public:
    enum class RowKind { Default = 0, GPoint = 1 };
    // The row kind of the run, from the profile (start-up sets it).
    static inline int profileRowKind = 0;

    using RoomListWindow::RoomListWindow;
    QList<QQmlComponent*> itemPrefs;
    QQmlListProperty<QQmlComponent> ItemPrefs() { return {this, &itemPrefs}; }
    int rowKind = -1;  // -1: the profile's

    // The kind of the rows made (the template's position in itemPrefs).
    int ShownKind() const { return shownKind_; }
    RoomBoard* Board(int r) const { return qobject_cast<RoomBoard*>(rows.value(r)); }
    void PressEnterToBuyin(int roomidx);

signals:
    void shownKindChanged();

protected:
    int GameType() const override { return 0; }
    void Awake() override;
    void OnOpen() override;
    RoomOrderKey FillRow(int r, const QString& piece) override;
    void OnMoney(double money) override;

private:
    int shownKind_ = 0;
};

}  // namespace cardroom
