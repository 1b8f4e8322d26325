/*
 * Supplies the customer picker with rows and turns what happens to customers into view events. The
 * selection and the grouped list live in the shared CustomerDetailsModel, while the target key
 * belongs to each instance and decides which event a selection raises. Loading is a round trip:
 * loadCustomerList sends the request, and the answer comes back over the bus to onDetailsLoaded or
 * onDetailsError, which hide the loader and may tell the views to refresh. Deletions are not
 * requested here; only their outcome is handled, by removing the record from the list or showing
 * the error.
 */
#include "CustomerListPresentationModel.h"

#include "account/model/ILoginModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/RecordListModel.h"
#include "customers/constants/StringConstants.h"
#include "customers/events/CustomerModelEvent.h"
#include "customers/model/CustomerDetailsModel.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/ViewEvent.h"

#include <QPointer>

#include <memory>

namespace {
// A first row with this id, or with an empty one, makes withOwnEntry leave the rows as they are.
const QString OWN_ENTRY_ID = QStringLiteral("0");
} // namespace

CustomerListPresentationModel::CustomerListPresentationModel(QObject* parent)
    : PresentationModel(parent)
{}

void CustomerListPresentationModel::wire(Context& context)
{
    m_customers = context.get<CustomerDetailsModel>();
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_login = context.get<ILoginModel>();
    m_network = context.get<NetworkManager>();
    // Before this point allowCustInfoUpdate reads 0 for want of a configuration; the signal makes
    // bindings read it again.
    emit wiredChanged();
}

void CustomerListPresentationModel::subscribe(EventBus& bus)
{
    bus.on(CustomerModelEvent::CUSTOMER_DETAILS_LOADED, this,
           &CustomerListPresentationModel::onDetailsLoaded);
    bus.on(CustomerModelEvent::CUSTOMER_DETAILS_ERROR, this,
           &CustomerListPresentationModel::onDetailsError);
    bus.on(CustomerModelEvent::CUSTOMER_DELETED, this,
           &CustomerListPresentationModel::onCustomerDeleted);
    bus.on(CustomerModelEvent::CUSTOMER_DELETION_FAIL, this,
           &CustomerListPresentationModel::onDeletionFailed);
}

void CustomerListPresentationModel::setUp()
{
    // The PIN is not stored here, so there is no change to detect; the signal simply has bindings
    // read it afresh each time the screen is set up.
    emit appPinChanged();
}

void CustomerListPresentationModel::setTargetView(const QString& key)
{
    if (m_targetView == key)
        return;
    m_targetView = key;
    emit targetViewChanged();
}

int CustomerListPresentationModel::appPin() const
{
    return m_config ? m_config->userVO().pin : -1;
}

int CustomerListPresentationModel::allowCustInfoUpdate() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return block ? block->allowCustInfoUpdate : 0;
}

// ---- Selection -----------------------------------------------------------------------------

std::optional<EventKey> CustomerListPresentationModel::selectionEventOf(const QString& targetKey)
{
    // Built on the first call, so it does not rely on constants of other files being ready at
    // program start. Keys must match exactly, upper and lower case included.
    static const QHash<QString, EventKey> events{
        {StringConstants::SEARCH_VIEW_LABEL, CustomerViewEvent::SELECTED_ITEM_FOR_SEARCH},
        {StringConstants::BROCHURE_VIEW_LABEL, CustomerViewEvent::SELECTED_ITEM_FOR_BROCHURE},
        {StringConstants::WISHLIST_VIEW_LABEL, CustomerViewEvent::SELECTED_ITEM_FOR_WISHLIST},
        {StringConstants::QUICK_ADD_LABEL, CustomerViewEvent::SELECTED_ITEM_FOR_QUICK_ADD},
        {StringConstants::ORDER_DETAIL_VIEW_LABEL, CustomerViewEvent::SELECTED_ITEM_FOR_MY_ORDER},
    };
    const auto found = events.constFind(targetKey);
    // An empty result lets the caller tell an unknown key from a real event, so a selection
    // without a target stays silent.
    if (found == events.cend())
        return std::nullopt;
    return *found;
}

void CustomerListPresentationModel::updateSelectedCustomer(const QVariant& customer)
{
    // Stored before the event goes out, because a listener that reads the selected customer in
    // response must find the new one.
    if (m_customers)
        m_customers->setSelectedCustomer(customer);
    const std::optional<EventKey> event = selectionEventOf(m_targetView);
    if (event && bus())
        bus()->dispatch(CustomerViewEvent(*event));
}

// ---- Rows ----------------------------------------------------------------------------------

std::optional<CustomerDetailsVO> CustomerListPresentationModel::ownEntry() const
{
    // The entry needs a full-ordering market, a configuration and a user record that really holds
    // a customer; if one of them fails there is no entry and the rows stay as grouped.
    if (!AppConstants::supportFullRepOrd || !m_config)
        return std::nullopt;
    const QVariant& own = m_config->userVO().repDummyCustomer;
    if (!own.canConvert<CustomerDetailsVO>())
        return std::nullopt;
    return own.value<CustomerDetailsVO>();
}

