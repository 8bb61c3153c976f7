/*
 * Tells whether the table is Go-Stop, resolves picture paths, and remembers in the settings which
 * notes were told.
 */
#include "gostop/table/TableKind.h"

#include "platform/Settings.h"
#include "shell/net/Channels.h"
#include "shell/packs/AssetDir.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

bool TableKind::IsGostop() {
    // Tested first, so the direct game needs no channel. Otherwise a missing slot counts as poker.
    if (ProjectInfo::Instance().directGame) return true;
    const GameSlot* slot = Channels::Instance().gameSlot(0);
    return slot && slot->holdemType == HoldemType::Matgo;
}

QUrl TableKind::asset(const QString& entry) const {
    return ResolveAsset(entry);
}

QString TableKind::NoteKey(const QString& note) {
    return ProjectInfo::Instance().GetPrefKey(QStringLiteral("told_") + note);
}

bool TableKind::firstTime(const QString& note) const {
    Settings& s = Settings::Instance();
    const QString key = NoteKey(note);
    // Asking uses the note up: the first call for "hint_match" stores 1 under its key, and later
    // calls find it.
    if (s.GetInt(key) != 0) return false;
    s.SetInt(key, 1);
    return true;
}

}  // namespace cardroom
