#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A number that announces every write, an equal one included. An indicator fed through a
// binding hears each value its driver hands on, so a value that comes back after the indicator
// erased itself is drawn again.
class ProgressInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit ProgressInput(QObject* parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);

Q_SIGNALS:
    void valueChanged();

private:
    double m_value = 0;
};
