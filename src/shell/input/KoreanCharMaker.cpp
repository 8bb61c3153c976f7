/*
 * Translates between keys, jamo and syllables by position: a look-up finds where a key or jamo
 * stands in one table, and that index selects the entry in a paired table or enters the syllable
 * formula. The functions keep no state. Look-ups give -1 for unknown input, which callers must
 * catch before composing a character.
 */
#include "shell/input/KoreanCharMaker.h"

namespace cardroom {

namespace {

// Position of `ch` in `text`, or -1.
int Find(std::u16string_view text, QChar ch) {
    const auto at = text.find(ch.unicode());
    return at == std::u16string_view::npos ? -1 : int(at);
}

// Matches whole entries, so "hk" finds the compound vowel and not the entry "h".
template <std::size_t N>
int Find(const std::array<std::u16string_view, N>& table, QStringView str) {
    for (std::size_t i = 0; i < N; ++i) {
        if (QStringView(table[i].data(), qsizetype(table[i].size())) == str) return int(i);
    }
    return -1;
}

constexpr int kVowelCount = int(KoreanCharMaker::jungstrs.size());
constexpr int kFinalCount = int(KoreanCharMaker::jongstrs.size());

}  // namespace

// Works on either form of a key: 'B' and ㅠ both stand at position 1, so both give 'b'. A capital
// outside the table, such as 'R', keeps its case because shift changes its jamo.
QChar KoreanCharMaker::NonShiftKeyToLower(QChar ch) {
    if (const int at = Find(nonshiftkey_str, ch); at >= 0) return QChar(nonshiftkey_str[at]).toLower();
    if (const int at = Find(nonshiftkey_kstr, ch); at >= 0) return QChar(nonshiftkey_str[at]).toLower();
    return ch;
}

// For example 'r' is at position 3 and gives ㄱ; capitals are not in the table and come back
// unchanged.
QChar KoreanCharMaker::LayoutJamo(QChar ch) {
    const int at = Find(layout_keys, ch);
    return at >= 0 ? QChar(layout_types[at]) : ch;
}

QChar KoreanCharMaker::LayoutKey(QChar ch) {
    const int at = Find(layout_types, ch);
    return at >= 0 ? QChar(layout_keys[at]) : ch;
}

int KoreanCharMaker::GetInitSoundCode(QChar ch) {
    if (const int at = Find(chostring_k, ch); at >= 0) return at;
    return Find(chostring, ch);
}

int KoreanCharMaker::GetVowelCode(QStringView str) {
    if (const int at = Find(jungstrs, str); at >= 0) return at;
    return Find(jungstrs_k, str);
}

int KoreanCharMaker::GetVowelCode(QChar ch) {
    return GetVowelCode(QStringView(&ch, 1));
}

// Empty text matches entry 0 and so gives 0, "no final", while ㄸ, ㅃ and ㅉ have no entry and give
// -1.
int KoreanCharMaker::GetFinalConsonantCode(QStringView str) {
    if (const int at = Find(jongstrs, str); at >= 0) return at;
    return Find(jongstrs_k, str);
}

int KoreanCharMaker::GetFinalConsonantCode(QChar ch) {
    return GetFinalConsonantCode(QStringView(&ch, 1));
}

// Only a negative final is corrected; the initial must be 0 to 18 and the vowel 0 to 20. For 한, L
// 18, V 0 and T 4 give 44032 + 4 + 28 * (0 + 21 * 18) = 54620, which is U+D55C.
QChar KoreanCharMaker::GetCompleteChar(int init_sound, int vowel, int final_conso) {
    if (final_conso < 0) final_conso = 0;
    return QChar(char16_t(BASE_CODE + final_conso + kFinalCount * (vowel + kVowelCount * init_sound)));
}

QChar KoreanCharMaker::GetSingleJa(int value) {
    return QChar(char16_t(BASE_INIT + value));
}

QChar KoreanCharMaker::GetSingleVowel(int value) {
    return QChar(char16_t(BASE_VOWEL + value));
}

bool KoreanCharMaker::EnableDoubleVowel(int code) {
    return code == 8 || code == 13 || code == 18;  // ㅗ ㅜ ㅡ
}

bool KoreanCharMaker::EnableDoubleVowel(QChar ch) {
    return EnableDoubleVowel(GetVowelCode(ch));
}

// A code that is already a compound, such as 3 for ㄳ, gives false, so a final never grows past two
// parts.
bool KoreanCharMaker::EnableDoubleFinalConsonant(int code) {
    return code == 1 || code == 4 || code == 8 || code == 17;  // ㄱ ㄴ ㄹ ㅂ
}

bool KoreanCharMaker::EnableDoubleFinalConsonant(QChar ch) {
    return EnableDoubleFinalConsonant(GetFinalConsonantCode(ch));
}

bool KoreanCharMaker::IsInitSound(QChar ch) {
    return GetInitSoundCode(ch) >= 0;
}

bool KoreanCharMaker::IsVowel(QStringView str) {
    return GetVowelCode(str) >= 0;
}

bool KoreanCharMaker::IsFinalConsonant(QChar ch) {
    return GetFinalConsonantCode(ch) >= 0;
}

bool KoreanCharMaker::IsCharKey(QChar ch) {
    return ch.isLetter();
}

}  // namespace cardroom
