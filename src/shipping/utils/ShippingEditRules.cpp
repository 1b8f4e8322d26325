/*
 * Decides what the shipping edit screens offer and converts the chosen form, pick-up point or
 * beauty centre into a DeliveryAddressVO. Everything follows from the arguments, mainly the market
 * code and the order type, and no state is kept between calls. Pick-up points can be read from a
 * form, filtered by type, given a row text and a row state, and finally copied into a delivery
 * address. Market codes match in any case, while order types and type codes have to match exactly.
 */
#include "ShippingEditRules.h"

#include "core/records/Records.h"
#include "core/utils/Utils.h"

#include <QSet>

#include <cmath>

namespace {
const QString RO = QStringLiteral("RO");

bool isMarket(const QString& market, const QString& code)
{
    return market.compare(code, Qt::CaseInsensitive) == 0;
}

void appendPresent(QStringList* parts, const QString& part)
{
    if (!part.isEmpty())
        parts->append(part);
}
} // namespace

QStringList ShippingEditRules::tabList(bool beauty, bool delivery, bool pickUp,
                                       const TabTexts& texts)
{
    // The tab order is fixed as beauty, delivery, pick-up, whichever of them are on.
    QStringList tabs;
    if (beauty)
        tabs.append(texts.beauty);
    if (delivery)
        tabs.append(texts.delivery);
    if (pickUp)
        tabs.append(texts.pickUp);
    return tabs;
}

// Maps a shown tab text back to its tab constant, so it needs the same TabTexts that tabList was
// given. The three texts must differ: if two were equal, the earlier test here would win. A text
// that matches none gives an empty string.
QString ShippingEditRules::tabFor(const QString& selected, const TabTexts& texts)
{
    if (selected == texts.delivery)
        return DELIVERY_TAB;
    if (selected == texts.pickUp)
        return PICKUP_TAB;
    if (selected == texts.beauty)
        return BEAUTY_TAB;
    return {};
}

QVariantList ShippingEditRules::savedAddresses(const QVariant& delivAddr, const QString& market,
                                               const QString& chosenOrderTyp)
{
    // In PL the rows are narrowed to the chosen order type and the duplicate test is off;
    // elsewhere the order type is ignored and repeated ids are dropped.
    const bool byOrderType = isMarket(market, QStringLiteral("PL"));
    QVariantList rows;
    QSet<double> listed;
    // A null delivAddr becomes an empty list here and so gives no rows.
    const QVariantList addresses = delivAddr.toList();
    for (qsizetype index = 0; index < addresses.size(); ++index) {
        const DeliveryAddressVO address = addresses.at(index).value<DeliveryAddressVO>();
        if (byOrderType && address.ordTyp != chosenOrderTyp)
            continue;
        // The answer repeats an address under each order type it serves; it is listed once.
        if (!byOrderType && !std::isnan(address.dlvryId) && listed.contains(address.dlvryId))
            continue;
        // Addresses without an id are never taken for duplicates, as the test above lets NaN
        // through. Outside PL, ids 7, 7, NaN, NaN give three rows, with source indexes 0, 2 and 3.
        listed.insert(address.dlvryId);
        QVariantMap row = Records::toMap(address);
        // The position in the full delivAddr list, not in the rows returned. Once an address has
        // been skipped the two differ, so use this value to get back to the original entry.
        row.insert(QStringLiteral("sourceIndex"), index);
        rows.append(row);
    }
    return rows;
}

bool ShippingEditRules::offersTemporaryAddress(const QString& market, const QString& orderTyp)
{
    // Both conditions have to hold to withdraw the offer: XPRCP in another market still gets it.
    return !(isMarket(market, RO) && orderTyp == QStringLiteral("XPRCP"));
}

QList<FieldItemVO> ShippingEditRules::temporaryAddressFields(const QList<FieldItemVO>& fields,
                                                             const QString& market,
                                                             const QString& orderTyp)
{
    if (!isMarket(market, RO))
        return fields;
    QSet<QString> removed;
    // IEHD keeps timeSlotCd and loses dlvryId, POSTA keeps dlvryId and loses timeSlotCd with three
    // address fields, and every other type, an empty one included, loses both timeSlotCd and
    // dlvryId.
    if (orderTyp == QStringLiteral("IEHD"))
        removed = {QStringLiteral("dlvryId")};
    else if (orderTyp == QStringLiteral("POSTA"))
        removed = {QStringLiteral("timeSlotCd"), QStringLiteral("addrZipCd"),
                   QStringLiteral("addrLine1Txt"), QStringLiteral("addrLine2Txt")};
    else
        removed = {QStringLiteral("timeSlotCd"), QStringLiteral("dlvryId")};
    QList<FieldItemVO> kept;
    for (const FieldItemVO& field : fields) {
        // Kept fields stay in their given order, and a name to remove that is not in the list has
        // no effect.
        if (!removed.contains(field.name))
            kept.append(field);
    }
    return kept;
}

