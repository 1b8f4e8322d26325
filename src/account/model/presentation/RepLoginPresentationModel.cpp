/*
 * Signs a representative in and then runs the loads that follow as an event-driven chain: a
 * handler checks that the chain is running, counts a step, starts the next load and returns, and
 * the answer event wakes the next handler. m_chainRunning is the shared gate: it is set just
 * before the profile load and dropped when the chain ends, so later answers are ignored. The
 * static flags in AppConstants pick the route, chiefly supportFullRepOrd and isRepLogout, so they
 * must be set before the step that reads them. wire() has to fill the model pointers before a
 * handler or a screen call can do any work.
 */
#include "RepLoginPresentationModel.h"

#include "account/model/ILoginModel.h"
#include "account/utils/ChangePasswordFields.h"
#include "account/utils/OwnCustomerRecord.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/DeviceInfoModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "content/events/MyMessagesModelEvent.h"
#include "content/model/IMyMessagesModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/PersistenceModel.h"
#include "core/time/Scheduler.h"
#include "core/utils/Utils.h"
#include "customers/events/CustomerModelEvent.h"
#include "customers/events/CustPendingOrderModelEvent.h"
#include "customers/model/ICustomerDetailsModel.h"
#include "customers/model/ICustomerModel.h"
#include "customers/model/ICustPendingOrderModel.h"
#include "forms/model/AddressCSVModel.h"
#include "launch/events/LoaderProgressEvent.h"
#include "launch/model/ISyncManager.h"
#include "offers/model/IOffersModel.h"
#include "order/model/events/ProdTypeLimitModelEvent.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "order/model/model/IRepPendingOrderModel.h"
#include "platform/links/UrlOpener.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/ISocialProfileRepModel.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/events/PageNavigationEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/model/CounterModel.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QtNumeric>
#include <QUrl>

namespace {
const QString REP_LOGIN = QStringLiteral("RepLogin");
const QString TRACK_CLICK = QStringLiteral("trackClick");
const QString REP_LOCK_VIEW = QStringLiteral("RepLockView");
const QString CHANGE_PASSWORD_VIEW = QStringLiteral("NewRepresentativeChangePassword");
const QString LAUNCH_VIEW = QStringLiteral("LaunchView");
} // namespace

// Fetches the collaborators; this class does not own or delete them. A model that is absent leaves
// a null pointer, so users test the pointer first or depend on a caller that did. Keep that up
// when adding a step.
void RepLoginPresentationModel::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_views = context.get<GlobalViewManager>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_counter = context.get<CounterModel>();
    m_deviceInfo = context.get<DeviceInfoModel>();
    m_addresses = context.get<AddressCSVModel>();
    m_login = context.get<ILoginModel>();
    m_repProfile = context.get<IRepProfileModel>();
    m_socialProfile = context.get<ISocialProfileRepModel>();
    m_repPendingOrders = context.get<IRepPendingOrderModel>();
    m_repPendingState = context.get<IPendingOrderMergeState>();
    m_prodTypeLimits = context.get<IProdTypeLimitModel>();
    m_customers = context.get<ICustomerDetailsModel>();
    m_customerModel = context.get<ICustomerModel>();
    m_custPendingOrders = context.get<ICustPendingOrderModel>();
    m_offers = context.get<IOffersModel>();
    m_messages = context.get<IMyMessagesModel>();
    m_syncManager = context.get<ISyncManager>();
    m_syncState = context.get<ISyncState>();
    m_tracker = context.get<IPageLoadTracker>();
}

