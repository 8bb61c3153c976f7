// What the board dialogs (notices, events, questions, messages) share: their
// replies, records split by "$%" and fields by "#$", and a fixed pool of rows.
#pragma once

#include "shell/records/Fields.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <functional>

namespace cardroom {

class Component;

// Every piece before a "$%"; the piece after the last one is not a record.
QStringList BoardRecords(const QString& reply);
Fields BoardFields(const QString& record);

// Rows made once with their dialog, hidden until filled. Each row's child
// "Button" carries one click action for the row's whole life, so refilling
// never adds another.
class RowPool {
public:
    void Make(Component* owner, QQmlComponent* tmpl, QQuickItem* root, int count,
              const std::function<void(QQuickItem* row)>& onClick);
    void HideAll();
    // Fills one row after the other from the records of `reply` that have
    // `minFields` fields or more, while rows remain, and hides the rows left.
    void FillRecords(const QString& reply, int minFields, const std::function<void(int off, const Fields& f)>& fill);
    int Count() const { return int(rows_.size()); }
    QQuickItem* At(int i) const { return i >= 0 && i < rows_.size() ? rows_[i].data() : nullptr; }
    // Names the row after `id`, writes `title` on its button and shows it.
    static void Fill(QQuickItem* row, const QString& id, const QString& title);

private:
    QList<QPointer<QQuickItem>> rows_;
};

}  // namespace cardroom
