/*
 * Fills a row's picture fields from its spread and keeps its customer record, which rows may
 * share. The one-argument overload wraps the spread in a new variant.
 */
#include "SearchedProductVO.h"

#include "brochure/catalogue/model/vo/SpreadVO.h"

#include <utility>

void SearchedProductVO::setSpreadPicture(const SpreadVO& spread, const QVariant& value)
{
    spreadIcon = spread.imageProperty;
    mediumImagePath = spread.mediumImagePath;
    mediumImagePathLocal = spread.mediumImagePathLocal;
    smallImagePath = spread.smallImagePath;
    smallImagePathLocal = spread.smallImagePathLocal;
    this->spread = value;
}

void SearchedProductVO::setSpreadPicture(const SpreadVO& spread)
{
    setSpreadPicture(spread, QVariant::fromValue(spread));
}

const CustomerDetailsVO& SearchedProductVO::customerVo() const
{
    static const CustomerDetailsVO none;
    return m_customerVo ? *m_customerVo : none;
}

void SearchedProductVO::setCustomerVo(const CustomerDetailsVO& customer)
{
    // Makes a new record instead of writing into the old one, so rows that share the old one keep
    // their customer.
    m_customerVo = std::make_shared<const CustomerDetailsVO>(customer);
}

void SearchedProductVO::setCustomerVo(std::shared_ptr<const CustomerDetailsVO> customer)
{
    m_customerVo = std::move(customer);
}
