/*
 * Edits the text of inputField through one of four input panels, chosen by line type and platform.
 * Start gathers the WebKeys under the dialog and connects them to OnKey. WindowOpen, which needs
 * inputField set beforehand, loads the field's text into the chosen GLKorInput; key presses then
 * feed that editor, and PressOK hands the result to inputDone and the field before closing. The
 * Korean mode is the static GLKorInput::kor, shared by all dialogs, while shift belongs to this
 * one.
 */
#include "shell/input/GLInputDlg.h"

#include "engine/Input.h"
#include "shell/input/GLKorInput.h"
#include "shell/input/WebKey.h"
#include "shell/screen/ScreenHost.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcKeyboard, "cardroom.keyboard")

namespace cardroom {

bool GLInputDlg::open = false;

namespace {

// Holds the dialog constructed last. The QPointer turns null by itself when that dialog is
// destroyed, so callers of Instance must expect null.
QPointer<GLInputDlg>& Published() {
    static QPointer<GLInputDlg> dlg;
    return dlg;
}

bool OnPhone() {
    return ScreenHost::Instance().isMobile();
}

}  // namespace

GLInputDlg::GLInputDlg(QQuickItem* parent) : Component(parent) {
    Published() = this;
}

GLInputDlg::~GLInputDlg() {
    // The flag is shared by all dialogs, so one that is not showing leaves it alone.
    if (IsOpen()) open = false;
}

GLInputDlg* GLInputDlg::Instance() {
    return Published();
}

bool GLInputDlg::IsKoreanMode() const {
    return GLKorInput::kor;
}

// The first child item is shown and hidden as the whole dialog, so the order of the children
// matters.
QQuickItem* GLInputDlg::Panel() const {
    const QList<QQuickItem*> children = childItems();
    return children.isEmpty() ? nullptr : children.first();
}

bool GLInputDlg::IsOpen() const {
    QQuickItem* panel = Panel();
    // isVisible is also false when an ancestor is hidden, so a dialog inside a hidden screen
    // counts as closed.
    return panel && panel->isVisible();
}

void GLInputDlg::Awake() {
    if (keyboards.size() != 2) ReportMissing(u"<keyboards>", "two key pages");
    if (inputPanels.size() != 4) ReportMissing(u"<inputPanels>", "four input panels");
    for (QQuickItem* panel : std::as_const(inputPanels))
        if (!qobject_cast<GLKorInput*>(FindByPath(panel, u"GLInput")))
            ReportMissing(QString(PathOf(panel) + QStringLiteral("/GLInput")), "GLKorInput");
}

void GLInputDlg::Start() {
    for (WebKey* key : Component::FindAll<WebKey>()) {
        if (!isAncestorOf(key)) continue;
        // These keys type the first character of eng, so taking it from the label makes a key
        // showing "7" type 7.
        if (key->type == WebKey::Digit || key->type == WebKey::Specail) key->eng = key->Label();
        connect(key, &WebKey::pressed, this, &GLInputDlg::OnKey, Qt::UniqueConnection);
        // Any index other than 1 goes to the first list, the only one KeyboardInit relabels.
        keys[key->index == 1 ? 1 : 0].append(key);
    }
    keyIndex = 0;
    emit keyIndexChanged();
    for (QQuickItem* page : std::as_const(keyboards)) page->setVisible(false);
    qCInfo(lcKeyboard).noquote() << "Webkey:" << keys[0].size() << keys[1].size();
}

void GLInputDlg::OnKey(WebKey* key) {
    if (key->eng == u"한영")
        PressIme();
    else if (key->eng == u"shift")
        PressShift(key);
    else if (key->eng == u"123")
        PressToggle123();
    else
        PressKeyBoard(key);
}

void GLInputDlg::Update(double) {
    // Return submits only single-line input. submitting_ stays nonzero during the wait, so a
    // second press cannot queue another submission.
    if (!enterSubmit || lineType != 0 || !IsOpen() || submitting_) return;
    const Input& in = Input::Instance();
    if (in.KeyDown(Qt::Key_Return) || in.KeyDown(Qt::Key_Enter)) submitting_ = StartRoutine(SubmitLater());
}

Routine GLInputDlg::SubmitLater() {
    co_await Seconds{0.2};
    // Cleared before the check, so Return works again even if the dialog has closed meanwhile.
    submitting_ = 0;
    // OK pressed meanwhile has closed the dialog and handed its text over.
    if (IsOpen()) PressOK();
}

void GLInputDlg::WindowOpen(int contenttype, int linetype, bool submit, bool startkor) {
    // The panel type is used as an index into inputPanels, hence the exact count of four.
    if (!inputField || inputPanels.size() != 4) {
        qCWarning(lcKeyboard) << "WindowOpen: no field to edit";
        return;
    }
    if (QQuickItem* panel = Panel()) panel->setVisible(true);
    const bool phone = OnPhone();
    const InputPanelType type = linetype == 0 ? (phone ? SingleMobile : SinglePC) : (phone ? MultiMobile : MultiPc);
    for (QQuickItem* panel : std::as_const(inputPanels)) panel->setVisible(false);
    inputPanels[type]->setVisible(true);
    panelType_ = type;
    korInput = qobject_cast<GLKorInput*>(FindByPath(inputPanels[type], u"GLInput"));
    if (!korInput) return;

    korInput->Clear();
    korInput->Active(contenttype, linetype);
    contentType = contenttype;
    lineType = linetype;
    korInput->SetInputText(inputField->property("text").toString());

    // The line type has the last word: a single-line password starts in English even with
    // startkor, but a multi-line field starts in Korean whatever its content type.
    bool korean = startkor;
    if (contenttype == int(InputContentType::Password)) korean = false;
    if (linetype != 0) korean = true;
    GLKorInput::SetKorean(korean);

    enterSubmit = submit;
    shift = false;
    emit shiftChanged();
    // The shift key shows the latch as it now is: off.
    for (const auto& page : keys)
        for (WebKey* key : page)
            if (key->eng == u"shift") key->SetTint(Qt::white);
    // Labels depend on both the Korean mode and shift, so both are settled before this call.
    KeyboardInit();
    StartRoutine(ActivateLater(contenttype, linetype));
    open = true;
    emit openChanged();
}

Routine GLInputDlg::ActivateLater(int contenttype, int linetype) {
    co_await Seconds{0.2};
    // The dialog may have been closed during the wait.
    if (!IsOpen() || !korInput) co_return;
    korInput->Active(contenttype, linetype);
    if (!OnPhone()) co_return;
    // Each opening starts on the letter page, and the page key follows it.
    keyIndex = 0;
    emit keyIndexChanged();
    ShowPage(0);
}

void GLInputDlg::KeyboardInit() {
    if (!OnPhone()) return;
    const bool korean = GLKorInput::kor;
    for (WebKey* key : std::as_const(keys[0])) {
        // Only Normal keys have four faces; the others keep their labels.
        if (key->type != WebKey::Normal) continue;
        key->SetLabel(shift ? (korean ? key->shiftKor : key->shiftEng) : (korean ? key->kor : key->eng));
    }
}

void GLInputDlg::PressKeyBoard(WebKey* key) {
    if (!korInput || !key) return;
    // A key with no text for the current mode gives no character and types nothing.
    const auto first = [](const QString& s) { return s.isEmpty() ? std::optional<QChar>() : s.front(); };
    switch (key->type) {
        case WebKey::Contrl:
            if (key->eng == u"back")
                korInput->AddKor(QChar(Hangul::BACKSPACE));
            else if (key->eng == u"space")
                korInput->AddNoKor(u' ');
            else if (key->eng == u"return")
                PressOK();
            else if (key->eng == u"newline")
                korInput->AddNoKor(u'\n');
            break;
        case WebKey::Digit:
        case WebKey::Specail:
            if (auto c = first(key->eng)) korInput->AddNoKor(*c);
            break;
        case WebKey::Normal: {
            const bool korean = GLKorInput::kor;
            // The same choice as in KeyboardInit, so a key types what it shows; change the two
            // together. Shift is a latch and stays on after the key.
            const QString& value = shift ? (korean ? key->shiftKor : key->shiftEng) : (korean ? key->kor : key->eng);
            if (auto c = first(value)) {
                if (korean)
                    korInput->AddKor(*c);
                else
                    korInput->AddNoKor(*c);
            }
            break;
        }
    }
}

void GLInputDlg::PressShift(WebKey* key) {
    shift = !shift;
    emit shiftChanged();
    if (key) key->SetTint(shift ? QColor::fromRgbF(1, 0.5, 0.5, 1) : QColor::fromRgbF(1, 1, 1, 1));
    KeyboardInit();
}

void GLInputDlg::PressIme() {
    GLKorInput::SetKorean(!GLKorInput::kor);
    KeyboardInit();
}

void GLInputDlg::ShowPage(int page) {
    if (keyboards.size() != 2) return;
    keyboards[0]->setVisible(page == 0);
    keyboards[1]->setVisible(page == 1);
}

void GLInputDlg::PressToggle123() {
    keyIndex = keyIndex == 0 ? 1 : 0;
    emit keyIndexChanged();
    ShowPage(keyIndex);
}

void GLInputDlg::PressOK() {
    if (!korInput) return;
    const QString text = korInput->GetString();
    // The callback runs while the dialog is still open and the field still holds its old text.
    if (inputDone) inputDone(text);
    if (inputField) inputField->setProperty("text", text);
    WindowClose();
}

void GLInputDlg::WindowClose() {
    if (QQuickItem* panel = Panel()) panel->setVisible(false);
    // Clearing drops the edited text, which is why PressOK reads it before closing.
    if (korInput) korInput->Clear();
    open = false;
    emit openChanged();
    if (OnPhone())
        for (QQuickItem* page : std::as_const(keyboards)) page->setVisible(false);
}

bool GLInputDlg::IsKorean(QChar ch) {
    const char16_t u = ch.unicode();
    // Covers whole syllables, such as U+AC00, and the single letters of the compatibility block;
    // the conjoining letters from U+1100 do not count.
    return (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x3131 && u <= 0x318E);
}

bool GLInputDlg::IsEnglish(QChar ch) {
    const char16_t u = ch.unicode();
    // ASCII letters only, so accented ones give false.
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool GLInputDlg::IsNumeric(QChar ch) {
    return ch.unicode() >= '0' && ch.unicode() <= '9';
}

}  // namespace cardroom
