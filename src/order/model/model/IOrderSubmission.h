#pragma once

#include "order/model/model/vo/RepPendingOrderVO.h"
#include "order/model/model/vo/RepSubmitOrderResponseVO.h"

#include <QList>
#include <QString>

#include <optional>

// The placing of the selected pending order (or of a multiple selection), as the checkout's
// last screens reach it: the submission, the pending-order list it is checked against, and
// what the submission left for the confirmation and the submission error screen.
class IOrderSubmission {
public:
    virtual ~IOrderSubmission() = default;

    // Ends in RepPendingOrderModelEvent::SUBMIT_REP_ORDER_SUCCESS, SUBMIT_REP_ORDER_FAILED or
    // SHOW_ORDER_FAILED_ERROR, or in an app-wide failure event; sends nothing while a
    // submission is out.
    virtual void doPlaceOrder() = 0;
    // A submission is sent or waits for a renewed sign-in: its answer is still to come.
    virtual bool submissionOut() const = 0;
    // Ends in REP_PENDING_ORDER_LOADED or REP_PENDING_ORDER_NOT_FOUND, or in an app-wide
    // failure event.
    virtual void loadRepPendingOrdList() = 0;
    virtual void setDataLoaded(bool loaded) = 0;
    // "Y" or "N"; the submission sends it as the order's agrmntInd where the market asks.
    virtual QString prsnlInd() const = 0;
    virtual void setPrsnlInd(const QString& indicator) = 0;

    // The ids of the orders the next submission sends: the selected order's, or those of the
    // multiple selection.
    virtual QList<double> submittedOrderIds() const = 0;
    // The ids of the orders the list holds now.
    virtual QList<double> pendingOrderIds() const = 0;

    // The result of the last successful submission; a new record for each one.
    virtual std::optional<RepSubmitOrderResponseVO> submitOrderResponse() const = 0;
    // The orders of a multiple selection refused for lines out of stock; empty for one order.
    virtual QList<RepPendingOrderVO> refusedOrders() const = 0;
};
