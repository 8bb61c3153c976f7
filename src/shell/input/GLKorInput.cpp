/*
 * Turns key presses aimed at one text field into edits of that field's text. SetInput installs the
 * event filter; eventFilter deals with key releases itself and hands presses to HandleKeyPress,
 * which looks the key up in a table and feeds the character to the composer. An edit runs in a
 * fixed order: TakeFieldText brings the composer level with the field, the composer takes the
 * character, and ShowComposed writes the whole text back. The mode and the shift flag are static
 * and so hold across fields, while the composer belongs to one component.
 */
#include "shell/input/GLKorInput.h"

#include "shell/input/GLInputDlg.h"
#include "shell/screen/ScreenHost.h"

#include <QKeyEvent>

namespace cardroom {

bool GLKorInput::kor = true;
bool GLKorInput::shift = false;

namespace {

GLKorInput::KeyData Row(const char* kor, const char* eng, const char* skor, const char* seng) {
    return {QString::fromUtf8(kor), QString::fromUtf8(eng), QString::fromUtf8(skor), QString::fromUtf8(seng)};
}

QHash<int, GLKorInput::KeyData> MakeKeyTable() {
    QHash<int, GLKorInput::KeyData> t;
    // Qt numbers Key_A to Key_Z in alphabetical order, so the offset from Key_A gives the Latin
    // letter: Key_C is 2 further on and yields "c" and "C". Only Q, W, E, R, T, O and P have a
    // different jamo with shift.
    const auto letter = [&t](Qt::Key key, const char* kor, const char* skor) {
        const char lower = char('a' + (key - Qt::Key_A));
        const char lowerText[2] = {lower, 0};
        const char upperText[2] = {char(lower - 'a' + 'A'), 0};
        t.insert(key, Row(kor, lowerText, skor, upperText));
    };
    letter(Qt::Key_A, "ㅁ", "ㅁ");
    letter(Qt::Key_S, "ㄴ", "ㄴ");
    letter(Qt::Key_D, "ㅇ", "ㅇ");
    letter(Qt::Key_F, "ㄹ", "ㄹ");
    letter(Qt::Key_G, "ㅎ", "ㅎ");
    letter(Qt::Key_H, "ㅗ", "ㅗ");
    letter(Qt::Key_J, "ㅓ", "ㅓ");
    letter(Qt::Key_K, "ㅏ", "ㅏ");
    letter(Qt::Key_L, "ㅣ", "ㅣ");
    letter(Qt::Key_Q, "ㅂ", "ㅃ");
    letter(Qt::Key_W, "ㅈ", "ㅉ");
    letter(Qt::Key_E, "ㄷ", "ㄸ");
    letter(Qt::Key_R, "ㄱ", "ㄲ");
    letter(Qt::Key_T, "ㅅ", "ㅆ");
    letter(Qt::Key_Y, "ㅛ", "ㅛ");
    letter(Qt::Key_U, "ㅕ", "ㅕ");
    letter(Qt::Key_I, "ㅑ", "ㅑ");
    letter(Qt::Key_O, "ㅐ", "ㅒ");
    letter(Qt::Key_P, "ㅔ", "ㅖ");
    letter(Qt::Key_Z, "ㅋ", "ㅋ");
    letter(Qt::Key_X, "ㅌ", "ㅌ");
    letter(Qt::Key_C, "ㅊ", "ㅊ");
    letter(Qt::Key_V, "ㅍ", "ㅍ");
    letter(Qt::Key_B, "ㅠ", "ㅠ");
    letter(Qt::Key_N, "ㅜ", "ㅜ");
    letter(Qt::Key_M, "ㅡ", "ㅡ");
    // Qt names a shifted symbol by what it types (Shift+; is Key_Colon), so
    // that key always types its shifted value.
    const auto symbol = [&t](int key, int shiftedKey, const char* plain, const char* shifted) {
        t.insert(key, Row(plain, plain, shifted, shifted));
        t.insert(shiftedKey, Row(shifted, shifted, shifted, shifted));
    };
    symbol(Qt::Key_Semicolon, Qt::Key_Colon, ";", ":");
    symbol(Qt::Key_Apostrophe, Qt::Key_QuoteDbl, "'", "\"");
    symbol(Qt::Key_BracketLeft, Qt::Key_BraceLeft, "[", "{");
    symbol(Qt::Key_BracketRight, Qt::Key_BraceRight, "]", "}");
    symbol(Qt::Key_Comma, Qt::Key_Less, ",", "<");
    symbol(Qt::Key_Period, Qt::Key_Greater, ".", ">");
    symbol(Qt::Key_Slash, Qt::Key_Question, "/", "?");
    // Both arrays are indexed by the digit, so they start with the symbol above 0 and must keep
    // the same order: index 2 pairs Key_At with "@".
    const int shiftedDigits[10] = {Qt::Key_ParenRight, Qt::Key_Exclam,   Qt::Key_At,          Qt::Key_NumberSign,
                                   Qt::Key_Dollar,     Qt::Key_Percent,  Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                                   Qt::Key_Asterisk,   Qt::Key_ParenLeft};
    const char* shiftedText[10] = {")", "!", "@", "#", "$", "%", "^", "&", "*", "("};
    for (int d = 0; d < 10; ++d) {
        const char digit[2] = {char('0' + d), 0};
        symbol(Qt::Key_0 + d, shiftedDigits[d], digit, shiftedText[d]);
    }
    return t;
}

bool OnPhone() {
    return ScreenHost::Instance().isMobile();
}

}  // namespace

const QHash<int, GLKorInput::KeyData>& GLKorInput::KeyTable() {
    static const QHash<int, KeyData> table = MakeKeyTable();
    return table;
}

// For Key_R this gives ㄱ or ㄲ in Korean mode and r or R in English mode. Taking the first
// character needs a row without empty strings, and one QChar is enough because the table holds
// only ASCII and compatibility jamo.
std::optional<QChar> GLKorInput::KeyValue(int key, bool korean, bool shifted) {
    auto it = KeyTable().constFind(key);
    if (it == KeyTable().constEnd()) return std::nullopt;
    const QString& v = korean ? (shifted ? it->skor : it->kor) : (shifted ? it->seng : it->eng);
    return v.front();
}

GLKorInput::GLKorInput(QQuickItem* parent) : Component(parent) {}

GLKorInput::~GLKorInput() {
    // The pointer is a QPointer, so it is null here if the field was destroyed first.
    if (input_) input_->removeEventFilter(this);
}

void GLKorInput::SetKorean(bool on) {
    // The early return keeps an unchanged mode from sending signals. Below it the flag is set
    // before the signals go out, so handlers already read the new mode.
    if (kor == on) return;
    kor = on;
    for (GLKorInput* field : Component::FindAll<GLKorInput>()) emit field->modeChanged();
    if (GLInputDlg* dlg = GLInputDlg::Instance()) emit dlg->modeChanged();
}

// Null is accepted and detaches the component. The composer is left alone here; TakeFieldText
// compares it with the new field's text at the next key.
void GLKorInput::SetInput(QQuickItem* field) {
    if (field == input_) return;
    if (input_) input_->removeEventFilter(this);
    input_ = field;
    if (input_) input_->installEventFilter(this);
    emit inputChanged();
}

void GLKorInput::Awake() {
    FindInput();
}

void GLKorInput::FindInput() {
    // A field that was set explicitly wins; the first child is only the fallback.
    if (input_) return;
    const QList<QQuickItem*> children = childItems();
    if (!children.isEmpty()) SetInput(children.first());
}

void GLKorInput::Active(int contenttype, int linetype) {
    contentType = contenttype;
    lineType = linetype;
    FindInput();
    if (!input_) return;
    input_->forceActiveFocus();
    const bool secret = contenttype == int(InputContentType::Password) || contenttype == int(InputContentType::Pin);
    // The property is looked up first because setProperty on an unknown name would create a
    // dynamic property and mask nothing. The value is written for other content types too, so a
    // field reused after a password shows its text again.
    if (input_->metaObject()->indexOfProperty("password") >= 0)
        input_->setProperty("password", secret);
    else if (input_->metaObject()->indexOfProperty("echoMode") >= 0)
        input_->setProperty("echoMode", secret ? 2 : 0);  // TextInput.Password : TextInput.Normal
}

void GLKorInput::SetInputText(const QString& t) {
    if (input_) input_->setProperty("text", t);
}

void GLKorInput::Clear() {
    FindInput();
    if (input_) input_->setProperty("text", QString());
    hangul.Clear();
}

QString GLKorInput::GetString() const {
    return input_ ? input_->property("text").toString() : QString();
}

// Matching texts mean the syllable may go on growing. Otherwise the text was changed from outside,
// and Reset must follow SetText, which leaves the syllable state alone. If 가 is under composition
// and a paste makes the field 가나, a following ㄱ then starts a new syllable instead of overwriting
// 나.
void GLKorInput::TakeFieldText() {
    const QString shown = GetString();
    if (shown == hangul.Text()) return;
    hangul.SetText(shown);
    hangul.Reset();
}

void GLKorInput::ShowComposed() {
    if (!input_) return;
    input_->setProperty("text", hangul.Text());
    // The composer edits only the end of the text, so the cursor is moved there, after the text is
    // in place.
    input_->setProperty("cursorPosition", hangul.Text().size());
}

void GLKorInput::AddKor(QChar c) {
    TakeFieldText();
    hangul.Input(c);
    ShowComposed();
}

void GLKorInput::AddNoKor(QChar c) {
    TakeFieldText();
    hangul.InputNoKorea(c);
    ShowComposed();
}

// Asks the field itself and not contentType, so a field masked by its own settings counts too. A
// missing property reads as false or 0.
bool GLKorInput::IsSecret() const {
    if (!input_) return false;
    return input_->property("password").toBool() || input_->property("echoMode").toInt() == 2;  // TextInput.Password
}

// Only gives the field the focus; its text and the syllable under composition stay as they are.
void GLKorInput::ClearRound() {
    if (input_) input_->forceActiveFocus();
}

bool GLKorInput::eventFilter(QObject* watched, QEvent* event) {
    // Returning false leaves the event to the field, and returning true consumes it.
    if (watched != input_ || !isEnabled() || OnPhone()) return false;
    if (event->type() == QEvent::KeyRelease) {
        auto* e = static_cast<QKeyEvent*>(event);
        // A held key repeats its release as well; without this check, holding the Hangul key would
        // flip the mode again and again.
        if (e->isAutoRepeat()) return false;
        if (e->key() == Qt::Key_Shift) shift = false;
        if (e->key() == Qt::Key_Hangul || e->key() == Qt::Key_AltGr) {
            SetKorean(!kor);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) return HandleKeyPress(static_cast<QKeyEvent*>(event));
    return false;
}

// Keys are handled as they arrive, so that two keys pressed within one
// frame keep their order.
bool GLKorInput::HandleKeyPress(QKeyEvent* e) {
    const int key = e->key();
    if (key == Qt::Key_Shift) {
        shift = true;
        return false;
    }
    // The switch itself happens on release. The press is consumed here, ahead of the modifier test
    // below.
    if (key == Qt::Key_Hangul || key == Qt::Key_AltGr) return true;
    // Shortcuts (copy, paste, select all) stay the field's own.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // Backspace goes through the composer so that it can undo one part of a syllable: 닭 becomes 달.
    // With no syllable under composition it removes a whole character.
    if (key == Qt::Key_Backspace) {
        AddKor(QChar(Hangul::BACKSPACE));
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Both conditions are needed to submit: a TextEdit gets a line break even when its line
        // type is SingleLine.
        if (lineType == int(InputLineType::SingleLine) && !input_->inherits("QQuickTextEdit")) {
            // The syllable ends; the field submits as it always does.
            hangul.Reset();
            return false;
        }
        AddKor(u'\n');
        return true;
    }
    if (key == Qt::Key_Space) {
        AddKor(u' ');
        return true;
    }
    const bool shifted = shift || (e->modifiers() & Qt::ShiftModifier);
    // A password is typed as the keys are labelled, whatever the mode.
    const bool korean = kor && !IsSecret();
    const std::optional<QChar> c = KeyValue(key, korean, shifted);
    // Keys without a table row, such as the arrows and Tab, stay with the field.
    if (!c) return false;
    // Latin letters typed in English mode must not go through AddKor, because the composer reads
    // them as layout keys and would turn "r" into ㄱ.
    if (!korean || GLInputDlg::IsNumeric(*c))
        AddNoKor(*c);
    else
        AddKor(*c);
    return true;
}

}  // namespace cardroom
