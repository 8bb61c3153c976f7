// Placed inside a text field (the parent item, or `field`): on a phone and in the
// browser, where the field's own editing is not used, selecting the field
// opens the keyboard dialog on it instead. The dialog's OK writes the text
// back into the field.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class WebGLKorInputField : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enterSubmit MEMBER enterSubmit)
    Q_PROPERTY(bool startKor MEMBER startKor)
    Q_PROPERTY(QQuickItem* field READ Field WRITE SetField)
public:
    explicit WebGLKorInputField(QQuickItem* parent = nullptr);
    ~WebGLKorInputField() override;

    // Return in the dialog submits a single line.
    bool enterSubmit = true;
    // The dialog opens in Korean mode.
    bool startKor = true;

    QQuickItem* Field() const { return field_ ? field_.data() : parentItem(); }
    void SetField(QQuickItem* field);
    // Whether selecting the field opens the dialog on this device.
    static bool TakesSelection();

    void Awake() override;
    // Opens the keyboard dialog on the field.
    Q_INVOKABLE void Select();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickItem> field_;
    QPointer<QQuickItem> filtered_;
};

}  // namespace cardroom
