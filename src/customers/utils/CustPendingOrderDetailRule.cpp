/*
 * Works out what a pending order's detail means for the screen, without keeping any state:
 * everything arrives as arguments and leaves as a result or through the detail passed in. For
 * validation, entryFor() picks the answer's entry for an order type, applyEntry() writes its
 * results into the lines, and isOneItemInvalid() tells whether a line still blocks. Loosely typed
 * values from the service are compared through sameValue(), which accepts numbers sent as texts.
 * The remaining methods build or find order and customer records.
 */
#include "CustPendingOrderDetailRule.h"

#include "core/records/JsConv.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

// A number read from a text; NaN for a text that does not read as one.
double numberOfText(const QString& text)
{
    // A blank text is ruled out before the conversion, so that it is no number whatever JsConv
    // makes of it.
    return text.trimmed().isEmpty() ? std::nan("") : JsConv::toNumber(text);
}

// Gives NaN for whatever does not convert, which callers rely on as the mark for "no number".
double numberOfValue(const QVariant& value)
{
    if (isText(value))
        return numberOfText(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : std::nan("");
}

// Throws on an entry of the wrong type instead of treating it as an empty map; name only serves
// the message. The index must lie within the list.
QVariantMap mapAt(const QVariantList& list, qsizetype index, const char* name)
{
    const QVariant entry = list.at(index);
    if (entry.typeId() != QMetaType::QVariantMap)
        throw std::runtime_error(std::string("an entry of ") + name + " is not an object");
    return entry.toMap();
}
} // namespace

bool CustPendingOrderDetailRule::isOneItemInvalid(const CustPendingOrderDetailVO& detail,
                                                  bool mustRemoveGrey, bool mustRemoveRed)
{
    // One matching line is enough; a detail without lines gives false.
    return std::any_of(detail.orderItems.cbegin(), detail.orderItems.cend(),
                       [&](const CustPendingOrderItemVO& line) {
                           return line.validItem == 0 ||
                                  (mustRemoveGrey && line.avlbltyCd == u"GRY") ||
                                  (mustRemoveRed && line.avlbltyCd == u"RED");
                       });
}

bool CustPendingOrderDetailRule::sameValue(const QVariant& left, const QVariant& right)
{
    // A missing or null value equals nothing, not even another missing one, so an entry lacking a
    // field never matches by accident.
    if (!left.isValid() || !right.isValid() || left.isNull() || right.isNull())
        return false;
    // Two texts are never turned into numbers: "7" and "7.0" differ here.
    if (isText(left) && isText(right))
        return left.toString() == right.toString();
    const double a = numberOfValue(left);
    const double b = numberOfValue(right);
    // NaN equals nothing, so a side that is no number makes the two unequal.
    return !std::isnan(a) && a == b;
}

std::optional<QVariantMap> CustPendingOrderDetailRule::entryFor(const QVariantList& validationList,
                                                                const OrderTypeVO& orderType)
{
    for (qsizetype i = 0; i < validationList.size(); ++i) {
        const QVariantMap entry = mapAt(validationList, i, "validationList");
        // All three fields must match. The walk stops at the first hit, so a malformed entry
        // throws only when it stands before the match.
        if (sameValue(entry.value(QStringLiteral("orderType")), orderType.ordTyp) &&
            sameValue(entry.value(QStringLiteral("orderCampaignYear")), orderType.cmpgnYrNr) &&
            sameValue(entry.value(QStringLiteral("orderCampaignNr")), orderType.cmpgnNr))
            return entry;
    }
    return std::nullopt;
}

void CustPendingOrderDetailRule::applyEntry(const QVariantMap& entry,
                                            CustPendingOrderDetailVO* detail,
                                            const Translations& translations, QList<int>* changed)
{
    const QVariant itemsValue = entry.value(QStringLiteral("items"));
    // An entry without items counts as an empty list and changes nothing; any other type throws
    // before a line is touched.
    if (itemsValue.isValid() && itemsValue.typeId() != QMetaType::QVariantList)
        throw std::runtime_error("the items of a validation entry are not a list");
    const QVariantList items = itemsValue.toList();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QVariantMap item = mapAt(items, i, "items");
        if (!item.value(QStringLiteral("success")).toBool())
            continue;
        const QVariant lineNr = item.value(QStringLiteral("lineNr"));
        // Takes the first line with this number; an item whose number is on no line is skipped.
        const auto found = std::find_if(detail->orderItems.begin(), detail->orderItems.end(),
                                        [&lineNr](const CustPendingOrderItemVO& line) {
                                            return sameValue(lineNr, line.lineNr);
                                        });
        if (found == detail->orderItems.end())
            continue;
        // A successful item makes the line valid even when it carries errors, so from here only
        // its availability code can still block it in isOneItemInvalid().
        found->validItem = 1;
        const QVariantList errors = item.value(QStringLiteral("errors")).toList();
        // Only the first error is shown. Without errors the line keeps the validationError it
        // already had.
        if (!errors.isEmpty()) {
            const QVariantMap first = errors.first().toMap();
            found->validationError =
                translations.errorText(first.value(QStringLiteral("errCd")).toString(),
                                       first.value(QStringLiteral("errMsg")).toString());
        }
        // Runs for every applied item, so paiCode must be set; a missing code reaches it as an
        // empty text.
        found->avlbltyCd = translations.paiCode(item.value(QStringLiteral("avlbltyCd")).toString());
        // The position counts from 0, and a line answered twice is listed twice.
        changed->append(int(found - detail->orderItems.begin()));
    }
}

