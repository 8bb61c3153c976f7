// The Go-Stop room list: rows of text cells (ScrollItemSetPack), the enter
// button being the cell bound to number 20. A press asks for the money
// first and checks it when the answer comes.
#pragma once

#include "lobby/rooms/RoomListWindow.h"
#include "shell/state/GameSlot.h"
#include "shell/widgets/ScrollItemSetPack.h"

#include <optional>

namespace cardroom {

class WindowMatgo : public cardroom::RoomListWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* windowBackPanel MEMBER windowBackPanel)
public:
    static constexpr int kEnterCell = 20;
    using RoomListWindow::RoomListWindow;
    QPointer<QQuickItem> windowBackPanel;
    // The last whole record of each row.
    QList<std::optional<MatgoRoom>> records = QList<std::optional<MatgoRoom>>(kRows);

    ScrollItemSetPack* Pack(int r) const;
    void PressEnterToBuyin(QQuickItem* go);

protected:
    int GameType() const override { return int(HoldemType::Matgo); }
    void OnOpen() override;
    void OnClose() override;
    void PrepareRow(QQuickItem* row) override;
    RoomOrderKey FillRow(int r, const QString& piece) override;
    void OnMoney(double money) override;
};

}  // namespace cardroom
