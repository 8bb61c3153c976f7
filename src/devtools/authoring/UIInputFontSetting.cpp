/*
 * Swaps the plain input fields below the screen root for instances of a template, and sets the
 * font of the rich ones. The three operations walk the same item tree and differ in the fields
 * they pick; each reports its work line by line and ends with a count. Those that remove fields
 * gather them in a list first, pass them to Destroy and finish with one DestroyNow.
 */
#include "devtools/authoring/UIInputFontSetting.h"

#include "devtools/authoring/SceneWalk.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

using namespace authoring;

namespace {
QList<QQuickItem*> PlainFields(QQuickItem* root) {
    QList<QQuickItem*> out;
    for (QQuickItem* item : AllItems(root))
        if (IsPlainInputField(item)) out.append(item);
    return out;
}

void CopyProperty(const QQuickItem* from, QQuickItem* to, const char* name) {
    // setProperty on an undeclared name would quietly add a dynamic property to the item, so a
    // template lacking the property is reported instead.
    if (to->metaObject()->indexOfProperty(name) < 0) {
        Report(QStringLiteral("  template has no %1").arg(QLatin1String(name)));
        return;
    }
    to->setProperty(name, from->property(name));
}
}  // namespace

void UIInputFontSetting::ChangeInputField() {
    if (!inputFieldPref) {
        Report(QStringLiteral("ChangeInputField: no inputFieldPref; nothing changed"));
        return;
    }
    // The list is taken before the first template instance is made, so the loop meets no new items
    // and the same list serves the removal below.
    const QList<QQuickItem*> old = PlainFields(ScreenRoot(this));
    for (QQuickItem* field : old) {
        QQuickItem* parent = field->parentItem();
        if (!parent) continue;
        QQuickItem* rich = CreateUnder(inputFieldPref, parent);
        if (!rich) continue;
        rich->stackBefore(field);
        rich->setScale(1);
        rich->setObjectName(field->objectName());
        // isVisible gives the effective state, which is false for every child of a hidden parent.
        // Under such a parent the field's own setting cannot be told, so the new field is switched
        // on and appears together with the parent.
        rich->setVisible(field->isVisible() || !parent->isVisible());
        rich->setPosition(field->position());
        rich->setSize(field->size());
        CopyProperty(field, rich, "echoMode");
        CopyProperty(field, rich, "readOnly");
        CopyProperty(field, rich, "maximumLength");

        QQuickItem* oldHolder = DirectChild(field, QStringLiteral("Placeholder"));
        auto* newHolder = qobject_cast<QQuickItem*>(FindByPath(rich, u"Text Area/Placeholder"));
        if (oldHolder && newHolder) {
            newHolder->setVisible(oldHolder->isVisible());
            // A hidden placeholder passes on its hidden state only; the template's text is then
            // left alone.
            if (oldHolder->isVisible()) SetText(newHolder, Text(oldHolder));
        }
        Report(QStringLiteral("replaced: %1").arg(ScenePath(rich)));
    }
    for (QQuickItem* field : old) Destroy(field);
    DestroyNow();
    Report(QStringLiteral("ChangeInputField: %1 fields").arg(old.size()));
}

void UIInputFontSetting::DeleteOldInputFields() {
    const QList<QQuickItem*> old = PlainFields(ScreenRoot(this));
    for (QQuickItem* field : old) {
        Report(QStringLiteral("destroyed: %1").arg(ScenePath(field)));
        Destroy(field);
    }
    DestroyNow();
    Report(QStringLiteral("DeleteOldInputFields: %1 fields").arg(old.size()));
}

void UIInputFontSetting::ChangeInputFieldFonts() {
    // Checked before the walk, so a missing family leaves the fields' fonts as they were.
    if (!FontInstalled(inputFieldFont)) {
        Report(QStringLiteral("font \"%1\" is not installed; nothing changed").arg(inputFieldFont));
        return;
    }
    int fields = 0;
    for (QQuickItem* item : AllItems(ScreenRoot(this))) {
        if (!IsRichInputField(item)) continue;
        SetFontFamily(item, inputFieldFont);
        Report(QStringLiteral("font %1: %2").arg(inputFieldFont, ScenePath(item)));
        ++fields;
    }
    Report(QStringLiteral("ChangeInputFieldFonts: %1 fields").arg(fields));
}

}  // namespace cardroom