// Binds the events to member handlers through a table, so the sync check is written once instead
// of in the handlers. Success and failure events that share a handler are those where the chain
// goes on either way, except the last two, which stop it.
void RepLoginPresentationModel::subscribe(EventBus& bus)
{
    struct Step {
        EventKey event;
        Handler handler;
        // The sign-in's own answers are taken during a sync too; every later step is the
        // sync's while one runs.
        bool duringSync;
    };
    using M = RepLoginPresentationModel;
    const Step steps[] = {
        {AppDataEvent::LOGIN_SUCCESS, &M::onLoginSuccess, true},
        {AppDataEvent::LOGIN_FAILURE, &M::onLoginFailure, true},
        {AppDataEvent::LOGIN_SUCCESS_CHANGE_PWD, &M::onFirstLogin, true},
        {AppDataEvent::REP_PROFILE_LOADED, &M::onProfileLoaded, false},
        {OffersModelEvent::GET_ITEM_DATA_BACKGROUND_CALL, &M::onItemDataStarted, false},
        {AppDataEvent::CUSTOMER_LIST_LOADED, &M::onCustomerListLoaded, false},
        {CustomerModelEvent::CUSTOMER_DATA_SAVE_FOR_REP, &M::onOwnCustomerSaved, false},
        {CustomerModelEvent::CUSTOMER_DATA_SAVE_FOR_REP_ERROR, &M::onOwnCustomerRefused, false},
        {SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED, &M::onPublicProfile, false},
        {SocialProfileModelEvent::SOCIAL_PROFILE_DATA_FAILED, &M::onPublicProfile, false},
        {ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_SUCCESS, &M::onProdTypeLimits, false},
        {ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_FAILURE, &M::onProdTypeLimits, false},
        {RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED, &M::onRepPendingOrders, false},
        {RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND, &M::onRepPendingOrders, false},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_LOADED, &M::onCustPendingOrders, false},
        {CustPendingOrderModelEvent::CUST_PENDING_ORDER_NOT_FOUND, &M::onCustPendingOrders, false},
        {MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS, &M::onMessagesLoaded, false},
        {MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE, &M::onMessagesFailed, false},
        // Refusals that raise no application error: without these the overlay stayed up.
        {AppDataEvent::REP_PROFILE_LOAD_FAILURE, &M::onChainFailure, false},
        {CustomerModelEvent::CUSTOMER_DATA_FAIL, &M::onChainFailure, false},
    };
    for (const Step& step : steps) {
        // The step is captured by value because the table is a local array that is gone once
        // subscribe() returns. The sync state is read when the event arrives, not when the
        // subscription is made.
        bus.on(step.event, this, [this, step](const Event& event) {
            if (!step.duringSync && isSyncing())
                return;
            (this->*step.handler)(event);
        });
    }
    // This reload is outside the table, so it also happens during a sync. Its answer comes back to
    // onPublicProfile, which ignores it unless a chain is running, so an ordinary profile edit
    // does not open the PIN screen.
    bus.on(SocialProfileModelEvent::SOCIAL_PROFILE_EDIT_SUCCESS, this, [this] {
        Scheduler::current().after(PROFILE_RELOAD_DELAY_MS, this,
                                   [this] { loadSocialProfileRep(); });
    });
    bus.on(SocialProfileModelEvent::ON_FIELD_VALIDATION_ERROR, this, &M::onProfileEditRefused);
}

// Turns a refused profile edit into a general result error, passing on the message of the event
// under "desc". If the event has no message, "desc" is an invalid QVariant.
void RepLoginPresentationModel::onProfileEditRefused(const Event& event)
{
    bus()->raise(
        AppErrorEvent::ON_RESULT_ERROR,
        QVariantMap{{QStringLiteral("functionName"), QStringLiteral("onFieldValidation")},
                    {QStringLiteral("className"), QStringLiteral("RepLoginPresentationModel")},
                    {QStringLiteral("desc"), event.dataMap().value(QStringLiteral("message"))},
                    {QStringLiteral("errCode"), QStringLiteral("0")}});
}

// ---- The login screen's operations ---------------------------------------------------------

QString RepLoginPresentationModel::blankFieldKey(const QString& accountNumber,
                                                 const QString& password)
{
    // The account number is tested first, so with both fields empty only its text is reported. A
    // field holding just spaces is not empty and passes.
    if (accountNumber.isEmpty())
        return QStringLiteral("rep_login_blank_account_id");
    if (password.isEmpty())
        return QStringLiteral("rep_login_blank_password");
    return {};
}

void RepLoginPresentationModel::showErrorMessage(const QString& accountNumber,
                                                 const QString& password)
{
    const QString key = blankFieldKey(accountNumber, password);
    if (!key.isEmpty())
        bus()->raise(ViewEvent::SHOW_VALIDATION_ERROR, text(key));
}

