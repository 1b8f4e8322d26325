#include "PackagedRecord.h"

#include "core/constants/AppConstants.h"
#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantList>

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

QString PackagedRecord::answerFor(const QString& resolved, const QString& serviceId,
                                  const QVariantMap& request)
{
    const QString ending = QStringLiteral(".json");
    if (!Assets::isPackagedPath(resolved) || !resolved.endsWith(ending))
        return resolved;
    const QString record = of(serviceId, request);
    if (record.isEmpty())
        return resolved;
    const QString own =
        resolved.chopped(ending.size()) + QLatin1Char('_') + AppStorage::safeName(record) + ending;
    return Assets::exists(own) ? own : resolved;
}
