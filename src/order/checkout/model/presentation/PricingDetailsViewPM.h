#pragma once

#include "core/context/PresentationModel.h"
#include "order/model/model/vo/OrderItemVO.h"
#include "OrderPlacement.h"
#include "PricingDetailLines.h"

#include <QList>
#include <QObject>
#include <QPointer>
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
class IOrderSubmission;
class IPageLoadTracker;
class IPricingDetailModel;
class IShippingAddressModel;
class LanguageModel;
class NetworkManager;

struct FullRepOrderingVO;

// The pricing details screen's model, one per screen instance: the pricing it shows (reloaded
// only where the market checks availability and the pricing is stale), the totals, the
// discount meter, the priced lines in the chosen sort, the placing of the order and the way
// back to the review.
class PricingDetailsViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY detailsChanged)
    Q_PROPERTY(bool notFound READ notFound NOTIFY detailsChanged)
    Q_PROPERTY(QString priceMessage READ priceMessage NOTIFY detailsChanged)
    Q_PROPERTY(QVariantMap details READ details NOTIFY detailsChanged)
    Q_PROPERTY(QVariantList lines READ lineValues NOTIFY linesChanged)
    Q_PROPERTY(QVariantList sortEntries READ sortEntries NOTIFY detailsChanged)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY sortIndexChanged)
    Q_PROPERTY(QVariantMap meter READ meter NOTIFY detailsChanged)
    Q_PROPERTY(int meterSerial READ meterSerial NOTIFY detailsChanged)
    Q_PROPERTY(bool placingAllowed READ placingAllowed NOTIFY detailsChanged)
    Q_PROPERTY(bool termsAccepted READ termsAccepted WRITE setTermsAccepted NOTIFY placingChanged)
    Q_PROPERTY(bool placeEnabled READ placeEnabled NOTIFY placingChanged)
public:
    static inline const QString SCREEN_NAME = QStringLiteral("pricing_detail");
    static inline const QString PRODUCT_OPTION_VIEW = QStringLiteral("ProductOptionView");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Each time the screen becomes active, with the data it was pushed with.
    Q_INVOKABLE void activate(const QVariant& pushData);
    Q_INVOKABLE void loadPricingDetails();
    // The pricing the pricing model holds.
    Q_INVOKABLE void showPricing();
    Q_INVOKABLE void showPriceNotFound();
    // A choice in the sort list.
    Q_INVOKABLE void selectSort(int index);
    // The place button: places the order, or with placing turned off goes back to the review.
    Q_INVOKABLE void place();
    Q_INVOKABLE void back();

    bool shown() const { return m_shown; }
    bool notFound() const { return m_notFound; }
    QString priceMessage() const { return m_priceMessage; }
    QVariantMap details() const { return m_details; }
    QList<OrderItemVO> lines() const { return m_lines; }
    QVariantList lineValues() const { return m_rows; }
    QVariantList sortEntries() const { return m_sortEntries; }
    int sortIndex() const { return m_sortIndex; }
    QVariantMap meter() const { return m_meter; }
    int meterSerial() const { return m_meterSerial; }
    bool placingAllowed() const;
    bool termsAccepted() const { return m_termsAccepted; }
    void setTermsAccepted(bool accepted);
    bool placeEnabled() const;
    QString openFrom() const { return m_openFrom; }
    OrderPlacement* placement() const { return m_placement; }
    PricingDetailLines::RowSettings rowSettings() const;

protected:
    // The placement stops listening with the screen.
    void tearDown() override;

Q_SIGNALS:
    void detailsChanged();
    // Only when the rows shown change: the screen makes every row again on it.
    void linesChanged();
    void sortIndexChanged();
    void placingChanged();

private:
    void applySort();
    void fillTotals();
    void showAlreadyProcessed(const QVariant& data);
    void showSavedOrders();
    void updateCounts(const QVariantMap& data);
    void alert(const QString& message) const;
    void push(const QString& screen, const QVariant& data = {}) const;
    QString text(const QString& key) const;
    const FullRepOrderingVO* ordering() const;

    ICheckoutOrder* m_orders = nullptr;
    IOrderSubmission* m_submission = nullptr;
    IPricingDetailModel* m_pricing = nullptr;
    ICheckoutPricing* m_prices = nullptr;
    IShippingAddressModel* m_shipping = nullptr;
    AppConfigModel* m_config = nullptr;
    CodeLookupConfigModel* m_codes = nullptr;
    LanguageModel* m_language = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    GlobalViewManager* m_views = nullptr;
    NetworkManager* m_network = nullptr;
    QPointer<OrderPlacement> m_placement;

    QString m_openFrom;
    bool m_shown = false;
    bool m_notFound = false;
    bool m_termsAccepted = false;
    QString m_priceMessage;
    QVariantMap m_details;
    QVariantList m_sortEntries;
    int m_sortIndex = 0;
    QList<OrderItemVO> m_lines;
    QVariantList m_rows;
    QVariantMap m_meter;
    int m_meterSerial = 0;
};