// Prepares the flags, the step total and the overlay, then sends the credentials. Nothing is
// returned: the answer arrives as one of the three sign-in events. With a blank field it stops
// before the overlay is shown and before the stored user ID changes.
void RepLoginPresentationModel::login(const QString& accountNumber, const QString& password)
{
    // Must come before computeTotalCalls(), which reads the flag. This code only ever switches the
    // flag on, so a market without the setting leaves its present value alone.
    if (const FullRepOrderingVO* block = ordering(); block && block->supportFullRepOrdering != 0)
        AppConstants::supportFullRepOrd = true;
    m_totalCalls = computeTotalCalls();
    if (!blankFieldKey(accountNumber, password).isEmpty()) {
        showErrorMessage(accountNumber, password);
        return;
    }
    AppConstants::REP_USER_ID_ENTERED = accountNumber;
    // The sign-in itself is step 1, so the first progress event of a market without full ordering
    // says 1 of 4.
    m_callCounter = 1;
    // A sign-in after a logout gets the plain overlay without progress, as none of the logout
    // routes through the chain calls countStep().
    if (isRepLogout()) {
        LoadingManager::showBusyLoader();
    } else {
        LoadingManager::showBusyLoader(true, false, text(QStringLiteral("loader_text")),
                                       text(QStringLiteral("loader_subtext")));
        bus()->dispatch(LoaderProgressEvent::step(m_callCounter, m_totalCalls));
    }
    if (m_login)
        m_login->validateRepUser(accountNumber, password);
}

void RepLoginPresentationModel::onLoginClick(const QString& accountNumber, const QString& password)
{
    track(REP_LOGIN, TRACK_CLICK,
          {{QStringLiteral("viewPageName"), LOGIN_PAGE},
           {QStringLiteral("linkName"), QStringLiteral("RepLogin:LoginLink")}});
    login(accountNumber, password);
}

// Marks three cached results as out of date without loading anything. NaN replaces the public
// profile's load time, so no real time is left to measure an age from; the two order lists use a
// dirty flag instead.
void RepLoginPresentationModel::resetDelayTimer()
{
    if (m_socialProfile)
        m_socialProfile->setLastUpdated(qQNaN());
    if (m_repPendingState)
        m_repPendingState->setDirty(true);
    if (m_custPendingOrders)
        m_custPendingOrders->setDirty(true);
}

void RepLoginPresentationModel::onForgetPasswordClick()
{
    track(REP_LOGIN, TRACK_CLICK,
          {{QStringLiteral("viewPageName"), LOGIN_PAGE},
           {QStringLiteral("linkName"), QStringLiteral("RepLogin:ForgotPasswordLink")}});
    InAppBrowserEvent browser(InAppBrowserEvent::OPEN_BROWSER,
                              text(QStringLiteral("rep_login_forgot")),
                              text(QStringLiteral("rep_login_forgot_link")));
    browser.setField(InAppBrowserEvent::VIEW_PAGE_NAME,
                     QStringLiteral("Launch:Rep:Login:Forgot Password"));
    browser.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, SECTION);
    bus()->dispatch(browser);
}

void RepLoginPresentationModel::onPrivacyStatementHandler()
{
    // A missing network manager counts as being offline. The check comes before the tracking call,
    // so a click without a connection shows the alert and is not reported.
    if (!m_network || !m_network->hasNetworkConnection()) {
        AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                                text(QStringLiteral("global_title_error")));
        return;
    }
    track(REP_LOGIN, TRACK_CLICK,
          {{QStringLiteral("linkName"), QStringLiteral("RepLogin:PrivacyPolicyLink")}});
    InAppBrowserEvent browser(InAppBrowserEvent::OPEN_BROWSER,
                              text(QStringLiteral("global_privacy")),
                              text(QStringLiteral("global_privacy_link")));
    browser.setField(InAppBrowserEvent::VIEW_PAGE_NAME,
                     QStringLiteral("Help:Rep:Privacy Statement"));
    browser.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, SECTION);
    bus()->dispatch(browser);
}

