#pragma once

#include "EventBus.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// Lets a screen or component hear one bus event while it is displayed:
// BusListener { eventClass: "ViewEvent"; type: "show_brochure_list"; onReceived: (data) => ... }
class BusListener : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString eventClass READ eventClass WRITE setEventClass NOTIFY keyChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY keyChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    explicit BusListener(QObject* parent = nullptr);

    QString eventClass() const { return m_key.eventClass; }
    void setEventClass(const QString& eventClass);
    QString type() const { return m_key.type; }
    void setType(const QString& type);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void received(const QVariant& data, const QString& type);
    void keyChanged();
    void enabledChanged();

private:
    void resubscribe();

    EventKey m_key;
    bool m_enabled = true;
    bool m_complete = false;
    QPointer<EventBus> m_bus;
};
