/*
 * Pure helpers that work on the map of collected form values and on the gateway's error text,
 * without keeping state between calls. The address parts come from walking the address record's Qt
 * meta-object, so a text property added to that record joins the query without a change here.
 */
#include "ProfileSaveRule.h"

#include "configuration/model/vo/AppConfigVO.h"
#include "core/utils/Utils.h"

#include <QMetaProperty>

namespace {
const QString ADDRESS = QStringLiteral("addr");
} // namespace

QStringList ProfileSaveRule::addressParts(const QVariantMap& collected,
                                          const SocialProfileAddressVO& stored,
                                          const std::function<bool(const QString&)>& formHasItem)
{
    const QVariantMap address = collected.value(ADDRESS).toMap();
    const QMetaObject& type = SocialProfileAddressVO::staticMetaObject;
    QStringList parts;
    // Starting at propertyOffset leaves out inherited properties, and the index follows the
    // declaration order, which fixes the order of the parts.
    for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
        const QMetaProperty field = type.property(i);
        if (field.metaType().id() != QMetaType::QString)
            continue;
        const QString name = QString::fromLatin1(field.name());
        // Tests for the key, not for a non-empty value: a field the user has cleared must not fall
        // back to the stored text.
        if (address.contains(name)) {
            parts.append(address.value(name).toString());
            continue;
        }
        const QString kept = field.readOnGadget(&stored).toString();
        if (!kept.isEmpty() && formHasItem && formHasItem(name))
            parts.append(kept);
    }
    return parts;
}

QString ProfileSaveRule::postalCode(const QVariantMap& collected)
{
    return collected.value(ADDRESS).toMap().value(QStringLiteral("addrZipCd")).toString();
}

bool ProfileSaveRule::usesPickList(const AppConfigVO& settings)
{
    // Both settings have to agree; with the Google API switched on, the provided address data does
    // not count.
    return settings.useProvidedAddressData == QLatin1String("1") && settings.useGoogleAPI == 0;
}

QVariantMap ProfileSaveRule::withPosition(QVariantMap collected, const QString& latitude,
                                          const QString& longitude)
{
    // QVariant hands out a copy of the nested map, so the changed address has to be put back into
    // collected. The parameter is itself a copy, which leaves the caller's map as it was.
    QVariantMap address = collected.value(ADDRESS).toMap();
    address.insert(QStringLiteral("geoLoc"), QVariantMap{{QStringLiteral("latitude"), latitude},
                                                         {QStringLiteral("longitude"), longitude}});
    collected.insert(ADDRESS, address);
    return collected;
}

QList<QPair<QString, QString>> ProfileSaveRule::fieldErrors(const QString& text)
{
    QList<QPair<QString, QString>> errors;
    // Each entry reads message first, then field: "Too short:ZipCode|Invalid" gives ("zipCode",
    // "Too short") and ("", "Invalid"). An empty text still yields one pair, since split returns a
    // single empty piece.
    for (const QString& entry : text.split(QLatin1Char('|'))) {
        const QStringList pieces = entry.split(QLatin1Char(':'));
        const QString name = pieces.size() > 1 ? Utils::camelCaseString(pieces.at(1)) : QString();
        errors.append({name, pieces.value(0)});
    }
    return errors;
}
