#pragma once

#include "core/events/EventBus.h"

#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The pattern of a text field, taken once when the field is complete: it becomes the field's
// character restriction and is tested each time the field loses the focus, the result going
// to the bus as ViewEvent REGEX_VALID or REGEX_INVALID. The test passes when the pattern is
// found anywhere in the text; an empty text fails. A pattern that is no valid expression (it
// comes from the market settings) leaves the field without pattern and is reported once as an
// app warning, so typing is never blocked by it.
class TextInputPattern : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString regex READ regex WRITE setRegex NOTIFY regexChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
public:
    explicit TextInputPattern(QObject* parent = nullptr);

    QString regex() const { return m_regex; }
    void setRegex(const QString& regex);
    bool isActive() const { return m_active; }
    // The bus for the results; by default the one serving this object's QML engine.
    void setBus(EventBus* bus) { m_bus = bus; }

    // The field is complete: reads the pattern. Answers the restriction it gives ("" for none).
    Q_INVOKABLE QString complete();
    // The field lost the focus: tests the text and raises the result; false without a pattern.
    Q_INVOKABLE bool check(const QString& text);

Q_SIGNALS:
    void regexChanged();
    // The pattern changed from oldValue to newValue.
    void regexChange(const QString& oldValue, const QString& newValue);
    void activeChanged();

private:
    EventBus* bus() const;

    QString m_regex;
    QRegularExpression m_expression;
    bool m_active = false;
    bool m_completed = false;
    QPointer<EventBus> m_bus;
};
