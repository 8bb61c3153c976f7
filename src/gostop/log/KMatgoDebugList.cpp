/*
 * Fills a fixed pool of row items from a downloaded list of game logs and opens the table for the
 * row that is clicked. Opening the window makes sure the rows exist, shows them and starts the
 * download; the reply is split into records and each good record goes into the next row. The row's
 * object name carries the game id from there to the click handler.
 */
#include "gostop/log/KMatgoDebugList.h"

#include "gostop/log/KMatgoDebug.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/records/Fields.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/SceneMgr.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGameLog)

namespace cardroom {

bool KMatgoDebugList::Developer() {
    return KMatgoDebug::Developer();
}

void KMatgoDebugList::Start() {
    MakeRows();
}

// Runs from Start and again from every WindowOpen. It stops at once when rows exist, so no click
// is wired twice, and a missing template or root only postpones the work to the next open.
void KMatgoDebugList::MakeRows() {
    if (!objList.isEmpty() || !itemPref || !root) return;
    for (int i = 0; i < kRows; ++i) {
        QQuickItem* row = Instantiate(itemPref, root);
        if (!row) break;
        row->setPosition({0, 0});
        row->setRotation(0);
        row->setScale(1);
        row->setVisible(false);
        // Wired once: a click opens the game the row shows at that moment.
        if (QQuickItem* button = DirectChild(row, QStringLiteral("Button")))
            OnClicked(button, row, [this, row] { PressGo(row->objectName()); });
        objList.append(row);
    }
}

QQuickItem* KMatgoDebugList::Window() const {
    const QList<QQuickItem*> kids = childItems();
    return kids.isEmpty() ? nullptr : kids.first();
}

void KMatgoDebugList::WindowOpen() {
    MakeRows();
    if (QQuickItem* w = Window()) w->setVisible(true);
    StartRoutine(IReadList());
}

void KMatgoDebugList::WindowClose() {
    if (QQuickItem* w = Window()) w->setVisible(false);
}

void KMatgoDebugList::SetData(int off, const QString& title, const QString& date) {
    if (off < 0 || off >= objList.size() || !objList[off]) return;
    QQuickItem* row = objList[off];
    // The click handler reads this name at click time, so it must hold the plain game id.
    row->setObjectName(title);
    QQuickItem* button = DirectChild(row, QStringLiteral("Button"));
    if (button) {
        const QList<QQuickItem*> kids = button->childItems();
        cardroom::SetText(HasText(button) || kids.isEmpty() ? button : kids.first(), title);
    }
    cardroom::SetText(DirectChild(row, QStringLiteral("DateText")), date);
    row->setVisible(true);
}

// Both settings are made before the scene change starts, so they are in place when the table
// loads. The routine is started on the scene manager, not on this list.
void KMatgoDebugList::PressGo(const QString& id) {
    MyInfo::Instance().debugMode = id;
    ProjectInfo::Instance().directGame = true;
    if (SceneMgr* mgr = SceneMgr::Instance) mgr->StartRoutine(mgr->ChangeScene(SceneMgr::kTable, true));
}

void KMatgoDebugList::ShowList(const QString& reply) {
    // Hiding every row first keeps games of an earlier, longer reply from staying on screen.
    for (const QPointer<QQuickItem>& row : objList)
        if (row) row->setVisible(false);
    int off = 0;
    for (const QString& record : ClosedRecords(reply, u'#')) {
        if (off >= objList.size()) break;
        const Fields f(record, u'^');
        const QString id = f.Text(0).value_or(QString()).trimmed();
        const std::optional<QString> date = f.Text(1);
        if (id.isEmpty() || !date) {
            qCDebug(lcGameLog) << "game list record skipped:" << record;
            continue;
        }
        // Only a good record advances the row, so a skipped one leaves no gap: for "a^1#b#c^3#"
        // game a takes row 0 and game c row 1.
        SetData(off++, id, date->trimmed());
    }
}

Routine KMatgoDebugList::IReadList() {
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(QStringLiteral("GameLogList.aspx")));
    // A failed download leaves the rows as they were.
    if (!r.Ok()) co_return;
    ShowList(r.body);
}

}  // namespace cardroom
