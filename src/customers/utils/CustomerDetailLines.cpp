/*
 * Prepares a customer's address, phone numbers and contact choices as display texts, and decides
 * whether editing and deleting are offered. contactEntries() builds on contactNumbers(), so the
 * call and text entries carry the same joined numbers. The two decisions depend only on the market
 * flags and the customer type passed in.
 */
#include "CustomerDetailLines.h"

#include "controls/events/ContactNavigatorEvent.h"

#include <QStringList>
#include <QVariantMap>

namespace {
const QString CUSTOMER_TYPE_AN = QStringLiteral("AN");
const QString CUSTOMER_TYPE_AE = QStringLiteral("AE");

QVariantMap entry(const QString& type, const QString& data)
{
    return {{QStringLiteral("type"), type}, {QStringLiteral("data"), data}};
}
} // namespace

QString CustomerDetailLines::addressText(const AddressVO& address)
{
    if (address.custAddrTxt().isEmpty())
        return QString();
    const QStringList all{address.custAddrTxt(),  address.custAddr2Txt(), address.custAddr3Txt(),
                          address.custAddr4Txt(), address.custAddr5Txt(), address.custAddr6Txt(),
                          address.custAddr7Txt(), address.custAddr8Txt()};
    QStringList filled;
    for (const QString& line : all) {
        if (!line.isEmpty())
            filled.append(line);
    }
    return filled.join(u'\n');
}

QString CustomerDetailLines::phoneLine(const QString& areaCode, const QString& number)
{
    return areaCode + number;
}

// A number counts only when it is there; its area code alone is no number.
QString CustomerDetailLines::contactNumbers(const CustomerDetailsVO& customer)
{
    QStringList numbers;
    if (!customer.mobileNo.isEmpty())
        numbers.append(customer.mobileStdPhonCd + customer.mobileNo);
    if (!customer.dayPhoneNumber.isEmpty())
        numbers.append(customer.dytmStdPhonCd + customer.dayPhoneNumber);
    if (!customer.eveningPhoneNumber.isEmpty())
        numbers.append(customer.eveningPhoneNumber);
    // Joining the collected numbers puts "&" only between them, so a single number stands without
    // one.
    return numbers.join(u'&');
}

QVariantList CustomerDetailLines::contactEntries(const CustomerDetailsVO& customer)
{
    const QString numbers = contactNumbers(customer);
    // Both phone entries are added even when numbers is empty; only e-mail depends on having a
    // value.
    QVariantList entries{entry(ContactNavigatorEvent::TYPE_PHONE.type, numbers),
                         entry(ContactNavigatorEvent::TYPE_MSG.type, numbers)};
    if (!customer.emailAddrTxt.isEmpty())
        entries.append(entry(ContactNavigatorEvent::TYPE_EMAIL.type, customer.emailAddrTxt));
    return entries;
}

// Needs a non-zero flag and exactly the type "AN"; every other type, an empty one included, gives
// false.
bool CustomerDetailLines::showsEdit(int allowCustInfoUpdate, const QString& custTyp)
{
    return allowCustInfoUpdate != 0 && custTyp == CUSTOMER_TYPE_AN;
}

bool CustomerDetailLines::showsDelete(int allowCustInfoUpdate, int allowDigitalCustDelete,
                                      const QString& custTyp)
{
    if (allowCustInfoUpdate == 0)
        return false;
    // Type "AE" needs the second flag as well; for other types it is ignored. With flags 1 and 0,
    // "AN" gives true and "AE" false.
    return custTyp != CUSTOMER_TYPE_AE || allowDigitalCustDelete != 0;
}
