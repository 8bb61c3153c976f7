/*
 * Holds the helpers the authoring actions are built on. An action usually gets its screen with
 * ScreenRoot, lists it with AllItems, picks items with the Is... tests and logs through Report.
 * Report lines gather in one list shared by the whole process until TakeReport empties it. Items
 * are told apart by Qt class name, object name and properties, so no private Qt headers are
 * needed.
 */
#include "devtools/authoring/SceneWalk.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>
#include <functional>

namespace cardroom::authoring {

namespace {
QStringList& Lines() {
    static QStringList lines;
    return lines;
}

// Text.PlainText and Text.AutoText; the others (RichText, StyledText,
// MarkdownText) read markup.
bool PlainFormat(int format) {
    return format == 0 || format == 2;
}
}  // namespace

void Report(const QString& line) {
    Lines().append(line);
    qInfo().noquote() << "author:" << line;
}

QStringList TakeReport() {
    QStringList out;
    // Swapping with an empty list hands over the lines and clears the store in one step.
    out.swap(Lines());
    return out;
}

// Climbs until the parent is the window's content item, so any item of a screen leads to the same
// root. An item in no window climbs to its topmost ancestor.
QQuickItem* ScreenRoot(QQuickItem* item) {
    if (!item) return nullptr;
    QQuickItem* top = item->window() ? item->window()->contentItem() : nullptr;
    while (item->parentItem() && item->parentItem() != top) item = item->parentItem();
    return item;
}

// The list is a snapshot in depth-first order: items added later are not in it, and deleting an
// item leaves its pointer behind in the list.
QList<QQuickItem*> AllItems(QQuickItem* root) {
    QList<QQuickItem*> out;
    if (!root) return out;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* at) {
        out.append(at);
        for (QQuickItem* c : at->childItems()) visit(c);
    };
    visit(root);
    return out;
}

QString ScenePath(const QQuickItem* item) {
    QStringList names;
    const QQuickItem* top = item && item->window() ? item->window()->contentItem() : nullptr;
    for (const QQuickItem* at = item; at && at != top; at = at->parentItem()) names.prepend(at->objectName());
    return names.join(u'/');
}

bool IsPlainText(const QQuickItem* item) {
    return item && item->inherits("QQuickText") && PlainFormat(item->property("textFormat").toInt());
}

bool IsRichText(const QQuickItem* item) {
    return item && item->inherits("QQuickText") && !PlainFormat(item->property("textFormat").toInt());
}

bool IsRichInputField(const QQuickItem* item) {
    if (!item) return false;
    const QList<QQuickItem*> children = item->childItems();
    return !children.isEmpty() && children.first()->objectName() == QLatin1String("Text Area");
}

// Starts at the parent, so the item itself is not tested. This keeps the inner editor of a
// rich-text field from being taken for a plain field.
static bool InsideRichInputField(const QQuickItem* item) {
    for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem())
        if (IsRichInputField(at)) return true;
    return false;
}

bool IsPlainInputField(const QQuickItem* item) {
    return item && item->inherits("QQuickTextInput") && !InsideRichInputField(item);
}

bool IsPlainTextField(const QQuickItem* item) {
    return IsPlainInputField(item) || (item && item->inherits("QQuickTextEdit") && !InsideRichInputField(item));
}

bool IsScrollBar(const QQuickItem* item) {
    return item && item->inherits("QQuickScrollBar");
}

bool IsScrollView(const QQuickItem* item) {
    if (!item) return false;
    if (item->inherits("QQuickScrollView")) return true;
    // The Flickable inside a ScrollView control is that view's own.
    return item->inherits("QQuickFlickable") &&
           !(item->parentItem() && item->parentItem()->inherits("QQuickScrollView"));
}

// An item's font property holds a family even when none was set, so the resolve mask is checked to
// see whether one was given explicitly.
bool HasFont(const QQuickItem* item) {
    const QFont font = item->property("font").value<QFont>();
    return (font.resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved)) && !font.family().isEmpty();
}

// The font is read, changed and written back whole, so its size, weight and other attributes stay
// as they were.
void SetFontFamily(QQuickItem* item, const QString& family) {
    QFont font = item->property("font").value<QFont>();
    font.setFamily(family);
    item->setProperty("font", font);
}

void SetFontPixelSize(QQuickItem* item, int size) {
    QFont font = item->property("font").value<QFont>();
    font.setPixelSize(size);
    item->setProperty("font", font);
}

bool FontInstalled(const QString& family) {
    return !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QQuickItem* CreateUnder(QQmlComponent* tmpl, QQuickItem* parent) {
    if (!tmpl || !parent) return nullptr;
    QQmlContext* context = tmpl->creationContext();
    // A component built in C++, as in CreateFromSource, has no creation context, so the parent's
    // is used.
    if (!context) context = qmlContext(parent);
    QObject* created = tmpl->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(created);
    if (!item) {
        if (created) {
            // A creation begun with beginCreate() has to be completed even when the object is not
            // an item and is deleted at once.
            tmpl->completeCreate();
            delete created;
        }
        Report(QStringLiteral("template failed: %1").arg(tmpl->errorString().trimmed()));
        return nullptr;
    }
    // Parenting comes between beginCreate() and completeCreate(), so bindings that use `parent`
    // find it on their first run. The QObject parent also owns the item.
    item->setParent(parent);
    item->setParentItem(parent);
    tmpl->completeCreate();
    return item;
}

// Returns nullptr without a report when `context` has no QML engine; errors in the QML text are
// reported by CreateUnder.
QQuickItem* CreateFromSource(QQuickItem* context, const QByteArray& qml, QQuickItem* parent) {
    QQmlEngine* engine = qmlEngine(context);
    if (!engine) return nullptr;
    QQmlComponent tmpl(engine);
    tmpl.setData(qml, QUrl());
    return CreateUnder(&tmpl, parent);
}

// deleteLater() keeps the object alive for now, so pointers in a list being walked stay valid
// until the pending deletions run.
void Destroy(QQuickItem* item) {
    if (!item) return;
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}

void DestroyNow() {
    // With a null receiver this runs every deferred deletion pending in the thread, not just those
    // queued by Destroy. Call it once no loop still uses the items.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace cardroom::authoring
