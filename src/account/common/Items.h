// Small helpers the account dialogs share: the text of a label or field,
// and a list of rows made from a template.
#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <functional>

namespace cardroom {

class Component;

// The developer log of the account dialogs. No password, access code,
// purchase token or address that holds one goes into it.
Q_DECLARE_LOGGING_CATEGORY(lcAccount)

// The "text" of a label or field; empty for none.
QString ItemText(const QQuickItem* item);
void SetItemText(QQuickItem* item, const QString& text);

// Rows made from a template under a parent, destroyed together before a reload.
class RowList {
public:
    ~RowList() { Clear(); }
    // Takes every row off the screen at once and destroys it.
    void Clear();
    // A copy of `tmpl` under `root` at the origin, unrotated, unit scale;
    // nullptr (logged) when it cannot be made.
    QQuickItem* Add(Component* owner, QQmlComponent* tmpl, QQuickItem* root);
    // Destroys the row made last (one whose record could not be read).
    void RemoveLast();
    // A row from `tmpl` for each record that `read` can put into it; a row
    // whose record it cannot read is destroyed again. The records skipped.
    int AddRecords(Component* owner, QQmlComponent* tmpl, QQuickItem* root, const QStringList& records,
                   const std::function<bool(QQuickItem* row, const QString& record)>& read);
    int Count() const { return int(rows_.size()); }
    QQuickItem* At(int i) const { return i >= 0 && i < rows_.size() ? rows_[i].data() : nullptr; }
    // Sets the text of the row's child named `name`, when it has one.
    static void SetCell(QQuickItem* row, const QString& name, const QString& text);

private:
    QList<QPointer<QQuickItem>> rows_;
};

}  // namespace cardroom
