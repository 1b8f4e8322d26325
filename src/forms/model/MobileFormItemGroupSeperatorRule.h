#pragma once

#include "MobileFormItemBase.h"

#include <QtQml/qqmlregistration.h>

// The separator the engine puts between field groups: a line with a caption ("Or"). It carries
// the record of the next group's first field, so the engine counts it in that group, but it is
// always valid and its value and previous value are empty: it adds nothing to the form's data
// and never counts as edited. getText is always "".
class MobileFormItemGroupSeperatorRule : public MobileFormItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString caption READ caption NOTIFY displayChanged)
public:
    explicit MobileFormItemGroupSeperatorRule(QObject* parent = nullptr);

    QString formType() const override { return QStringLiteral("label"); }
    QString text() const override { return {}; }
    void setText(const QString& text) override;
    Q_INVOKABLE void validate() override;
    Q_INVOKABLE void showError(const QString&) override {}
    Q_INVOKABLE void hideError() override {}

    QString caption() const { return m_caption; }

Q_SIGNALS:
    void displayChanged();

protected:
    void commitProperties() override;

private:
    QString m_captionText;
    QString m_caption;
};
