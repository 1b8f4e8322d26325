/*
 * Takes a payment from the choice of an amount to the opening of the payment page. A profile load,
 * whether it succeeds or fails, ends in showChoices, which preselects the balance or the other
 * amount. The submit step then fixes the amount and opens the confirmation sheet, and agree sends
 * it, but only while that sheet is open. The outcome comes back over the event bus, where the
 * handlers clear m_paying so that another payment can be sent.
 */
#include "PaymentPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/utils/Utils.h"
#include "history/events/PaymentEvent.h"
#include "history/model/IPaymentModel.h"
#include "history/utils/BalanceStampText.h"
#include "history/utils/PaymentPageAddress.h"
#include "history/utils/TypedAmountRule.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ViewEvent.h"

namespace {
// Validity is tested first, so an unreadable amount is refused without being compared; a default
// Money serves as the zero, which makes zero and negative amounts fail too.
bool aboveZero(const Money& amount)
{
    return amount.isValid() && amount > Money();
}
} // namespace

void PaymentPresentationModel::wire(Context& context)
{
    m_profile = context.get<IRepProfileModel>();
    m_payment = context.get<IPaymentModel>();
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
}

void PaymentPresentationModel::subscribe(EventBus& bus)
{
    // The choices are set up before the view event is raised, so a listener finds the selection
    // already made. The parameter hides the member function of the same name, hence this->bus() in
    // the handlers.
    bus.on(AppDataEvent::REP_PROFILE_LOADED, this, [this] {
        LoadingManager::hideBusyLoader();
        showChoices();
        this->bus()->raise(ViewEvent::REP_PROFILE_LOADED_FOR_PAYMENT);
    });
    bus.on(AppDataEvent::REP_PROFILE_LOAD_FAILURE, this, [this] {
        LoadingManager::hideBusyLoader();
        showChoices();
        this->bus()->raise(ViewEvent::REP_PROFILE_LOAD_FAILURE_FOR_PAYMENT);
    });
    bus.on(PaymentEvent::PAYMENT_SUCCESS, this, &PaymentPresentationModel::onPaymentSuccess);
    bus.on(PaymentEvent::PAYMENT_FAILURE, this, &PaymentPresentationModel::onPaymentFailure);
    bus.on(AppErrorEvent::NETWORK_FAILURE, this, &PaymentPresentationModel::onNetworkFailure);
    // An error result is treated like a lost connection: in both cases it is unknown whether a
    // payment in progress was registered.
    bus.on(AppErrorEvent::ON_RESULT_ERROR, this, &PaymentPresentationModel::onNetworkFailure);
    // A failed token renewal drops the payment that waited for it: nothing was registered, and
    // the next agree may send again (the payment model still refuses one while another is out).
    bus.on(AppDataEvent::LOGIN_FAILURE, this, [this] { m_paying = false; });
}

QString PaymentPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

void PaymentPresentationModel::loadRepProfile()
{
    // The overlay goes up before the request, so an answer that came during the call would still
    // find it there to be hidden by the profile handlers.
    LoadingManager::showBusyLoader();
    if (m_profile)
        m_profile->loadRepProfile();
}

QString PaymentPresentationModel::balanceText() const
{
    return m_profile ? Utils::getLocaleCurrency(m_profile->repProfile().currBalAmt) : QString();
}

QString PaymentPresentationModel::balanceNote() const
{
    if (!m_profile)
        return QString();
    return BalanceStampText::fill(
        text(QStringLiteral("pg_cur_bal_detl")), m_profile->repProfile().currentDtTime,
        text(QStringLiteral("mi_time_ind_am")), text(QStringLiteral("mi_time_ind_pm")));
}

bool PaymentPresentationModel::balanceEnabled() const
{
    return m_profile && aboveZero(m_profile->repProfile().currBalAmt);
}

void PaymentPresentationModel::showChoices()
{
    m_choicesVisible = true;
    m_reloadBeforePaying = false;
    // With a balance of 25.00 the balance is chosen and 25.00 becomes the amount; with 0 or an
    // invalid balance the other amount is chosen. Either method emits the signal, which also
    // announces the two flags set above.
    if (balanceEnabled())
        chooseBalance();
    else
        chooseOther();
}

