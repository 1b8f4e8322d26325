/*
 * Gives the checkout's add-on screens their common ground: navigation flags, texts and prices, the
 * selected order, the merge of chosen lines, click tracking and view changes. wire() collects the
 * services and configure() then takes the navigation data, after which the screens call the
 * helpers. The helpers test their service for null and fall back to a default value or do nothing,
 * so a screen works with less instead of failing.
 */
#include "AddOnStepPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "offers/model/IOfferMerge.h"
#include "order/model/model/ICheckoutOrder.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "order/model/model/ISavedOrders.h"
#include "order/model/model/vo/ProdTypeLimitVO.h"
#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

void AddOnStepPM::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_merge = context.get<IOfferMerge>();
    m_orders = context.get<ISavedOrders>();
    m_checkout = context.get<ICheckoutOrder>();
    m_limits = context.get<IProdTypeLimitModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
}

void AddOnStepPM::configure(const QVariantMap& navigation)
{
    // An empty map shows the steps, but a map that has other keys and lacks showSteps hides them:
    // {orderType: "X"} gives false.
    m_showSteps = navigation.isEmpty() || navigation.value(QStringLiteral("showSteps")).toBool();
    m_outsideFlow = navigation.value(QStringLiteral("fromOutsideFlow")).toBool();
    m_orderType = navigation.value(QStringLiteral("orderType")).toString();
    // Raised after all three values are set, since it is the one notification of every property
    // and bindings read them at once.
    emit configured();
}

QString AddOnStepPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

// Text is parsed as a decimal, so it does not pass through a double and lose exactness. Any other
// type is read as a number, and a value that does not convert counts as 0.
QString AddOnStepPM::priceText(const QVariant& amount)
{
    if (amount.metaType() == QMetaType::fromType<Money>())
        return Utils::getLocaleCurrency(amount.value<Money>());
    if (amount.metaType() == QMetaType::fromType<QString>())
        return Utils::getLocaleCurrency(Money::fromDecimalText(amount.toString()));
    return Utils::getLocaleCurrency(Money::fromNumber(amount.toDouble()));
}

const FullRepOrderingVO& AddOnStepPM::ordering() const
{
    // A default block stands in when the settings or their block are missing, so callers can read
    // members without a null test. It is static because a reference to it is returned.
    static const FullRepOrderingVO none;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return block ? *block : none;
}

QString AddOnStepPM::marketCode() const
{
    return m_appConfig ? m_appConfig->userVO().marketCode : QString();
}

// Returns a copy, so changes to it do not reach the checkout's order. detail() hands out a pointer
// instead, and writes through it do.
std::optional<RepPendingOrderVO> AddOnStepPM::selectedOrder() const
{
    return m_checkout ? m_checkout->selectedRepPendingOrderVO() : std::nullopt;
}

RepPendingOrderDetailVO* AddOnStepPM::detail() const
{
    return m_checkout ? m_checkout->repPODetailVO() : nullptr;
}

ProdTypeLimitVO AddOnStepPM::limitOf(const QString& prodType) const
{
    if (m_limits)
        return m_limits->getProdTypeLimitVO(prodType);
    // Without a limits model the result is a default limit that still carries the type asked for.
    ProdTypeLimitVO none;
    none.prodType = prodType;
    return none;
}

// Works on its own copy of the text. A placeholder that does not occur leaves it unchanged, so a
// translation may omit one.
QString AddOnStepPM::withFirst(QString text, const QString& placeholder, const QString& value)
{
    const qsizetype at = text.indexOf(placeholder);
    return at < 0 ? text : text.replace(at, placeholder.size(), value);
}

// The step number is filled in first and the total second, so a text "{chkOutStepNum} /
// {chkOutTotalSteps}" with step 2 is "2 / {chkOutTotalSteps}" in between.
QString AddOnStepPM::stepCounter(int step) const
{
    return withFirst(withFirst(text(QStringLiteral("chk_step_counter")),
                               QStringLiteral("{chkOutStepNum}"),
                               MarketDigits::of(QString::number(step))),
                     QStringLiteral("{chkOutTotalSteps}"),
                     MarketDigits::of(QString::number(AppConstants::TOTAL_STEPS)));
}

// A missing network manager counts as offline, and submit() then shows the alert and sends
// nothing.
bool AddOnStepPM::isOnline() const
{
    return m_network && m_network->hasNetworkConnection();
}

void AddOnStepPM::showNoConnection() const
{
    AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                            text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

// Only the offline case tells the user; a missing model or an empty list returns false without a
// word. The caller has to check the result before it records the lines as sent.
bool AddOnStepPM::submit(const QList<OfferWishlistItemVO>& items, const QString& tag)
{
    if (!isOnline()) {
        showNoConnection();
        return false;
    }
    // Nothing to send would leave the busy overlay waiting for an answer that never comes.
    if (!m_merge || !m_appConfig || items.isEmpty())
        return false;
    // The offers model drops the call while any merge of the app runs; read before calling.
    const bool sends = !m_appConfig->isMergeRepCalled;
    LoadingManager::showBusyLoader();
    m_merge->submitRepOffers(items, tag);
    return sends;
}

// Writes to the list's own entries, because selectedOrder() is only a copy. The loop does not stop
// at a match: if rows 1 and 2 share the selected ordId both are marked, while byRowId with row 2
// selected marks that one alone. Null entries are skipped.
void AddOnStepPM::markEntry(const std::function<void(RepPendingOrderVO&)>& mark, bool byRowId) const
{
    const std::optional<RepPendingOrderVO> order = selectedOrder();
    if (!order || !m_orders)
        return;
    for (const ISavedOrders::Order& entry : m_orders->repPendingOrderList()) {
        const bool same =
            byRowId ? entry && entry->id == order->id : entry && entry->ordId == order->ordId;
        if (same)
            mark(*entry);
    }
}

void AddOnStepPM::track(const QString& view, const QVariantMap& data) const
{
    if (m_tracker)
        m_tracker->track(QStringLiteral("Orders"), view, QStringLiteral("trackClick"), data);
}

// The link name is appended to a fixed prefix: "Gifts" is reported as "OrderSummary:Continue
// with:Gifts". View and page are the order summary's, whichever screen calls.
void AddOnStepPM::trackContinue(const QString& linkName) const
{
    track(QStringLiteral("OrderSummaryView"),
          {{QStringLiteral("linkName"), QStringLiteral("OrderSummary:Continue with:") + linkName},
           {QStringLiteral("pageName"), QStringLiteral("OrderSummaryView")}});
}

void AddOnStepPM::push(const QString& viewClass, const QVariantMap& data) const
{
    // The navigator is looked up on each call and not kept, so a move uses the current one, and
    // without one nothing happens.
    ViewNavigator* navigator = m_views ? m_views->viewNavigator() : nullptr;
    if (navigator)
        navigator->pushView(viewClass, data);
}

void AddOnStepPM::pop(const QVariantMap& returnObject) const
{
    ViewNavigator* navigator = m_views ? m_views->viewNavigator() : nullptr;
    if (navigator)
        navigator->popView(ViewNavigator::Default, returnObject);
}
