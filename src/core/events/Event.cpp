#include "Event.h"

#include "LogMasker.h"

#include <QJsonDocument>
#include <QJsonValue>

Event::Event(EventKey key, QVariant data, bool bubbles, bool cancelable)
    : m_key(std::move(key))
    , m_data(std::move(data))
    , m_bubbles(bubbles)
    , m_cancelable(cancelable)
{}

QVariant Event::field(const QString& name, const QVariant& fallback) const
{
    return m_fields.value(name, fallback);
}

Event Event::clone() const
{
    Event copy(*this);
    if (m_copyFlags == CopyFlags::Reset) {
        copy.m_bubbles = true;
        copy.m_cancelable = false;
    }
    return copy;
}

QString Event::toString() const
{
    const QString data =
        QString::fromUtf8(QJsonDocument::fromVariant(
                              QVariantMap{{QStringLiteral("data"), LogMasker::maskValue(m_data)}})
                              .toJson(QJsonDocument::Compact));
    return QStringLiteral("[%1 type=\"%2\" bubbles=%3 cancelable=%4 %5]")
        .arg(m_key.eventClass, m_key.type, m_bubbles ? "true" : "false",
             m_cancelable ? "true" : "false", data);
}
