/*
 * Holds the parts of one Hangul syllable and redraws it as the last character of the text when a
 * part joins or leaves. The state names the step that gets the next key: initial, vowel, then
 * finals. A step that declines a key has already moved the state on, so the caller can offer the
 * same key again and reach a different step. The codes choose the composed character, while the
 * remembered keys of the first vowel and the finals allow parts to be taken back or moved to a new
 * syllable.
 */
#include "shell/input/HangulState.h"

#include "shell/input/KoreanCharMaker.h"

namespace cardroom {

using K = KoreanCharMaker;

void HangulState::ReplaceLast(QString& source, QChar ch) {
    if (source.isEmpty()) {
        source += ch;
    } else {
        source[source.size() - 1] = ch;
    }
}

void HangulState::Init() {
    *this = HangulState{};
}

void HangulState::ClearFinals() {
    final_conso = -1;
    final_consoFirst = FINAL_INIT_CHAR;
    final_consoLast = FINAL_INIT_CHAR;
    final_consoPossible = false;
}

bool HangulState::InputAtInitSound(QString& source, QChar ch) {
    // The state moves on even when the key is no initial. A vowel typed first is declined here
    // and, offered again, reaches InputFirstVowel with init_sound at -1.
    state = HGState::TURN_VOWEL;
    init_sound = K::GetInitSoundCode(ch);
    if (init_sound < 0) return false;
    source += K::GetSingleJa(init_sound);
    return true;
}

bool HangulState::InputFirstVowel(QString& source, QChar ch) {
    vowel = K::GetVowelCode(ch);
    // Another consonant after a lone initial: the first one stays in the text, and the key starts
    // a syllable of its own.
    if (vowel < 0) {
        state = HGState::TURN_INIT_SOUND;
        return false;
    }
    if (init_sound < 0) {
        // A vowel without an initial stands alone and joins nothing.
        source += K::GetSingleVowel(vowel);
        Init();
        return true;
    }
    // SetVowel picks the next step, and the lone initial is then overwritten by the syllable: ㄱ
    // and ㅏ become 가.
    SetVowel(ch);
    ReplaceLast(source, GetCompleteChar());
    return true;
}

// ㅗ followed by ㅏ turns 고 into 과. Taken or not, the state moves to the finals, so a consonant
// declined here is offered next as a final: 고 and ㄱ become 곡.
bool HangulState::InputSecondVowel(QString& source, QChar ch) {
    const QChar pair[] = {vowel_first, ch};
    const int code = K::GetVowelCode(QStringView(pair, 2));
    if (code >= 0) {
        vowel = code;
        ReplaceLast(source, GetCompleteChar());
    }
    state = HGState::TURN_FINAL_CONSONANT;
    ClearFinals();
    return code >= 0;
}

bool HangulState::InputFirstFinalConsonant(QString& source, QChar ch) {
    // SetFirstFinalConsonant reads final_conso, so the code has to be stored before that call.
    final_conso = K::GetFinalConsonantCode(ch);
    if (final_conso > 0) {
        ReplaceLast(source, GetCompleteChar());
        SetFirstFinalConsonant(ch);
        return true;
    }
    // The syllable is finished. Emptying the state for any other letter too
    // keeps a key that no table knows from coming back here for ever.
    Init();
    final_conso = 0;
    return false;
}

bool HangulState::InputSecondFinalConsonant(QString& source, QChar ch) {
    // The first key after an extendable final is tried as its second part. If that fails the flag
    // is already off, and the same key comes back to the tests below. For 달 and ㅏ the pair is no
    // final, so the second pass moves ㄹ on and the text becomes 다라.
    if (final_consoPossible) return SetSecondFinalConsonant(source, ch);
    if (K::IsVowel(QStringView(&ch, 1))) {
        LastFinalConsonantToInitSound(source);
        return false;
    }
    Init();
    return false;
}

bool HangulState::SetSecondFinalConsonant(QString& source, QChar ch) {
    final_consoPossible = false;
    // Compound finals are listed by their Latin keys; a jamo stands for its key.
    const QChar pair[] = {K::LayoutKey(final_consoFirst), K::LayoutKey(ch)};
    const int code = K::GetFinalConsonantCode(QStringView(pair, 2));
    // Nothing has been changed but the flag, so the syllable keeps its single final.
    if (code <= 0) return false;
    final_conso = code;
    final_consoLast = ch;
    ReplaceLast(source, GetCompleteChar());
    return true;
}

// Makes room for a vowel typed after a final by moving that final, or the last part of it, to a
// new syllable. The vowel itself is not used up: the caller offers it again, and it joins the
// moved initial.
void HangulState::LastFinalConsonantToInitSound(QString& source) {
    QChar moving;
    // With a compound final typed as two keys, the first stays: 닭 becomes 달, and ㄱ moves on.
    if (IsFull()) {
        final_conso = K::GetFinalConsonantCode(final_consoFirst);
        ReplaceLast(source, GetCompleteChar());
        moving = final_consoLast;
    } else {
        // The code and the key are saved first because ClearFinals wipes both.
        const int code = final_conso;
        moving = final_consoFirst;
        ClearFinals();
        state = HGState::TURN_FINAL_CONSONANT;
        SetVowel(vowel_first);
        // A compound final typed as one jamo (ㄳ) is no initial: its first
        // part stays behind and its second part moves on.
        if (!K::IsInitSound(moving) && code > 0 && K::jongstrs[code].size() == 2) {
            final_conso = K::GetFinalConsonantCode(QChar(K::jongstrs[code][0]));
            moving = QChar(K::jongstrs[code][1]);
        }
        ReplaceLast(source, GetCompleteChar());
    }
    init_sound = K::GetInitSoundCode(moving);
    source += K::GetSingleJa(init_sound);
    state = HGState::TURN_VOWEL;
    // With no vowel set, the key offered again is handled as a first vowel.
    vowel = -1;
    ClearFinals();
    vowelPossible = false;
}

// Turns vowelPossible on but not off, so a new syllable must start with it false. ㅗ leaves the
// state at the vowel step to wait for a second one, while ㅏ goes straight to the finals.
void HangulState::SetVowel(QChar ch) {
    vowel_first = ch;
    if (K::EnableDoubleVowel(ch)) {
        vowelPossible = true;
        state = HGState::TURN_VOWEL;
    } else {
        state = HGState::TURN_FINAL_CONSONANT;
    }
}

void HangulState::SetStateVowel() {
    state = HGState::TURN_VOWEL;
    vowel = -1;
    ClearFinals();
    vowelPossible = false;
}

// The old init_sound may stay, as InputAtInitSound overwrites it with the next key.
void HangulState::SetStateInitSound() {
    state = HGState::TURN_INIT_SOUND;
}

void HangulState::SetStateFinalConsonant() {
    state = HGState::TURN_FINAL_CONSONANT;
    ClearFinals();
}

void HangulState::SetFirstFinalConsonant(QChar ch) {
    final_consoFirst = ch;
    final_consoPossible = K::EnableDoubleFinalConsonant(final_conso);
}

// vowel_first still holds the first key, so 과 falls back to 고, and the vowel step can take a
// second vowel again.
void HangulState::ClearLastVowel() {
    state = HGState::TURN_VOWEL;
    vowel = K::GetVowelCode(vowel_first);
}

void HangulState::ClearLastFinalConsonant() {
    state = HGState::TURN_FINAL_CONSONANT;
    final_consoLast = FINAL_INIT_CHAR;
    final_conso = K::GetFinalConsonantCode(final_consoFirst);
    // Turned on again so that 달, left over from 닭, can take a second final once more.
    final_consoPossible = true;
}

void HangulState::ClearFinalConsonant() {
    ClearFinals();
    state = HGState::TURN_FINAL_CONSONANT;
    // SetVowel decides the final state: 곡 goes back to 고 at the vowel step, where ㅏ can still make
    // 과.
    SetVowel(vowel_first);
}

QChar HangulState::GetCompleteChar() const {
    return K::GetCompleteChar(init_sound, vowel, final_conso);
}

QChar HangulState::GetJaFormInitSound() const {
    return K::GetSingleJa(init_sound);
}

bool HangulState::IsSingleVowel() const {
    // A joined vowel differs from the code of its first key, so 과 fails this test and 고 passes.
    if (vowel < 0 || vowel != K::GetVowelCode(vowel_first)) return false;
    return (state == HGState::TURN_FINAL_CONSONANT && !IsFirstFinalConsonant()) || state == HGState::TURN_VOWEL;
}

bool HangulState::IsDoubleVowel() const {
    // True for 과: ㅘ takes no further vowel, but the ㅗ it began with did, which vowelPossible
    // remembers.
    return vowel >= 0 && !K::EnableDoubleVowel(vowel) && vowelPossible && !ExistFristFinalConsonant();
}

bool HangulState::IsInitSound() const {
    return state == HGState::TURN_VOWEL && vowel < 0;
}

bool HangulState::IsSingleFinalConsonant() const {
    return state == HGState::TURN_FINAL_CONSONANT && ExistFristFinalConsonant() && !ExistLastFinalConsonant();
}

bool HangulState::IsFull() const {
    return ExistFristFinalConsonant() && ExistLastFinalConsonant();
}

bool HangulState::EnableDoubleFinalConsonant() const {
    return K::EnableDoubleFinalConsonant(K::GetFinalConsonantCode(final_consoFirst));
}

}  // namespace cardroom
