#pragma once

#include "core/service/GatewayModel.h"
#include "wishlist/model/vo/WishlistItemVO.h"
#include "WishlistGroups.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class AppConfigModel;
class IRepProfileModel;
class LanguageModel;
class Scheduler;

// Adds a representative's whole bag to the pending orders: the lines are cut into groups (by
// customer name or by order type label) and each group goes as one "mergeRepOrder" request,
// strictly one after another. The chain ends in MERGE_REP_ORDER_SUCCESS, SUBMIT_ORDER_FAILED,
// ON_RESULT_ERROR or NETWORK_FAILURE.
//
// One merge request of the bag or of offers is out at a time in the whole app
// (AppConfigModel::isMergeRepCalled, also set while a request re-sent after a token renewal is
// out). A group that finds another merge in flight is sent once that merge has ended; when it
// does not end within the HTTP idle time-out the chain fails.
//
// wishlistData is a new list over the handed lines (shared records, its own order).
class RepOrderModel : public GatewayModel {
    Q_OBJECT
public:
    static inline const QString MERGE_REP_ORDER = QStringLiteral("merge_rep_order");
    static inline const QString YEAR_PREFIX = QStringLiteral("20");
    static inline const QString FIRST_TAG = QStringLiteral("mergeRepOrder");
    static inline const QString NEXT_TAG = QStringLiteral("mergeRepOrderSuccess");
    static inline const QString RESEND_FUNC_NAME = QStringLiteral("repOrderModel_refreshToken");
    // How often a group waiting for another merge looks at the flag again.
    static constexpr int WAIT_CHECK_MS = 250;

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    void mergeRepOrder(const QList<WishlistItemPtr>& lines);

    static int orderTypeSortFunction(const WishlistItemVO& a, const WishlistItemVO& b);
    static int customerNameSortFunction(const WishlistItemVO& a, const WishlistItemVO& b);

    // The lines of the groups the running (or last) chain has merged so far.
    QList<WishlistItemPtr> mergedLines() const;

    QList<WishlistItemPtr> wishlistData;
    QList<WishlistGroup> filteredData;
    int totalOrderType = 0;
    int orderCounter = 0;
    QString currAction;
    QVariantMap currentParamObj;

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;
    void beforeAnswer(const GatewayCall& call) override;
    void beforeResend(const GatewayCall& call, QVariantMap* fields) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    void submitRepOrderByOrderType(const WishlistGroup& group, const QString& tag);
    void waitForOtherMerge(const WishlistGroup& group, const QString& tag);
    void send(const WishlistGroup& group, const QString& tag);
    QVariantMap envelopeFields(const WishlistGroup& group, const QString& tag) const;
    QVariantMap itemOf(const WishlistItemVO& line) const;
    void mergeRepOrderSuccess(const GatewayAnswer& answer);
    void raiseFailed(const QString& code, const QString& message);
    void setMergeFlag(bool on);
    bool mergeFlag() const;

    AppConfigModel* m_config = nullptr;
    IRepProfileModel* m_profile = nullptr;
    LanguageModel* m_language = nullptr;
    quint64 m_waitHandle = 0;
};
