/*
 * Builds the text blocks for the orders of a refused submission and opens the saved orders list.
 * The blocks are computed anew on each read, so nothing is cached here.
 */
#include "OrderSubmissionErrorRule.h"

#include "CheckoutEnding.h"
#include "configuration/model/LanguageModel.h"
#include "core/records/JsConv.h"
#include "order/model/model/IOrderSubmission.h"
#include "shell/consts/ViewConstants.h"
#include "shell/managers/GlobalViewManager.h"

#include <cmath>

void OrderSubmissionErrorRule::wire(Context& context)
{
    m_orders = context.get<IOrderSubmission>();
    m_language = context.get<LanguageModel>();
    m_views = context.get<GlobalViewManager>();
    emit orderBlocksChanged();
}

QVariantList OrderSubmissionErrorRule::orderBlocks() const
{
    const QString ends =
        m_language ? m_language->languageResourceVO().text(QStringLiteral("msol_cmpgn_ends"))
                   : QString();
    // Keeps what precedes the first space: a text such as "Campaign ends" would give "Campaign".
    const QString word = ends.section(u' ', 0, 0);
    QVariantList blocks;
    // QML may read this before wire() has run; it then gets an empty list.
    if (!m_orders)
        return blocks;
    for (const RepPendingOrderVO& order : m_orders->refusedOrders()) {
        // NaN marks a missing campaign number, which is left blank instead of printing as a
        // number.
        const QString number =
            std::isnan(order.cmpgnNr) ? QString() : JsConv::numberToText(order.cmpgnNr);
        blocks.append(QVariantMap{{QStringLiteral("name"), order.frstNm + u' ' + order.lastNm},
                                  {QStringLiteral("campaign"), word + u' ' + number}});
    }
    return blocks;
}

// Pushed over this screen: the saved orders list's back leads to the dashboard.
void OrderSubmissionErrorRule::backToMyOrders() const
{
    CheckoutEnding::push(
        m_views, QStringLiteral("MyOrdersView"),
        QVariantMap{{QStringLiteral("openFrom"), ViewConstants::CUSTOMER_PENDING_ORDER_VIEW}});
}
