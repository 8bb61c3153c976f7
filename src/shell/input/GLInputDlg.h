// The on-screen Korean and English keyboard dialog. Its first child is the
// panel. One of four input panels (one line or several, desktop or phone)
// holds the field being typed in, as a GLKorInput named "GLInput"; the
// letter page and the digit-and-symbol page hold the WebKeys. Whoever opens
// it sets `inputField` (and `inputDone` to receive the text) first; OK hands
// the text to both.
//
// The field shows the target's text when the dialog opens, and typing goes
// on from it.
#pragma once

#include "engine/Component.h"

#include <QQmlListProperty>
#include <array>
#include <functional>

namespace cardroom {

class GLKorInput;
class WebKey;

class GLInputDlg : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> keyboards READ Keyboards)
    Q_PROPERTY(QQmlListProperty<QQuickItem> inputPanels READ InputPanels)
    Q_PROPERTY(QQuickItem* inputField READ InputField WRITE SetInputField)
    Q_PROPERTY(bool shift READ Shift NOTIFY shiftChanged)
    Q_PROPERTY(bool korean READ IsKoreanMode NOTIFY modeChanged)
    Q_PROPERTY(int keyIndex READ KeyIndex NOTIFY keyIndexChanged)
    Q_PROPERTY(bool opened READ IsOpen NOTIFY openChanged)
    Q_PROPERTY(int lineType READ LineType NOTIFY openChanged)
    Q_PROPERTY(InputPanelType panelType READ PanelType NOTIFY openChanged)
public:
    enum InputPanelType { SinglePC = 0, SingleMobile = 1, MultiPc = 2, MultiMobile = 3 };
    Q_ENUM(InputPanelType)
    using InputDone = std::function<void(const QString&)>;

    explicit GLInputDlg(QQuickItem* parent = nullptr);
    ~GLInputDlg() override;

    // The dialog that was created last.
    static GLInputDlg* Instance();
    // True while a dialog is open.
    static bool open;

    QList<QQuickItem*> keyboards;
    QList<QQuickItem*> inputPanels;
    QPointer<QQuickItem> inputField;
    QPointer<GLKorInput> korInput;
    // Run by OK with the finished text; it stays set until replaced.
    InputDone inputDone;
    bool enterSubmit = false;
    bool shift = false;
    int contentType = 0;
    int lineType = 0;
    std::array<QList<WebKey*>, 2> keys;
    int keyIndex = 0;

    QQmlListProperty<QQuickItem> Keyboards() { return {this, &keyboards}; }
    QQmlListProperty<QQuickItem> InputPanels() { return {this, &inputPanels}; }
    QQuickItem* InputField() const { return inputField; }
    void SetInputField(QQuickItem* field) { inputField = field; }
    bool Shift() const { return shift; }
    bool IsKoreanMode() const;
    int KeyIndex() const { return keyIndex; }
    int LineType() const { return lineType; }
    InputPanelType PanelType() const { return panelType_; }
    bool IsOpen() const;

    void Awake() override;
    void Start() override;
    void Update(double dt) override;

    Q_INVOKABLE void WindowOpen(int contenttype, int lineType, bool enterSubmit, bool startkor);
    Q_INVOKABLE void WindowClose();
    Q_INVOKABLE void PressOK();
    Q_INVOKABLE void PressIme();
    void PressShift(WebKey* key);
    Q_INVOKABLE void PressToggle123();
    void PressKeyBoard(WebKey* key);

    static bool IsKorean(QChar ch);
    static bool IsEnglish(QChar ch);
    static bool IsNumeric(QChar ch);

signals:
    void shiftChanged();
    void modeChanged();
    void keyIndexChanged();
    void openChanged();

private:
    QQuickItem* Panel() const;
    void KeyboardInit();
    void OnKey(WebKey* key);
    void ShowPage(int page);
    Routine ActivateLater(int contenttype, int linetype);
    Routine SubmitLater();
    RoutineId submitting_ = 0;
    InputPanelType panelType_ = SinglePC;
};

}  // namespace cardroom
