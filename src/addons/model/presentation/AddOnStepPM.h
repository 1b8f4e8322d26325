#pragma once

#include "core/context/PresentationModel.h"
#include "offers/model/vo/OfferWishlistItemVO.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class AppConfigModel;
class ICheckoutOrder;
class IOfferMerge;
class IPageLoadTracker;
class IProdTypeLimitModel;
class ISavedOrders;
class GlobalViewManager;
class LanguageModel;
class NetworkManager;
struct FullRepOrderingVO;
struct ProdTypeLimitVO;
struct RepPendingOrderDetailVO;

// What the checkout's add-on screens share: the navigation data, the texts, the market
// settings, the selected order and its detail, the visited marks on the order's list entry,
// the merge of chosen lines (gated on the network, and told apart from one the app dropped),
// the clicks and the moves along the step chain.
class AddOnStepPM : public PresentationModel {
    Q_OBJECT
    Q_PROPERTY(bool showSteps READ showSteps NOTIFY configured)
    Q_PROPERTY(bool fromOutsideFlow READ fromOutsideFlow NOTIFY configured)
    Q_PROPERTY(QString orderType READ orderType NOTIFY configured)
    Q_PROPERTY(QString marketCode READ marketCode NOTIFY configured)
public:
    // text with the first occurrence of placeholder replaced by value.
    static QString withFirst(QString text, const QString& placeholder, const QString& value);
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // Once, with the navigation data; a missing key is false or empty.
    Q_INVOKABLE virtual void configure(const QVariantMap& navigation);
    Q_INVOKABLE QString text(const QString& key) const;
    // An amount of a stored row (a Money, its text or a number) in the market's currency.
    static QString priceText(const QVariant& amount);

    bool showSteps() const { return m_showSteps; }
    bool fromOutsideFlow() const { return m_outsideFlow; }
    QString orderType() const { return m_orderType; }
    QString marketCode() const;

Q_SIGNALS:
    void configured();

protected:
    const FullRepOrderingVO& ordering() const;
    std::optional<RepPendingOrderVO> selectedOrder() const;
    RepPendingOrderDetailVO* detail() const;
    ProdTypeLimitVO limitOf(const QString& prodType) const;
    // "Step n of the summary's total".
    QString stepCounter(int step) const;
    bool isOnline() const;
    // The no-connection alert of the add-on steps.
    void showNoConnection() const;
    // True only when the merge went out: offline (with the alert) or while another merge of
    // the app runs, nothing does, and the caller must book nothing.
    bool submit(const QList<OfferWishlistItemVO>& items, const QString& tag);
    // Sets a visited mark on the list entries of the selected order.
    void markEntry(const std::function<void(RepPendingOrderVO&)>& mark, bool byRowId = false) const;
    void track(const QString& view, const QVariantMap& data) const;
    void trackContinue(const QString& linkName) const;
    void push(const QString& viewClass, const QVariantMap& data) const;
    void pop(const QVariantMap& returnObject = {}) const;

    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IOfferMerge* m_merge = nullptr;
    ISavedOrders* m_orders = nullptr;
    ICheckoutOrder* m_checkout = nullptr;
    IProdTypeLimitModel* m_limits = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    GlobalViewManager* m_views = nullptr;

    bool m_showSteps = true;
    bool m_outsideFlow = false;
    QString m_orderType;
};
