#pragma once

#include "configuration/model/vo/OrderTypeVO.h"
#include "core/context/PresentationModel.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class AppConfigModel;
class GlobalViewManager;
class IPageLoadTracker;
class IPendingOrderMergeState;
class IPendingOrderTypes;
class IRepProfileModel;
class LanguageModel;
struct FullRepOrderingVO;

// The start-an-order screen's model, one per screen: the campaign entries, the chosen
// campaign's order types, the delivery dates and texts of the chosen order type, and the
// continue step (the existing order's detail, or the brochure list at that campaign). With no
// order types there is nothing to choose and continue does nothing.
class StartAOrderViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList campaigns READ campaigns NOTIFY changed)
    Q_PROPERTY(int campaignIndex READ campaignIndex NOTIFY changed)
    Q_PROPERTY(QVariantList orderTypes READ orderTypes NOTIFY changed)
    Q_PROPERTY(int orderTypeIndex READ orderTypeIndex NOTIFY changed)
    Q_PROPERTY(bool orderTypesShown READ orderTypesShown NOTIFY changed)
    Q_PROPERTY(bool deliveryDatesShown READ deliveryDatesShown NOTIFY changed)
    Q_PROPERTY(QVariantList deliveryDates READ deliveryDates NOTIFY changed)
    Q_PROPERTY(int deliveryDateIndex READ deliveryDateIndex NOTIFY changed)
    Q_PROPERTY(QString deadlineText READ deadlineText NOTIFY changed)
    Q_PROPERTY(bool deliveryInfoShown READ deliveryInfoShown NOTIFY changed)
    Q_PROPERTY(QString deliveryText READ deliveryText NOTIFY changed)
    Q_PROPERTY(QString chargeText READ chargeText NOTIFY changed)
    Q_PROPERTY(bool continueEnabled READ continueEnabled NOTIFY changed)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // Fills the screen once, when it has been created.
    Q_INVOKABLE void fill();
    Q_INVOKABLE void pickCampaign(int index);
    Q_INVOKABLE void pickOrderType(int index);
    Q_INVOKABLE void pickDeliveryDate(int index);
    Q_INVOKABLE void continueOrder();
    Q_INVOKABLE void back() const;

    QVariantList campaigns() const;
    int campaignIndex() const { return m_campaignIndex; }
    QVariantList orderTypes() const;
    int orderTypeIndex() const { return m_typeIndex; }
    bool orderTypesShown() const;
    bool deliveryDatesShown() const;
    QVariantList deliveryDates() const;
    int deliveryDateIndex() const { return m_dateIndex; }
    QString deadlineText() const { return m_deadline; }
    bool deliveryInfoShown() const;
    QString deliveryText() const { return m_delivery; }
    QString chargeText() const { return m_charge; }
    bool continueEnabled() const { return chosen() != nullptr && !m_continued; }
    // The order type continue works on; null for none.
    const OrderTypeVO* chosen() const;

Q_SIGNALS:
    void changed();

private:
    void fillTypes(bool keepPosition);
    void fillDelivery();
    void push(const QString& screen, const QVariant& data = {}) const;
    QString text(const QString& key) const;
    const FullRepOrderingVO* ordering() const;
    QList<OrderTypeVO> marketTypes() const;

    AppConfigModel* m_config = nullptr;
    IRepProfileModel* m_profile = nullptr;
    LanguageModel* m_language = nullptr;
    IPendingOrderTypes* m_pending = nullptr;
    IPendingOrderMergeState* m_orderState = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    GlobalViewManager* m_views = nullptr;

    QList<OrderTypeVO> m_campaigns;
    QList<OrderTypeVO> m_types;
    // With the order-type list hidden: the last order type of the chosen campaign.
    std::optional<OrderTypeVO> m_lastType;
    int m_campaignIndex = -1;
    int m_typeIndex = -1;
    int m_dateIndex = -1;
    QString m_deadline;
    QString m_delivery;
    QString m_charge;
    bool m_continued = false;
};
