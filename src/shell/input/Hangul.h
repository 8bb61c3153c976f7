// Turns typed keys into Korean text the way a two-set keyboard does. A key is
// a Latin letter of the layout ("r" types ㄱ, "R" ㄲ), a compatibility jamo
// (U+3131..U+3163), backspace (U+0008), or anything else, which is copied and
// ends the syllable. A lone initial or vowel is written as a conjoining jamo.
#pragma once

#include "shell/input/HangulState.h"

#include <QChar>
#include <QString>

namespace cardroom {

class Hangul {
public:
    static constexpr char16_t BACKSPACE = 0x0008;

    // Feeds one key; the result is in Text().
    void Input(QChar ch);
    // Ends the syllable and appends `ch` as it is (English mode, digits).
    void InputNoKorea(QChar ch);
    // Empties the text and the state.
    void Clear();
    // Ends the syllable; the text stays.
    void Reset();

    const QString& Text() const { return source; }
    // Replaces the text; the syllable state is left as it is.
    void SetText(const QString& text) { source = text; }

private:
    void BackKeyProc();
    void InputInitSoundProc(QChar c);
    void InputVowelProc(QChar c);
    void InputFinalConsonantProc(QChar c);
    // The jamo that layout key `c` types, else `c` itself.
    static QChar GetEngToKor(QChar c);

    HangulState hs;
    QString source;
    // The layout jamo of the key just before, when that key was a letter;
    // a space after any other key. The ㅙ and ㅞ rule reads it.
    QChar oldc = u' ';
};

}  // namespace cardroom
