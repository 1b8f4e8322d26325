/*
 * Writes a delivery or pick-up address as one text, choosing between a fixed pick-up order and the
 * market's delivery form, and converts the digits last so that both forms get them.
 */
#include "ShippingAddressLines.h"

#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "shipping/model/vo/DeliveryAddressVO.h"

namespace {
// Empty fields leave no blank line: with only a city and a postal code filled, the text is two
// lines, each ending in a line break.
QString pickUpLines(const DeliveryAddressVO& a)
{
    QString lines;
    for (const QString& field :
         {a.addrCareOfNm, a.addrLine1Txt, a.addrLine2Txt, a.addrLine3Txt, a.addrLine4Txt,
          a.addrLine5Txt, a.addrLine6Txt, a.addrLine7Txt, a.addrLine8Txt, a.addrCityNm, a.cntyNm,
          a.addrPrvncNm, a.addrZipCd, a.opengHrsTxt, a.pupPhoneNr}) {
        if (!field.isEmpty())
            lines += field + u'\n';
    }
    return lines;
}

QString deliveryLines(AppConfigModel* config, const DeliveryAddressVO& address)
{
    // A missing config, missing settings and an empty field list all lead to the address's own
    // lines.
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    if (settings && !settings->dlvryAddressFieldList.isEmpty())
        return config->getDlvryAddrsString(QVariant::fromValue(address));
    return Utils::parseAddrToString(QVariant::fromValue(address));
}
} // namespace

void ShippingAddressLines::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
}

QString ShippingAddressLines::shownLines(const DeliveryAddressVO& address, bool sorted) const
{
    return linesOf(m_config, address, sorted);
}

QString ShippingAddressLines::linesOf(AppConfigModel* config, const DeliveryAddressVO& address,
                                      bool sorted)
{
    return MarketDigits::of(sorted ? pickUpLines(address) : deliveryLines(config, address));
}
