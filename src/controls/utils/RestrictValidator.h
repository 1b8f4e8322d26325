#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QValidator>
#include <QVector>

// The characters a text field accepts, written as a restriction: single characters and ranges
// ("0-9A-Z"), a backslash taking the next character literally, and a caret switching between
// accepting and refusing what follows; a leading caret starts from every character accepted.
// Characters outside it are removed from whatever reaches the field, so a paste keeps the
// characters that are allowed instead of being refused whole. No restriction accepts all.
class RestrictValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString restrict READ restrict WRITE setRestrict NOTIFY restrictChanged)
public:
    explicit RestrictValidator(QObject* parent = nullptr);

    QString restrict() const { return m_restrict; }
    void setRestrict(const QString& restrict);

    bool accepts(QChar character) const;
    // The text without the characters the restriction refuses.
    QString filtered(const QString& text) const;

    State validate(QString& input, int& pos) const override;

Q_SIGNALS:
    void restrictChanged();

private:
    struct Rule {
        QChar from;
        QChar to;
        bool accept;
    };
    void parse();

    QString m_restrict;
    QVector<Rule> m_rules;
    bool m_acceptByDefault = true;
};
