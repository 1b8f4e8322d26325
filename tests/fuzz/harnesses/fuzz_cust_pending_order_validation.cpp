// The validation results of a customer's pending order ("getPAI" answers) as the detail
// screen applies them: the entry of each order type is looked up and its items applied to a
// detail of three lines. Whatever the answer holds, the lines stay the same lines, only ever
// made valid, and only a malformed answer is refused (by an exception the screen reports).
#include "customers/utils/CustPendingOrderDetailRule.h"
#include "fuzz/FuzzSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <stdexcept>

namespace {
CustPendingOrderDetailVO detailOfThreeLines()
{
    CustPendingOrderDetailVO detail;
    for (const char* lineNr : {"1007", "1014", "01021"}) {
        CustPendingOrderItemVO line;
        line.lineNr = QString::fromLatin1(lineNr);
        detail.orderItems.append(line);
    }
    return detail;
}

OrderTypeVO typeOf(const char* ordTyp, double year, double campaign)
{
    OrderTypeVO type;
    type.ordTyp = QString::fromLatin1(ordTyp);
    type.cmpgnYrNr = year;
    type.cmpgnNr = campaign;
    return type;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(FuzzSupport::bytes(data, size));
    const QVariantList list = document.object()
                                  .value(QLatin1String("itemvalidation"))
                                  .toObject()
                                  .value(QLatin1String("validationList"))
                                  .toArray()
                                  .toVariantList();
    const CustPendingOrderDetailRule::Translations translations{
        [](const QString& code, const QString& message) { return code + message; },
        [](const QString& code) { return code.left(8); }};
    for (const OrderTypeVO& type : {typeOf("REG", 2027, 1), typeOf("EXP", 2027, 2)}) {
        CustPendingOrderDetailVO detail = detailOfThreeLines();
        QList<int> changed;
        try {
            const std::optional<QVariantMap> entry =
                CustPendingOrderDetailRule::entryFor(list, type);
            if (entry)
                CustPendingOrderDetailRule::applyEntry(*entry, &detail, translations, &changed);
        } catch (const std::exception&) {
            continue;
        }
        if (detail.orderItems.size() != 3)
            std::abort();
        for (int index : changed) {
            if (index < 0 || index >= 3 || detail.orderItems.at(index).validItem != 1)
                std::abort();
        }
    }
    return 0;
}
