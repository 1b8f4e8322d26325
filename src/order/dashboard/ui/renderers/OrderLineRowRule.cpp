/*
 * Works out everything an order line row shows from the line and a map of settings, and returns it
 * as a map by name. rowOf looks up the line's availability code in a fixed table, then fills in
 * the texts, prices and picture, and addControls adds which controls appear. Settings supply
 * captions as well as switches, and a missing switch takes the default given at its use.
 * OrderLineRowParts reads the result by the same key names, so a key renamed here must be renamed
 * there too.
 */
#include "OrderLineRowRule.h"

#include "core/utils/Money.h"
#include "core/utils/ShownImageSource.h"
#include "core/utils/Utils.h"
#include "order/model/model/vo/OrderItemVO.h"

#include <cmath>

namespace {
const QString FSC_MARK = QStringLiteral("<PRODUCT_FSC>");
const QString WIDTH_MARK = QStringLiteral("<WIDTH>");
const QString PICTURE_WIDTH = QStringLiteral("240");

struct Availability {
    const char* code;
    const char* textProperty;
    const char* color;
    const char* indicator;
    // The setting that makes such a line one to remove; none for the codes that never are.
    const char* removeProperty;
};

// Each row ties a code to the setting holding its status text, its colour and its indicator's
// style class. The last column names a setting, not a value: red and grey lines count as ones to
// remove only while that setting is on.
constexpr Availability AVAILABILITIES[] = {
    {"GRN", "globalGreenText", "#5CB801", "greenIndicatorIcon", nullptr},
    {"YLW", "globalYellowText", "#F5C815", "yellowIndicatorIcon", nullptr},
    {"RED", "globalRedText", "#F30129", "redIndicatorIcon", "mustRemovePAIRed"},
    {"GRY", "globalGreyText", "#666666", "greyIndicatorIcon", "mustRemovePAIGrey"},
};

// Matches the code exactly. Null for any other code leaves the status text, colour and indicator
// empty, and such a line is never one that must be removed.
const Availability* availabilityOf(const QString& code)
{
    for (const Availability& availability : AVAILABILITIES) {
        if (code == QLatin1String(availability.code))
            return &availability;
    }
    return nullptr;
}

QString money(const Money& amount)
{
    // An invalid amount is shown as a default Money, so the price keeps its place beside its
    // label.
    return Utils::getLocaleCurrency(amount.isValid() ? amount : Money());
}

bool flag(const QVariantMap& properties, const char* name, bool unset)
{
    const QVariant value = properties.value(QLatin1String(name));
    // The default applies only when the setting is absent; a setting that is present and false
    // stays false.
    return value.isValid() ? value.toBool() : unset;
}

QVariantList pricesOf(const OrderItemVO& line, const QVariantMap& properties)
{
    const auto text = [&properties](const char* name) {
        return properties.value(QLatin1String(name)).toString() + u':';
    };
    // The order of these blocks is the order the row shows. All three prices appear unless a
    // setting turns them off.
    QVariantList prices;
    if (flag(properties, "showBrochurePrice", true))
        prices.append(QVariantMap{{QStringLiteral("label"), text("brochurePriceTxt")},
                                  {QStringLiteral("amount"), money(line.brchrTotalPrc)}});
    if (flag(properties, "showRepTotalPrice", true))
        prices.append(QVariantMap{{QStringLiteral("label"), text("representativePriceTxt")},
                                  {QStringLiteral("amount"), money(line.repTotalPrc)}});
    if (flag(properties, "showTotalEarning", true))
        prices.append(QVariantMap{{QStringLiteral("label"), text("commissionPriceTxt")},
                                  {QStringLiteral("amount"), money(line.totalEarnings)}});
    return prices;
}

// The FSC number as a whole number, or none for -1, a fraction or a value out of range.
QString fscText(double fsc)
{
    // The finite test comes first, and the upper limit keeps the value well inside what qint64
    // holds and a double represents exactly. 123456 gives "123456", while 12.5 gives none.
    if (!std::isfinite(fsc) || fsc < 0 || fsc != std::floor(fsc) || fsc > 1e15)
        return {};
    return QString::number(qint64(fsc));
}

void addControls(QVariantMap& row, const OrderItemVO& line, const Availability* availability,
                 const QVariantMap& properties)
{
    const bool controls = flag(properties, "logoVisibility", false);
    const bool valid = line.validItem;
    // For example, a valid "RED" line with logoVisibility and mustRemovePAIRed on shows remove but
    // not edit, and stays enabled. With logoVisibility off no control is shown, and even an
    // invalid line is enabled.
    const bool mustGo = availability && availability->removeProperty &&
                        flag(properties, availability->removeProperty, false);
    row.insert(QStringLiteral("removeShown"), controls);
    row.insert(QStringLiteral("editShown"), controls && valid && !mustGo);
    row.insert(QStringLiteral("invalidShown"), controls && !valid);
    row.insert(QStringLiteral("enabled"), !controls || valid);
}
} // namespace

