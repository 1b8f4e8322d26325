/*
 * Turns a representative into contact bar entries and a title, and passes web addresses on to the
 * opener. entries() and title() both go through profileOf() first, so a typed record and a plain
 * map with the same keys give the same result. No state is kept between calls.
 */
#include "OrderConfirmationContacts.h"

#include "controls/events/ContactNavigatorEvent.h"
#include "platform/links/UrlOpener.h"

#include <QLoggingCategory>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcOrderConfirmation, "bexa.wishlist.confirmation")

namespace {
QVariantMap entry(const EventKey& type, const QString& data)
{
    return {{QStringLiteral("type"), type.type}, {QStringLiteral("data"), data}};
}
} // namespace

RepProfileVO OrderConfirmationContacts::profileOf(const QVariant& rep)
{
    // Only an exact type match copies the whole record. Anything else is read as a map; a value
    // that cannot become one gives an empty map, so the four fields read here end up empty.
    if (rep.metaType() == QMetaType::fromType<RepProfileVO>())
        return rep.value<RepProfileVO>();
    const QVariantMap fields = rep.toMap();
    RepProfileVO profile;
    profile.frstNm = fields.value(QStringLiteral("frstNm")).toString();
    profile.lastNm = fields.value(QStringLiteral("lastNm")).toString();
    profile.phone = fields.value(QStringLiteral("phone")).toString();
    profile.emailAddrTxt = fields.value(QStringLiteral("emailAddrTxt")).toString();
    return profile;
}

QVariantList OrderConfirmationContacts::entries(const QVariant& rep)
{
    const RepProfileVO profile = profileOf(rep);
    QVariantList made;
    if (!profile.phone.isEmpty()) {
        made << entry(ContactNavigatorEvent::TYPE_PHONE, profile.phone);
        made << entry(ContactNavigatorEvent::TYPE_MSG, profile.phone);
    }
    if (!profile.emailAddrTxt.isEmpty())
        made << entry(ContactNavigatorEvent::TYPE_EMAIL, profile.emailAddrTxt);
    return made;
}

QString OrderConfirmationContacts::title(const QVariant& rep)
{
    const RepProfileVO profile = profileOf(rep);
    if (profile.frstNm.isEmpty() || profile.lastNm.isEmpty())
        return {};
    return profile.frstNm + u' ' + profile.lastNm;
}

bool OrderConfirmationContacts::openLink(const QString& address)
{
    // Strict parsing refuses a malformed address instead of repairing it, and trimming first keeps
    // blanks around the text from counting against it.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))) {
        qCWarning(lcOrderConfirmation) << "ordering site address ignored:" << address;
        return false;
    }
    return UrlOpener::current().openUrl(url);
}
