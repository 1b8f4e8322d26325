/*
 * Holds the pure calculations behind the demo items step, with no state of its own, so each result
 * depends on the arguments alone. Offers arrive as loose variant maps, and the number of entries
 * under "offerItems" decides which detail opens, while the first entry supplies the order line.
 * The two limit checks are meant to be used together: one enables the add, the other tells whether
 * an enabled add needs a confirmation.
 */
#include "DemoItemsStep.h"

#include "core/records/Records.h"
#include "core/utils/BidiText.h"

#include <QVariantList>

namespace {
QVariantMap asMap(const QVariant& value)
{
    const QVariantMap record = Records::toMap(value);
    return record.isEmpty() ? value.toMap() : record;
}

QVariantList itemsOf(const QVariantMap& offer)
{
    return offer.value(QStringLiteral("offerItems")).toList();
}
} // namespace

int DemoItemsStep::stepNumber(int ordFlowOffersShowBrochurePacks)
{
    return ordFlowOffersShowBrochurePacks == 0 ? 1 : 2;
}

int DemoItemsStep::keptQuantity(int kept, const QVariant& reported)
{
    // Text "0" is a real report and sets the quantity to 0, while a numeric 0 keeps the old one.
    // Text that is no number also becomes 0.
    if (reported.metaType().id() == QMetaType::QString) {
        const QString text = reported.toString();
        return text.isEmpty() ? kept : text.trimmed().toInt();
    }
    if (!reported.isValid() || reported.toDouble() == 0)
        return kept;
    return reported.toInt();
}

QString DemoItemsStep::rowTitle(const QVariantMap& offer, const QString& campaignLabel)
{
    QString title = offer.value(QStringLiteral("offrTitlTxt")).toString();
    if (title.isEmpty())
        title = offer.value(QStringLiteral("offrDescTxt")).toString();
    // Label "C", campaign 7 and title "Lipstick" give "(C7) - Lipstick"; no space is put after the
    // label, and only the title is isolated.
    return QStringLiteral("(") + campaignLabel +
           offer.value(QStringLiteral("strtCmpgnNr")).toString() + QStringLiteral(") - ") +
           BidiText::isolated(title);
}

DemoItemsStep::Detail DemoItemsStep::detailFor(const QVariantMap& offer)
{
    const qsizetype items = itemsOf(offer).size();
    if (items == 0)
        return Detail::None;
    return items == 1 ? Detail::SingleItem : Detail::Variations;
}

bool DemoItemsStep::addEnabled(int value, int requiredQuantity, int prodLimit, bool restrict)
{
    if (value < requiredQuantity)
        return false;
    // With required 2 and a restricting limit of 5, values 2 to 5 pass and 6 fails. Without
    // restriction 6 passes, and asksConfirmation then returns true.
    return !(restrict && value > prodLimit);
}

bool DemoItemsStep::asksConfirmation(int value, int prodLimit, bool restrict)
{
    return !restrict && value > prodLimit;
}

OfferWishlistItemVO DemoItemsStep::lineFor(const QVariantMap& offer, int quantity,
                                           const QString& orderType)
{
    const QVariantList items = itemsOf(offer);
    // An offer without items still yields a line, with campaign 0 and an empty line number.
    const QVariantMap item = items.isEmpty() ? QVariantMap() : asMap(items.first());
    OfferWishlistItemVO line;
    line.campaignNumber = item.value(QStringLiteral("cmpgnNr")).toDouble();
    line.campaignYear = item.value(QStringLiteral("cmpgnYrNr")).toDouble();
    line.lineNr = item.value(QStringLiteral("lineNr")).toString();
    line.quantity = quantity;
    line.customerId = QStringLiteral("0");
    line.orderType = orderType;
    return line;
}

int DemoItemsStep::startIndex(int defaultCampaignIndex, int count)
{
    return defaultCampaignIndex >= 0 && defaultCampaignIndex < count ? defaultCampaignIndex : 0;
}
