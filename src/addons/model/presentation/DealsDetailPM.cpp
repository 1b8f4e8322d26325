/*
 * Turns one deal into display texts and carries its purchase from quantity to outcome. setDeal()
 * hands the deal to m_purchase, the count methods set the total that enables Add, and add() or
 * addSingle() builds the lines and arms the confirmation. confirm() uses that arming up, and its
 * result tells the caller whether to go on to submitDeals(). The answer comes back over the bus,
 * where the handlers clear m_submitting or swap it for m_reloading. Those two flags together
 * decide canPurchase(), so a change to either must be followed by changed().
 */
#include "DealsDetailPM.h"

#include "addons/events/DealsEvents.h"
#include "addons/events/DealsModelEvent.h"
#include "addons/model/IDealsModel.h"
#include "addons/utils/DealsImageSource.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "shell/managers/IPageLoadTracker.h"

#include <cmath>

namespace {
const QString PRODUCT_TYPE = QStringLiteral("deals");
const QString CLICK_VIEW = QStringLiteral("DealsDetailsView");
} // namespace

void DealsDetailPM::wire(Context& context)
{
    m_model = context.get<IDealsModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_limits = context.get<IProdTypeLimitModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_appConfig = context.get<AppConfigModel>();
    // The fraction is cut off, not rounded: a limit of 12.7 gives 12. Without a limit model the
    // initial 999 stays.
    if (m_limits)
        m_prodLimit = int(std::trunc(m_limits->getProdTypeLimitVO(PRODUCT_TYPE).prodLimit));
}

void DealsDetailPM::subscribe(EventBus& bus)
{
    // The texts are there now; what was read before the wiring is read again.
    emit dealChanged();
    // Success and refusal have a handler each, while a lost connection and an unreadable result
    // share one, since neither tells whether the purchase was taken. Both reload answers go to
    // onReloaded(), because either of them ends the wait.
    bus.on(DealsModelEvent::SUBMIT_DEALS_SUCCESS, this, &DealsDetailPM::onSubmitted);
    bus.on(DealsModelEvent::SUBMIT_DEALS_FAILURE, this, &DealsDetailPM::onRefused);
    bus.on(AppErrorEvent::NETWORK_FAILURE, this, &DealsDetailPM::onOutcomeUnknown);
    bus.on(AppErrorEvent::ON_RESULT_ERROR, this, &DealsDetailPM::onOutcomeUnknown);
    bus.on(AppDataEvent::LOGIN_FAILURE, this, &DealsDetailPM::onRenewalRefused);
    bus.on(DealsModelEvent::GET_DEALS_SUCCESS, this, &DealsDetailPM::onReloaded);
    bus.on(DealsModelEvent::GET_DEALS_FAILURE, this, &DealsDetailPM::onReloaded);
}