// The parameter hides the text(key) helper inside this method, so a language text cannot be looked
// up here without this->. The shown message is sent under the errorURL field.
void RepLoginPresentationModel::trackValidationError(const QString& text)
{
    track(QStringLiteral("RepLoginErrorPage"), QStringLiteral("trackError"),
          {{QStringLiteral("viewPageName"), QStringLiteral("Launch:RepLoginErrorPage")},
           {QStringLiteral("errorCode"), ERROR_CODE},
           {QStringLiteral("errorURL"), text}});
}

QVariant RepLoginPresentationModel::changePasswordFields() const
{
    return QVariant::fromValue(
        ChangePasswordFields::build([this](const QString& key) { return text(key); }));
}

// Only an empty new password is stopped here. A repeated password that differs, or an empty hint,
// is passed on to the login model as it is.
void RepLoginPresentationModel::changePassword(const QString& newPassword,
                                               const QString& reEnterNewPassword,
                                               const QString& passwordHint)
{
    if (!newPassword.isEmpty() && m_login)
        m_login->chngPwd(newPassword, reEnterNewPassword, passwordHint);
}

// An answer that does not hold a map becomes an empty one, and the unexpected-error text is handed
// over as the fallback.
QVariantList RepLoginPresentationModel::changePasswordErrors(const QVariant& answer) const
{
    return ChangePasswordFields::refusalErrors(answer.toMap(),
                                               text(QStringLiteral("error_unexpected")));
}

// Joins the normal route by raising the sign-in success event, so onLoginSuccess decides what
// follows just as after a plain sign-in. The total of 4 is provisional: onProfileLoaded computes
// it again before the first step is counted.
void RepLoginPresentationModel::changePasswordSuccess()
{
    LoadingManager::showBusyLoader();
    m_callCounter = 1;
    m_totalCalls = 4;
    bus()->raise(AppDataEvent::LOGIN_SUCCESS);
}

QString RepLoginPresentationModel::storedUserId() const
{
    return m_config ? m_config->userVO().userId : QString();
}

int RepLoginPresentationModel::maxPasswordLength() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings && settings->maxPasswordLength > 0 ? settings->maxPasswordLength : 0;
}

// Chooses where the back button leads, and the order of the tests matters. REP mode is settled
// first and ignores the opening data; the self-appointment cases follow; a plain pop is what
// remains. Without a configuration nothing happens, not even the pop.
void RepLoginPresentationModel::back(const QVariant& navData)
{
    if (!m_config)
        return;
    m_config->isRepViewFromMenu = true;
    ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr;
    const AppConfigVO* settings = m_config->settings();
    const QVariantMap data = navData.toMap();
    const bool setupDone = m_config->userVO().isSetupDone == 1;
    if (settings && settings->appMode == QLatin1String("REP")) {
        if (!stack)
            return;
        // Popping works only if the launch view is the bottom of the stack; otherwise it is put in
        // by replacement.
        if (stack->firstViewClass() == LAUNCH_VIEW)
            stack->popToFirstView();
        else
            stack->replaceView(LAUNCH_VIEW);
        return;
    }
    // Only the presence of the key counts here, so a stored false also leads to the brochure list.
    // The key tested in the next case is read by its value instead, and an absent one counts as
    // false.
    if (setupDone && data.contains(QStringLiteral("isFromSelfAppointment"))) {
        showScreen(QStringLiteral("BrochureListView"));
        return;
    }
    if (!setupDone && settings && settings->enableSelfAppointmentLanding == 1 &&
        !data.value(QStringLiteral("isFromUserTypeSelfAppView")).toBool()) {
        showScreen(QStringLiteral("UserTypeSelfApptView"));
        return;
    }
    popOnNextFrame();
}

void RepLoginPresentationModel::showScreen(const QString& viewClass) const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(viewClass);
}

void RepLoginPresentationModel::popScreen() const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->popView();
}

void RepLoginPresentationModel::popOnNextFrame()
{
    // At the next frame, so the button's own handling ends on a live screen.
    QPointer<GlobalViewManager> views = m_views;
    // The navigator is looked up again inside the callback, and the manager is held through a
    // QPointer, because either may be gone by the time the frame comes.
    Scheduler::current().after(0, this, [views] {
        if (views && views->viewNavigator())
            views->viewNavigator()->popView();
    });
}

