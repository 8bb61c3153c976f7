// Korean typing into a text field from the physical keyboard. Keys are
// mapped by the two-set layout to a Latin letter, a jamo or a symbol, fed to
// the component's own Hangul composer, and the composed text replaces the
// field's text after every key. The system's input method keeps working
// beside it: text that reached the field another way (an input method's
// commit, a paste) becomes the composer's text before the next key.
//
// Hangul/English (the Hangul key or right Alt, on release) switches the mode
// of every field and of the keyboard dialog at once. On a phone the physical
// keyboard is left to the field; typing there goes through the dialog.
#pragma once

#include "engine/Component.h"
#include "shell/input/Hangul.h"

#include <QHash>

namespace cardroom {

// Field content types as the dialog and the fields pass them; a password
// opens in English and is masked.
enum class InputContentType { Standard = 0, IntegerNumber = 2, Password = 7, Pin = 8 };
// 0: one line, Return submits; 1 and 2: several lines, Return breaks the line.
enum class InputLineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

class GLKorInput : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* input READ Input WRITE SetInput NOTIFY inputChanged)
    Q_PROPERTY(bool korean READ IsKorean NOTIFY modeChanged)
public:
    // What one key types: in Korean mode, in English mode, and each with shift.
    struct KeyData {
        QString kor, eng, skor, seng;
    };

    explicit GLKorInput(QQuickItem* parent = nullptr);
    ~GLKorInput() override;

    // Korean mode and the held shift, shared by every field and the dialog.
    static bool kor;
    static bool shift;
    // Switches the mode everywhere and tells every field.
    static void SetKorean(bool on);

    int contentType = 0;
    int lineType = 0;

    QQuickItem* Input() const { return input_; }
    Q_INVOKABLE void SetInput(QQuickItem* field);
    bool IsKorean() const { return kor; }

    void Awake() override;
    // Gives the field the focus and applies the content and line type.
    Q_INVOKABLE void Active(int contenttype, int linetype);
    // Sets the field's text; the composer takes it up with the next key.
    Q_INVOKABLE void SetInputText(const QString& t);
    // Empties the field and the composer.
    Q_INVOKABLE void Clear();
    Q_INVOKABLE QString GetString() const;
    void AddKor(QChar c);
    void AddNoKor(QChar c);
    Q_INVOKABLE void ClearRound();

    // The key table: Qt key to what it types. Shifted symbols that Qt
    // reports as keys of their own (":" for Shift+;) map to their key's row.
    static const QHash<int, KeyData>& KeyTable();
    // The character key `key` types in the current mode, or nothing.
    static std::optional<QChar> KeyValue(int key, bool korean, bool shifted);

signals:
    void inputChanged();
    void modeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleKeyPress(QKeyEvent* e);
    bool IsSecret() const;
    void FindInput();
    // Text that reached the field by another road becomes the composer's.
    void TakeFieldText();
    void ShowComposed();

    QPointer<QQuickItem> input_;
    Hangul hangul;
};

}  // namespace cardroom
