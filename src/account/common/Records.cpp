/*
 * Strips and inserts the thousands commas of amount fields.
 */
#include "account/common/Records.h"

namespace cardroom {

QString WithoutCommas(QString text) {
    return text.remove(QLatin1Char(','));
}

std::optional<int> ReadCommaAmount(const QString& text) {
    return ReadWhole(WithoutCommas(text));
}

QString GroupDigits(qint64 amount) {
    const QString digits = QString::number(amount < 0 ? -amount : amount);
    QString grouped;
    // A comma goes in wherever a multiple of three digits remains: for 1234567 before indexes 1
    // and 4, giving 1,234,567.
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += QLatin1Char(',');
        grouped += digits[i];
    }
    return amount < 0 ? QLatin1Char('-') + grouped : grouped;
}

}  // namespace cardroom