// ---- Sign-in answers -----------------------------------------------------------------------

void RepLoginPresentationModel::onLoginSuccess(const Event&)
{
    if (isRepLogout()) {
        const bool upgraded = PersistenceModel::getValue(APP_VERSION_CHANGED_KEY).toBool();
        // Either reason is enough: the configuration asks for a sync, or the app version has
        // changed. The chain is not started in this case, since the sync does the loading.
        if ((m_config && m_config->checkSync(true)) || upgraded) {
            LoadingManager::hideBusyLoader();
            // Both flags are cleared before the sync starts. Sign-in answers are also handled
            // during a sync, and with the logout flag still set such an answer would enter this
            // branch again.
            clearRepLogout();
            PersistenceModel::setValue(APP_VERSION_CHANGED_KEY, false);
            if (m_syncManager)
                m_syncManager->startSync();
            return;
        }
        // Set before the request, so that a profile answer raised from within the call already
        // finds the chain running.
        m_chainRunning = true;
        if (m_repProfile)
            m_repProfile->loadRepProfile();
        return;
    }
    if (loginPasswordFail) {
        LoadingManager::hideBusyLoader();
        bus()->raise(ViewEvent::POP_LOGIN_VIEW);
        // As written: the sync normally ended on the refusal that led here.
        if (isSyncing() && m_syncManager)
            m_syncManager->startSync();
        return;
    }
    if (m_config && m_config->isRepLoginFromMenu)
        bus()->raise(AppEvent::RESET_APP_DATA_FOR_LOGIN);
    // Comes after the reset above, so the reset is raised even during a sync, while the profile
    // load is then left to the sync.
    if (isSyncing() || !m_repProfile)
        return;
    m_chainRunning = true;
    m_repProfile->loadRepProfile();
}

// Closes the overlay in any case but raises a text only if the answer has a "message" entry. An
// entry holding an empty string is still valid and is raised.
void RepLoginPresentationModel::onLoginFailure(const Event& event)
{
    LoadingManager::hideBusyLoader();
    const QVariant message = event.data().toMap().value(QStringLiteral("message"));
    if (message.isValid())
        bus()->raise(ViewEvent::SHOW_VALIDATION_ERROR, message.toString());
}

// The chain is not started here. It waits until the password change screen calls
// changePasswordSuccess().
void RepLoginPresentationModel::onFirstLogin(const Event&)
{
    LoadingManager::hideBusyLoader();
    bus()->dispatch(
        PageNavigationEvents(PageNavigationEvents::CHANGE_VIEW,
                             QVariantMap{{QStringLiteral("view"), CHANGE_PASSWORD_VIEW}}));
}

// ---- The chain -----------------------------------------------------------------------------

void RepLoginPresentationModel::onProfileLoaded(const Event&)
{
    if (!m_chainRunning)
        return;
    // Computed again because the profile itself can mark the representative as web ordering, which
    // login() could not yet know. The total may then drop from 4 to 3.
    m_totalCalls = computeTotalCalls();
    if (isWebOrdering()) {
        if (isRepLogout()) {
            endChain();
            clearRepLogout();
            bus()->raise(ViewEvent::SHOW_ZANT_VIEW);
            return;
        }
        if (m_customers) {
            m_customers->updateRepDummyCustomer();
            m_customers->updateDefaultCustByDummyRep();
        }
        countStep();
        loadSocialProfileRep();
        return;
    }
    if (isRepLogout()) {
        onLoggedOutProfile();
        return;
    }
    if (isRemovedRepWithBalance()) {
        endChain();
        showOverdueAlert();
        return;
    }
    // Neither counted nor waited for; the chain moves straight on to the next load.
    if (m_deviceInfo)
        m_deviceInfo->captureDeviceInfo();
    if (AppConstants::supportFullRepOrd) {
        loadRepItemData();
        return;
    }
    countStep();
    if (m_customers)
        m_customers->loadCustomerList();
}

