#pragma once

#include "core/context/PresentationModel.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class CodeLookupConfigModel;
class GlobalViewManager;
class ICheckoutPricing;
class IOrderHistoryList;
class IOrderSubmission;
class IShippingAddressLines;
class IShippingAddressModel;
class LanguageModel;
struct FullRepOrderingVO;
struct PricingDetailsVO;
struct RepSubmitOrderResponseVO;

// The order confirmation's model, one per screen instance: what the submission, the last
// pricing and the delivery step left in memory, as the confirmation shows it, and its three
// ways on. It requests nothing.
class OrderConfirmationViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap content READ content NOTIFY contentChanged)
    Q_PROPERTY(QVariantList totals READ totals NOTIFY contentChanged)
    Q_PROPERTY(QVariantMap pageLoadData READ pageLoadData NOTIFY contentChanged)
public:
    static inline const QString SCREEN_NAME = QStringLiteral("order_confirmation");
    // Where the screen's data keeps the order type label of its first fill.
    static inline const QString LABEL_KEY = QStringLiteral("ordTypeLabel");
    static inline const QString ORDER_KEY = QStringLiteral("order");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Each activation, with the screen's data (the submitted order, or the record a first
    // fill left); returns the data the screen keeps, holding the order type label.
    Q_INVOKABLE QVariant activate(const QVariant& screenData);
    Q_INVOKABLE void makePayment() const;
    Q_INVOKABLE void showOrderHistory();
    Q_INVOKABLE void continueShopping() const;

    QVariantMap content() const { return m_content; }
    QVariantList totals() const { return m_totals; }
    QVariantMap pageLoadData() const { return m_pageLoad; }

    // The order the screen's data holds, in either form.
    static RepPendingOrderVO orderOf(const QVariant& screenData);

Q_SIGNALS:
    void contentChanged();

private:
    QString orderTypeLabel(const RepPendingOrderVO& order, const QVariantMap& kept);
    void fill(const RepPendingOrderVO& order, const QString& label);
    void fillTotals(const PricingDetailsVO* pricing, const RepSubmitOrderResponseVO* answer);
    void fillDelivery(const RepPendingOrderVO& order);
    QString paymentAddress() const;
    QString text(const QString& key) const;
    const FullRepOrderingVO* ordering() const;

    AppConfigModel* m_config = nullptr;
    CodeLookupConfigModel* m_codes = nullptr;
    LanguageModel* m_language = nullptr;
    IOrderSubmission* m_orders = nullptr;
    IShippingAddressModel* m_shipping = nullptr;
    const IShippingAddressLines* m_addressLines = nullptr;
    IOrderHistoryList* m_history = nullptr;
    GlobalViewManager* m_views = nullptr;
    ICheckoutPricing* m_pricing = nullptr;

    QVariantMap m_content;
    QVariantList m_totals;
    QVariantMap m_pageLoad;
};
