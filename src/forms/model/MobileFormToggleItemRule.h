#pragma once

#include "MobileFormItemBase.h"

#include <QtQml/qqmlregistration.h>

// The toggle item: an on/off switch beside a prompt. isToogleValueInt picks the values: true
// "1"/"0", false "Y"/"N" (the engine's "togglewithlabel" fields). It never fails a check and
// shows no error; a required toggle only shows "*" after its prompt. The value stays "" until
// it is set or the switch is tapped; setting text moves the switch one pass later.
class MobileFormToggleItemRule : public MobileFormItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isToogleValueInt READ isToogleValueInt WRITE setIsToogleValueInt NOTIFY
                   settingsChanged)
    Q_PROPERTY(bool switchOn READ switchOn NOTIFY displayChanged)
    Q_PROPERTY(bool switchEditable READ switchEditable NOTIFY displayChanged)
    Q_PROPERTY(QString shownPrompt READ shownPrompt NOTIFY displayChanged)
public:
    explicit MobileFormToggleItemRule(QObject* parent = nullptr);

    QString formType() const override { return QStringLiteral("toggle"); }
    Q_INVOKABLE void validate() override;
    // A toggle shows no error.
    Q_INVOKABLE void showError(const QString&) override {}
    Q_INVOKABLE void hideError() override;

    bool isToogleValueInt() const { return m_isToogleValueInt; }
    void setIsToogleValueInt(bool on);
    bool switchOn() const { return m_switchOn; }
    bool switchEditable() const { return m_switchEditable; }
    QString shownPrompt() const { return m_shownPrompt; }

    // The user flipped an editable switch; a switch that is not editable ignores taps.
    Q_INVOKABLE void switchTapped(bool on);

Q_SIGNALS:
    void displayChanged();

protected:
    void commitProperties() override;

private:
    bool m_isToogleValueInt = true;
    bool m_switchOn = false;
    bool m_switchEditable = true;
    QString m_shownPrompt;
};
