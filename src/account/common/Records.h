// Reading the operator's amount fields. Replies are split through Fields
// (shell/records), whose reads are bounds-checked and optional.
#pragma once

#include "shell/records/Fields.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

namespace cardroom {

// A whole number with every "," removed first: the deposit and withdrawal fields.
std::optional<int> ReadCommaAmount(const QString& text);
QString WithoutCommas(QString text);
// Digits grouped by commas, whatever the edition: what an amount field
// shows and reads back.
QString GroupDigits(qint64 amount);

}  // namespace cardroom
