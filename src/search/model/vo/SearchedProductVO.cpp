#include "SearchedProductVO.h"

#include <utility>

const CustomerDetailsVO& SearchedProductVO::customerVo() const
{
    static const CustomerDetailsVO none;
    return m_customerVo ? *m_customerVo : none;
}

void SearchedProductVO::setCustomerVo(const CustomerDetailsVO& customer)
{
    m_customerVo = std::make_shared<const CustomerDetailsVO>(customer);
}

void SearchedProductVO::setCustomerVo(std::shared_ptr<const CustomerDetailsVO> customer)
{
    m_customerVo = std::move(customer);
}
