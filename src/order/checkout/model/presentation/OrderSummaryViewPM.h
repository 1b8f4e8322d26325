#pragma once

#include "CheckoutStepRows.h"
#include "core/context/PresentationModel.h"
#include "core/utils/Money.h"
#include "order/checkout/model/vo/CheckoutStepRowVO.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class CodeLookupConfigModel;
class Event;
class GlobalViewManager;
class ICheckoutOrder;
class ICheckoutPricing;
class IPageLoadTracker;
class IPricingDetailModel;
class IShippingAddressModel;
class ISyncState;
class LanguageModel;
struct FullRepOrderingVO;
struct PricingDetailsVO;
struct RepPendingOrderDetailVO;

// The order summary's model, one per screen instance: the activation (step total, price-error
// mode, the detail reload of a multiple selection, the pricing when it is stale), the answers
// of the pending order and pricing models, what the screen shows (lines, totals, discount
// meter, step rows) and the navigation to the step screens. The summary never changes the
// order; the step screens add its lines.
class OrderSummaryViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool displayed READ displayed NOTIFY summaryChanged)
    Q_PROPERTY(bool isPricError READ isPricError NOTIFY summaryChanged)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY summaryChanged)
    Q_PROPERTY(QVariantList rows READ rowValues NOTIFY summaryChanged)
    Q_PROPERTY(QVariantMap meter READ meter NOTIFY summaryChanged)
    Q_PROPERTY(int meterSerial READ meterSerial NOTIFY summaryChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool continueShown READ continueShown NOTIFY selectionChanged)
public:
    static inline const QString SCREEN_NAME = QStringLiteral("order_summary");
    static inline const QString CONTINUE_LINK =
        QStringLiteral("OrderSummary:Continue with:ORDER BROCHURE PACKS");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Runs each time a screen instance becomes active.
    Q_INVOKABLE void activate();
    Q_INVOKABLE void loadPendingOrderDetails();
    Q_INVOKABLE void loadPricingDetails();
    Q_INVOKABLE void loadPartQlfOffers();

    // The screen's answers to its view events.
    Q_INVOKABLE void display();
    Q_INVOKABLE void showPriceNotFound();
    // data: {errorCode, errorMsg}.
    Q_INVOKABLE void showOrderAlreadyProcessed(const QVariant& data);

    // A tapped row; it opens after the step list's next layout pass.
    Q_INVOKABLE void selectRow(int index);
    // The continue button: the first listed step, in the flow.
    Q_INVOKABLE void continueFlow();
    // The step list has finished a layout pass: the continue button shows, and the selected
    // row's screen is pushed (once).
    Q_INVOKABLE void stepListLaidOut();
    Q_INVOKABLE void back();

    bool displayed() const { return m_displayed; }
    bool isPricError() const { return m_priceError; }
    QVariantMap summary() const { return m_summary; }
    QList<CheckoutStepRowVO> rows() const { return m_rows; }
    QVariantList rowValues() const;
    // {model (1 or 2), data, nextSalesTargetMessage, qualifyingTotalMessage,
    // marketConfigMessage}; empty for no meter.
    QVariantMap meter() const { return m_meter; }
    // Counts the meters built, so the screen replaces its meter on every build.
    int meterSerial() const { return m_meterSerial; }
    int selectedIndex() const { return m_selectedIndex; }
    bool continueShown() const { return m_continueShown; }
    CheckoutStepRows::Switches switches() const { return m_switches; }

Q_SIGNALS:
    void summaryChanged();
    void selectionChanged();

private:
    void onDetails();
    void onTotal(const Event& event, bool hideBusy);
    void onResultError(const Event& event);
    void raiseDisplay();
    void createDiscountMeter(const QVariant& discount, const Money& orderTotal);
    void fillTotals(const PricingDetailsVO* pricing, const RepPendingOrderDetailVO* detail);
    Money serviceFee(const PricingDetailsVO& pricing) const;
    QString deadlineText(const RepPendingOrderDetailVO* detail) const;
    QString campaignText(const RepPendingOrderDetailVO* detail) const;
    void push(const QString& screen, const QVariant& data = {}) const;
    QString text(const QString& key) const;
    const FullRepOrderingVO* ordering() const;

    ICheckoutOrder* m_orders = nullptr;
    IPricingDetailModel* m_pricing = nullptr;
    ICheckoutPricing* m_prices = nullptr;
    IShippingAddressModel* m_shipping = nullptr;
    AppConfigModel* m_config = nullptr;
    CodeLookupConfigModel* m_codes = nullptr;
    LanguageModel* m_language = nullptr;
    ISyncState* m_sync = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    GlobalViewManager* m_views = nullptr;

    CheckoutStepRows::Switches m_switches;
    bool m_priceError = false;
    bool m_pricingFailed = false;
    bool m_displayed = false;
    bool m_continueShown = false;
    bool m_pushed = false;
    int m_selectedIndex = -1;
    int m_meterSerial = 0;
    QVariantMap m_summary;
    QVariantMap m_meter;
    QList<CheckoutStepRowVO> m_rows;
};
