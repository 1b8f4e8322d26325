/*
 * Holds one order line while it is edited and decides what a save reports. setUp copies the line
 * and its opening texts, and build then fills the quantity field; until build has run, save,
 * tapCustomer and setPersonalUse do nothing. Quantity edits recompute the save flag through
 * enableSaveButton, while pickCustomer leaves that call to its caller. save and cancel share
 * m_closing, so once either has gone through, both do nothing more.
 */
#include "OrderItemEditRule.h"

#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "order/dashboard/ui/renderers/OrderLineRowRule.h"

namespace {
// At most three digits are typed; anything else reads as no quantity.
constexpr int MAX_QUANTITY_DIGITS = 3;

QString personalUseOf(const OrderItemVO& line)
{
    // Anything but an exact "Y", an empty value included, reads as "N".
    return line.prsnlInd == u"Y" ? QStringLiteral("Y") : QStringLiteral("N");
}
} // namespace

void OrderItemEditRule::setUp(const Setup& setup)
{
    m_setup = setup;
    // Kept as text because enableSaveButton compares texts: with an opening "2", typing "02"
    // counts as a change although both read as 2.
    m_openingQuantity = QString::number(setup.line.qty);
    m_openingCustomer = setup.line.frstNm + u' ' + setup.line.lastNm;
    m_personalUse = personalUseOf(setup.line);
    m_customerText = m_openingCustomer;
    emit changed();
}

void OrderItemEditRule::build()
{
    // A second call must not run on, since it would overwrite what has been typed or picked by
    // then.
    if (m_built)
        return;
    m_built = true;
    m_customerText = m_openingCustomer;
    setQuantityText(m_openingQuantity);
}

int OrderItemEditRule::quantityValue() const
{
    if (m_quantityText.isEmpty() || m_quantityText.size() > MAX_QUANTITY_DIGITS)
        return 0;
    // Signs and spaces fail here, so "-1" gives 0, while "012" gives 12.
    for (const QChar c : m_quantityText) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    return m_quantityText.toInt();
}

void OrderItemEditRule::setQuantityText(const QString& text)
{
    m_quantityText = text;
    enableSaveButton();
}

bool OrderItemEditRule::keypadClosed()
{
    if (quantityValue() > 0)
        return false;
    showOpeningQuantity();
    return true;
}

void OrderItemEditRule::showOpeningQuantity()
{
    // Goes through the setter so that the save flag is worked out again for the restored text.
    setQuantityText(m_openingQuantity);
}

void OrderItemEditRule::setPersonalUse(const QString& value)
{
    if (!m_built || !personalUseShown() || !personalUseEnabled() || value == m_personalUse)
        return;
    m_personalUse = value == u"Y" ? QStringLiteral("Y") : QStringLiteral("N");
    m_saveEnabled = true;
    emit changed();
}

void OrderItemEditRule::tapCustomer()
{
    if (!m_built || m_closing || m_setup.customerLocked)
        return;
    emit showAllCustomerList({{QStringLiteral("VO"), QVariant::fromValue(m_setup.line)}});
}

void OrderItemEditRule::pickCustomer(const QVariant& customer)
{
    CustomerDetailsVO picked;
    if (customer.canConvert<CustomerDetailsVO>()) {
        picked = customer.value<CustomerDetailsVO>();
    } else {
        const QVariantMap map = customer.toMap();
        picked.customerId = map.value(QStringLiteral("customerId")).toString();
        picked.displayName = map.value(QStringLiteral("displayName")).toString();
    }
    m_customerId = picked.customerId;
    m_customerText = picked.displayName;
    emit changed();
}

void OrderItemEditRule::enableSaveButton()
{
    const bool customerChanged = m_customerText != m_openingCustomer;
    const bool quantityChanged = quantityValue() > 0 && m_quantityText != m_openingQuantity;
    m_saveEnabled = customerChanged || quantityChanged;
    // With the opening name and quantity both back, the picked id goes too, so a later save sends
    // no custId.
    if (!m_saveEnabled)
        m_customerId.clear();
    emit changed();
}

void OrderItemEditRule::save()
{
    if (!m_built || m_closing || !m_saveEnabled)
        return;
    // Set before the signals, so a second save or a cancel raised while they are handled returns
    // early.
    m_closing = true;
    QVariantMap data{{QStringLiteral("ordDetlId"), m_setup.line.ordDetlId},
                     {QStringLiteral("qty"), quantityValue()}};
    // Without a customer picked here the key is left out altogether, not sent empty.
    if (!m_customerId.isEmpty())
        data.insert(QStringLiteral("custId"), m_customerId.toDouble());
    if (personalUseShown())
        data.insert(QStringLiteral("prsnlInd"), m_personalUse);
    emit updateSavedOrderItem(data);
    emit closeRequested();
}

void OrderItemEditRule::cancel()
{
    if (m_closing)
        return;
    m_closing = true;
    emit closeRequested();
}

QVariantMap OrderItemEditRule::texts() const
{
    const OrderItemVO& line = m_setup.line;
    const auto given = [this](const char* key) {
        return m_setup.texts.value(QLatin1String(key)).toString();
    };
    // An order line carries the printed page, which its row shows as it is.
    const QString page = line.pageNumber > 0
                             ? given("txtPage") + u' ' + QString::number(line.pageNumber)
                             : QString();
    // An invalid total is formatted as a default Money; with the price hidden the text stays
    // empty.
    const QString price =
        m_setup.showBrochurePrice
            ? Utils::getLocaleCurrency(line.brchrTotalPrc.isValid() ? line.brchrTotalPrc : Money())
            : QString();
    return {
        {QStringLiteral("title"), given("title")},
        {QStringLiteral("saveText"), given("txtSave")},
        {QStringLiteral("cancelText"), given("txtCancel")},
        {QStringLiteral("qtyLabel"), given("txtQty")},
        {QStringLiteral("personalUseLabel"), given("personalUseLabel")},
        {QStringLiteral("imageSource"), OrderLineRowRule::safeImageSource(line.imagePath)},
        {QStringLiteral("pageText"), page},
        {QStringLiteral("itemText"), given("itemPrefix") + line.lineNr},
        {QStringLiteral("name"), line.lineNrDesc},
        {QStringLiteral("secondName"), line.mddlNm},
        {QStringLiteral("orderTypeText"), line.orderTypLbl},
        {QStringLiteral("priceText"), price},
    };
}
