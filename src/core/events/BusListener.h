#pragma once

#include "EventBus.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// Lets a screen or component hear one bus event while it is displayed, named by its class's
// constant: BusListener { event: ViewEvent.SHOW_BROCHURE_LIST; onReceived: (data) => ... }
// A listener completed without an event (a misspelt constant) is reported as a QML warning.
class BusListener : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(EventKey event READ event WRITE setEvent NOTIFY keyChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    explicit BusListener(QObject* parent = nullptr);

    EventKey event() const { return m_key; }
    void setEvent(const EventKey& event);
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
