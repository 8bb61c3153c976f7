// The table's chip set: the chip faces by denomination and the chip models,
// and the conversion of an amount into the faces of the chips that show it.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QUrl>
#include <vector>

namespace cardroom {

// The entries of `totalChip` that show `money`, smallest first: each digit d
// of its shortest fixed-point text adds d chips of the entry of its place
// (1, 10, ... 10,000, and entry 5 for 100,000 and every higher place).
std::vector<int> CasinoChipEntries(double money);

class BaChipPack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> redChip MEMBER redChip)
    Q_PROPERTY(QList<QUrl> greenChip MEMBER greenChip)
    Q_PROPERTY(QList<QUrl> yellowChip MEMBER yellowChip)
    Q_PROPERTY(QList<QUrl> totalChip MEMBER totalChip)
    Q_PROPERTY(QQmlComponent* chip3dPref MEMBER chip3dPref)
    Q_PROPERTY(QQmlComponent* chip3dSimplePref MEMBER chip3dSimplePref)
public:
    using QObject::QObject;

    // The older three-colour set: entry d - 1 of a colour is the face of a
    // stack of d chips of that colour.
    QList<QUrl> redChip, greenChip, yellowChip;
    QList<QUrl> totalChip;  // six faces: 1, 10, 100, 1,000, 10,000, 100,000+
    QPointer<QQmlComponent> chip3dPref;
    QPointer<QQmlComponent> chip3dSimplePref;

    QList<QUrl> ConvertToSpriteCasino(double money) const;
    // The face for a chip value 0, 10, 100, 1,000 or 10,000; any other value
    // takes the highest face.
    QUrl GetToSprite(int m) const;

    // The three-colour set, which no table uses: one stack face per non-zero
    // digit of the whole amount, yellow for the ones, green for the tens and
    // red for the hundreds and every higher place; smallest place first.
    QList<QUrl> ConvertToSprite(double money) const;
    // The digits of the ones, tens, hundreds and thousands of the whole
    // amount (0 for a place it does not reach, and for no finite amount).
    static void ConvertTo(double money, int& b1, int& b2, int& b3, int& b4);
    // The value of a decimal digit; 0 for any other character.
    static int ConvertToChar(char c);

private:
    QUrl Face(int entry) const;
};

}  // namespace cardroom
