/*
 * Picks the pop-over for an offer from its item types, item count and section, with an empty name
 * when it has no items.
 */
#include "OfferDetailRoute.h"

#include <QStringList>
#include <QVariantList>

namespace {
const QStringList LISTED_SECTIONS{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                  QStringLiteral("3")};
} // namespace

QString OfferDetailRoute::popOverFor(const QVariantMap& offer)
{
    const QVariantList items = offer.value(QStringLiteral("offerItems")).toList();
    if (items.isEmpty())
        return {};
    bool buys = false;
    bool gets = false;
    for (const QVariant& item : items) {
        const QString type = item.toMap().value(QStringLiteral("offrDetlTyp")).toString();
        buys = buys || type == QLatin1String("BUY");
        gets = gets || type == QLatin1String("GET");
    }
    // Tested before the count and section, so a buy-and-get offer gets its own pop-over even in a
    // listed section.
    if (buys && gets)
        return BUY_SET;
    // A single item leaves nothing to choose between, whatever its section.
    if (items.size() == 1 ||
        LISTED_SECTIONS.contains(offer.value(QStringLiteral("offrSctnId")).toString()))
        return PRODUCT_LIST;
    return VARIATIONS;
}
