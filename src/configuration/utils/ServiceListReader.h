#pragma once

#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/ServiceVO.h"

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QDomDocument;

// The service URL list: per version a `serviceURLDetails` node with the outside addresses
// (`externalURLs`), the analytics account (`omnitureConfig`), the endpoint hosts
// (`serviceEndPoints`), which host serves each service group in each market
// (`marketEndPointMapping`), every service's path, group and versions (`serviceURLs`) and the
// markets' replacements of them (`serviceOverrides`).
class ServiceListReader {
public:
    // The root's `serviceURLDetails` children whose version equals version exactly.
    static QList<QDomElement> detailsOfVersion(const QDomDocument& list, const QString& version);
    // Copies the outside addresses and the analytics account of details into settings (an
    // address the list does not name leaves its field as it is). False, with settings
    // untouched, when details has no `externalURLs`.
    static bool applyExternalURLs(const QDomElement& details, AppConfigVO& settings);
    // The map of market: each known service's URL (endpoint + "/" + path, "" when the market
    // maps no host for its group) and info. nullopt when the market has no endpoint mapping.
    static std::optional<ServiceVO> buildMap(const QDomElement& details, const QString& market);
    // The ids the map has a field for, in their order.
    static QStringList knownServiceIds();
};
