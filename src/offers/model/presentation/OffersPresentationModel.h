#pragma once

#include "core/context/PresentationModel.h"
#include "offers/model/vo/OfferWishlistItemVO.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class AppConfigModel;
class CounterModel;
class EventKey;
class IPendingOrderMergeState;
class IPricingDetailModel;
class IRepPendingOrderModel;
class IRepProfileModel;
class LanguageModel;
class NetworkManager;
class OffersModel;
struct FullRepOrderingVO;

// Behind the offers screen and each offer detail pop-over, one instance per owner: gates the
// offers requests on the network, starts them in the order each kind needs and turns every
// matching answer on the bus into its screen event, whoever asked for it. Holds no request
// state of its own.
class OffersPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* offerModel READ offerModelObject NOTIFY wired)
    Q_PROPERTY(QObject* pendingOrderModel READ pendingOrderModelObject NOTIFY wired)
    Q_PROPERTY(QObject* appConfigModel READ appConfigModelObject NOTIFY wired)
    Q_PROPERTY(QObject* counterModel READ counterModelObject NOTIFY wired)
    Q_PROPERTY(QObject* prodTypeModel READ prodTypeModelObject NOTIFY wired)
public:
    static inline const QString SUBMIT_TAG = QStringLiteral("offerPresentationModel_submitOffer");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // False when nothing was asked for (offline: the alert instead).
    Q_INVOKABLE bool getOffers();
    Q_INVOKABLE void getInstantOffers(bool reloadProfileFirst = false);
    Q_INVOKABLE void getClearanceOffers();
    // True only when a merge was actually sent: offline, or while any merge of the app runs,
    // nothing is, and the caller must not report the items as added.
    bool submitOffer(const QList<OfferWishlistItemVO>& items);
    // Items as OfferWishlistItemVO values or as maps of its fields.
    Q_INVOKABLE bool submitOffer(const QVariantList& items);
    Q_INVOKABLE void loadRepPendingOrders();
    Q_INVOKABLE void getPartaillyQualifiedOffers();

Q_SIGNALS:
    void wired();

private:
    QObject* offerModelObject() const;
    QObject* pendingOrderModelObject() const;
    QObject* appConfigModelObject() const;
    QObject* counterModelObject() const;
    QObject* prodTypeModelObject() const;
    const FullRepOrderingVO& ordering() const;
    QString text(const QString& key) const;
    bool isOnline() const;
    void showNoConnection();
    bool refusedOffline();
    void raise(const EventKey& key);
    void storeOffersCounter();
    void onPromotionsLoaded();
    void onPromotionsFailed();
    void onSegmentedOffersAnswered();
    void onPricingAnswered();

    OffersModel* m_offers = nullptr;
    IRepPendingOrderModel* m_pendingOrders = nullptr;
    IPendingOrderMergeState* m_orderState = nullptr;
    IPricingDetailModel* m_pricing = nullptr;
    IRepProfileModel* m_profile = nullptr;
    QObject* m_prodTypes = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    CounterModel* m_counter = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
};
