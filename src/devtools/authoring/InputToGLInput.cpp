/*
 * Walks the screen and hangs a WebGLKorInputField on each plain text field that has none yet and
 * no "_" in its name. Existing makes a second run harmless to fields already done. Each field,
 * converted or passed over, leaves a line in the report.
 */
#include "devtools/authoring/InputToGLInput.h"

#include "devtools/authoring/SceneWalk.h"
#include "shell/input/WebGLKorInputField.h"

#include <QQmlEngine>

namespace cardroom {

using namespace authoring;

namespace {
constexpr QByteArrayView kCaret =
    "import QtQuick\n"
    "Rectangle { width: 3; color: parent ? parent.color : \"black\"; visible: parent ? parent.cursorVisible : false "
    "}\n";

// Looks among the field's own children first, then among its siblings, where one counts only if
// its Field() is this very field.
WebGLKorInputField* Existing(const QQuickItem* field) {
    for (QQuickItem* c : field->childItems())
        if (auto* f = qobject_cast<WebGLKorInputField*>(c)) return f;
    for (QQuickItem* c : field->parentItem() ? field->parentItem()->childItems() : QList<QQuickItem*>{})
        if (auto* f = qobject_cast<WebGLKorInputField*>(c); f && f->Field() == field) return f;
    return nullptr;
}
}  // namespace

void InputToGLInput::Convert() {
    QQmlEngine* engine = qmlEngine(this);
    int converted = 0;
    for (QQuickItem* field : AllItems(ScreenRoot(this))) {
        if (!IsPlainTextField(field)) continue;
        if (field->objectName().contains(u'_')) {
            Report(QStringLiteral("left alone (\"_\" in its name): %1").arg(ScenePath(field)));
            continue;
        }
        if (Existing(field)) {
            Report(QStringLiteral("already converted: %1").arg(ScenePath(field)));
            continue;
        }
        auto* web = new WebGLKorInputField;
        // The QObject parent owns the new item and the visual parent places it in the field. Both,
        // and enterSubmit, are set before componentComplete(), which runs the hookup.
        web->setParent(field);
        web->setParentItem(field);
        web->enterSubmit = true;
        // Completed as QML would, so that it hooks onto the field.
        auto* status = static_cast<QQmlParserStatus*>(web);
        status->classBegin();
        status->componentComplete();
        if (engine) {
            // The component is a child of the field, so it lives as long as the field that creates
            // its cursor from it. Without an engine the field keeps its own caret.
            auto* caret = new QQmlComponent(engine, field);
            caret->setData(kCaret.toByteArray(), QUrl());
            field->setProperty("cursorDelegate", QVariant::fromValue(caret));
        }
        Report(QStringLiteral("converted: %1").arg(ScenePath(field)));
        ++converted;
    }
    Report(QStringLiteral("Convert: %1 fields").arg(converted));
}

}  // namespace cardroom
