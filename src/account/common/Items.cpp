/*
 * Reads and writes item text and manages template rows for the dialogs. AddRecords makes a row per
 * record, lets the caller's function fill it and drops it again on failure. rows_ holds guarded
 * pointers, so a row destroyed elsewhere reads as null.
 */
#include "account/common/Items.h"

#include "engine/Component.h"
#include "engine/ItemPath.h"
#include "shell/scene/GAlertBox.h"

namespace cardroom {

Q_LOGGING_CATEGORY(lcAccount, "account")

QString ItemText(const QQuickItem* item) {
    return item ? item->property("text").toString() : QString();
}

void SetItemText(QQuickItem* item, const QString& text) {
    if (item) item->setProperty("text", text);
}

void RowList::Clear() {
    // The list is emptied before the loop, so a call back into RowList finds no half-removed rows.
    // Each row is unlinked now but deleted later, since one of its own handlers may still be
    // running.
    for (const QPointer<QQuickItem>& row : std::exchange(rows_, {})) {
        if (!row) continue;
        row->setVisible(false);
        row->setParentItem(nullptr);
        row->setParent(nullptr);
        row->deleteLater();
    }
}

void RowList::RemoveLast() {
    if (rows_.isEmpty()) return;
    if (QPointer<QQuickItem> row = rows_.takeLast()) {
        row->setVisible(false);
        row->setParentItem(nullptr);
        row->setParent(nullptr);
        row->deleteLater();
    }
}

QQuickItem* RowList::Add(Component* owner, QQmlComponent* tmpl, QQuickItem* root) {
    if (!owner || !tmpl || !root) return nullptr;
    QQuickItem* row = owner->Instantiate(tmpl, root);
    if (!row) return nullptr;
    row->setPosition({0, 0});
    row->setRotation(0);
    row->setScale(1);
    rows_.append(row);
    return row;
}

int RowList::AddRecords(Component* owner, QQmlComponent* tmpl, QQuickItem* root, const QStringList& records,
                        const std::function<bool(QQuickItem* row, const QString& record)>& read) {
    int skipped = 0;
    for (const QString& record : records) {
        QQuickItem* row = Add(owner, tmpl, root);
        // A row that could not be made is not counted as skipped: the result covers unreadable
        // records only.
        if (!row) continue;
        if (read(row, record)) {
            row->setVisible(true);
        } else {
            RemoveLast();
            ++skipped;
        }
    }
    return skipped;
}

void RowList::SetCell(QQuickItem* row, const QString& name, const QString& text) {
    if (!row) return;
    SetItemText(qobject_cast<QQuickItem*>(FindByName(row, name)), text);
}

}  // namespace cardroom
