#pragma once

#include "core/events/EventKey.h"
#include "core/service/GatewayModel.h"
#include "IItemAvailabilityDetailModel.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QVariantList>

class AppConfigModel;
class IBrochureProductInfo;
class IPendingOrderMergeState;
class IPricingDetailModel;
class LanguageModel;

// The availability check of the pending order under review ("getSubstituteProducts") and the
// merges of the representative's decisions for its out-of-stock lines ("mergeRepOrder"). Holds
// the latest answer in memory for the out-of-stock screens, and for the order under review the
// ids of the lines deleted or replaced (never listed again) and kept (listed, marked kept).
//
// A merge applies to the lists only the decision it carried, once its own answer has been read
// without errors: the id of a failed merge is never applied by a later one. One merge is out
// at a time.
class ItemAvailabilityDetailModel : public GatewayModel, public IItemAvailabilityDetailModel {
    Q_OBJECT
public:
    static inline const QString GET_SUBSTITUTE_PRODUCTS = QStringLiteral("get_substitute_products");
    static inline const QString MERGE_ORDER = QStringLiteral("merge_order_for_substitution");
    static inline const QString ORDER_EMPTIED_CODE = QStringLiteral("10145");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    void getSubstituteProducts(const RepPendingOrderVO& order) override;
    bool mergeOrderForSubstitution(const SubstituteItemVO& item, const QString& selectionMethod,
                                   const QString& substituteItemQty) override;

    std::optional<SubstituteProductDetailsVO> substituteProductDetailsVO() const override
    {
        return m_details;
    }
    QStringList removedItmAvlOrdDelIdArray() const override { return m_removed; }
    QStringList keepItmOrdDelIdArray() const override { return m_kept; }
    void clearDecidedIds() override;
    QString openFrom() const override { return m_openFrom; }
    void setOpenFrom(const QString& from) override { m_openFrom = from; }

    // The listed lines as SubstituteItemVO values, for the screens.
    QVariantList items() const;

    // "15" becomes "2015"; any other length is sent as it is.
    static QString widenedYear(const QString& year);
    // The "items" entries of a merge request for that decision.
    static QVariantList mergeEntries(const SubstituteItemVO& item, const QString& selectionMethod,
                                     const QString& substituteItemQty);

Q_SIGNALS:
    // The answer or its lines changed.
    void itemsChanged();

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;
    void beforeAnswer(const GatewayCall& call) override;
    void beforeResend(const GatewayCall& call, QVariantMap* fields) override;
    void onAwaitingToken(const GatewayAnswer& answer) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    // The line a merge was sent for and whether it was kept.
    struct Decision {
        QString ordDetlId;
        bool keep = false;
    };

    void readProducts(const QJsonObject& answer, const QJsonObject& body);
    void refuseProducts(const GatewayAnswer& answer);
    void readMerge(const QJsonObject& order);
    void applyDecision(const Decision& decision);
    std::optional<SubstituteItemVO> listedLine(const QJsonObject& entry) const;
    void raise(const EventKey& key, const QVariant& data = {});
    QVariantMap failure(const QString& code, const QString& msg) const;
    // {errorCode "", errorMsg: the text of error_unexpected}.
    QVariantMap unexpected() const;
    QVariantMap firstErrorOr(const QJsonArray& errors, const QVariantMap& fallback) const;

    AppConfigModel* m_config = nullptr;
    IPendingOrderMergeState* m_orders = nullptr;
    IPricingDetailModel* m_pricing = nullptr;
    IBrochureProductInfo* m_products = nullptr;
    LanguageModel* m_language = nullptr;

    std::optional<SubstituteProductDetailsVO> m_details;
    QStringList m_removed;
    QStringList m_kept;
    QString m_openFrom = QStringLiteral("");
    // The decisions of the merges out, by their tags; the answer being read takes its own.
    QHash<quint64, Decision> m_decisions;
    Decision m_reading;
    quint64 m_nextTag = 0;
};
