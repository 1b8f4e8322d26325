/*
 * Drives a quick payment from the options, through PIN and amount checks and a confirmation sheet,
 * to its outcome. Two fields steer the event handlers: m_currAction tells whether a finished
 * profile load should show the options or complete a payment, and m_paying makes the outcome
 * handlers ignore events when this screen has no payment out. A PIN must be kept before submit
 * lets the sheet open, and agree works only while the sheet is open. Wrong-PIN refusals are
 * counted, and too many lead to a sign-out once the alert is closed.
 */
#include "QuickPayPresentationModel.h"

#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "history/events/QuickPayEvent.h"
#include "history/model/IQuickPayModel.h"
#include "history/utils/BalanceStampText.h"
#include "history/utils/TypedAmountRule.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/consts/OmnitureConstants.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"

namespace {
constexpr int REPRESENTATIVE = 1;
const QString SECTION = QStringLiteral("Quick Pay");
const QString PAGE_NAME = QStringLiteral("Quick Pay:payment details");

bool aboveZero(const Money& amount)
{
    return amount.isValid() && amount > Money();
}
} // namespace

void QuickPayPresentationModel::wire(Context& context)
{
    m_profile = context.get<IRepProfileModel>();
    m_quickPay = context.get<IQuickPayModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
}

void QuickPayPresentationModel::subscribe(EventBus& bus)
{
    bus.on(QuickPayEvent::QUICK_PAYMENT_SUCCESS, this,
           &QuickPayPresentationModel::onPaymentSuccess);
    bus.on(QuickPayEvent::QUICK_PAYMENT_FAILURE, this,
           &QuickPayPresentationModel::onPaymentFailure);
    bus.on(QuickPayEvent::QUICK_PAYMENT_OUTCOME_UNKNOWN, this,
           &QuickPayPresentationModel::onOutcomeUnknown);
    // The PIN pop-over's pad hands its digits in the event's field, never through the screen.
    bus.on(RepScreenLockEvent::EDIT_PIN, this,
           [this](const Event& event) { keepPin(RepScreenLockEvent::passwordOf(event)); });
    // Both endings go through one handler, since the same follow-up applies and only the raised
    // event differs.
    bus.on(AppDataEvent::REP_PROFILE_LOADED, this, [this] { onProfileLoadEnded(true); });
    bus.on(AppDataEvent::REP_PROFILE_LOAD_FAILURE, this, [this] { onProfileLoadEnded(false); });
    // Only the reload after a payment waits behind the busy overlay; its transport failure is
    // an end too, as the payment itself went through.
    bus.on(AppErrorEvent::NETWORK_FAILURE, this, [this] {
        // If m_paying is set, a newer payment is out and the failure may be its own, which is left
        // to the payment events.
        if (m_currAction == LOAD_ON_SUCCESS && !m_paying)
            onProfileLoadEnded(false);
    });
}

void QuickPayPresentationModel::tearDown()
{
    // Tearing the model down drops the PIN as well, even if the screen never called leave itself.
    leave();
}

QString QuickPayPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

void QuickPayPresentationModel::loadRepProfile()
{
    // Set before the request, so that the answer shows the options and is not taken for the reload
    // that follows a payment.
    m_currAction = LOAD_REP_PROFILE;
    LoadingManager::showBusyLoader();
    if (m_profile)
        m_profile->loadRepProfile();
}

void QuickPayPresentationModel::onProfileLoadEnded(bool loaded)
{
    LoadingManager::hideBusyLoader();
    if (m_currAction == LOAD_ON_SUCCESS) {
        // A new payment was started while this reload was out; the old one must not be announced
        // with the new amount.
        if (m_paying)
            return;
        // Reset before raising, so that a later profile load, even one started by a listener, is
        // not reported as a second end of the same payment.
        m_currAction = LOAD_REP_PROFILE;
        // Even when loaded is false the payment itself went through and only the fresh figures are
        // missing, so the amount and method are sent along in both cases.
        bus()->raise(loaded ? ViewEvent::QUICK_PAYMENT_SUCCESS
                            : ViewEvent::REP_PROFILE_LOAD_FAILURE,
                     QVariantMap{{QStringLiteral("totalAmt"), m_totalAmtToPay.toDouble()},
                                 {QStringLiteral("quickPayMethod"), m_quickPayMethod}});
        return;
    }
    // The options are selected before the event goes out, so a listener reads the finished state.
    showQuickPay();
    bus()->raise(loaded ? ViewEvent::REP_PROFILE_LOADED_FOR_QUICK_PAY
                        : ViewEvent::REP_PROFILE_LOAD_FAILURE_FOR_QUICK_PAY);
}

QString QuickPayPresentationModel::balanceText() const
{
    return m_profile ? Utils::getLocaleCurrency(m_profile->repProfile().balAmt) : QString();
}