// Finishes a return after logout. If the campaign has rolled over, the catalogue or the brochures
// are loaded again; otherwise the working screen opens at once, without the PIN step.
void RepLoginPresentationModel::onLoggedOutProfile()
{
    if (m_config && m_config->checkCampainRollover()) {
        if (AppConstants::supportFullRepOrd)
            loadRepItemData();
        else if (m_syncManager)
            m_syncManager->loadBrochure();
        // Only the running flag is dropped. Unlike endChain(), this leaves the overlay up over the
        // reload just started. The logout flag stays set as well, which makes onItemDataStarted
        // ignore the catalogue event even if it is raised inside the call above.
        m_chainRunning = false;
        return;
    }
    // Dispatched while the logout flag is still set, and carrying the same fact in its data; the
    // flag is cleared only afterwards.
    bus()->dispatch(AppEvent(AppEvent::SETUP_COMPLETE_FOR_REP,
                             QVariantMap{{QStringLiteral("isRepLogout"), true}}));
    endChain();
    clearRepLogout();
    bus()->raise(AppConstants::supportFullRepOrd ? ViewEvent::SHOW_ORDER_DASHBOARD
                                                 : ViewEvent::SHOW_BROCHURE_LIST);
}

void RepLoginPresentationModel::loadRepItemData()
{
    if (!isRepLogout())
        countStep();
    if (m_offers)
        m_offers->getItemData();
}

// Goes on as soon as the catalogue load has started, without waiting for its end, so the customer
// list loads alongside it. After a logout the catalogue is just refreshed and no chain step
// follows.
void RepLoginPresentationModel::onItemDataStarted(const Event&)
{
    if (!m_chainRunning || isRepLogout())
        return;
    countStep();
    if (m_customers)
        m_customers->loadCustomerList();
}

// Makes sure there is a default customer before the public profile is requested. Full ordering
// uses the placeholder customer. Otherwise the customer with the representative's e-mail is taken,
// and if there is none, one is created. Without an e-mail there is nothing to match, so neither is
// done.
void RepLoginPresentationModel::onCustomerListLoaded(const Event&)
{
    if (!m_chainRunning || !m_customers)
        return;
    countStep();
    // Emptied before a record is built, so that address codes from an earlier customer list do not
    // get into the new one.
    m_codedValues.clear();
    if (AppConstants::supportFullRepOrd) {
        m_customers->updateRepDummyCustomer();
        m_customers->updateDefaultCustByDummyRep();
        loadSocialProfileRep();
        return;
    }
    const QString email = m_repProfile ? m_repProfile->repProfile().emailAddrTxt : QString();
    if (email.isEmpty()) {
        loadSocialProfileRep();
        return;
    }
    if (const auto found = m_customers->validateRepEmailInCustomerList(email)) {
        m_customers->updateDefaultCustomerDetails(*found);
        loadSocialProfileRep();
        return;
    }
    addOwnCustomer();
}

// Reached only with a non-empty e-mail, which proves that m_repProfile is set; that is why it is
// used below without a test. Keep this in mind before calling it from elsewhere. After the save
// request the chain waits for onOwnCustomerSaved or onOwnCustomerRefused.
void RepLoginPresentationModel::addOwnCustomer()
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Without a field list no record can be built: go on as after a refused save.
    if (!settings || settings->customerProfileFieldList.isEmpty() || !m_customerModel) {
        loadSocialProfileRep();
        return;
    }
    AddressCSVModel* addresses = m_addresses;
    // The label lookup gives an empty code when there is no address model, so the record is still
    // built.
    const CustomerVO record =
        OwnCustomerRecord::build(m_repProfile->repProfile(), settings->customerProfileFieldList,
                                 m_codedValues, [addresses](const QVariantList& path) {
                                     return addresses ? addresses->getCodeByLabel(path) : QString();
                                 });
    m_customerModel->addRepAsCustomer(record);
}

void RepLoginPresentationModel::onOwnCustomerSaved(const Event&)
{
    if (!m_chainRunning || !m_customers || !m_customerModel)
        return;
    const CustomerVO saved = m_customerModel->savedCustomerVO();
    // The saved record joins the customer collection first and is then converted to the detail
    // form and made the default.
    m_customers->updateCustomerCollection(saved);
    m_customers->updateDefaultCustomerDetails(m_customers->ConvertCustDetailVoCustVo(saved));
    loadSocialProfileRep();
}

