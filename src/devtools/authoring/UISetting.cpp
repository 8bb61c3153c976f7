/*
 * Gives each dialog in the list a fresh frame made from the template, then writes the title with
 * the same index into it. The first child of a dialog is taken as its panel, and the frame becomes
 * the first child of that panel. The old frame is recognised by position and name, so the name and
 * stacking order given here are what let a later run replace the frame. Old frames are handed to
 * Destroy inside the loop, and DestroyNow follows once after it.
 */
#include "devtools/authoring/UISetting.h"

#include "devtools/authoring/SceneWalk.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

using namespace authoring;

void UISetting::CreateWindows() {
    if (!windowDlgPref) {
        Report(QStringLiteral("CreateWindows: no windowDlgPref; nothing changed"));
        return;
    }
    int rebuilt = 0;
    for (qsizetype i = 0; i < dialogs.size(); ++i) {
        DialogBase* dialog = dialogs[i];
        if (!dialog || dialog->childItems().isEmpty()) {
            Report(QStringLiteral("dialog %1 has no panel; skipped").arg(i));
            continue;
        }
        QQuickItem* panel = dialog->childItems().first();
        const QList<QQuickItem*> before = panel->childItems();
        // Only the first child is tested, ignoring case: "OldWindow" matches, while a panel whose
        // first child is named "Content" loses nothing.
        if (!before.isEmpty() && before.first()->objectName().toLower().contains(QLatin1String("window"))) {
            Report(QStringLiteral("old frame removed: %1").arg(ScenePath(before.first())));
            Destroy(before.first());
        }
        QQuickItem* frame = CreateUnder(windowDlgPref, panel);
        if (!frame) continue;
        frame->setScale(1);
        frame->setVisible(true);
        frame->setObjectName(QStringLiteral("Window"));
        // Read again because the panel's children have changed since `before`. The list includes
        // the new frame, so first() has an item to return.
        const QList<QQuickItem*> now = panel->childItems();
        if (now.first() != frame) frame->stackBefore(now.first());

        QQuickItem* title = DirectChild(frame, QStringLiteral("TextTitle"));
        // The title may sit directly in the frame or one level down in its header.
        if (!title) title = qobject_cast<QQuickItem*>(FindByPath(frame, u"Header/TextTitle"));
        // The exit button is looked up only: how it is wired stays with the dialog.
        QQuickItem* exit = DirectChild(frame, QStringLiteral("ButtonExit"));
        if (!exit && !frame->childItems().isEmpty()) exit = frame->childItems().first();
        QString titleText;
        // Fewer titles than dialogs is allowed: with two titles, the dialog at index 2 still gets
        // its frame but keeps the template's title text.
        if (i >= dialogTitles.size()) {
            titleText = QStringLiteral("(no title given)");
        } else if (!title) {
            titleText = QStringLiteral("(frame has no TextTitle)");
        } else {
            SetText(title, dialogTitles[i]);
            titleText = QStringLiteral("\"%1\"").arg(dialogTitles[i]);
        }
        Report(QStringLiteral("frame rebuilt: %1, title %2, exit %3")
                   .arg(ScenePath(dialog), titleText, exit ? ScenePath(exit) : QStringLiteral("none")));
        ++rebuilt;
    }
    DestroyNow();
    Report(QStringLiteral("CreateWindows: %1 of %2 dialogs").arg(rebuilt).arg(dialogs.size()));
}

}  // namespace cardroom
