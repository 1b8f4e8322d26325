/*
 * Pairs one offer item with the quantity text typed for it, and derives the number, price and
 * picture that the rows show.
 */
#include "OfferDetailEntry.h"

#include "core/records/Records.h"
#include "core/storage/Assets.h"
#include "core/utils/Utils.h"

#include <QUrl>

OfferDetailEntry::OfferDetailEntry(const OfferItemVO& item, QObject* parent)
    : QObject(parent)
    , m_item(item)
{}

void OfferDetailEntry::setQuantity(const QString& text)
{
    // Unchanged text emits nothing, which ends the echo when a quantity event returns to its own
    // row.
    if (m_quantity == text)
        return;
    m_quantity = text;
    emit quantityChanged();
}

int OfferDetailEntry::amount() const
{
    bool ok = false;
    // " 12 " gives 12; "", "1.5" and a number too large for int give 0. "-3" stays -3, so callers
    // test for above 0.
    const int value = m_quantity.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QVariantMap OfferDetailEntry::product() const
{
    return Records::toMap(m_item);
}

QString OfferDetailEntry::priceText() const
{
    return Utils::getLocaleCurrency(m_item.offrItemPrcAmt);
}

QString OfferDetailEntry::imageUrl() const
{
    // A packaged picture, as the demonstration's answers name them, is read from the package.
    if (Assets::isPackagedPath(m_item.itemImgUrl))
        return m_item.itemImgUrl;
    const QUrl url(m_item.itemImgUrl.trimmed());
    const QString scheme = url.scheme().toLower();
    // Any other scheme, or none, gives an empty string.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url.toString();
}
