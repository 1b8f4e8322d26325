#include "ContactLinks.h"

#include "controls/events/ContactNavigatorEvent.h"

#include <QVariantMap>

#include <algorithm>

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
        const bool numbered = kind == ContactNavigatorEvent::TYPE_PHONE.type ||
                              kind == ContactNavigatorEvent::TYPE_MSG.type;
        const bool enabled = !numbered || !data.isValid() || isDialable(data.toString());
        row.append({kind, data, needsSeparator(kind, messageSeen, mailSeen), enabled});
        messageSeen = messageSeen || kind == ContactNavigatorEvent::TYPE_MSG.type;
        mailSeen = mailSeen || kind == ContactNavigatorEvent::TYPE_EMAIL.type;
    }
    return row;
}

// Only what a dialler reads reaches a link, so a contact text cannot carry another scheme or
// extra parameters into it. Digits of any script are dialled as ASCII digits. A letter, "," or
// ";" after the first digit starts an extension or a note: the number ends there, as a dialler
// would otherwise run the extension's digits into the number.
QString ContactLinks::dialable(const QString& number)
{
    QString kept;
    bool digitSeen = false;
    for (const QChar c : number) {
        if (c.isDigit()) {
            kept.append(QChar(u'0' + c.digitValue()));
            digitSeen = true;
            continue;
        }
        if (digitSeen && (c.isLetter() || c == u',' || c == u';'))
            break;
        if (c.unicode() < 128 && (c == u'#' || NUMBER_KEEP.contains(char(c.unicode()))))
            kept.append(c);
    }
    return kept;
}

bool ContactLinks::isDialable(const QString& data)
{
    const QStringList list = numbers(data);
    return std::any_of(list.cbegin(), list.cend(), [](const QString& number) {
        const QString kept = dialable(number);
        return std::any_of(kept.cbegin(), kept.cend(), [](QChar c) { return c.isDigit(); });
    });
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
