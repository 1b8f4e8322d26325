#pragma once

#include "order/model/model/vo/RepPendingOrderVO.h"
#include "search/model/vo/SubstituteItemVO.h"
#include "search/model/vo/SubstituteProductDetailsVO.h"

#include <QString>
#include <QStringList>

#include <optional>

// The out-of-stock step of the representative's checkout: which lines of the pending order
// under review are out of stock, and the decision for each (delete, keep until restocked,
// replace by the substitute) sent as a merge of the order. Offered to the checkout's review
// screen and the saved orders list.
class IItemAvailabilityDetailModel {
public:
    static inline const QString DELETE_PRODUCT = QStringLiteral("deleteProduct");
    static inline const QString REPLACE_PRODUCT = QStringLiteral("replaceProduct");
    static inline const QString KEEP_PRODUCT = QStringLiteral("keepProduct");
    static inline const QString OPEN_FROM_REVIEW = QStringLiteral("ReviewOrder");
    static inline const QString OPEN_FROM_PRICING = QStringLiteral("PricingDetails");

    virtual ~IItemAvailabilityDetailModel() = default;

    // Ends in ItemAvailabilityDetailsEvent::OUT_OF_STOCK_ITEMS_LOADED, OUT_OF_STOCK_ITEM_NOT_FOUND
    // or OUT_OF_STOCK_ITEM_ERROR, or in an app-wide failure event.
    virtual void getSubstituteProducts(const RepPendingOrderVO& order) = 0;
    // selectionMethod: DELETE_PRODUCT, REPLACE_PRODUCT or KEEP_PRODUCT; substituteItemQty the
    // typed quantity of the substitute, "" when none. Ends in MERGE_ORDER_SUBSTITUTION_SUCCESS,
    // MERGE_ORDER_SUBSTITUTION_FAILED or ORDER_DELETED_ON_MERGE_ORDER_SUCCESS, or in an app-wide
    // failure event. Returns false, sending nothing, while a merge is out.
    virtual bool mergeOrderForSubstitution(const SubstituteItemVO& item,
                                           const QString& selectionMethod,
                                           const QString& substituteItemQty) = 0;

    // The current answer; nullopt until the first successful availability answer.
    virtual std::optional<SubstituteProductDetailsVO> substituteProductDetailsVO() const = 0;
    virtual QStringList removedItmAvlOrdDelIdArray() const = 0;
    virtual QStringList keepItmOrdDelIdArray() const = 0;
    // Opening another saved order starts the step afresh.
    virtual void clearDecidedIds() = 0;

    // Where the step was entered: OPEN_FROM_REVIEW or OPEN_FROM_PRICING.
    virtual QString openFrom() const = 0;
    virtual void setOpenFrom(const QString& from) = 0;

    // True while a listed line has no decision yet: some line is listed that is not kept.
    // Counting the keep list would be wrong, as it keeps the ids of lines deleted later.
    static bool hasLinesToDecide(const std::optional<SubstituteProductDetailsVO>& details);
    bool hasLinesToDecide() const { return hasLinesToDecide(substituteProductDetailsVO()); }
};
