/*
 * Reads the service list's DOM tree into the app's settings and into a map of service URLs for one
 * market. detailsOfVersion() picks the blocks of a version; from such a block applyExternalURLs()
 * fills settings, and buildMap() joins each service to an address through its service group and
 * the market's endpoint mapping. Both write record fields by name through RecordType, so the names
 * used here and the fields of AppConfigVO and ServiceVO must agree.
 */
#include "ServiceListReader.h"

#include "configuration/model/vo/ServiceInfoVO.h"
#include "core/records/RecordType.h"

#include <QDomDocument>

namespace {
// One row ties an externalURL's name in the file to the AppConfigVO field that takes its text.
// versionField takes the element's version attribute and is nullptr when the version is not kept.
// Both field names must exist in the record, because the result of the lookup is used at once.
struct ExternalURL {
    const char* name;
    const char* field;
    const char* versionField;
};

constexpr ExternalURL EXTERNAL_URLS[] = {
    {"qvsConfig", "codeLookupConfigURL", nullptr},
    {"getMarketList", "marketServiceUrl", "marketServiceUrlVersion"},
    {"getSystemStatus", "sysStatusServiceUrl", "sysStatusServiceUrlVersion"},
    {"getGeocodingGoogle", "googleUrl", nullptr},
    {"googleMapURL", "googleMapUrl", nullptr},
    {"farGoogleMapUrl", "farGoogleMapUrl", nullptr},
    {"brLocatorGoogleMapUrl", "brLocatorGoogleMapUrl", nullptr},
    {"vBrochureRepZantUrl", "vBrochureRepZantUrl", nullptr},
    {"vBrochureCustZantUrl", "vBrochureCustZantUrl", nullptr},
    {"addressLoc", "addressLoc", nullptr},
    {"splashLoc", "splashLoc", nullptr},
};

QList<QDomElement> children(const QDomElement& parent, const QString& name)
{
    QList<QDomElement> found;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull();
         e = e.nextSiblingElement(name))
        found.append(e);
    return found;
}

// The first element among candidates whose attribute has that value.
QDomElement firstWith(const QDomNodeList& candidates, const QString& attribute,
                      const QString& value)
{
    for (int i = 0; i < candidates.size(); ++i) {
        const QDomElement e = candidates.at(i).toElement();
        if (e.attribute(attribute) == value)
            return e;
    }
    return {};
}

QDomElement firstWith(const QList<QDomElement>& candidates, const QString& attribute,
                      const QString& value)
{
    for (const QDomElement& e : candidates) {
        if (e.attribute(attribute) == value)
            return e;
    }
    return {};
}

// The candidates come from elementsByTagName(), which searches at any depth, so the match does not
// depend on where in the block an element sits. Document order is kept.
QList<QDomElement> ofMarket(const QDomNodeList& candidates, const QString& market)
{
    QList<QDomElement> found;
    for (int i = 0; i < candidates.size(); ++i) {
        const QDomElement e = candidates.at(i).toElement();
        if (e.attribute(QStringLiteral("market")) == market)
            found.append(e);
    }
    return found;
}

ServiceInfoVO infoOf(const QDomElement& service)
{
    ServiceInfoVO info;
    info.name = service.attribute(QStringLiteral("name"));
    info.serviceGroup = service.attribute(QStringLiteral("serviceGroup"));
    info.privateVersion = service.attribute(QStringLiteral("privateVersion"));
    info.publicVersion = service.attribute(QStringLiteral("publicVersion"));
    return info;
}
} // namespace

QList<QDomElement> ServiceListReader::detailsOfVersion(const QDomDocument& list,
                                                       const QString& version)
{
    QList<QDomElement> found;
    for (const QDomElement& details :
         children(list.documentElement(), QStringLiteral("serviceURLDetails"))) {
        if (details.attribute(QStringLiteral("version")) == version)
            found.append(details);
    }
    return found;
}