void PaymentPresentationModel::chooseBalance()
{
    if (!balanceEnabled())
        return;
    m_otherSelected = false;
    m_amountToPay = m_profile->repProfile().currBalAmt;
    emit changed();
}

void PaymentPresentationModel::chooseOther()
{
    // The amount of an earlier balance choice stays in m_amountToPay until submit reads the typed
    // text.
    m_otherSelected = true;
    emit changed();
}

// An amount that is not above zero, or not a number, is not accepted: nothing happens. One
// with more decimals than the currency shows is rounded to them, so the sheet shows the amount
// that is sent.
void PaymentPresentationModel::submit(const QString& otherText)
{
    // With the balance chosen the typed text is ignored and the amount set by chooseBalance is
    // used.
    if (m_otherSelected)
        m_amountToPay = TypedAmountRule::readRounded(otherText);
    if (!aboveZero(m_amountToPay))
        return;
    m_sheetText = BalanceStampText::replacedFirst(text(QStringLiteral("pg_confirmation_body")),
                                                  QStringLiteral("{totAmt}"),
                                                  Utils::getLocaleCurrency(m_amountToPay));
    // The text is filled before the sheet is marked visible, and one signal announces both.
    m_sheetVisible = true;
    emit changed();
}

void PaymentPresentationModel::cancelSheet()
{
    m_sheetVisible = false;
    emit changed();
}

void PaymentPresentationModel::agree()
{
    // A second tap finds the sheet already closed and does nothing, so one confirmation cannot
    // send twice.
    if (!m_sheetVisible)
        return;
    m_sheetVisible = false;
    emit changed();
    // This check stands before the overlay and m_paying are touched, so the offline path has
    // nothing to undo. Without a network manager the check is skipped.
    if (m_network && !m_network->hasNetworkConnection()) {
        alert(text(QStringLiteral("error_no_connection")));
        return;
    }
    // After an unknown outcome, agreeing only reloads the profile. The choices are then rebuilt
    // from it, and the user has to submit and agree again before anything is sent.
    if (m_reloadBeforePaying) {
        loadRepProfile();
        return;
    }
    if (!m_payment || m_paying)
        return;
    LoadingManager::showBusyLoader();
    // A false result means that no payment was started and no outcome will follow, so the overlay
    // is taken down here instead of in a handler.
    m_paying = m_payment->makePayment(
        {{QStringLiteral("paymentAmt"), QVariant(m_amountToPay.toJson().toDouble())}});
    if (!m_paying)
        LoadingManager::hideBusyLoader();
}

void PaymentPresentationModel::onPaymentSuccess(const Event& event)
{
    // The flag and the overlay are reset before the data is examined, so an answer without data
    // still leaves the screen ready for another payment.
    m_paying = false;
    LoadingManager::hideBusyLoader();
    if (!event.data().isValid() || !m_appConfig)
        return;
    if (!PaymentPageAddress::open(*bus(), *m_appConfig, text(QStringLiteral("pg_view_page_title")),
                                  event.dataMap()))
        alert(text(QStringLiteral("error_unexpected")));
}

void PaymentPresentationModel::onPaymentFailure(const Event& event)
{
    m_paying = false;
    LoadingManager::hideBusyLoader();
    // A missing errorMsg reads as an empty string, and the failure then ends without an alert.
    const QString message = event.dataMap().value(QStringLiteral("errorMsg")).toString();
    if (!message.isEmpty())
        alert(message);
}

// The registration may have gone through without its answer: the balance is loaded afresh
// before the next payment.
void PaymentPresentationModel::onNetworkFailure()
{
    // These errors are raised for the whole application; without this test, a failure of some
    // other request would force a needless reload before the next payment.
    if (!m_paying)
        return;
    m_paying = false;
    m_reloadBeforePaying = true;
}

void PaymentPresentationModel::alert(const QString& message)
{
    AlertManager::showAlert(message, text(QStringLiteral("global_title_error")));
}
