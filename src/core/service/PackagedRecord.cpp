#include "PackagedRecord.h"

#include "core/constants/AppConstants.h"
#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <algorithm>

namespace {
// The request fields that name the record of each service whose answer depends on it.
const QHash<QString, QStringList>& recordFields()
{
    static const QHash<QString, QStringList> fields{
        {AppConstants::GET_REP_PENDING_ORD_DETL, {"ordId", "orderIdList"}},
        {AppConstants::CALC_ORDER, {"orderId", "ordId"}},
        {AppConstants::SUBMIT_REP_ORDER, {"orderId", "ordId"}},
        {AppConstants::GET_CUST_PENDING_ORD_DETL, {"ordId"}},
        {AppConstants::GET_PAI, {"orderId"}},
        {AppConstants::GET_ORDER_DETAIL, {"ordNr", "ordId"}},
        {AppConstants::SUBMIT_DEALS, {"dealId"}},
        {AppConstants::UPDATE_MESSAGE, {"msgId"}},
        // A search by a representative's e-mail address finds her alone.
        {AppConstants::FIND_REP, {"emailAddrTxt"}},
    };
    return fields;
}

// The request fields that place a search. A request to such a service that names none of them
// searches by other fields, around no place, so its answer carries no distances: the service's
// answer followed by "_byFields" where there is one.
const QHash<QString, QStringList>& placeFields()
{
    static const QHash<QString, QStringList> fields{
        {AppConstants::FIND_REP, {"geoLoc", "addrZipCd"}},
    };
    return fields;
}
const QString BY_FIELDS = QStringLiteral("byFields");

void addValues(const QVariant& value, QSet<QString>* found)
{
    if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& entry : value.toList())
            addValues(entry, found);
        return;
    }
    const QString text = value.toString();
    if (!text.isEmpty())
        found->insert(text);
}

void collect(const QVariant& value, const QStringList& names, QSet<QString>* found)
{
    if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& entry : value.toList())
            collect(entry, names, found);
        return;
    }
    if (value.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap map = value.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (names.contains(it.key()))
            addValues(it.value(), found);
        else
            collect(it.value(), names, found);
    }
}
// Whether a member of one of these names, at any depth, holds a value: a filled text or
// number, or a non-empty object or list.
bool names(const QVariant& value, const QStringList& fields)
{
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList entries = value.toList();
        return std::any_of(entries.cbegin(), entries.cend(),
                           [&fields](const QVariant& entry) { return names(entry, fields); });
    }
    if (value.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariantMap map = value.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant& member = it.value();
        const bool filled = member.typeId() == QMetaType::QVariantMap
                                ? !member.toMap().isEmpty()
                                : !member.toString().isEmpty();
        if (fields.contains(it.key()) ? filled : names(member, fields))
            return true;
    }
    return false;
}
} // namespace

QString PackagedRecord::of(const QString& serviceId, const QVariantMap& request)
{
    const auto names = recordFields().constFind(serviceId);
    if (names == recordFields().cend())
        return {};
    QSet<QString> found;
    collect(request, names.value(), &found);
    return found.size() == 1 ? *found.cbegin() : QString();
}

bool PackagedRecord::placesNothing(const QString& serviceId, const QVariantMap& request)
{
    const auto fields = placeFields().constFind(serviceId);
    if (fields == placeFields().cend())
        return false;
    return !names(request, fields.value());
}

QString PackagedRecord::answerFor(const QString& resolved, const QString& serviceId,
                                  const QVariantMap& request)
{
    const QString ending = QStringLiteral(".json");
    if (!Assets::isPackagedPath(resolved) || !resolved.endsWith(ending))
        return resolved;
    const QString stem = resolved.chopped(ending.size()) + QLatin1Char('_');
    const QString record = of(serviceId, request);
    if (const QString own = stem + AppStorage::safeName(record) + ending;
        !record.isEmpty() && Assets::exists(own))
        return own;
    if (const QString byFields = stem + BY_FIELDS + ending;
        placesNothing(serviceId, request) && Assets::exists(byFields))
        return byFields;
    return resolved;
}
