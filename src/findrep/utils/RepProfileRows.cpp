/*
 * Builds a RepProfileVO from one JSON profile entry. fromEntry copies the profile fields, finds
 * the first address and, for a search row, adds the distance and position. The name, photo and
 * vanity texts are set in every case, while optional ones keep the record's default when their key
 * is missing. The address helpers are steps of the same path: firstAddress supplies the object
 * that takeAddress and distanceOf read, and cityAndState joins its two texts.
 */
#include "RepProfileRows.h"

#include "core/records/JsConv.h"

#include <QJsonArray>

namespace {
// Absent and null give the empty text.
QString textOrEmpty(const QJsonObject& entry, const QString& key)
{
    const QJsonValue value = entry.value(key);
    return value.isUndefined() || value.isNull() ? QStringLiteral("") : JsConv::toText(value);
}

// Only a value that is present replaces the field.
void takeIfPresent(const QJsonObject& entry, const QString& key, QString* field)
{
    // A key holding null counts as present, so its converted text replaces the default.
    if (entry.contains(key))
        *field = JsConv::toText(entry.value(key));
}

void takeAddress(const QJsonObject& address, RepProfileVO* row,
                 const RepProfileRows::StateLabel& stateLabel)
{
    row->addrCityNm = textOrEmpty(address, QStringLiteral("addrCityNm"));
    row->addrStCd = textOrEmpty(address, QStringLiteral("addrStCd"));
    row->addrZipCd = textOrEmpty(address, QStringLiteral("addrZipCd"));
    row->cntyNm = textOrEmpty(address, QStringLiteral("cntyNm"));
    // An empty function must not be called, as std::function would throw; an empty label leaves
    // the code in place.
    if (stateLabel && !row->addrStCd.isEmpty()) {
        const QString label = stateLabel(row->addrStCd);
        if (!label.isEmpty())
            row->addrStCd = label;
    }
    // Joined last, so that the label is used: Austin and TX labelled Texas give "Austin, Texas".
    row->addrCityStateCD = RepProfileRows::cityAndState(row->addrCityNm, row->addrStCd);
}
} // namespace

RepProfileVO RepProfileRows::fromEntry(const QJsonObject& entry, Kind kind,
                                       const StateLabel& stateLabel)
{
    RepProfileVO row;
    row.frstNm = textOrEmpty(entry, QStringLiteral("frstNm"));
    row.lastNm = textOrEmpty(entry, QStringLiteral("lastNm"));
    row.photoUrl = textOrEmpty(entry, QStringLiteral("photoUrl"));
    row.vanityName = textOrEmpty(entry, QStringLiteral("vanityName"));
    takeIfPresent(entry, QStringLiteral("emailAddrTxt"), &row.emailAddrTxt);
    takeIfPresent(entry, QStringLiteral("aboutMe"), &row.aboutMe);
    takeIfPresent(entry, QStringLiteral("storeUrl"), &row.storeUrl);
    takeIfPresent(entry, QStringLiteral("twitterUrl"), &row.twitterUrl);
    takeIfPresent(entry, QStringLiteral("acctNr"), &row.acctNr);
    takeIfPresent(entry, QStringLiteral("phoneNr"), &row.phone);
    takeIfPresent(entry, QStringLiteral("mobileSTDCode"), &row.mobileSTDCode);
    row.displayName = row.frstNm + u' ' + row.lastNm;

    const bool search = kind == Kind::SearchRow;
    if (search && entry.contains(QLatin1String("allowTextMessage")))
        row.allowTextMessage = JsConv::toInt32(entry.value(QLatin1String("allowTextMessage")));
    if (search)
        takeIfPresent(entry, QStringLiteral("recommendedRep"), &row.recommendedRep);

    QJsonObject address;
    // Without an address the city, state, distance and position fields keep the record's defaults.
    if (!firstAddress(entry, &address))
        return row;
    // A look-up record gets an empty function, so its state code stays even if the caller passed a
    // stateLabel.
    takeAddress(address, &row, search ? stateLabel : StateLabel());
    if (search) {
        const QJsonValue distance = distanceOf(address);
        row.googleDistance =
            distance.isUndefined() ? QStringLiteral("0") : JsConv::toText(distance);
        row.latitude = QStringLiteral("0");
        row.longitude = QStringLiteral("0");
    }
    return row;
}

QString RepProfileRows::cityAndState(const QString& city, const QString& state)
{
    if (city.isEmpty())
        return state;
    if (state.isEmpty())
        return city;
    return city + QStringLiteral(", ") + state;
}

bool RepProfileRows::firstAddress(const QJsonObject& entry, QJsonObject* address)
{
    // A missing key or a value that is not an array gives an empty array, so both report false and
    // leave *address untouched.
    const QJsonArray addresses = entry.value(QLatin1String("addr")).toArray();
    if (addresses.isEmpty())
        return false;
    *address = addresses.first().toObject();
    return true;
}

QJsonValue RepProfileRows::distanceOf(const QJsonObject& address)
{
    const QJsonValue geoLoc = address.value(QLatin1String("geoLoc"));
    if (!geoLoc.isObject())
        return QJsonValue(QJsonValue::Undefined);
    return geoLoc.toObject().value(QLatin1String("distance"));
}
