/*
 * Gives a QML review screen its state and actions: bindings read the properties, the three signals
 * tell them when to read again, and the invokables carry user actions in. wire() takes the shared
 * models from the context and subscribe() connects the handlers to the event bus. The display data
 * is held as plain values in a map and a row list, while placing the order is handed to a separate
 * OrderPlacement object.
 */
#pragma once

#include "CheckoutStepRows.h"
#include "core/context/PresentationModel.h"
#include "order/checkout/model/vo/CheckoutStepRowVO.h"
#include "OrderPlacement.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Forward declarations are enough for types held here as plain pointers. OrderPlacement is
// different: the inline placement() converts a QPointer to it, which needs the full class, so its
// header stays included.
class AppConfigModel;
class CodeLookupConfigModel;
class Event;
class GlobalViewManager;
class ICheckoutOrder;
class ICheckoutPricing;
class IItemAvailabilityDetailModel;
class IOrderSubmission;
class IOrderTotalModel;
class IPricingDetailModel;
class IShippingAddressLines;
class IShippingAddressModel;
class ISyncState;
class LanguageModel;
class NetworkManager;

struct FullRepOrderingVO;
struct PricingDetailsVO;
struct RepPendingOrderDetailVO;
struct RepPendingOrderVO;

// The review's model, one per screen instance: the opening and activation (the pricing when
// stale), what the review shows (order, totals, delivery, ship-to, step rows), the placing of
// the order with the out-of-stock check before it, the pricing details button, and the
// answers of the shared models while the screen exists.
class OrderReviewViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool displayed READ displayed NOTIFY reviewChanged)
    Q_PROPERTY(bool isPricError READ isPricError NOTIFY reviewChanged)
    Q_PROPERTY(QVariantMap review READ review NOTIFY reviewChanged)
    Q_PROPERTY(QVariantList rows READ rowValues NOTIFY reviewChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool termsAccepted READ termsAccepted WRITE setTermsAccepted NOTIFY placingChanged)
    Q_PROPERTY(bool placeEnabled READ placeEnabled NOTIFY placingChanged)
    Q_PROPERTY(bool certificationShown READ certificationShown NOTIFY reviewChanged)
public:
    // Being inline, these constants can be defined in the header and still be one object across
    // all sources that include it.
    static inline const QString SCREEN_NAME = QStringLiteral("review_order");
    static inline const QString PRODUCT_OPTION_VIEW = QStringLiteral("ProductOptionView");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Before the screen's parts are made: the market's shipping calls and the pricing screen's
    // return object.
    Q_INVOKABLE void open(const QVariant& pushData, const QVariant& returnObject);
    Q_INVOKABLE void activate();
    Q_INVOKABLE void display();
    Q_INVOKABLE void showPriceNotFound();

    // Place Order; certification: the block's "Y" or "N", empty without a block.
    Q_INVOKABLE void placeOrder(const QString& certification = {});
    Q_INVOKABLE void viewPricingDetails();
    Q_INVOKABLE void selectRow(int index);
    Q_INVOKABLE void stepListLaidOut();
    // The back icon: four screens from a review the substitute options opened, else one.
    Q_INVOKABLE void back();

    // These four are public but not invokable, so C++ code can call them and QML cannot.
    void doSubmitOrder();
    void getItemAvailability();
    void loadPricingDetails();
    void loadRepOrdersTotal();

    bool displayed() const { return m_displayed; }
    bool isPricError() const { return m_priceError; }
    QVariantMap review() const { return m_review; }
    // C++ callers get the typed rows here; the QML property named rows reads rowValues() instead.
    QList<CheckoutStepRowVO> rows() const { return m_rows; }
    QVariantList rowValues() const;
    int selectedIndex() const { return m_selectedIndex; }
    bool termsAccepted() const { return m_termsAccepted; }
    void setTermsAccepted(bool accepted);
    // Worked out on each read, with no field of its own. QML keeps the last answer until
    // placingChanged, so a change in whatever it depends on has to be followed by that signal.
    bool placeEnabled() const;
    bool certificationShown() const;
    QString openingTag() const { return m_openFrom; }
    // Null before a placement is assigned and again once that object is destroyed, so test the
    // result before using it.
    OrderPlacement* placement() const { return m_placement; }

protected:
    // The placement stops listening with the screen.
    void tearDown() override;

Q_SIGNALS:
    // Notifies five properties: displayed, isPricError, review, rows and certificationShown.
    // Changing their data without emitting it leaves the bindings on old values.
    void reviewChanged();
    void selectionChanged();
    // Shared by termsAccepted and placeEnabled, so one emission refreshes both the checkbox state
    // and the button.
    void placingChanged();

private:
    void onShowOutOfStock();
    void onNoOutOfStock();
    void onStockCheckFailed(const Event& event);
    void onStockCheckLost();
    void onTotal(const Event& event, bool redraw);
    void onResultError(const Event& event);
    void onPaymentAnswer();
    void onPaymentRefused(const Event& event);
    void alert(const QString& message, bool modal = false) const;
    void setStockCheck(bool running);

    void fillHeader(const RepPendingOrderDetailVO* detail);
    void fillTotals(const PricingDetailsVO* pricing, const RepPendingOrderDetailVO* detail);
    void fillDelivery(const RepPendingOrderVO* order);
    void fillMarketLine();
    void fillShipTo(const RepPendingOrderVO* order);
    QString marketCode() const;
    void push(const QString& screen, const QVariant& data = {}) const;
    QString text(const QString& key) const;
    const FullRepOrderingVO* ordering() const;

    // These start null, and QML may read a property before they are assigned, so getters must not
    // count on them.
    ICheckoutOrder* m_orders = nullptr;
    IOrderSubmission* m_submission = nullptr;
    IPricingDetailModel* m_pricing = nullptr;
    ICheckoutPricing* m_prices = nullptr;
    IShippingAddressModel* m_shipping = nullptr;
    const IShippingAddressLines* m_addressLines = nullptr;
    IItemAvailabilityDetailModel* m_availability = nullptr;
    IOrderTotalModel* m_totals = nullptr;
    AppConfigModel* m_config = nullptr;
    CodeLookupConfigModel* m_codes = nullptr;
    LanguageModel* m_language = nullptr;
    ISyncState* m_sync = nullptr;
    GlobalViewManager* m_views = nullptr;
    NetworkManager* m_network = nullptr;
    // A QPointer clears itself when its object is deleted but does not delete it, so it gives no
    // ownership.
    QPointer<OrderPlacement> m_placement;

    QString m_openFrom;
    bool m_backFromPriceDetails = false;
    bool m_showPricingDetail = false;
    bool m_priceError = false;
    bool m_pricingFailed = false;
    bool m_displayed = false;
    bool m_termsAccepted = false;
    bool m_checkingStock = false;
    bool m_pushed = false;
    // -1 stands for no row selected; row indexes start at 0.
    int m_selectedIndex = -1;
    QVariantMap m_review;
    QList<CheckoutStepRowVO> m_rows;
};
