/*
 * Takes the add-customer form's values to the customer model and turns the answers into model
 * updates, bus events and error texts. A save passes through addDataPresentationModel(), which
 * sends at once on a representative's device and otherwise waits for a look-up whose answer picks
 * the profile that send() uses. m_lookingUp and m_saving mark the request being waited for, and an
 * answer that finds its flag down is ignored. An edit needs takeRecord() before save(), because
 * the customer id and row are read from m_data. Leaving either closes the pop-over or, when the
 * up-sync opened it, drops the refused customer and starts that sync again.
 */
#include "AddCustomerPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "customers/events/CustomerModelEvent.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/CustomerModel.h"
#include "customers/model/ValidateCustomerModel.h"
#include "launch/events/SyncModelEvent.h"
#include "launch/model/ICustomerSyncMark.h"
#include "profile/model/vo/RepProfileVO.h"
#include "push/model/vo/PushPreferencesVO.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/events/PushEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "wishlist/events/WishlistModelEvent.h"

namespace {
const QString ADDR = QStringLiteral("addr");
const QString CUST_ID = QStringLiteral("custId");
const QString ID = QStringLiteral("id");
const QString NAME = QStringLiteral("name");
const QString MESSAGE = QStringLiteral("message");
const QString CUSTOMER_TYPE_AE = QStringLiteral("AE");

// An entry may be a typed RepProfileVO already or still a map. The exact type test comes first
// because toMap() gives an empty map for a type that has no map conversion.
RepProfileVO profileOf(const QVariant& entry)
{
    if (entry.metaType() == QMetaType::fromType<RepProfileVO>())
        return entry.value<RepProfileVO>();
    return Records::fromMap<RepProfileVO>(entry.toMap());
}

// Changes the first letter only, so "EmailAddrTxt" becomes "emailAddrTxt". The empty check is
// needed because at(0) must not be called on an empty string.
QString lowerFirst(QString name)
{
    if (!name.isEmpty())
        name[0] = name.at(0).toLower();
    return name;
}
} // namespace

AddCustomerPresentationModel::AddCustomerPresentationModel(QObject* parent)
    : PresentationModel(parent)
{}

// The pointers are borrowed and never deleted here. A missing one narrows the behaviour: no config
// reads as not a representative, no validator sends without a look-up, no tracker drops the click
// records.
void AddCustomerPresentationModel::wire(Context& context)
{
    m_customerModel = context.get<CustomerModel>();
    m_customers = context.get<CustomerDetailsModel>();
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_validator = context.get<ValidateCustomerModel>();
    m_syncState = context.get<ISyncState>();
    m_customerSync = context.get<ICustomerSyncMark>();
    m_tracker = context.get<IPageLoadTracker>();
}

void AddCustomerPresentationModel::subscribe(EventBus& bus)
{
    bus.on(CustomerModelEvent::CUSTOMER_DATA_SAVE, this, &AddCustomerPresentationModel::onSaved);
    bus.on(CustomerModelEvent::CUSTOMER_DATA_FAIL, this,
           &AddCustomerPresentationModel::onSaveFailed);
    bus.on(CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS, this,
           &AddCustomerPresentationModel::onLookedUp);
    bus.on(CustomerModelEvent::VALIDATE_CUSTOMER_NOT_FOUND, this,
           &AddCustomerPresentationModel::onNotFound);
    // The failures the application reports itself, after which the pop-over stays to be saved
    // again.
    for (const EventKey& failure :
         {AppErrorEvent::NETWORK_FAILURE, AppErrorEvent::ON_RESULT_ERROR,
          AppErrorEvent::INVALID_DATA_FORMAT, CustomerModelEvent::ADD_CUSTOMER_FAILED_QVSFAULT})
        bus.on(failure, this, &AddCustomerPresentationModel::onUnanswered);
}

// An unchanged tag returns before the signal, so a QML binding that writes the same value back
// causes no new round of updates. Both tags share modeChanged().
void AddCustomerPresentationModel::setOpenFrom(const QString& tag)
{
    if (m_openFrom == tag)
        return;
    m_openFrom = tag;
    emit modeChanged();
}

void AddCustomerPresentationModel::setViewOpenFrom(const QString& tag)
{
    if (m_viewOpenFrom == tag)
        return;
    m_viewOpenFrom = tag;
    emit modeChanged();
}

// Goes by the tag the view was opened with, while isCustomerSyncing() asks the sync mark. The two
// can differ, so callers must pick the one they mean.
bool AddCustomerPresentationModel::isSyncReentry() const
{
    return m_viewOpenFrom == ViewConstants::SYNC_MANAGER;
}