std::optional<AddressFilterVO> ShippingEditRules::temporaryAddressFilter(const QString& market,
                                                                         const QString& orderTyp)
{
    if (!isMarket(market, RO))
        return std::nullopt;
    AddressFilterVO filter;
    // Shared by both order types below; for any other type the half-filled filter is dropped and
    // nullopt returned.
    filter.fieldName = QStringLiteral("SB_PRVNC");
    if (orderTyp == QStringLiteral("IEHD")) {
        filter.filterFieldName = QStringLiteral("ADDR_LINE2_TXT");
        filter.filterFieldValue = QStringLiteral("P");
        return filter;
    }
    if (orderTyp == QStringLiteral("POSTA")) {
        filter.filterFieldName = QStringLiteral("NGHBRHD_TXT");
        filter.filterFieldValue = QStringLiteral("<>");
        return filter;
    }
    return std::nullopt;
}

DeliveryAddressVO ShippingEditRules::deliveryFromForm(const QVariantMap& addr)
{
    return Records::fromMap<DeliveryAddressVO>(addr);
}

DeliveryAddressVO ShippingEditRules::deliveryFromPickUp(const PickupAddressVO& point)
{
    // Fields not assigned below, such as ordTyp and addrLocTyp, keep the defaults of
    // DeliveryAddressVO. An unset dlvryId is copied as NaN and so stays unset.
    DeliveryAddressVO address;
    address.addrCareOfNm = point.addrCareOfNm;
    address.addrCityNm = point.addrCityNm;
    address.addrLine1Txt = point.addrLine1Txt;
    address.addrLine2Txt = point.addrLine2Txt;
    address.addrLine3Txt = point.addrLine3Txt;
    address.addrLine4Txt = point.addrLine4Txt;
    address.addrLine5Txt = point.addrLine5Txt;
    address.addrLine6Txt = point.addrLine6Txt;
    address.addrLine7Txt = point.addrLine7Txt;
    address.addrLine8Txt = point.addrLine8Txt;
    address.addrPrvncNm = point.addrPrvncNm;
    address.addrSafeLocTxt = point.addrSafeLocTxt;
    address.addrStCd = point.addrStCd;
    address.dlvryId = point.dlvryId;
    address.addrZipCd = point.addrZipCd;
    address.cntyNm = point.cntyNm;
    address.opengHrsTxt = point.opengHrsTxt;
    address.cashOnDlvryInd = point.cashOnDlvryInd;
    return address;
}

DeliveryAddressVO
ShippingEditRules::deliveryFromBeautyCenter(const BeautyCenterAddressVO& centre,
                                            const std::optional<QString>& instruction)
{
    DeliveryAddressVO address;
    bool isNumber = false;
    const double code = centre.code.trimmed().toDouble(&isNumber);
    address.dlvryId = isNumber ? code : std::numeric_limits<double>::quiet_NaN();
    address.addrLine1Txt = centre.addrLine1Txt;
    address.addrLine2Txt = centre.addrLine2Txt;
    address.addrLine3Txt = centre.addrLine3Txt;
    address.addrLine4Txt = centre.addrLine4Txt;
    address.addrLine5Txt = centre.addrLine5Txt;
    address.addrLine6Txt = centre.addrLine6Txt;
    address.addrLine7Txt = centre.addrLine7Txt;
    address.addrLine8Txt = centre.addrLine8Txt;
    address.addrCityNm = centre.addrCityNm;
    address.addrPrvncNm = centre.addrPrvncNm;
    address.addrZipCd = centre.addrZipCd;
    address.addrSafeLocTxt = centre.addrSafeLocTxt;
    address.addrLocTyp = centre.addrLocTyp;
    address.addrCareOfNm = centre.addrCareOfNm;
    // Without an instruction ordCmntTxt keeps its default. beautyInstruction supplies this value,
    // giving nullopt when the input is hidden or empty.
    if (instruction)
        address.ordCmntTxt = *instruction;
    return address;
}

PickupAddressVO ShippingEditRules::pickUpFromForm(const QVariantMap& addr)
{
    // The '@' signs are replaced right after reading, so that the row text and the delivery
    // address made from this point both get commas: "Main St 5@Floor 2" becomes "Main St 5,Floor
    // 2".
    PickupAddressVO point = Records::fromMap<PickupAddressVO>(addr);
    if (!point.addrLine1Txt.isEmpty())
        point.addrLine1Txt.replace(QLatin1Char('@'), QLatin1Char(','));
    return point;
}