QString DealsDetailPM::text(const QString& key) const
{
    // Before wire() has run the key itself is returned, so a binding read early shows the key
    // until subscribe() announces the deal again.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

QVariant DealsDetailPM::deal() const
{
    return Records::toMap(m_purchase.deal());
}

QString DealsDetailPM::webImage() const
{
    return DealsImageSource::webAddress(m_purchase.deal().previewImage);
}

QString DealsDetailPM::packagedImage() const
{
    return DealsImageSource::packaged(m_purchase.deal().previewImage, m_appConfig);
}

bool DealsDetailPM::showsCustomerPrice() const
{
    // Strictly greater than a zero amount, so a deal without a customer price does not show an
    // empty price line.
    return m_purchase.deal().customerPrice > Money();
}

void DealsDetailPM::setDeal(const QVariant& deal)
{
    // A DealsVO is taken as it is; anything else is read as a map, so a value that is neither ends
    // up as a record read from an empty map.
    m_purchase.setDeal(deal.canConvert<DealsVO>() ? deal.value<DealsVO>()
                                                  : Records::fromMap<DealsVO>(deal.toMap()));
    // Both signals are needed: the prices, images and variants notify through dealChanged, while
    // the page-load data and the overlay texts read the same deal but notify through changed.
    emit dealChanged();
    emit changed();
}

// Keeps the order of the deal's variants, so a label here and the record at the same position in
// variants() belong together.
QStringList DealsDetailPM::variantLabels() const
{
    QStringList labels;
    for (const DealsVariantsVO& variant : m_purchase.deal().variants)
        labels.append(variant.attributeValue);
    return labels;
}

QVariantList DealsDetailPM::variants() const
{
    QVariantList records;
    for (const DealsVariantsVO& variant : m_purchase.deal().variants)
        records.append(Records::toMap(variant));
    return records;
}

QString DealsDetailPM::currency(const QString& field) const
{
    const DealsVO& deal = m_purchase.deal();
    if (field == QLatin1String("customerPrice"))
        return Utils::getLocaleCurrency(deal.customerPrice);
    if (field == QLatin1String("retailPrice"))
        return Utils::getLocaleCurrency(deal.retailPrice);
    // Any other field name falls through to the deal price, which is also how dealPriceText() gets
    // its value.
    return Utils::getLocaleCurrency(deal.dealPrice);
}

QString DealsDetailPM::savingText() const
{
    return saving([](const QString& number) { return number + QLatin1Char('%'); });
}

QString DealsDetailPM::savingLine() const
{
    return saving([](const QString& number) {
        return MarketDigits::decimals(number) + MarketDigits::percentSign();
    });
}

// The formatter is a plain function pointer, so the lambdas passed in cannot capture anything.
// With "Save" as the word and savings of 50, savingText() gives "Save 50%".
QString DealsDetailPM::saving(QString (*percent)(const QString& number)) const
{
    return text(QStringLiteral("ded_save")) + QLatin1Char(' ') +
           percent(JsConv::numberToText(m_purchase.deal().savings));
}

QVariantMap DealsDetailPM::pageLoadData(bool withVariants) const
{
    const DealsVO& deal = m_purchase.deal();
    const QString named = deal.productName + QLatin1Char(':') + QString::number(deal.dealId);
    // For a deal "Mug" with id 7, savings of 50 and a saveText of "Save", the result is "Mug:7"
    // with variants and "Save 50% :Mug:7" without them. The saving's word comes from the saveText
    // property here, not from the language texts.
    const QString details = withVariants ? named
                                         : m_saveText + QLatin1Char(' ') +
                                               JsConv::numberToText(deal.savings) +
                                               QStringLiteral("% :") + named;
    return {{QStringLiteral("pageName"), CLICK_VIEW},
            {QStringLiteral("dealOfferDetails"), details},
            {QStringLiteral("viewPageName"), PAGE}};
}

bool DealsDetailPM::addEnabled() const
{
    // At least one piece is needed even when the required quantity is 0 or unset: a total of 0 is
    // then refused and 1 accepted. With a required quantity of 3, a total of 2 keeps the button
    // disabled.
    return m_totalQuantity >= std::max(m_requiredQuantity, 1) && canPurchase();
}

QString DealsDetailPM::overlayQuantity() const
{
    // Reads the lines built by add() or addSingle(), not m_totalQuantity, so it is up to date only
    // after one of them has run.
    return MarketDigits::count(m_purchase.totalQuantity());
}

QString DealsDetailPM::overlayTotalPrice() const
{
    return Utils::getLocaleCurrency(m_purchase.totalPrice());
}

QList<DealPurchase::Row> DealsDetailPM::rowsOf(const QVariantList& rows)
{
    QList<DealPurchase::Row> read;
    for (const QVariant& row : rows) {
        const QVariantMap fields = row.toMap();
        // A row without an index reads as -1, because a default of 0 would point at the first
        // variant. A missing quantity reads as 0.
        read.append({fields.value(QStringLiteral("variantIndex"), -1).toInt(),
                     fields.value(QStringLiteral("quantity")).toInt()});
    }
    return read;
}

void DealsDetailPM::setTotal(int total)
{
    m_totalQuantity = total;
    emit changed();
}

void DealsDetailPM::countRows(const QVariantList& rows)
{
    setTotal(m_purchase.countedQuantity(rowsOf(rows)));
}

void DealsDetailPM::countBox(const QString& text)
{
    // Text that is not a whole number converts to 0 and a negative one is raised to 0: " 3 "
    // counts 3, "abc" and "-2" count 0.
    setTotal(std::max(text.trimmed().toInt(), 0));
}

bool DealsDetailPM::add(const QVariantList& rows)
{
    m_purchase.buildLines(rowsOf(rows));
    // Armed only when there is a line to send and no purchase or reload is under way. A failed Add
    // also disarms what an earlier Add had armed.
    m_confirmArmed = m_purchase.hasLines() && canPurchase();
    emit changed();
    return m_confirmArmed;
}

bool DealsDetailPM::addSingle()
{
    // Uses the total left by the last countBox() call, so the box must have been counted before
    // Add.
    m_purchase.buildSingleLine(m_totalQuantity);
    m_confirmArmed = m_purchase.hasLines() && canPurchase();
    emit changed();
    return m_confirmArmed;
}

bool DealsDetailPM::confirm(bool withVariants)
{
    if (!m_confirmArmed)
        return false;
    // Disarmed before the click is tracked, so a second tap returns false above and neither tracks
    // nor sends again. Only another Add arms it anew.
    m_confirmArmed = false;
    const DealsVO& deal = m_purchase.deal();
    const QString named = deal.productName + QLatin1Char(':') + QString::number(deal.dealId);
    // Without variants the details read "Save 50%:Mug:7", with no space before the colon, unlike
    // the page-load text.
    if (m_tracker)
        m_tracker->track(SECTION, CLICK_VIEW, QStringLiteral("trackClick"),
                         {{QStringLiteral("viewPageName"), PAGE},
                          {QStringLiteral("linkName"), PAGE + QStringLiteral(":Purchase deals")},
                          {QStringLiteral("dealOfferDetails"),
                           withVariants ? named : savingText() + QLatin1Char(':') + named}});
    return true;
}

void DealsDetailPM::submitDeals()
{
    // Checked again because the state may have changed since Add; the call then ends without a
    // message.
    if (!m_purchase.hasLines() || !canPurchase())
        return;
    // Offline nothing is sent and m_submitting stays false, so the user can add and confirm again
    // once connected.
    if (!m_network || !m_network->hasNetworkConnection()) {
        showFailure(text(QStringLiteral("orders_no_connection_subtext")));
        return;
    }
    LoadingManager::showBusyLoader();
    m_submitting = m_model && m_model->submitDeals(m_purchase.products());
    // When no send was started no answer will follow, so the overlay has to be closed here.
    if (!m_submitting)
        LoadingManager::hideBusyLoader();
    emit changed();
}

void DealsDetailPM::showFailure(const QString& message) const
{
    AlertManager::showAlert(message, text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

// Only the answer to this pop-over's own purchase is its outcome.
void DealsDetailPM::onSubmitted(const Event& event)
{
    if (!m_submitting)
        return;
    // The flag is cleared and announced before the result is raised, so listeners already find
    // canPurchase() true.
    m_submitting = false;
    LoadingManager::hideBusyLoader();
    emit changed();
    bus()->raise(DealsEvents::SUBMIT_DEALS_SUCCESS, event.data());
}

void DealsDetailPM::onRefused(const Event& event)
{
    if (!m_submitting)
        return;
    m_submitting = false;
    LoadingManager::hideBusyLoader();
    emit changed();
    const QString message = event.data().toString();
    // An answer without a message still gives the user a text, the general error one.
    bus()->raise(DealsEvents::SUBMIT_DEALS_SUCCESS_FAIL,
                 message.isEmpty() ? text(QStringLiteral("error_unexpected")) : message);
}

// The purchase got no readable answer: it may have been taken. It is not sent again; the
// deals are fetched first, so what is offered next is what the gateway holds now.
void DealsDetailPM::onOutcomeUnknown()
{
    // The reload failed in its turn: the deals stay as shown, and the pop-over is usable again.
    if (m_reloading) {
        onReloaded();
        return;
    }
    // While the model still reports a submission its outcome is yet to come, so an error heard
    // meanwhile does not end the wait.
    if (!m_submitting || (m_model && m_model->isSubmitting()))
        return;
    m_submitting = false;
    // Set together with clearing m_submitting and before changed(), so canPurchase() stays false
    // without a gap until the reload is answered.
    m_reloading = true;
    emit changed();
    if (m_model)
        m_model->getDeals();
}

// An expired sign-in that could not be renewed: the gateway refused the purchase unread, and
// the login model dropped it, so the pop-over may purchase again.
void DealsDetailPM::onRenewalRefused()
{
    if (!m_submitting || (m_model && m_model->isSubmitting()))
        return;
    m_submitting = false;
    emit changed();
}

void DealsDetailPM::onReloaded()
{
    // Other fetches of the deals raise the same events, for example those started by DealsPM; they
    // are ignored unless this pop-over is waiting for its own reload.
    if (!m_reloading)
        return;
    m_reloading = false;
    emit changed();
}

void DealsDetailPM::showConfirmation(const QVariant& submitSummary)
{
    bus()->raise(DealsEvents::SHOW_CONFIRMATION_SCREEN,
                 m_purchase.confirmationSummary(submitSummary.toMap()));
}
