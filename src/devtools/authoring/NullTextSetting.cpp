/*
 * Finds texts whose font family was never set and, on request, sets one. The three public font
 * methods differ only in the Mode they pass to Walk, which handles plain texts with setFont and
 * then rich texts with fontAsset. SettingInputFontSize works apart from these and changes only
 * pixel sizes.
 */
#include "devtools/authoring/NullTextSetting.h"

#include "devtools/authoring/SceneWalk.h"

#include <QQuickWindow>

namespace cardroom {

using namespace authoring;

QString NullTextSetting::GetParentName(const QQuickItem* tr) {
    QString out;
    const QQuickItem* top = tr && tr->window() ? tr->window()->contentItem() : nullptr;
    int names = 0;
    // Stops after five names or at the window's content item, whichever comes first. A "Title" in
    // "Panel" in "Main" gives "Main/Panel/Title/".
    for (const QQuickItem* at = tr; at && at != top && names < 5; at = at->parentItem(), ++names)
        out.prepend(at->objectName() + u'/');
    return out;
}

void NullTextSetting::FindNullFont() {
    Walk(Mode::Find);
}
void NullTextSetting::SettingFont() {
    Walk(Mode::Missing);
}
void NullTextSetting::SettingForceFont() {
    Walk(Mode::Force);
}

void NullTextSetting::Walk(Mode mode) {
    const QList<QQuickItem*> items = AllItems(ScreenRoot(this));
    struct Kind {
        const char* header;
        bool (*is)(const QQuickItem*);
        const QString& font;
    };
    const Kind kinds[] = {{"plain texts", &IsPlainText, setFont}, {"rich texts", &IsRichText, fontAsset}};
    for (const Kind& kind : kinds) {
        Report(QStringLiteral("---- %1 ----").arg(QLatin1String(kind.header)));
        // A family that is not installed would draw in the fallback font: that
        // is the fault being mended, so nothing is changed.
        const bool canSet = mode == Mode::Find || FontInstalled(kind.font);
        if (!canSet) {
            Report(QStringLiteral("font \"%1\" is not installed; nothing changed").arg(kind.font));
            // Only this kind is passed over: a missing plain font does not stop the rich texts
            // from being set. An empty family name counts as not installed.
            continue;
        }
        for (QQuickItem* item : items) {
            if (!kind.is(item)) continue;
            const bool missing = !HasFont(item);
            // Find and Missing pass over texts that have a family; Force takes them too.
            if (mode != Mode::Force && !missing) continue;
            if (mode != Mode::Find) SetFontFamily(item, kind.font);
            Report(GetParentName(item));
        }
    }
}

void NullTextSetting::SettingInputFontSize() {
    if (fontSize <= 0) {
        Report(QStringLiteral("fontSize %1 is not a size; nothing changed").arg(fontSize));
        return;
    }
    for (QQuickItem* field : AllItems(ScreenRoot(this))) {
        if (!IsRichInputField(field)) continue;
        // IsRichInputField has just checked that a first child exists and is the "Text Area", so
        // first() cannot meet an empty list. Only direct children of that area are resized.
        QQuickItem* area = field->childItems().first();
        for (QQuickItem* child : area->childItems())
            if (IsRichText(child) || child->inherits("QQuickTextInput") || child->inherits("QQuickTextEdit"))
                SetFontPixelSize(child, fontSize);
        Report(field->objectName());
    }
}

}  // namespace cardroom