// A refused save does not stop the sign-in; the chain continues without the new customer.
void RepLoginPresentationModel::onOwnCustomerRefused(const Event&)
{
    if (m_chainRunning)
        loadSocialProfileRep();
}

void RepLoginPresentationModel::loadSocialProfileRep()
{
    if (m_socialProfile)
        m_socialProfile->loadSocialProfileRep();
}

// Handles both the loaded and the failed profile, so a failure does not block the sign-in. For
// full ordering the chain goes on; for the other markets this is the last step.
void RepLoginPresentationModel::onPublicProfile(const Event&)
{
    if (!m_chainRunning)
        return;
    // Web ordering is ruled out explicitly because supportFullRepOrd can be on at the same time,
    // and computeTotalCalls() gives web ordering the same priority.
    if (!isWebOrdering() && AppConstants::supportFullRepOrd) {
        if (m_prodTypeLimits)
            m_prodTypeLimits->loadProdTypeLimit();
        return;
    }
    endChain();
    openPinSetUp();
}

void RepLoginPresentationModel::onProdTypeLimits(const Event&)
{
    if (!m_chainRunning)
        return;
    countStep();
    if (m_repPendingOrders)
        m_repPendingOrders->loadRepPendingOrdList();
}

void RepLoginPresentationModel::onRepPendingOrders(const Event&)
{
    if (!m_chainRunning)
        return;
    const FullRepOrderingVO* block = ordering();
    // A missing settings block counts as customer orders being enabled. When they are disabled,
    // the step is skipped but the counters are still refreshed, as onCustPendingOrders would have
    // done.
    if (!block || block->disableCustomerPendingOrders == 0) {
        countStep();
        if (m_custPendingOrders)
            m_custPendingOrders->loadCustPendingOrdList();
        return;
    }
    updateCounters();
    messagesStep();
}

void RepLoginPresentationModel::onCustPendingOrders(const Event&)
{
    if (!m_chainRunning)
        return;
    updateCounters();
    messagesStep();
}

void RepLoginPresentationModel::updateCounters()
{
    const int newOrders = m_custPendingOrders ? m_custPendingOrders->newPendingOrderCount() : 0;
    // The sum is stored before the counter model and the menu are told to refresh. With 2 new
    // customer orders and 3 of the representative's own, the stored counter is 5.
    AppConstants::setORDER_COUNTER(newOrders + AppConstants::REP_ORDER_COUNTER());
    if (m_counter)
        m_counter->setCounter();
    bus()->raise(GlobalEvents::UPDATE_MENU_ICON);
    bus()->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
}

// The last optional step. Without the inbox setting, or without a messages model, no answer would
// arrive to end the chain, so it is ended here.
void RepLoginPresentationModel::messagesStep()
{
    const FullRepOrderingVO* block = ordering();
    if (block && block->allowInbox == 1 && m_messages) {
        countStep();
        m_messages->getMessageList();
        return;
    }
    endChain();
    openPinSetUp();
}

void RepLoginPresentationModel::onMessagesLoaded(const Event&)
{
    if (!m_chainRunning)
        return;
    endChain();
    // The unread messages are brought up to date before the counter model is refreshed.
    if (m_messages)
        m_messages->updateUnreadMessages();
    if (m_counter)
        m_counter->setCounter();
    openPinSetUp();
}

// A failed message list does not hold up the sign-in: the message counter is set to 0 and the PIN
// screen opens as usual.
void RepLoginPresentationModel::onMessagesFailed(const Event&)
{
    if (!m_chainRunning)
        return;
    endChain();
    AppConstants::setMESSAGE_COUNTER(0);
    openPinSetUp();
}

// Ends the chain without opening another screen, so the representative stays where the sign-in was
// made and can try again.
void RepLoginPresentationModel::onChainFailure(const Event&)
{
    if (m_chainRunning)
        endChain();
}

