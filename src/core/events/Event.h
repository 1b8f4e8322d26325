#pragma once

#include "EventKey.h"

#include <QVariant>
#include <QVariantMap>

// One event on the application bus. Class-specific fields (an error event's showAlert, a log
// event's logData) live in fields(), so an event keeps them however it was raised or copied.
class Event {
public:
    // How clone() treats the flags: most classes keep them, some always copy as bubbling and
    // not cancelable whatever the source had.
    enum class CopyFlags { Keep, Reset };

    Event() = default;
    Event(EventKey key, QVariant data = {}, bool bubbles = true, bool cancelable = false);

    const EventKey& key() const { return m_key; }
    const QString& eventClass() const { return m_key.eventClass; }
    const QString& type() const { return m_key.type; }

    const QVariant& data() const { return m_data; }
    void setData(const QVariant& data) { m_data = data; }
    QVariantMap dataMap() const { return m_data.toMap(); }

    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

    QVariant field(const QString& name, const QVariant& fallback = {}) const;
    void setField(const QString& name, const QVariant& value) { m_fields.insert(name, value); }
    const QVariantMap& fields() const { return m_fields; }

    bool is(const EventKey& key) const { return m_key == key; }

    Event clone() const;
    QString toString() const;

protected:
    void setCopyFlags(CopyFlags flags) { m_copyFlags = flags; }

private:
    EventKey m_key;
    QVariant m_data;
    QVariantMap m_fields;
    bool m_bubbles = true;
    bool m_cancelable = false;
    CopyFlags m_copyFlags = CopyFlags::Keep;
};

Q_DECLARE_METATYPE(Event)
