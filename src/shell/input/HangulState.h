// The syllable under composition. Each Input... step takes the composed text
// by reference, changes its last character in place, and returns whether it
// took the key; a declined key goes on to the step the state now names.
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

namespace cardroom {

enum class HGState : std::int32_t {
    TURN_INIT_SOUND = 0,       // nothing under composition
    TURN_VOWEL = 1,            // a lone initial, or a vowel (ㅗ ㅜ ㅡ) that may take a second
    TURN_FINAL_CONSONANT = 2,  // the vowel is complete; finals may follow
};

class HangulState {
public:
    static constexpr char16_t VOWEL_INIT_CHAR = 0;
    static constexpr char16_t FINAL_INIT_CHAR = 0;

    int init_sound = -1;                       // L, or -1
    int vowel = -1;                            // V, or -1
    QChar vowel_first = VOWEL_INIT_CHAR;       // the key of the first vowel
    bool vowelPossible = false;                // the first vowel can take a second one
    int final_conso = -1;                      // T; -1 and 0 both mean no final
    QChar final_consoFirst = FINAL_INIT_CHAR;  // the key of the first final
    QChar final_consoLast = FINAL_INIT_CHAR;   // the key of a compound final's second part
    bool final_consoPossible = false;          // the first final can take a second one
    HGState state = HGState::TURN_INIT_SOUND;

    HGState State() const { return state; }

    void Init();
    bool InputAtInitSound(QString& source, QChar ch);
    bool InputFirstVowel(QString& source, QChar ch);
    bool InputSecondVowel(QString& source, QChar ch);
    bool InputFirstFinalConsonant(QString& source, QChar ch);
    bool InputSecondFinalConsonant(QString& source, QChar ch);
    bool SetSecondFinalConsonant(QString& source, QChar ch);
    void LastFinalConsonantToInitSound(QString& source);

    void SetVowel(QChar ch);
    void SetStateVowel();
    void SetStateInitSound();
    void SetStateFinalConsonant();
    void SetFirstFinalConsonant(QChar ch);
    void ClearLastVowel();
    void ClearLastFinalConsonant();
    void ClearFinalConsonant();

    QChar GetCompleteChar() const;
    QChar GetJaFormInitSound() const;

    bool IsSingleVowel() const;
    bool IsDoubleVowel() const;
    bool IsInitSound() const;
    bool IsSingleFinalConsonant() const;
    bool IsFull() const;
    bool ExistVowel() const { return vowel >= 0; }
    bool ExistFinalConsonant() const { return final_conso > 0; }
    bool ExistFristFinalConsonant() const { return final_consoFirst != QChar(FINAL_INIT_CHAR); }
    bool ExistLastFinalConsonant() const { return final_consoLast != QChar(FINAL_INIT_CHAR); }
    bool IsFirstFinalConsonant() const { return final_conso > 0; }
    bool EnableDoubleFinalConsonant() const;

    // Puts `ch` in place of the text's last character (appends it to an
    // empty text, which a caller's SetText can leave behind).
    static void ReplaceLast(QString& source, QChar ch);

private:
    void ClearFinals();
};

}  // namespace cardroom