// Both tags stand for a form opened on a customer that exists, so the save carries that customer's
// id and row and the customer book takes its edit path.
bool AddCustomerPresentationModel::isEditSource() const
{
    return m_openFrom == ViewConstants::CUSTOMERLIST_VIEW ||
           m_openFrom == ViewConstants::CUSTOMER_DETAILS_VIEW;
}

// Without a config the answer is false, which sends a save down the customer's path with its
// look-up.
bool AddCustomerPresentationModel::isRep() const
{
    return m_config && m_config->userVO().isRep != 0;
}

bool AddCustomerPresentationModel::isSyncing() const
{
    return m_syncState && m_syncState->isSyncing();
}

bool AddCustomerPresentationModel::isCustomerSyncing() const
{
    return m_customerSync && m_customerSync->customerSyncing();
}

// ---- Record and save -----------------------------------------------------------------------

QVariant AddCustomerPresentationModel::customerFields() const
{
    // The settings are tested as well as the config; when either is missing the form gets an
    // invalid QVariant, not an empty list.
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings ? QVariant::fromValue(settings->customerProfileFieldList) : QVariant();
}

QVariantMap AddCustomerPresentationModel::takeRecord(const QVariant& record)
{
    if (record.metaType() == QMetaType::fromType<CustomerVO>()) {
        const auto customer = record.value<CustomerVO>();
        m_data = Utils::convertVoToObject(record);
        // The address is converted on its own and put under "addr", replacing whatever the first
        // conversion left at that key, so the form can read its fields by name.
        m_data.insert(ADDR, Utils::convertVoToObject(QVariant::fromValue(customer.addr)));
    } else {
        // A value that holds no map leaves m_data empty, and a later save then does not count as a
        // correction for the up-sync.
        m_data = record.toMap();
    }
    emit dataChanged();
    return m_data;
}

void AddCustomerPresentationModel::save(const QVariantMap& values)
{
    // The form's values do not name the customer being edited; the id and row come from the record
    // taken earlier. A record without them gives "" and 0, the same as the default arguments.
    if (isEditSource()) {
        addDataPresentationModel(values, m_data.value(CUST_ID).toString(),
                                 m_data.value(ID).toInt());
        return;
    }
    addDataPresentationModel(values);
}

void AddCustomerPresentationModel::addDataPresentationModel(const QVariantMap& values,
                                                            const QString& custId, int id)
{
    // Either flag blocks a second request, so a double tap sends nothing more, whether the look-up
    // or the save is out. The customer model is tested here because send() uses it untested.
    if (!m_customerModel || m_saving || m_lookingUp)
        return;
    LoadingManager::showBusyLoader();
    // The correction is tested before the edit. For a record with custId "A" and row 7, a
    // correction sends "" and 7, an edit sends "A" and 7, and a new customer sends neither.
    if (isRep()) {
        // Raised before the call, so an answer that arrives during addCustomer() already finds the
        // guard up.
        m_saving = true;
        // The corrected customer of the up-sync goes out as a new profile under its own row.
        if (!m_data.isEmpty() && isCustomerSyncing())
            m_customerModel->addCustomer(values, QString(), m_data.value(ID).toInt());
        else if (isEditSource())
            m_customerModel->addCustomer(values, custId, id);
        else
            m_customerModel->addCustomer(values);
        return;
    }
    // The values must outlive this call, because the save itself goes out later, from the
    // look-up's answer.
    m_data = values;
    emit dataChanged();
    // With no validator no look-up answer could ever come, so the customer goes out as a new
    // profile straight away.
    if (!m_validator) {
        send();
        return;
    }
    m_lookingUp = true;
    m_validator->validateCustomer(values.value(QStringLiteral("emailAddrTxt")).toString(), false,
                                  m_config ? m_config->userVO().acctNr : QString(),
                                  ViewConstants::ADDCUSTOMER_VIEW);
}

// The kept values go out, as the profile custId when one is given.
void AddCustomerPresentationModel::send(const QString& custId)
{
    // An empty custId asks for a new profile. The look-up flag is down whenever this runs, so at
    // most one of the two flags is up at a time.
    m_saving = true;
    m_customerModel->addCustomer(m_data, custId);
}

// ---- Look-up answers (a customer's device) -------------------------------------------------

