#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A style class given by name and kept as its selector: setting "shadowImage" stores and reads
// back ".shadowImage"; className is the name without the dot.
class StyleSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selector READ selector WRITE setSelector NOTIFY changed)
    Q_PROPERTY(QString className READ className NOTIFY changed)
public:
    explicit StyleSelector(QObject* parent = nullptr);

    QString selector() const { return m_selector; }
    // A name that already starts with the dot is kept as it is, so reading and writing back
    // never stacks dots.
    void setSelector(const QString& name);
    QString className() const { return m_selector.mid(1); }

Q_SIGNALS:
    void changed();

private:
    QString m_selector;
};
