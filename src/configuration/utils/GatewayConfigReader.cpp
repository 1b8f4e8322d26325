/*
 * Turns elements of the gateway configuration's DOM tree into plain values, applying the market's
 * overrides on the way. blocksOfVersion() starts from the document, while the other readers take
 * an element the caller has already found. They keep no state and lean on Qt's null elements: a
 * missing child is a null element with no children, attributes or text, so most absent sections
 * need no check of their own.
 */
#include "GatewayConfigReader.h"

#include <QVariantMap>

namespace {
const QString MARKET = QStringLiteral("market");
const QString ID = QStringLiteral("id");
const QString ALLOW_ACCESS = QStringLiteral("allowAccess");
const QString CODE_LOOKUP_KEY = QStringLiteral("codeLookupKey");
const QString USER_TYPE = QStringLiteral("userType");
const QString REPORT_LEVEL = QStringLiteral("reportLevel");

// Gives a null element when parent is null or no market matches; callers test for that with
// isNull(). Of several markets with the same id, the first in document order counts.
QDomElement firstMarket(const QDomElement& parent, const QString& marketCode)
{
    for (const QDomElement& market : GatewayConfigReader::children(parent, MARKET)) {
        if (market.attribute(ID) == marketCode)
            return market;
    }
    return {};
}

// Writes only what from contains, so a second call lays its values over the first. With a base of
// userType A and reportLevel 2, a market giving just reportLevel 3 ends with A and 3. An element
// that is present but empty still overwrites, with an empty text.
void takeLevels(const QDomElement& from, GatewayConfigReader::CrashLevels* levels)
{
    const QDomElement userType = from.firstChildElement(USER_TYPE);
    if (!userType.isNull())
        levels->userType = GatewayConfigReader::textOf(userType);
    const QDomElement reportLevel = from.firstChildElement(REPORT_LEVEL);
    if (!reportLevel.isNull())
        levels->reportLevel = GatewayConfigReader::textOf(reportLevel);
}

QStringList allowedCodes(const QDomElement& parent)
{
    QStringList codes;
    for (const QDomElement& allow : GatewayConfigReader::children(parent, ALLOW_ACCESS))
        codes.append(GatewayConfigReader::textOf(allow));
    return codes;
}

bool appliesTo(const QDomElement& entity, const QString& marketCode)
{
    const QString markets = QStringLiteral("overideMarkets");
    if (!entity.hasAttribute(markets))
        return true;
    // Whole parts are compared, and just the market code is raised to upper case: "us" is found in
    // "US#CA", but not in "US #CA", as parts are not trimmed.
    return entity.attribute(markets).split(QLatin1Char('#')).contains(marketCode.toUpper());
}
} // namespace

QList<QDomElement> GatewayConfigReader::children(const QDomElement& parent, const QString& name)
{
    QList<QDomElement> found;
    // Looks at direct children only; elements of the same name deeper down are not found.
    for (QDomElement e = parent.firstChildElement(name); !e.isNull();
         e = e.nextSiblingElement(name))
        found.append(e);
    return found;
}

QString GatewayConfigReader::textOf(const QDomElement& element)
{
    return element.text().trimmed();
}

QList<QDomElement> GatewayConfigReader::blocksOfVersion(const QDomDocument& file,
                                                        const QString& version)
{
    QList<QDomElement> found;
    for (const QDomElement& block : children(file.documentElement(), QStringLiteral("qvsConfig"))) {
        if (block.attribute(QStringLiteral("version")) == version)
            found.append(block);
    }
    return found;
}

GatewayConfigReader::CrashLevels GatewayConfigReader::crashLevels(const QDomElement& crashReports,
                                                                  const QString& marketCode)
{
    CrashLevels levels;
    // The general levels must be taken before the market's, since the later call wins.
    takeLevels(crashReports, &levels);
    const QDomElement overrides = crashReports.firstChildElement(QStringLiteral("marketOverrides"));
    const QDomElement market = firstMarket(overrides, marketCode);
    if (!market.isNull())
        takeLevels(market, &levels);
    return levels;
}

GatewayConfigReader::AccessRule GatewayConfigReader::accessRule(const QDomElement& accessLocalCodes,
                                                                const QString& marketCode)
{
    AccessRule rule;
    rule.allowed = allowedCodes(accessLocalCodes);
    const QDomElement key = accessLocalCodes.firstChildElement(CODE_LOOKUP_KEY);
    if (!key.isNull())
        rule.attributeName = textOf(key);
    const QDomElement overrides =
        accessLocalCodes.firstChildElement(QStringLiteral("accessOverrides"));
    const QDomElement market = firstMarket(overrides, marketCode);
    if (market.isNull())
        return rule;
    // The market's list replaces the general one and is not merged: 1 and 2 with a market's 3
    // leave just 3. A market without allowAccess therefore leaves no allowed code, whereas a
    // missing codeLookupKey keeps the general attribute.
    rule.allowed = allowedCodes(market);
    const QDomElement marketKey = market.firstChildElement(CODE_LOOKUP_KEY);
    if (!marketKey.isNull())
        rule.attributeName = textOf(marketKey);
    return rule;
}

QVariantList GatewayConfigReader::lookupRequestList(const QDomElement& codeLookupDetails,
                                                    const QString& marketCode)
{
    QVariantList items;
    for (const QDomElement& lookup : children(codeLookupDetails, QStringLiteral("codeLookup"))) {
        QVariantMap item{
            {QStringLiteral("attributePhysicalName"),
             textOf(lookup.firstChildElement(QStringLiteral("attributePhysicalName")))}};
        for (const QDomElement& entity : children(lookup, QStringLiteral("entityDescTxt"))) {
            // There is no break on purpose of the last match: a later entity without
            // overideMarkets overwrites an earlier one meant for this market. When none applies,
            // the key is absent from the item.
            if (appliesTo(entity, marketCode))
                item[QStringLiteral("entityDescTxt")] = textOf(entity);
        }
        items.append(item);
    }
    return items;
}