void RepLoginPresentationModel::openPinSetUp()
{
    bus()->dispatch(PageNavigationEvents(PageNavigationEvents::CHANGE_VIEW,
                                         QVariantMap{{QStringLiteral("view"), REP_LOCK_VIEW}}));
}

// Called only after isRemovedRepWithBalance() returned true, which proves that m_repProfile is
// set.
void RepLoginPresentationModel::showOverdueAlert()
{
    const RepProfileVO& profile = m_repProfile->repProfile();
    const QString message =
        text(QStringLiteral("odb_overdue_notice_header"))
            .replace(QStringLiteral("{overdueBal}"), Utils::getLocaleCurrency(profile.currBalAmt));
    const FullRepOrderingVO* block = ordering();
    const QString address = block ? block->paymentProcessingURL : QString();
    // The payment page leaves the app only through the opener's allowed schemes.
    AlertManager::showAlert(
        message, text(QStringLiteral("odb_overdue_balance")),
        text(QStringLiteral("global_button_ok")),
        [address](const AlertPopupEvent&) {
            if (!address.isEmpty())
                UrlOpener::current().openUrl(QUrl(address));
        },
        false);
}

// Raises the counter first, so the event carries the step now beginning: after the sign-in's 1 of
// 4 comes 2 of 4.
void RepLoginPresentationModel::countStep()
{
    ++m_callCounter;
    bus()->dispatch(LoaderProgressEvent::step(m_callCounter, m_totalCalls));
}

// Drops the gate and the overlay together. Callers do this before they navigate or show an alert,
// so the overlay does not cover what comes next, and answers still on their way are ignored.
void RepLoginPresentationModel::endChain()
{
    m_chainRunning = false;
    LoadingManager::hideBusyLoader();
}

// ---- Helpers -------------------------------------------------------------------------------

int RepLoginPresentationModel::computeTotalCalls() const
{
    if (isWebOrdering())
        return 3;
    if (!AppConstants::supportFullRepOrd)
        return 4;
    const FullRepOrderingVO* block = ordering();
    if (block && block->allowInbox == 1)
        return block->disableCustomerPendingOrders == 1 ? 7 : 8;
    return 7;
}

// Either the market or the representative's own profile can decide this. The profile part is
// reliable only once the profile of the present sign-in has loaded, so the answer may change
// during the chain.
bool RepLoginPresentationModel::isWebOrdering() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    if (settings && settings->isWebOrderingMarket())
        return true;
    return m_repProfile && m_repProfile->repProfile().isZantREP == AppConstants::ZANT_REP;
}

// Applies only where the override setting is 1. The status is compared without regard to case, and
// the balance must be above zero: "r" with a balance of 0 or a credit signs in normally.
bool RepLoginPresentationModel::isRemovedRepWithBalance() const
{
    const FullRepOrderingVO* block = ordering();
    if (!block || block->overrideRemovedRepLoginRestrict != 1 || !m_repProfile)
        return false;
    const RepProfileVO& profile = m_repProfile->repProfile();
    return profile.acctStusCd.toUpper() == QLatin1String("R") && profile.currBalAmt.isValid() &&
           profile.currBalAmt.units() > 0;
}

bool RepLoginPresentationModel::isSyncing() const
{
    return m_syncState && m_syncState->isSyncing();
}

bool RepLoginPresentationModel::isRepLogout()
{
    return AppConstants::isRepLogout;
}

// Clears the flag in memory and its stored copy together, so the two do not disagree.
void RepLoginPresentationModel::clearRepLogout()
{
    AppConstants::isRepLogout = false;
    PersistenceModel::setValue(REP_LOGOUT_KEY, false);
}

// Returns null when the configuration, its settings or the block is missing, so callers must test
// it. They ask again at each use instead of keeping the pointer.
const FullRepOrderingVO* RepLoginPresentationModel::ordering() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

void RepLoginPresentationModel::track(const QString& view, const QString& action,
                                      const QVariantMap& data) const
{
    if (m_tracker)
        m_tracker->track(SECTION, view, action, data);
}

// Falls back to the built-in default text when there is no language model, so callers need no test
// of their own.
QString RepLoginPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key)
                      : LanguageResourceVO::defaultText(key);
}