QString QuickPayPresentationModel::balanceNote() const
{
    if (!m_profile)
        return QString();
    return BalanceStampText::fill(
        text(QStringLiteral("qp_option_cur_bal")), m_profile->repProfile().currentDtTime,
        text(QStringLiteral("mi_time_ind_am")), text(QStringLiteral("mi_time_ind_pm")));
}

bool QuickPayPresentationModel::balanceEnabled() const
{
    return m_profile && aboveZero(m_profile->repProfile().balAmt);
}

QString QuickPayPresentationModel::amountDueText() const
{
    return m_profile ? Utils::getLocaleCurrency(m_profile->repProfile().amtDueAmt) : QString();
}

QString QuickPayPresentationModel::amountDueNote() const
{
    // Without a profile the placeholder is replaced by nothing, so it does not appear on the
    // screen.
    return BalanceStampText::replacedFirst(
        text(QStringLiteral("qp_option_camp_bal")), QStringLiteral("{qpCampBalCampNo}"),
        m_profile ? MarketDigits::of(m_profile->repProfile().amtDueCmp) : QString());
}

bool QuickPayPresentationModel::amountDueEnabled() const
{
    return m_profile && aboveZero(m_profile->repProfile().amtDueAmt);
}

// First match wins: the amount due, the balance, else the other amount.
void QuickPayPresentationModel::showQuickPay()
{
    m_optionsVisible = true;
    // With 40.00 due and a balance of 100.00, the amount due is chosen and 40.00 is to be paid;
    // with nothing due, the balance and its 100.00 are. The last case sets the field directly
    // because choose refuses everything when there is no profile, and the signal at the end covers
    // that path.
    if (amountDueEnabled())
        choose(AMOUNT_DUE);
    else if (balanceEnabled())
        choose(BALANCE);
    else
        m_selected = OTHER_OPTION;
    emit changed();
}

void QuickPayPresentationModel::choose(const QString& method)
{
    // The screen can call this directly, so the options are tested again here; a refused choice
    // leaves the selection, amount and method untouched.
    if (!m_profile || (method == AMOUNT_DUE && !amountDueEnabled()) ||
        (method == BALANCE && !balanceEnabled()))
        return;
    m_selected = method;
    if (method == AMOUNT_DUE)
        m_totalAmtToPay = m_profile->repProfile().amtDueAmt;
    else if (method == BALANCE)
        m_totalAmtToPay = m_profile->repProfile().balAmt;
    // For the other option, the amount and method of the earlier choice stay until submit reads
    // the typed text and replaces both.
    if (method != OTHER_OPTION)
        m_quickPayMethod = method;
    emit changed();
}

void QuickPayPresentationModel::keepPin(const QString& digits)
{
    // The signal refreshes hasPin, which lets the screen know that a PIN is held without seeing
    // its digits.
    m_pin = digits;
    emit changed();
}

void QuickPayPresentationModel::submit(const QString& otherText)
{
    if (m_selected == OTHER_OPTION) {
        // Amount and method are replaced together before the checks, so they hold the new values
        // even when the submit is refused below.
        m_totalAmtToPay = TypedAmountRule::read(otherText);
        m_quickPayMethod = OTHER_OPTION;
    }
    // The PIN is tested before the amount, so when both are missing only the PIN alert appears.
    if (m_pin.isEmpty()) {
        alert(text(QStringLiteral("qp_header_pin")));
        return;
    }
    if (!aboveZero(m_totalAmtToPay)) {
        // Serves both as the default when the code has no message and as the whole text when there
        // is no language model.
        const QString fallback = QStringLiteral("Error");
        alert(m_language ? m_language->getErrorMsgByCode(NO_AMOUNT_CODE, fallback, REPRESENTATIVE)
                         : fallback);
        return;
    }
    m_sheetText = BalanceStampText::replacedFirst(text(QStringLiteral("qp_confirmation_body")),
                                                  QStringLiteral("{totAmt}"),
                                                  Utils::getLocaleCurrency(m_totalAmtToPay));
    m_sheetVisible = true;
    emit changed();
}

void QuickPayPresentationModel::cancelSheet()
{
    m_sheetVisible = false;
    emit changed();
}

void QuickPayPresentationModel::agree()
{
    if (!m_sheetVisible)
        return;
    m_sheetVisible = false;
    emit changed();
    // The click is recorded before the connection is tested, so an agreement counts even if the
    // payment cannot be sent.
    if (m_tracker)
        m_tracker->track(
            SECTION, OmnitureConstants::VIEW_QUICK_PAY, OmnitureConstants::TRACK_CLICK,
            {{QStringLiteral("viewPageName"), PAGE_NAME},
             {QStringLiteral("linkName"),
              SECTION + OmnitureConstants::COLON + OmnitureConstants::LINKNAME_I_AGREE_BUTTON}});
    quickPayment();
}