// Her own representative's "AE" profile is updated, else any "AE" profile, else a new one.
void AddCustomerPresentationModel::onLookedUp(const Event& event)
{
    if (isSyncing() || !m_lookingUp)
        return;
    m_lookingUp = false;
    const QVariantMap answer = event.data().toMap();
    const QVariantList listed = answer.value(QStringLiteral("repProfileList")).toList();
    const QString account = answer.value(QStringLiteral("repAccountNo")).toString();
    QList<RepProfileVO> profiles;
    for (const QVariant& entry : listed)
        profiles.append(profileOf(entry));
    // Takes the first profile with the representative's account, whatever its type. With account
    // "100" and the profiles 100 of another type and 200 of type "AE", the own profile fails the
    // type test below and the second one's custId is sent.
    const auto own = std::find_if(profiles.cbegin(), profiles.cend(),
                                  [&](const RepProfileVO& p) { return p.acctNr == account; });
    if (own != profiles.cend() && own->custTyp == CUSTOMER_TYPE_AE) {
        // userVO() gives a reference, so this changes the config's own record. registerCustomer()
        // sets the field to 2 once the save has succeeded.
        if (m_config)
            m_config->userVO().isLocalAssociatedOnly = 0;
        send(own->custId);
        return;
    }
    const auto anyAE = std::find_if(profiles.cbegin(), profiles.cend(), [](const RepProfileVO& p) {
        return p.custTyp == CUSTOMER_TYPE_AE;
    });
    // An empty profile list ends here too: nothing is found, and the customer goes out as new.
    send(anyAE == profiles.cend() ? QString() : anyAE->custId);
}

void AddCustomerPresentationModel::onNotFound()
{
    if (isSyncing() || !m_lookingUp)
        return;
    m_lookingUp = false;
    send();
}

// A transfer that broke, an unreadable answer or a gateway fault ends the request without a save
// answer; the alert says so, and the form must take the next Save. A request still out (one
// waiting for its renewed token included) keeps its guard.
void AddCustomerPresentationModel::onUnanswered()
{
    if (m_saving && m_customerModel && !m_customerModel->hasCallOut(CustomerModel::SAVE_CUSTOMER))
        m_saving = false;
    if (m_lookingUp && m_validator &&
        !m_validator->hasCallOut(ValidateCustomerModel::VALIDATE_CUSTOMER))
        m_lookingUp = false;
}

// ---- Save answers --------------------------------------------------------------------------

void AddCustomerPresentationModel::onSaved()
{
    if (isSyncing() || !m_saving)
        return;
    m_saving = false;
    LoadingManager::hideBusyLoader();
    // The customer book or the user record is brought up to date before the hide event, so a
    // listener that reads them on that event sees the saved customer.
    if (isRep())
        updateCustomerBook();
    else
        registerCustomer();
    if (bus())
        bus()->dispatch(CustomerViewEvent(CustomerViewEvent::HIDE_ADD_CUSTOMER_FORM));
}

void AddCustomerPresentationModel::updateCustomerBook()
{
    if (!m_customers || !m_customerModel)
        return;
    const CustomerVO saved = m_customerModel->saveCustomerVO;
    // The up-sync case comes first and returns, so a corrected customer is not entered a second
    // time as an edit or a new one. The correction is closed only when this pop-over was opened
    // for it.
    if (isCustomerSyncing()) {
        m_customers->addAndUdateCustomerList(saved);
        if (isSyncReentry())
            m_customerModel->correctionDone();
        return;
    }
    if (isEditSource())
        m_customers->updateCustomerEditList(saved);
    else
        m_customers->updateCustomerList(saved);
}

// The customer is now known to her representative under the saved profile.
void AddCustomerPresentationModel::registerCustomer()
{
    if (!m_customerModel || !m_config)
        return;
    // Runs before saveCustomerVO is copied, so the copy shows the record as it stands after this
    // call.
    m_customerModel->saveData();
    const CustomerVO saved = m_customerModel->saveCustomerVO;
    UserVO& user = m_config->userVO();
    user.customerEmail = saved.emailAddrTxt;
    user.customerUserId = saved.custId;
    user.customerType = saved.custTyp;
    user.isLocalAssociatedOnly = 2;
    // Stores the user record after its fields are set and before the events below, whose handlers
    // may read it.
    m_config->saveUserData();
    if (!bus())
        return;
    PushPreferencesVO preferences;
    preferences.subscribeCampaignOfferNotification = QStringLiteral("Y");
    preferences.subscribeCampaignOrderNotifications = QStringLiteral("Y");
    bus()->raise(PushEvent::REGISTER, Records::toMap(preferences));
    bus()->raise(WishlistModelEvent::UPDATE_CUSTOMER_EMAIL);
    bus()->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
}

void AddCustomerPresentationModel::onSaveFailed(const Event& event)
{
    if (!m_saving)
        return;
    // Lowered before the dispatch, so a handler that lets the form save again at once is not held
    // back by the guard.
    m_saving = false;
    LoadingManager::hideBusyLoader();
    if (bus())
        bus()->dispatch(CustomerViewEvent(CustomerViewEvent::SHOW_ERROR_MSG,
                                          event.data().toMap().value(MESSAGE).toString()));
}

// ---- Errors --------------------------------------------------------------------------------

