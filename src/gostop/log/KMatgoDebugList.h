// The list of stored Go-Stop game logs ("GameLogList.aspx"): up to 30 rows of
// game id and date; choosing one opens the table against the local engine
// with that log in the viewer.
//
// Scene: the window is the first child. `itemPref` is a row with a child
// "Button" (that takes the game id as its text, or its first child does) and
// a child "DateText"; rows go under `root`.
#pragma once

#include "engine/Component.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>

namespace cardroom {

class KMatgoDebugList : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QQmlComponent* itemPref MEMBER itemPref)
    Q_PROPERTY(bool developer READ Developer CONSTANT)
public:
    // A longer list shows its first 30 games.
    static constexpr int kRows = 30;

    using Component::Component;

    QPointer<QQuickItem> root;
    QPointer<QQmlComponent> itemPref;
    QList<QPointer<QQuickItem>> objList;

    void Start() override;

    Q_INVOKABLE void WindowOpen();
    Q_INVOKABLE void WindowClose();
    Q_INVOKABLE void PressLobby() { WindowClose(); }
    void SetData(int off, const QString& title, const QString& date);
    void PressGo(const QString& id);
    // Fills the rows from a list reply: "id^date#" records.
    void ShowList(const QString& reply);
    // The list is a developer's tool (see KMatgoDebug::Developer).
    static bool Developer();

private:
    void MakeRows();
    QQuickItem* Window() const;
    Routine IReadList();
};

}  // namespace cardroom
