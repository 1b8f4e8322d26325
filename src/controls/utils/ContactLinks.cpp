#include "ContactLinks.h"

#include "controls/events/ContactNavigatorEvent.h"

#include <QVariantMap>

namespace {
const QString TYPE = QStringLiteral("type");
const QString DATA = QStringLiteral("data");
// Characters of a number that stay readable in its link.
const QByteArray NUMBER_KEEP = QByteArrayLiteral("+*-.()");

bool isEmptyText(const QVariant& value)
{
    return value.metaType().id() == QMetaType::QString && value.toString().isEmpty();
}

bool needsSeparator(const QString& kind, bool messageSeen, bool mailSeen)
{
    if (kind == ContactNavigatorEvent::TYPE_MSG.type)
        return true;
    if (kind == ContactNavigatorEvent::TYPE_EMAIL.type)
        return messageSeen;
    if (kind == ContactNavigatorEvent::TYPE_LOCATION.type)
        return messageSeen || mailSeen;
    return false;
}

QUrl fromParts(const QString& scheme, const QByteArray& encoded)
{
    if (encoded.isEmpty())
        return {};
    return QUrl::fromEncoded(scheme.toLatin1() + ':' + encoded, QUrl::StrictMode);
}
} // namespace

QList<ContactLinks::Button> ContactLinks::buttons(const QVariantList& entries)
{
    QList<Button> row;
    bool messageSeen = false;
    bool mailSeen = false;
    for (const QVariant& entry : entries) {
        const QVariantMap record = entry.toMap();
        const QVariant data = record.value(DATA);
        if (isEmptyText(data))
            continue;
        const QString kind = record.value(TYPE).toString();
        row.append({kind, data, needsSeparator(kind, messageSeen, mailSeen)});
        messageSeen = messageSeen || kind == ContactNavigatorEvent::TYPE_MSG.type;
        mailSeen = mailSeen || kind == ContactNavigatorEvent::TYPE_EMAIL.type;
    }
    return row;
}

// Only what a dialler reads reaches a link, so a contact text cannot carry another scheme or
// extra parameters into it.
QString ContactLinks::dialable(const QString& number)
{
    QString kept;
    for (const QChar c : number) {
        if (c.unicode() >= 128)
            continue;
        const char ascii = char(c.unicode());
        if ((ascii >= '0' && ascii <= '9') || ascii == '#' || NUMBER_KEEP.contains(ascii))
            kept.append(c);
    }
    return kept;
}

QUrl ContactLinks::telUrl(const QString& number)
{
    return fromParts(QStringLiteral("tel"), QUrl::toPercentEncoding(dialable(number), NUMBER_KEEP));
}

QUrl ContactLinks::smsUrl(const QStringList& numbers)
{
    QByteArrayList recipients;
    for (const QString& number : numbers) {
        const QString kept = dialable(number);
        if (!kept.isEmpty())
            recipients.append(QUrl::toPercentEncoding(kept, NUMBER_KEEP));
    }
    return fromParts(QStringLiteral("sms"), recipients.join(','));
}

// The address is encoded as well, so it cannot add recipients or headers to the link.
QUrl ContactLinks::mailUrl(const QString& address)
{
    return fromParts(QStringLiteral("mailto"), QUrl::toPercentEncoding(address.trimmed(), "@"));
}

QUrl ContactLinks::mapUrl(const QString& base, const QString& place)
{
    if (base.isEmpty())
        return {};
    return QUrl::fromEncoded(base.toUtf8() + "?q=" + QUrl::toPercentEncoding(place));
}

QPair<int, int> ContactLinks::osVersion(const QString& osText)
{
    if (!osText.contains(u'.') || !osText.contains(u' '))
        return {0, 0};
    const QStringList words = osText.split(u' ', Qt::SkipEmptyParts);
    const QStringList parts = words.value(2).split(u'.');
    return {parts.value(0).toInt(), parts.value(1).toInt()};
}

bool ContactLinks::isAboveVersion5(const QString& osText)
{
    const auto [major, minor] = osVersion(osText);
    return major > 5 || (major == 5 && minor > 0);
}