QVariantList CustPendingOrderDetailRule::sortedReasons(QVariantList reasons)
{
    const auto code = [](const QVariant& reason) {
        const double number =
            numberOfValue(reason.toMap().value(QStringLiteral("globalAttributeCode")));
        // NaN would break the ordering std::stable_sort requires, so a reason without a numeric
        // code counts as infinite and goes last: 3, none, 1 becomes 1, 3, none.
        return std::isnan(number) ? HUGE_VAL : number;
    };
    std::stable_sort(reasons.begin(), reasons.end(),
                     [&code](const QVariant& a, const QVariant& b) { return code(a) < code(b); });
    return reasons;
}

CustPendingOrderVO
CustPendingOrderDetailRule::orderFromDetail(const CustPendingOrderDetailVO& detail)
{
    CustPendingOrderVO order;
    order.emailAddrTxt = detail.emailAddrTxt;
    order.frstNm = detail.frstNm;
    order.lastNm = detail.lastNm;
    order.ordDate = detail.ordDate;
    order.ordPrice = detail.ordPrice;
    order.custStatus = detail.custStatus;
    order.custId = detail.custId;
    order.ordId = detail.ordId;
    order.cmpgnNr = detail.cmpgnNr;
    order.cmpgnYrNr = detail.cmpgnYrNr;
    order.custOrdDsplyTyp = detail.custOrdDsplyTyp;
    order.ordCmpgnStatus = QString();
    // The order is built from its opened detail, so it counts as viewed.
    order.isDetailViewed = 1;
    // Any non-zero value is reduced to 1.
    order.valid = detail.valid != 0 ? 1 : 0;
    return order;
}

std::optional<CustomerDetailsVO>
CustPendingOrderDetailRule::customerInBook(const QList<CustomerDetailsVO>& book, double custId)
{
    // NaN could match no customer, so the walk through the book is spared.
    if (std::isnan(custId))
        return std::nullopt;
    for (const CustomerDetailsVO& entry : book) {
        // The book keeps ids as texts; one that does not read as a number gives NaN and is passed
        // over.
        if (numberOfText(entry.customerId) == custId)
            return entry;
    }
    return std::nullopt;
}

// Names, e-mail and id come from the order, phones and address from the detail.
CustomerDetailsVO CustPendingOrderDetailRule::customerOf(const CustPendingOrderVO& order,
                                                         const CustPendingOrderDetailVO& detail)
{
    CustomerDetailsVO customer;
    customer.customerId = idText(order.custId);
    // The space stays even when one of the names is empty.
    customer.displayName = order.frstNm + u' ' + order.lastNm;
    customer.emailAddrTxt = order.emailAddrTxt;
    customer.firstName = order.frstNm;
    customer.lastName = order.lastNm;
    customer.mobileStdPhonCd = detail.mobileStdPhonCd;
    customer.mobileNo = detail.mobilePhonNr;
    customer.evngStdPhonCd = detail.evngStdPhonCd;
    customer.eveningPhoneNumber = detail.evngPhonNr;
    customer.dytmStdPhonCd = detail.dytmStdPhonCd;
    customer.dayPhoneNumber = detail.dytmPhonNr;
    customer.addressVO.setCustAddrTxt(detail.custAddrTxt);
    customer.addressVO.setCityNm(detail.cityNm);
    customer.addressVO.setPstlCd(detail.pstlCd);
    return customer;
}

QString CustPendingOrderDetailRule::idText(double id)
{
    // An id that is no number becomes an empty text rather than a written-out NaN.
    return std::isnan(id) ? QString() : JsConv::numberToText(id);
}