void AddCustomerPresentationModel::showSaveError(const QString& message)
{
    // Both kinds of error are cleared first, so marks from an earlier attempt do not stay beside
    // the new ones.
    m_fieldErrors.clear();
    m_globalError.clear();
    const QStringList pieces = message.split(u'|');
    // A message with neither separator names no field. "Service down" therefore goes under the
    // general heading as one global error.
    if (pieces.size() == 1 && !message.contains(u':')) {
        m_globalError = text(QStringLiteral("customer_add_global_error")) + u'\n' + message;
        emit errorsChanged();
        return;
    }
    for (const QString& piece : pieces) {
        // Splits at the first colon. "Invalid number:PhoneNbr|Too short" gives "Invalid number"
        // for phoneNbr and "Too short" for "", since left(-1) returns the whole piece.
        const qsizetype colon = piece.indexOf(u':');
        const QString field = colon < 0 ? QString() : lowerFirst(piece.mid(colon + 1));
        m_fieldErrors.append(QVariantMap{{NAME, field}, {MESSAGE, piece.left(colon)}});
    }
    emit errorsChanged();
}

// Puts the stored refusal through the same split as a direct failure, so its pieces are shown at
// their fields.
void AddCustomerPresentationModel::showSyncError()
{
    if (m_customerModel)
        showSaveError(m_customerModel->errorMessage);
}

QString AddCustomerPresentationModel::fieldError(const QString& name) const
{
    for (const QVariant& entry : m_fieldErrors) {
        const QVariantMap piece = entry.toMap();
        // The comparison is exact, so callers must pass the name with its first letter in lower
        // case, as showSaveError() stored it.
        if (piece.value(NAME).toString() == name)
            return piece.value(MESSAGE).toString();
    }
    return QString();
}

// ---- Leaving -------------------------------------------------------------------------------

void AddCustomerPresentationModel::cancel(bool formEdited)
{
    if (!formEdited) {
        leave();
        return;
    }
    // The second button only closes the alert: the form stays with its values.
    AlertManager::showAlert(text(QStringLiteral("mdec_body")), text(QStringLiteral("mdec_header")),
                            text(QStringLiteral("mdec_btn_yes")),
                            AlertListener(this, [this] { leave(); }), false, {}, true,
                            text(QStringLiteral("mddc_btn_cancel")));
}

void AddCustomerPresentationModel::leave()
{
    // Taken first: the pop-over may go with this model once it is left.
    EventBus* events = bus();
    CustomerModel* customerModel = m_customerModel;
    CustomerDetailsModel* customers = m_customers;
    // Read before leaving() goes out, because nothing after that signal may touch a member; the
    // code below works on these local copies.
    const bool reentry = isSyncReentry();
    emit leaving();
    if (!events)
        return;
    if (!reentry) {
        events->dispatch(PopOverViewEvent(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED));
        return;
    }
    // The refused customer is taken out of the list before the correction is closed and before the
    // up-sync starts again, so that run no longer finds it there.
    if (customerModel && customers) {
        customers->deleteAndUdateCustomerList(customerModel->saveCustomerVO);
        customerModel->correctionDone();
    }
    events->dispatch(SyncModelEvent(SyncModelEvent::START_CUSTOMER_SYNC));
}

void AddCustomerPresentationModel::saved(bool fromWishlist)
{
    // The two origins differ in their click record alone; the closing event is the same for both.
    if (fromWishlist)
        track(QStringLiteral("WishList"), QStringLiteral("WishlistView"),
              QStringLiteral("trackClick"),
              {{QStringLiteral("linkName"), QStringLiteral("CreateNewProfile:Submit")},
               {QStringLiteral("eventType"), QStringLiteral("CreateNewProfile")},
               {QStringLiteral("viewPageName"), QStringLiteral("Wishtlist:CreateNewProfile")}});
    else
        track(QStringLiteral("CustomerList"), QStringLiteral("AddCustomerPopOverView"),
              QStringLiteral("trackClick"),
              {{QStringLiteral("linkName"),
                QStringLiteral("SelectedUserTypeAddCustomerPopOverView")}});
    if (bus())
        bus()->dispatch(PopOverViewEvent(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED));
}

void AddCustomerPresentationModel::trackInvalidForm(const QString& section, const QString& pageName)
{
    // The page name serves both as the tracked view and as viewPageName. The errorURL field
    // carries the same text that heads a global save error.
    track(section, pageName, QStringLiteral("trackError"),
          {{QStringLiteral("viewPageName"), pageName},
           {QStringLiteral("errorCode"), QStringLiteral("DE2")},
           {QStringLiteral("errorURL"), text(QStringLiteral("customer_add_global_error"))}});
}

void AddCustomerPresentationModel::track(const QString& section, const QString& view,
                                         const QString& action, const QVariantMap& data)
{
    if (m_tracker)
        m_tracker->track(section, view, action, data);
}

// Without a language model the result is empty, not the key.
QString AddCustomerPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}