QString ShippingEditRules::pickUpRowText(const PickupAddressVO& point)
{
    QString text;
    if (!point.addrCareOfNm.isEmpty())
        text = point.addrCareOfNm + QLatin1Char('\n');
    text += point.addrLine1Txt;
    for (const QString& line :
         {point.addrLine2Txt, point.addrLine3Txt, point.addrLine4Txt, point.addrLine5Txt,
          point.addrLine6Txt, point.addrLine7Txt, point.addrLine8Txt}) {
        if (!line.isEmpty())
            text += QLatin1Char(' ') + line;
    }
    for (const QString& line : {point.addrCityNm, point.cntyNm, point.addrPrvncNm, point.countryNm,
                                point.addrZipCd, point.opengHrsTxt}) {
        if (!line.isEmpty())
            text += QLatin1Char('\n') + line;
    }
    return Utils::trimSpaces(text);
}

ShippingEditRules::RowState ShippingEditRules::pickUpRowState(const PickupAddressVO& point,
                                                              int isCodRep, int enablePUPByGeoCode,
                                                              const QString& codErrorText,
                                                              const QString& itemErrorTemplate)
{
    RowState state;
    // For a point that is not the previous one only the map link is decided; the other values stay
    // at the RowState defaults.
    if (!point.isDefaultPickupAdrs) {
        state.mapLink = enablePUPByGeoCode == 1;
        return state;
    }
    state.previousLabel = true;
    // This test comes first and always returns, so for a cash-on-delivery representative neither
    // stdPUPAddrSelectionInd nor errLineNr has a say.
    if (isCodRep == 1) {
        state.selectEnabled = point.cashOnDlvryInd == QStringLiteral("Y");
        if (!state.selectEnabled)
            state.message = codErrorText;
        return state;
    }
    // With the flag false and errLineNr "2,5" the row is disabled and the message names those
    // lines. With the flag true the line numbers are ignored and the row is enabled without a
    // message.
    if (!point.stdPUPAddrSelectionInd && !point.errLineNr.isEmpty()) {
        state.selectEnabled = false;
        state.message = withLineNrs(itemErrorTemplate, point.errLineNr);
        return state;
    }
    // A false flag gets here only without line numbers, and then the row is disabled with no
    // message.
    state.selectEnabled = point.stdPUPAddrSelectionInd;
    return state;
}

QString ShippingEditRules::withLineNrs(const QString& templateText, const QString& lineNrs)
{
    return Utils::replaceString(templateText, LINE_NRS, lineNrs);
}

QVariantList ShippingEditRules::filterByType(const QVariantList& points, const QString& pupCode)
{
    // An empty code means no filter, just as ALL_TYPES does. It also guarantees a non-empty code
    // below, so points without a type never match.
    if (pupCode.isEmpty() || pupCode == ALL_TYPES)
        return points;
    QVariantList kept;
    for (const QVariant& point : points) {
        if (Utils::fieldOf(point, QStringLiteral("pupTyp")).toString() == pupCode)
            kept.append(point);
    }
    return kept;
}

QString ShippingEditRules::beautyCenterAddressText(const BeautyCenterAddressVO& centre)
{
    QStringList parts{centre.addrLine1Txt};
    for (const QString& part :
         {centre.addrLine2Txt, centre.addrLine3Txt, centre.addrLine4Txt, centre.addrLine5Txt,
          centre.addrLine6Txt, centre.addrLine7Txt, centre.addrLine8Txt, centre.addrCityNm,
          centre.addrPrvncNm, centre.addrZipCd})
        appendPresent(&parts, part);
    return parts.join(QLatin1Char('\n'));
}

std::optional<QString> ShippingEditRules::beautyInstruction(bool shown, const QString& text)
{
    if (!shown || text.isEmpty())
        return std::nullopt;
    return Utils::trimSpaces(text);
}

bool ShippingEditRules::postalCodeInAddress(const QString& market)
{
    // This list is separate from the one geoCodeQuery uses and shorter, so a market added to one
    // is not added to the other.
    static const QStringList markets{QStringLiteral("BR"), QStringLiteral("EC"),
                                     QStringLiteral("VE"), QStringLiteral("PH"),
                                     QStringLiteral("SA"), QStringLiteral("AR")};
    return markets.contains(market.toUpper());
}

double ShippingEditRules::searchRadius(bool device, double distanceRange, double radiusMax)
{
    // Written as !(x > 0) rather than x <= 0 so that NaN also falls back to radiusMax. With a
    // maximum of 50, a range of 0 or NaN gives 50 and a range of 25 gives 25; a search from the
    // device position uses 50 in each case.
    if (device || !(distanceRange > 0))
        return radiusMax;
    return distanceRange;
}
