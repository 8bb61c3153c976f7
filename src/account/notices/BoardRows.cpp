/*
 * Splits board replies into records and fields and shows them in rows that are made once and then
 * reused. Make builds the rows hidden, FillRecords hands each usable record to the dialog's
 * callback with a row index, and the callback ends in Fill, which shows the row.
 */
#include "account/notices/BoardRows.h"

#include "account/common/Items.h"
#include "engine/Component.h"
#include "engine/ItemPath.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

QStringList BoardRecords(const QString& reply) {
    return ClosedRecords(reply, QStringLiteral("$%"));
}

Fields BoardFields(const QString& record) {
    return Fields(record, QStringLiteral("#$"));
}

void RowPool::Make(Component* owner, QQmlComponent* tmpl, QQuickItem* root, int count,
                   const std::function<void(QQuickItem* row)>& onClick) {
    // A second call does nothing once rows exist, so no row gets a second click action.
    if (!owner || !tmpl || !root || !rows_.isEmpty()) return;
    for (int i = 0; i < count; ++i) {
        QQuickItem* row = owner->Instantiate(tmpl, root);
        // The rows made so far stay in use, and Count then reports fewer than asked for.
        if (!row) return;
        row->setPosition({0, 0});
        row->setRotation(0);
        row->setScale(1);
        row->setVisible(false);
        QPointer<QQuickItem> guard(row);
        OnClicked(FindByName(row, u"Button"), row, [guard, onClick] {
            if (guard) onClick(guard);
        });
        rows_.append(row);
    }
}

void RowPool::HideAll() {
    for (const QPointer<QQuickItem>& row : std::as_const(rows_))
        if (row) row->setVisible(false);
}

void RowPool::FillRecords(const QString& reply, int minFields,
                          const std::function<void(int off, const Fields& f)>& fill) {
    // Rows are filled in place and only those left over hidden: hiding a row
    // that is filled again would cancel a press on it when the reply comes.
    int off = 0;
    for (const QString& record : BoardRecords(reply)) {
        if (off >= Count()) break;
        const Fields f = BoardFields(record);
        // A short record takes no row: with a minimum of 3, records of 3, 2 and 3 fields fill rows
        // 0 and 1.
        if (f.Count() < minFields) continue;
        fill(off++, f);
    }
    for (int i = off; i < Count(); ++i)
        if (rows_[i]) rows_[i]->setVisible(false);
}

void RowPool::Fill(QQuickItem* row, const QString& id, const QString& title) {
    if (!row) return;
    // The click handlers read the id back from this name.
    row->setObjectName(id);
    SetItemText(qobject_cast<QQuickItem*>(FindByName(row, u"Button")), title);
    row->setVisible(true);
}

}  // namespace cardroom