bool ServiceListReader::applyExternalURLs(const QDomElement& details, AppConfigVO& settings)
{
    const QDomElement externals = details.firstChildElement(QStringLiteral("externalURLs"));
    // False means that settings were not touched: without externalURLs, omnitureConfig is not read
    // either.
    if (externals.isNull())
        return false;
    const RecordType& type = RecordType::of<AppConfigVO>();
    const QList<QDomElement> urls = children(externals, QStringLiteral("externalURL"));
    for (const ExternalURL& entry : EXTERNAL_URLS) {
        const QDomElement url =
            firstWith(urls, QStringLiteral("name"), QString::fromLatin1(entry.name));
        // A URL the file does not list keeps the value settings already had; one listed with an
        // empty text overwrites it.
        if (url.isNull())
            continue;
        type.field(QString::fromLatin1(entry.field))->write(&settings, url.text().trimmed());
        if (entry.versionField)
            type.field(QString::fromLatin1(entry.versionField))
                ->write(&settings, url.attribute(QStringLiteral("version")));
    }
    const QDomElement omniture = details.firstChildElement(QStringLiteral("omnitureConfig"));
    // Unlike the URLs above, both fields are written as soon as omnitureConfig exists, so a
    // missing child empties its field.
    if (!omniture.isNull()) {
        settings.suiteId = omniture.firstChildElement(QStringLiteral("suiteId")).text().trimmed();
        settings.trackingServer =
            omniture.firstChildElement(QStringLiteral("trackingServer")).text().trimmed();
    }
    return true;
}

std::optional<ServiceVO> ServiceListReader::buildMap(const QDomElement& details,
                                                     const QString& market)
{
    const QDomNodeList endpoints = details.elementsByTagName(QStringLiteral("Endpoint"));
    const QList<QDomElement> mappings =
        ofMarket(details.elementsByTagName(QStringLiteral("marketEndPoint")), market);
    // No mapping at all means this block does not serve the market, which differs from a map whose
    // URLs are empty.
    if (mappings.isEmpty())
        return std::nullopt;
    const QList<QDomElement> overrides =
        ofMarket(details.elementsByTagName(QStringLiteral("serviceOverride")), market);
    // Only the market's first serviceOverride counts; later ones are not read.
    const QList<QDomElement> overridden =
        overrides.isEmpty() ? QList<QDomElement>()
                            : children(overrides.first(), QStringLiteral("serviceURL"));

    const RecordType& type = RecordType::of<ServiceVO>();
    const QStringList known = knownServiceIds();
    ServiceVO map;
    const QDomElement services = details.firstChildElement(QStringLiteral("serviceURLs"));
    // The general list drives the loop, so an override of a service that is not listed here has no
    // effect.
    for (const QDomElement& listed : children(services, QStringLiteral("serviceURL"))) {
        const QString name = listed.attribute(QStringLiteral("name"));
        // Each name is used below as a ServiceVO field, so names without such a field must be
        // skipped first.
        if (!known.contains(name))
            continue;
        const QDomElement replacement = firstWith(overridden, QStringLiteral("name"), name);
        // The replacement is taken whole, not merged: a serviceGroup left out of the override is
        // empty, not inherited, and that group also selects the endpoint below.
        const QDomElement service = replacement.isNull() ? listed : replacement;
        ServiceInfoVO info = infoOf(service);
        info.name = name;
        map.serviveInfoList.insert(name, QVariant::fromValue(info));

        // The address is found in two steps. For a service of group g1 with the text a/b, the
        // market's mapping of g1 names endPoint e1, the Endpoint of type e1 holds BASE, and the
        // URL becomes BASE/a/b.
        const QDomElement mapping =
            firstWith(mappings, QStringLiteral("serviceGroup"), info.serviceGroup);
        // Without this test, a missing mapping would yield an empty endPoint, which equals the
        // type of an Endpoint lacking that attribute.
        const QDomElement endpoint = mapping.isNull()
                                         ? QDomElement()
                                         : firstWith(endpoints, QStringLiteral("type"),
                                                     mapping.attribute(QStringLiteral("endPoint")));
        // A service without an endpoint gets an empty URL, yet its entry in serviveInfoList
        // remains.
        const QString url = endpoint.isNull() ? QStringLiteral("")
                                              : endpoint.text().trimmed() + QLatin1Char('/') +
                                                    service.text().trimmed();
        type.field(name)->write(&map, url);
    }
    return map;
}

QStringList ServiceListReader::knownServiceIds()
{
    QStringList ids;
    for (const RecordField& field : RecordType::of<ServiceVO>().fields()) {
        // The ids are derived from the record itself: adding a stored text field to ServiceVO
        // makes buildMap() accept a service of that name.
        if (field.kind == FieldKind::Text && field.stored)
            ids.append(field.name);
    }
    return ids;
}
