/*
 * Reads the avatar list at Start and rebuilds sex from it, one number for each line kept.
 */
#include "shell/packs/AvatarSex.h"

#include "shell/packs/AssetDir.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAvatar, "cardroom.packs")

namespace cardroom {

QPointer<AvatarSex> AvatarSex::Instance;

AvatarSex::~AvatarSex() = default;

void AvatarSex::Start() {
    Instance = this;
    Load();
}

void AvatarSex::Load() {
    if (txtFileName.isEmpty()) {
        qCCritical(lcAvatar).noquote() << "아바타 File 이름이 없습니다.";
        return;
    }
    const auto text = ReadTextResource(txtFileName);
    // A missing resource empties the list, whereas an unset file name above leaves the earlier one
    // standing.
    if (!text) {
        qCCritical(lcAvatar).noquote() << "Avatar list missing:" << txtFileName;
        sex.clear();
        return;
    }
    LoadText(*text);
}

void AvatarSex::LoadText(const QString& text) {
    sex.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // A skipped line takes no avatar number: "0:m", "", "1:f" gives 0, 1.
        if (line.size() <= 1) continue;
        // The number before the colon is not read; position alone decides the avatar.
        const QString part = line.contains(QLatin1Char(':')) ? line.section(QLatin1Char(':'), 1, 1) : line;
        sex.append(part.contains(QLatin1Char('f')) ? 1 : 0);
    }
}

}  // namespace cardroom
