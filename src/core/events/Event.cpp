/*
 * Stores an event's key, data, extra fields and flags, copies them, and renders the event as one
 * log line whose data has passed through LogMasker.
 */
#include "Event.h"

#include "core/utils/LogMasker.h"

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
    // Reset touches only the two flags; data, fields and the copy mode itself carry over, so a
    // clone of the clone is reset as well.
    if (m_copyFlags == CopyFlags::Reset) {
        copy.m_bubbles = true;
        copy.m_cancelable = false;
    }
    return copy;
}

namespace {
// The navigation event classes log under their own names, data first.
QString navigationLogName(const QString& eventClass)
{
    if (eventClass == QLatin1String("ViewEvent"))
        return QStringLiteral("ViewEvents");
    static const QStringList named{QStringLiteral("GlobalEvents"),
                                   QStringLiteral("PageNavigationEvents"),
                                   QStringLiteral("MenuChangeEvents")};
    return named.contains(eventClass) ? eventClass : QString();
}
} // namespace

QString Event::toString() const
{
    // A JSON document needs an object or array at its top, so the data is wrapped in a map to let
    // a plain string or number be printed too.
    const QByteArray wrapped =
        QJsonDocument::fromVariant(
            QVariantMap{{QStringLiteral("data"), LogMasker::maskValue(m_data)}})
            .toJson(QJsonDocument::Compact);
    const QString flags =
        QStringLiteral("type=\"%1\" bubbles=%2 cancelable=%3")
            .arg(m_key.type, m_bubbles ? "true" : "false", m_cancelable ? "true" : "false");
    const QString logName = navigationLogName(m_key.eventClass);
    if (logName.isEmpty())
        return QStringLiteral("[%1 %2 %3]")
            .arg(m_key.eventClass, flags, QString::fromUtf8(wrapped));
    // {"data":X} without its braces and key: X.
    const QString value = QString::fromUtf8(wrapped.mid(8, wrapped.size() - 9));
    // The slice above skips the 8 bytes of {"data": and drops the closing brace. For
    // {"data":"abc"}, 14 bytes long, mid(8, 5) leaves "abc" with its quotes.
    return QStringLiteral("[%1 data=%2 %3]").arg(logName, value, flags);
}
