#include "shell/input/Hangul.h"

#include "shell/input/KoreanCharMaker.h"

namespace cardroom {

using K = KoreanCharMaker;

namespace {
constexpr char16_t kNoLetter = u' ';
}

void Hangul::Input(QChar ch) {
    if (ch == QChar(BACKSPACE)) {
        BackKeyProc();
        oldc = kNoLetter;
        return;
    }
    if (!K::IsCharKey(ch)) {
        source += ch;
        hs.Init();
        oldc = kNoLetter;
        return;
    }
    QChar c = K::NonShiftKeyToLower(ch);
    // ㅐ and ㅔ are shift-sensitive keys and never normalised, so ㅗ+ㅐ and
    // ㅜ+ㅔ typed as jamo are joined here. oldc is a letter only right after
    // that ㅗ or ㅜ, so the backspace takes back just that vowel.
    if (c == QChar(u'ㅐ') && oldc == QChar(u'ㅗ')) {
        BackKeyProc();
        c = QChar(u'ㅙ');
    } else if (oldc == QChar(u'ㅜ') && c == QChar(u'ㅔ')) {
        BackKeyProc();
        c = QChar(u'ㅞ');
    }
    switch (hs.State()) {
        case HGState::TURN_INIT_SOUND:
            InputInitSoundProc(c);
            break;
        case HGState::TURN_VOWEL:
            InputVowelProc(c);
            break;
        case HGState::TURN_FINAL_CONSONANT:
            InputFinalConsonantProc(c);
            break;
    }
    oldc = GetEngToKor(c);
}

void Hangul::InputInitSoundProc(QChar c) {
    if (hs.InputAtInitSound(source, c)) return;
    if (!K::IsVowel(QStringView(&c, 1))) {
        // Neither initial nor vowel: no step would ever take it, so it is
        // copied like a character that is no letter.
        hs.Init();
        source += c;
        return;
    }
    Input(c);
}

void Hangul::InputVowelProc(QChar c) {
    const bool accepted = hs.vowel < 0 ? hs.InputFirstVowel(source, c) : hs.InputSecondVowel(source, c);
    if (!accepted) Input(c);
}

void Hangul::InputFinalConsonantProc(QChar c) {
    const bool accepted =
        hs.IsFirstFinalConsonant() ? hs.InputSecondFinalConsonant(source, c) : hs.InputFirstFinalConsonant(source, c);
    if (!accepted) Input(c);
}

void Hangul::BackKeyProc() {
    if (source.isEmpty()) return;
    if (hs.state == HGState::TURN_INIT_SOUND || hs.IsInitSound()) {
        hs.SetStateInitSound();
        source.chop(1);
        return;
    }
    if (hs.IsSingleVowel()) {
        hs.SetStateVowel();
        HangulState::ReplaceLast(source, hs.GetJaFormInitSound());  // 가 becomes ᄀ
        return;
    }
    if (hs.IsDoubleVowel()) {
        hs.ClearLastVowel();
        HangulState::ReplaceLast(source, hs.GetCompleteChar());  // 과 becomes 고
        return;
    }
    if (hs.state != HGState::TURN_FINAL_CONSONANT || !hs.ExistFristFinalConsonant()) return;
    if (hs.ExistLastFinalConsonant()) {
        hs.ClearLastFinalConsonant();  // 닭 becomes 달
    } else {
        hs.ClearFinalConsonant();  // 달 becomes 다
    }
    HangulState::ReplaceLast(source, hs.GetCompleteChar());
}

void Hangul::InputNoKorea(QChar ch) {
    hs.Init();
    source += ch;
    oldc = kNoLetter;
}

void Hangul::Clear() {
    hs.Init();
    source.clear();
    oldc = kNoLetter;
}

void Hangul::Reset() {
    // oldc is cleared too: the ㅙ and ㅞ rule must not reach back into a
    // syllable that is no longer under composition.
    hs.Init();
    oldc = kNoLetter;
}

QChar Hangul::GetEngToKor(QChar c) {
    return K::LayoutJamo(c);
}

}  // namespace cardroom