QList<CustomerDetailsVO>
CustomerListPresentationModel::withOwnEntry(QList<CustomerDetailsVO> rows,
                                            const std::optional<CustomerDetailsVO>& own)
{
    if (!own)
        return rows;
    // The empty test has to come first, as constFirst needs at least one row. Only the first row
    // is looked at: a heading or an id of "15" lets the entry in, while a plain row with "0" or ""
    // keeps it out. The heading is tested before the id, so a heading with an empty id still lets
    // it in.
    const bool onTop =
        rows.isEmpty() || rows.constFirst().isHeading == 1 ||
        (rows.constFirst().customerId != OWN_ENTRY_ID && !rows.constFirst().customerId.isEmpty());
    if (onTop)
        rows.prepend(*own);
    return rows;
}

// Also after a reload: the opening rule keeps the own entry when the list starts with a
// heading, which it nearly always does.
RecordListModel* CustomerListPresentationModel::pickerRows()
{
    // Without the customers' model the group is empty, and the picker can then show the own entry
    // alone.
    const QList<CustomerDetailsVO> group =
        m_customers ? m_customers->customerGroupList() : QList<CustomerDetailsVO>();
    QList<std::shared_ptr<CustomerDetailsVO>> records;
    // Each record is a fresh copy, so a change made to a picker row does not reach the list held
    // by the customers' model.
    for (const CustomerDetailsVO& row : withOwnEntry(group, ownEntry()))
        records.append(std::make_shared<CustomerDetailsVO>(row));
    auto* rows = RecordListModel::of<CustomerDetailsVO>(this);
    rows->setRecords(records);
    return rows;
}

// ---- Requests ------------------------------------------------------------------------------

void CustomerListPresentationModel::loadCustomerList()
{
    if (!m_network || !m_network->hasNetworkConnection()) {
        // No request goes out, so no loaded or error event will come to hide a loader that is
        // already showing. A missing network manager counts as offline.
        LoadingManager::hideBusyLoader();
        AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                                text(QStringLiteral("global_title_error")));
        return;
    }
    if (m_customers)
        m_customers->loadCustomerList();
}

void CustomerListPresentationModel::openAlertPopupToSelect()
{
    // Done before the prompt is raised, so the customer is the default one whichever button is
    // pressed, or none.
    if (m_customers)
        m_customers->updateDefaultCustDetails();
    // The bus is taken now: the screen may go before a button is pressed.
    QPointer<EventBus> events = bus();
    // Makes one listener per view event. The inner function copies both the key and the guarded
    // bus pointer because it runs after this method has returned; if the bus is gone by then, the
    // press does nothing.
    const auto raise = [events](const EventKey& key) {
        return [events, key](const AlertPopupEvent&) {
            if (events)
                events->dispatch(ViewEvent(key));
        };
    };
    // The first button leads to the brochure and the second to quick add.
    AlertManager::showAlert(text(QStringLiteral("customer_list_start_subtext")),
                            text(QStringLiteral("customer_list_start_order")),
                            text(QStringLiteral("customer_list_start_browser")),
                            AlertListener(this, raise(ViewEvent::SHOW_BROCHURE)), true, {}, true,
                            text(QStringLiteral("customer_list_start_quick")),
                            AlertListener(this, raise(ViewEvent::SHOW_QUICK_ADD)));
}

// ---- Customers' model outcomes -------------------------------------------------------------

void CustomerListPresentationModel::onDetailsLoaded()
{
    LoadingManager::hideBusyLoader();
    // Passes the model's event on as a view event, which is what tells the views to take the new
    // rows.
    bus()->dispatch(ViewEvent(ViewEvent::UPDATE_CUSTOMER_DATA_PROVIDER));
}

void CustomerListPresentationModel::onDetailsError(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // An outage still has the views refresh, with whatever the model holds; for other errors, or
    // data without this key, only the loader is hidden. No alert is raised here in either case.
    if (event.data().toMap().value(QStringLiteral("isOutageError")).toBool())
        bus()->dispatch(ViewEvent(ViewEvent::UPDATE_CUSTOMER_DATA_PROVIDER));
}

// Every live instance hears the deletion; only the one that still finds the selected
// customer's record deletes it. An empty record would match the first customer not yet sent.
void CustomerListPresentationModel::onCustomerDeleted()
{
    LoadingManager::hideBusyLoader();
    if (!m_customers)
        return;
    // The event is not consulted: the record to remove is found through the selection as it stands
    // now, so the selection must still be the deleted customer when the answer arrives.
    const QVariant selected = m_customers->selectedCustomer();
    if (!selected.canConvert<CustomerDetailsVO>())
        return;
    const CustomerVO record = m_customers->getCustomerVO(selected.value<CustomerDetailsVO>());
    // An id of 0 with an empty custId stops here, while an id of 0 with a custId of "A1" goes on.
    // CustomerDetailsRule::deleteCustomer uses the same test to decide that its screen must close
    // by itself, so the two have to change together.
    if (record.id <= 0 && record.custId.isEmpty())
        return;
    m_customers->deleteAndUdateCustomerList(record);
}

void CustomerListPresentationModel::onDeletionFailed(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // The message comes from the event, and the alert body is empty if it has none. Rows are
    // removed only in onCustomerDeleted, so a failure leaves nothing to put back here.
    AlertManager::showAlert(event.data().toMap().value(QStringLiteral("message")).toString(),
                            text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

QString CustomerListPresentationModel::text(const QString& key) const
{
    // Without the language model every text is empty, so alerts still appear but without wording.
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}