void QuickPayPresentationModel::quickPayment()
{
    // Tested before the overlay goes up, so being offline leaves nothing to take down; the amount
    // and PIN are kept for another try.
    if (m_network && !m_network->hasNetworkConnection()) {
        alert(text(QStringLiteral("error_no_connection")));
        return;
    }
    if (!m_quickPay)
        return;
    LoadingManager::showBusyLoader();
    // True means that a payment is out and its outcome will arrive as an event; false means that
    // none was started, so the overlay is removed at once.
    m_paying = m_quickPay->doQuickPayment(m_totalAmtToPay, m_pin);
    if (!m_paying)
        LoadingManager::hideBusyLoader();
}

// The payment went through: the PIN goes at once, then the reload behind the overlay.
void QuickPayPresentationModel::onPaymentSuccess()
{
    if (!m_paying)
        return;
    m_paying = false;
    m_pin.clear();
    // The profile is asked directly below, because this class's own loadRepProfile would set the
    // action back and the success would never be announced. The overlay stays up until
    // onProfileLoadEnded.
    m_currAction = LOAD_ON_SUCCESS;
    emit changed();
    if (m_profile)
        m_profile->loadRepProfile();
}

void QuickPayPresentationModel::onPaymentFailure(const Event& event)
{
    if (!m_paying)
        return;
    m_paying = false;
    LoadingManager::hideBusyLoader();
    const QVariantMap data = event.dataMap();
    // A failure without data ends here: the overlay is gone, and no event or alert follows.
    if (!event.data().isValid())
        return;
    // Only a wrong PIN counts. Neither a success nor another kind of failure resets the count;
    // leave and signOut do.
    if (data.value(QStringLiteral("errorCode")).toString() == WRONG_PIN_CODE)
        ++m_validationFailCount;
    emit changed();
    bus()->raise(ViewEvent::QUICK_PAYMENT_FAILURE, data);
    alert(data.value(QStringLiteral("errorMsg")).toString());
    // Button, close icon, a tap beside or the back key: every way ends in alertClosed.
    disconnect(m_alertClosed);
    // Asked for straight after the alert is shown, to know which popup to wait for. The pointer is
    // only compared later and never followed, so it does not matter if the popup is gone by then.
    QObject* shown = AlertManager::alertPopup();
    if (!shown)
        return;
    // The alert manager is shared, so closings of other alerts are ignored. The connection removes
    // itself on the first match, and an earlier one was dropped above, so one closing is handled
    // once.
    m_alertClosed = connect(AlertManager::instance(), &AlertManager::alertClosed, this,
                            [this, shown](QObject* closed) {
                                if (closed != shown)
                                    return;
                                disconnect(m_alertClosed);
                                failureAlertDismissed();
                            });
}

// The payment may or may not have been taken: another one needs a new PIN and fresh figures.
void QuickPayPresentationModel::onOutcomeUnknown()
{
    if (!m_paying)
        return;
    m_paying = false;
    m_pin.clear();
    emit changed();
    // This sets the action back to the plain load, so the end of the reload shows the options
    // again and does not announce a success.
    loadRepProfile();
}

void QuickPayPresentationModel::failureAlertDismissed()
{
    // With a limit of 2, the first and second wrong PIN only close their alert; closing the alert
    // of the third signs the representative out.
    if (m_validationFailCount > SIGN_OUT_AFTER)
        signOut();
}

// The menu's sign-out steps.
void QuickPayPresentationModel::signOut()
{
    m_validationFailCount = 0;
    // The flag is set in the stored settings and in memory before the login view is pushed, so the
    // view finds it in both places.
    PersistenceModel::setValue(QStringLiteral("isRepLogout"), true);
    AppConstants::isRepLogout = true;
    push(QStringLiteral("RepLoginView"));
}

void QuickPayPresentationModel::back()
{
    push(QStringLiteral("OrderDashboardView"));
}

void QuickPayPresentationModel::openConfirmation()
{
    // The amount travels as a Money value here, whereas the success event carries it as a plain
    // double, so the two receivers must read totalAmt differently.
    push(QStringLiteral("QuickPaymentConfirmation"),
         QVariantMap{{QStringLiteral("totalAmt"), QVariant::fromValue(m_totalAmtToPay)},
                     {QStringLiteral("quickPayMethod"), m_quickPayMethod}});
}

QUrl QuickPayPresentationModel::screenUrl(const QString& name) const
{
    return ScreenRegistry::instance().resolve(name).url;
}

void QuickPayPresentationModel::push(const QString& screen, const QVariant& data)
{
    // Without a view manager or navigator the request is dropped silently.
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(screen, data);
}

void QuickPayPresentationModel::leave()
{
    m_pin.clear();
    // A return to the screen starts counting wrong PINs from zero again.
    m_validationFailCount = 0;
    m_sheetVisible = false;
}

void QuickPayPresentationModel::alert(const QString& message)
{
    AlertManager::showAlert(message, text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}