QString OrderLineRowRule::safeImageSource(const QString& address)
{
    return ShownImageSource::of(address);
}

QString OrderLineRowRule::pictureOf(const OrderItemVO& line, int showProductImage,
                                    const QString& productImageUrl)
{
    const QString fsc = fscText(line.itemFscNumber);
    // The address pattern is used only with both marks and a usable FSC number; otherwise the
    // line's own image path is shown. Either way the address passes through ShownImageSource.
    if (showProductImage == 1 && productImageUrl.contains(FSC_MARK) &&
        productImageUrl.contains(WIDTH_MARK) && !fsc.isEmpty()) {
        QString address = productImageUrl;
        address.replace(address.indexOf(FSC_MARK), FSC_MARK.size(), fsc);
        // Looked up after the first replacement, which may have moved this mark. Only the first
        // occurrence of each mark is filled.
        address.replace(address.indexOf(WIDTH_MARK), WIDTH_MARK.size(), PICTURE_WIDTH);
        return safeImageSource(address);
    }
    return safeImageSource(line.imagePath);
}

QVariantMap OrderLineRowRule::rowOf(const QVariant& line, const QVariantMap& properties)
{
    // A value that holds no order line gives an empty map, without even the control keys.
    if (!line.canConvert<OrderItemVO>())
        return {};
    return rowOf(line.value<OrderItemVO>(), properties);
}

QVariantMap OrderLineRowRule::rowOf(const OrderItemVO& line, const QVariantMap& properties)
{
    const auto text = [&properties](const char* name) {
        return properties.value(QLatin1String(name)).toString();
    };
    const Availability* availability = availabilityOf(line.avlbltyCd);
    // An availability of null and a page number of 0 or less give empty texts here, not missing
    // keys.
    QVariantMap row{
        {QStringLiteral("lineText"), text("itemTxt") + line.lineNr},
        {QStringLiteral("campaignText"), text("brochureNumText") + u' ' + line.itemCampaignNr},
        {QStringLiteral("description"), line.lineNrDesc},
        {QStringLiteral("customerText"), line.frstNm + u' ' + line.lastNm},
        {QStringLiteral("quantityLabel"), Utils::withColon(text("qtyTxt"))},
        {QStringLiteral("quantityText"), QString::number(line.qty)},
        {QStringLiteral("statusText"), availability ? text(availability->textProperty) : QString()},
        {QStringLiteral("statusColor"),
         availability ? QLatin1String(availability->color) : QLatin1String("")},
        {QStringLiteral("indicator"),
         availability ? QLatin1String(availability->indicator) : QLatin1String("")},
        {QStringLiteral("personalUseShown"),
         flag(properties, "showPersonalUse", false) && line.prsnlInd == u"Y"},
        {QStringLiteral("prices"), pricesOf(line, properties)},
        {QStringLiteral("validationText"), line.validationError},
        {QStringLiteral("imageSource"),
         pictureOf(line, properties.value(QStringLiteral("showProductImage")).toInt(),
                   text("productImageUrl"))},
        {QStringLiteral("pageText"),
         line.pageNumber > 0 ? text("pgTxt") + QString::number(line.pageNumber) : QString()},
    };
    // Labels and amounts are joined from the same list, so the nth line of one belongs to the nth
    // line of the other. With no prices shown both are empty.
    QStringList labels;
    QStringList amounts;
    for (const QVariant& price : row.value(QStringLiteral("prices")).toList()) {
        labels << price.toMap().value(QStringLiteral("label")).toString();
        amounts << price.toMap().value(QStringLiteral("amount")).toString();
    }
    row.insert(QStringLiteral("priceLabels"), labels.join(u'\n'));
    row.insert(QStringLiteral("priceAmounts"), amounts.join(u'\n'));
    addControls(row, line, availability, properties);
    return row;
}
