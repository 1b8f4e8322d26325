/*
 * Turns priced order lines into what a list can show: it sorts them in place by a chosen key and
 * builds a map of ready texts for each line. The functions keep no state between calls; labels and
 * display switches come in through RowSettings. A caller sorts first and then calls rows, which
 * builds each map through row, and row in turn calls prices and picture. The order of the rows is
 * therefore the order of the list passed in.
 */
#include "PricingDetailLines.h"

#include "core/records/JsConv.h"
#include "core/storage/Assets.h"
#include "core/utils/ShownImageSource.h"
#include "core/utils/Utils.h"

#include <QCollator>

#include <algorithm>
#include <cmath>

namespace {
const QString FSC_MARKER = QStringLiteral("<PRODUCT_FSC>");
const QString WIDTH_MARKER = QStringLiteral("<WIDTH>");

// The text is a pointer to a RowSettings member, so the shared table holds no translated words and
// each row reads its text from the settings it was given.
struct Availability {
    QString code;
    QString color;
    QString icon;
    QString PricingDetailLines::RowSettings::*text;
};

const QList<Availability>& availabilities()
{
    using S = PricingDetailLines::RowSettings;
    static const QList<Availability> table{
        {QStringLiteral("GRN"), QStringLiteral("#5CB801"), QStringLiteral("greenIndicatorIcon"),
         &S::globalGreenText},
        {QStringLiteral("YLW"), QStringLiteral("#F5C815"), QStringLiteral("yellowIndicatorIcon"),
         &S::globalYellowText},
        {QStringLiteral("RED"), QStringLiteral("#F30129"), QStringLiteral("redIndicatorIcon"),
         &S::globalRedText},
        {QStringLiteral("GRY"), QStringLiteral("#666666"), QStringLiteral("greyIndicatorIcon"),
         &S::globalGreyText},
    };
    return table;
}

// A missing total prints as a formatted 0.
QString amount(const Money& value)
{
    return Utils::getLocaleCurrency(value.isValid() ? value : Money());
}

using Less = std::function<bool(const OrderItemVO&, const OrderItemVO&)>;

// Numbers as numbers ("9" below "12"); a text that is no number compares as text.
int compareNumbers(const QString& a, const QString& b)
{
    // Both texts must parse for a numeric result: "9" and "12" give -1, while "9" and an empty
    // text are compared as text, since an empty text is no number.
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.trimmed().toDouble(&aNumber);
    const double y = b.trimmed().toDouble(&bNumber);
    if (!aNumber || !bNumber)
        return QString::compare(a, b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Names in the order of the user's language, whatever their case.
int compareNames(const QString& a, const QString& b)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator.compare(a, b);
}

Less byDetailIdDescending()
{
    // A result above 0 puts the larger id first, so "12" comes before "9". Equal ids give false
    // both ways, which is how the sort knows them as equal.
    return [](const OrderItemVO& a, const OrderItemVO& b) {
        return compareNumbers(a.ordDetlId, b.ordDetlId) > 0;
    };
}
} // namespace

QString PricingDetailLines::linkName(const QString& sortId)
{
    // An empty id needs its own test, because the last return would otherwise answer it with
    // "RecentlyAdded", as it does for BY_DATE and unknown ids.
    if (sortId.isEmpty())
        return QStringLiteral("Product");
    if (sortId == BY_NAME)
        return QStringLiteral("Product");
    if (sortId == BY_CUSTOMER)
        return QStringLiteral("Customer");
    if (sortId == BY_CAMPAIGN)
        return QStringLiteral("Campaign");
    return QStringLiteral("RecentlyAdded");
}

void PricingDetailLines::sort(QList<OrderItemVO>& lines, const QString& sortId)
{
    // BY_DATE has no branch below: it keeps this default, like an unknown or empty id.
    Less less = byDetailIdDescending();
    if (sortId == BY_NAME) {
        less = [](const OrderItemVO& a, const OrderItemVO& b) {
            return compareNames(a.lineNrDesc, b.lineNrDesc) < 0;
        };
    } else if (sortId == BY_CUSTOMER) {
        less = [](const OrderItemVO& a, const OrderItemVO& b) {
            const int first = compareNames(a.frstNm, b.frstNm);
            return first != 0 ? first < 0 : compareNames(a.lastNm, b.lastNm) < 0;
        };
    } else if (sortId == BY_CAMPAIGN) {
        less = [](const OrderItemVO& a, const OrderItemVO& b) {
            const int number = compareNumbers(a.itemCampaignNr, b.itemCampaignNr);
            return number != 0 ? number > 0
                               : compareNumbers(a.itemCampaignYear, b.itemCampaignYear) > 0;
        };
    }
    // Equal lines keep the order they have on entry; if the same list was sorted before, that is
    // the order the earlier sort left.
    std::stable_sort(lines.begin(), lines.end(), less);
}

QString PricingDetailLines::picture(const OrderItemVO& line, const RowSettings& settings)
{
    const QString& address = settings.productImageUrl;
    // Lines numbered -1 or NaN keep imagePath; NaN needs its own test because NaN != -1 is true.
    // Both markers must be present, so the indexOf calls below cannot return -1.
    const bool productPicture = settings.showProductImage == 1 && !address.isEmpty() &&
                                line.itemFscNumber != -1 && !std::isnan(line.itemFscNumber) &&
                                address.contains(FSC_MARKER) && address.contains(WIDTH_MARKER);
    if (!productPicture)
        return line.imagePath;
    QString filled = address;
    filled.replace(filled.indexOf(FSC_MARKER), FSC_MARKER.size(),
                   JsConv::numberToText(line.itemFscNumber));
    // The position is looked up only now because the first replacement may have moved it. Only the
    // first occurrence of each marker is filled: with number 123, the two markers joined by "_"
    // become "123_240".
    filled.replace(filled.indexOf(WIDTH_MARKER), WIDTH_MARKER.size(), PICTURE_WIDTH);
    // A packaged picture (the demonstration's) is shown from the package.
    return Assets::isPackagedPath(filled) ? ShownImageSource::of(filled) : filled;
}

QVariantList PricingDetailLines::prices(const OrderItemVO& line, const RowSettings& settings)
{
    QVariantList prices;
    // A price that is switched off adds no entry, so the list can be empty. A shown price without
    // a valid value still appears, as a formatted 0.
    const auto add = [&prices](bool shown, const QString& label, const Money& value) {
        if (shown)
            prices.append(QVariantMap{{QStringLiteral("label"), label + u':'},
                                      {QStringLiteral("value"), amount(value)}});
    };
    add(settings.showBrochurePrice, settings.brochurePriceTxt, line.brchrTotalPrc);
    add(settings.showRepTotalPrice, settings.representativePriceTxt, line.repTotalPrc);
    add(settings.showTotalEarning, settings.commissionPriceTxt, line.totalEarnings);
    return prices;
}

QVariantMap PricingDetailLines::row(const OrderItemVO& line, const RowSettings& settings)
{
    // The availability keys are there from the start with their off values, so a row has the same
    // keys whether or not a code matches below. Page 12 gives "Pg. 12"; 0 or NaN gives an empty
    // text.
    QVariantMap row{
        {QStringLiteral("lineNumberShown"), settings.showLineNr != 0},
        {QStringLiteral("lineNumber"), settings.itemTxt + line.lineNr},
        {QStringLiteral("campaign"), settings.brochureLabelCampaign + u' ' + line.itemCampaignNr},
        {QStringLiteral("name"), line.lineNrDesc},
        {QStringLiteral("quantity"), Utils::withColon(settings.qtyTxt) + QString::number(line.qty)},
        {QStringLiteral("prices"), prices(line, settings)},
        {QStringLiteral("picture"), picture(line, settings)},
        {QStringLiteral("page"),
         line.pageNumber != 0 && !std::isnan(line.pageNumber)
             ? QStringLiteral("Pg. ") + JsConv::numberToText(line.pageNumber)
             : QString()},
        {QStringLiteral("availabilityShown"), false},
        {QStringLiteral("availabilityText"), QString()},
        {QStringLiteral("availabilityColor"), QString()},
        {QStringLiteral("availabilityIcon"), QString()},
    };
    if (!settings.showPaiIndicator)
        return row;
    for (const Availability& entry : availabilities()) {
        if (entry.code != line.avlbltyCd)
            continue;
        row.insert(QStringLiteral("availabilityShown"), true);
        row.insert(QStringLiteral("availabilityText"), settings.*entry.text);
        row.insert(QStringLiteral("availabilityColor"), entry.color);
        row.insert(QStringLiteral("availabilityIcon"), entry.icon);
    }
    return row;
}

QVariantList PricingDetailLines::rows(const QList<OrderItemVO>& lines, const RowSettings& settings)
{
    QVariantList rows;
    rows.reserve(lines.size());
    for (const OrderItemVO& line : lines)
        rows.append(row(line, settings));
    return rows;
}
