#pragma once

#include "MobileFormItemBase.h"

#include <QtQml/qqmlregistration.h>

// The label item: a line of text inside a form, taking no input. Its record has input type
// "label", so the engine leaves it out of validation, read-back and edit detection. A text is
// shown at the next pass unless it is empty (an empty text leaves what is shown); validate()
// copies what is shown back into the text.
class MobileFormItemLabelRule : public MobileFormItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shownText READ shownText NOTIFY displayChanged)
public:
    explicit MobileFormItemLabelRule(QObject* parent = nullptr);

    QString formType() const override { return QStringLiteral("label"); }
    Q_INVOKABLE void validate() override;
    Q_INVOKABLE void showError(const QString&) override {}
    Q_INVOKABLE void hideError() override {}

    QString shownText() const { return m_shownText; }

Q_SIGNALS:
    void displayChanged();

protected:
    void commitProperties() override;

private:
    QString m_shownText;
};
