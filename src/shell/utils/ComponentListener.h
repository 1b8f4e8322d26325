#pragma once

#include "core/events/EventKey.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// QML's listener on a component: ComponentListener { target: pager; event:
// BrochureEvents.SHOW_PRODUCT_LIST; onReceived: (data, fields) => ... } hears the event when it
// is raised on the target or on anything inside it. Ends with the listener or the target.
class ComponentListener : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(EventKey event READ event WRITE setEvent NOTIFY eventChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    explicit ComponentListener(QObject* parent = nullptr);

    QObject* target() const { return m_target; }
    void setTarget(QObject* target);
    EventKey event() const { return m_key; }
    void setEvent(const EventKey& event);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void received(const QVariant& data, const QVariantMap& fields, const QString& type);
    void targetChanged();
    void eventChanged();
    void enabledChanged();

private:
    void reattach();

    QPointer<QObject> m_target;
    QPointer<QObject> m_attachedTo;
    EventKey m_key;
    EventKey m_attachedKey;
    bool m_enabled = true;
    bool m_complete = false;
};
