// What the authoring actions share: the report they print, the walk over every
// object of a loaded screen (hidden ones included) and how a Qt Quick item is
// recognised as a button, a text, an input field, a scroll bar or a view.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QQmlComponent;
class QQuickItem;

namespace cardroom::authoring {

// One line of what an action found or changed; also goes to the developer log.
void Report(const QString& line);
// The lines reported since the last call.
QStringList TakeReport();

// The topmost item of the screen that holds `item` (below the window's own item).
QQuickItem* ScreenRoot(QQuickItem* item);
// Every item below `root` and `root` itself, parents before children.
QList<QQuickItem*> AllItems(QQuickItem* root);
// The names from the screen root down to `item`, joined by "/".
QString ScenePath(const QQuickItem* item);

// Plain texts take no markup (PlainText, AutoText); rich ones do.
bool IsPlainText(const QQuickItem* item);
bool IsRichText(const QQuickItem* item);
// A rich-text input field is laid out as its template is: its first child is
// the "Text Area" that holds its "Placeholder" and its "Text".
bool IsRichInputField(const QQuickItem* item);
// A plain input field: a TextInput that is not the editor of a rich-text field.
bool IsPlainInputField(const QQuickItem* item);
// As above, and also a plain multi-line TextEdit.
bool IsPlainTextField(const QQuickItem* item);
bool IsScrollBar(const QQuickItem* item);
// A Flickable (list and grid views too) or a ScrollView control.
bool IsScrollView(const QQuickItem* item);

// Whether the item's font family was set, in the scene or by a binding.
bool HasFont(const QQuickItem* item);
void SetFontFamily(QQuickItem* item, const QString& family);
void SetFontPixelSize(QQuickItem* item, int size);
// Whether a font family of that name is installed.
bool FontInstalled(const QString& family);

// A new item from `tmpl`, parented before its bindings run; nullptr, reported,
// when the template fails.
QQuickItem* CreateUnder(QQmlComponent* tmpl, QQuickItem* parent);
// An item from inline QML ("import QtQuick; Image {}") under `parent`.
QQuickItem* CreateFromSource(QQuickItem* context, const QByteArray& qml, QQuickItem* parent);
// Takes the item out of the screen now and deletes it; DestroyNow() runs
// the pending deletions.
void Destroy(QQuickItem* item);
void DestroyNow();

}  // namespace cardroom::authoring
