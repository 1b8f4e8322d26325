#pragma once

#include "MobileFormItemBase.h"

#include <QtQml/qqmlregistration.h>

// The check item: a check box beside a prompt, holding a yes/no answer. The field record's
// request_attribute picks the pair of values: "value" gives "Y"/"N", anything else "1"/"0".
// The value stays "" until it is set or the box is tapped. Setting text shows the box one pass
// later; getText returns the value as it was set, also a value of neither pair.
//
// A tap (boxTapped) takes the pair's value, reports checkItemClick and then runs the required
// check, which looks at the box as shown, not at the value.
class MobileFormCheckItemRule : public MobileFormItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool boxTicked READ boxTicked NOTIFY displayChanged)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY displayChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY displayChanged)
    Q_PROPERTY(bool borderShown READ borderShown NOTIFY displayChanged)
    Q_PROPERTY(QString shownPrompt READ shownPrompt NOTIFY displayChanged)
public:
    explicit MobileFormCheckItemRule(QObject* parent = nullptr);

    QString formType() const override { return QStringLiteral("toggle"); }
    Q_INVOKABLE void validate() override;
    Q_INVOKABLE void showError(const QString& message) override;
    Q_INVOKABLE void hideError() override;

    bool boxTicked() const { return m_boxTicked; }
    bool errorShown() const { return m_errorShown; }
    QString errorText() const { return m_errorText; }
    bool borderShown() const { return m_borderShown; }
    QString shownPrompt() const { return m_shownPrompt; }

    // The user flipped the box to ticked.
    Q_INVOKABLE void boxTapped(bool ticked);

Q_SIGNALS:
    void displayChanged();

protected:
    void commitProperties() override;
    // Whether the answer is "Y"/"N" rather than "1"/"0".
    virtual bool usesYesNo() const;

private:
    void setError(bool shown, const QString& text);

    bool m_boxTicked = false;
    bool m_errorShown = false;
    QString m_errorText;
    bool m_borderShown = false;
    QString m_shownPrompt;
};
