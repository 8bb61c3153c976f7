// The poker cash-room list. Its rows are RoomBoards of either kind, as the
// row template makes them; `itemPrefs` offers one template per kind and
// `rowKind` picks one (the profile's choice) when `itemPref` is not set.
#pragma once

#include "lobby/rooms/RoomBoard.h"
#include "lobby/rooms/RoomListWindow.h"

namespace cardroom {

class WindowHoldem : public RoomListWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQmlComponent*> itemPrefs MEMBER itemPrefs)
    Q_PROPERTY(int rowKind MEMBER rowKind)
public:
    enum class RowKind { Default = 0, GPoint = 1 };
    // The row kind of the run, from the profile (start-up sets it).
    static inline int profileRowKind = 0;

    using RoomListWindow::RoomListWindow;
    QList<QQmlComponent*> itemPrefs;
    int rowKind = -1;  // -1: the profile's

    RoomBoard* Board(int r) const { return qobject_cast<RoomBoard*>(rows.value(r)); }
    void PressEnterToBuyin(int roomidx);

protected:
    int GameType() const override { return 0; }
    void Awake() override;
    void OnOpen() override;
    RoomOrderKey FillRow(int r, const QString& piece) override;
    void OnMoney(double money) override;
};

}  // namespace cardroom
