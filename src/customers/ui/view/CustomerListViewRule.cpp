/*
 * Builds the screen's rows as copies, follows one pop-over and passes selection and menu position
 * on to the shell. buildRows() fetches the grouped customers and the own entry through m_pm, lets
 * rowsOf() combine them and replaces the earlier collection. Adding and editing share
 * openPopOver(), and m_popOver blocks a second one while the first is followed. The presentation
 * model, the context and the shell objects may be absent, so they are checked before use.
 */
#include "CustomerListViewRule.h"

#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/RecordListModel.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/presentation/CustomerListPresentationModel.h"
#include "customers/ui/comp/CustomerRowFilter.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"

#include <memory>

CustomerListViewRule::CustomerListViewRule(QObject* parent)
    : QObject(parent)
{}

QList<CustomerDetailsVO> CustomerListViewRule::rowsOf(QList<CustomerDetailsVO> group,
                                                      const std::optional<CustomerDetailsVO>& own,
                                                      bool fullOrdering)
{
    if (!fullOrdering || !own)
        return group;
    if (group.isEmpty()) {
        group.append(*own);
        return group;
    }
    // A first id of "0" or "" leaves the group as it is, while a first id such as "815" gets the
    // own entry at the end. firstId refers into the group, so it must not be read after append(),
    // which may move the elements.
    const QString& firstId = group.constFirst().customerId;
    if (firstId != OWN_ENTRY_ID && !firstId.isEmpty())
        group.append(*own);
    return group;
}

int CustomerListViewRule::menuIndex(bool fullOrdering, int allowBranchLocator)
{
    if (!fullOrdering)
        return 4;
    return allowBranchLocator != 0 ? 6 : 7;
}

int CustomerListViewRule::allowCustInfoUpdate() const
{
    return m_pm ? m_pm->allowCustInfoUpdate() : 0;
}

std::optional<CustomerDetailsVO> CustomerListViewRule::ownEntry() const
{
    AppConfigModel* config = m_pm ? m_pm->appConfigModel() : nullptr;
    if (!config)
        return std::nullopt;
    const QVariant& own = config->userVO().repDummyCustomer;
    // repDummyCustomer is a QVariant, so an unset value or one of another type counts as no own
    // entry, and rowsOf() then returns the group unchanged.
    if (!own.canConvert<CustomerDetailsVO>())
        return std::nullopt;
    return own.value<CustomerDetailsVO>();
}

RecordListModel* CustomerListViewRule::buildRows()
{
    CustomerDetailsModel* customers = m_pm ? m_pm->customerDetailsModel() : nullptr;
    const QList<CustomerDetailsVO> rows =
        rowsOf(customers ? customers->customerGroupList() : QList<CustomerDetailsVO>(), ownEntry(),
               AppConstants::supportFullRepOrd);
    QList<std::shared_ptr<CustomerDetailsVO>> records;
    for (const CustomerDetailsVO& row : rows)
        records.append(std::make_shared<CustomerDetailsVO>(row));
    // As a child of the rule the old collection would otherwise stay alive until the rule goes,
    // one more for each rebuild. Callers must switch to the returned pointer, since the earlier
    // one is now dangling.
    delete m_rows;
    m_rows = RecordListModel::of<CustomerDetailsVO>(this);
    m_rows->setRecords(records);
    m_hasRows = !rows.isEmpty();
    if (m_hasRows)
        m_title = rows.constFirst().displayName;
    emit changed();
    return m_rows;
}

bool CustomerListViewRule::searchFilters(const QString& text)
{
    // Asks the same function as the row filter, so screen and filter agree on which texts filter.
    return CustomerRowFilter::filters(text);
}

void CustomerListViewRule::raiseMenuIndex() const
{
    AppConfigModel* config = m_pm ? m_pm->appConfigModel() : nullptr;
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    Context* context = Context::of(this);
    if (!context)
        return;
    // Without settings the locator counts as 0, so a full-ordering market announces 7.
    const int locator = settings ? settings->allowBranchLocator : 0;
    context->bus().raise(GlobalEvents::UPDATE_MENU_INDEX,
                         menuIndex(AppConstants::supportFullRepOrd, locator));
}

bool CustomerListViewRule::openAddPopOver()
{
    return openPopOver({{QStringLiteral("isFromCustomerList"), true}}, QString());
}

bool CustomerListViewRule::openEditPopOver(const QVariant& entry)
{
    CustomerDetailsModel* customers = m_pm ? m_pm->customerDetailsModel() : nullptr;
    if (!customers || !entry.canConvert<CustomerDetailsVO>())
        return false;
    // The pop-over edits a CustomerVO obtained from the model, not the CustomerDetailsVO of the
    // list row.
    const CustomerVO record = customers->getCustomerVO(entry.value<CustomerDetailsVO>());
    return openPopOver({{QStringLiteral("isFromCustomerList"), true},
                        {QStringLiteral("isEditMode"), true},
                        {QStringLiteral("popData"), QVariant::fromValue(record)}},
                       ViewConstants::CUSTOMERLIST_VIEW);
}

bool CustomerListViewRule::openPopOver(const QVariantMap& properties, const QString& openFrom)
{
    if (m_popOver)
        return false;
    Context* context = Context::of(this);
    auto* app = context ? context->get<BexaMobileApp>() : nullptr;
    PopOverView* popOver = ControllerOverlays::create(app, ADD_POP_OVER, this, properties);
    if (!popOver)
        return false;
    // The pop-over is stored and connected before open(), so a deactivation sent while it opens is
    // already handled.
    m_popOver = popOver;
    connect(popOver, &PopOverView::popOverViewEvent, this, [this, popOver](const QString& type) {
        // The comparison ignores an event from a pop-over that is no longer the current one.
        if (type == PopOverViewEvent::POP_OVERVIEW_DEACTIVATED.type && popOver == m_popOver)
            popOverClosed();
    });
    // The QPointer clears itself when the pop-over is deleted but tells nobody; this signal makes
    // bindings read popOverOpen again.
    connect(popOver, &QObject::destroyed, this, &CustomerListViewRule::changed);
    emit changed();
    popOver->open(QString(), openFrom);
    return true;
}

void CustomerListViewRule::popOverClosed()
{
    // Cut off first, so that later events or the destruction of the forgotten pop-over do not
    // reach the rule.
    if (m_popOver)
        disconnect(m_popOver, nullptr, this, nullptr);
    ControllerOverlays::forget(m_popOver);
    emit changed();
}

void CustomerListViewRule::selectRow(const QVariant& entry)
{
    if (!entry.canConvert<CustomerDetailsVO>() || entry.value<CustomerDetailsVO>().isHeading == 1)
        return;
    // The selection is stored before the push, so the details screen can find it when it opens.
    if (m_pm)
        m_pm->updateSelectedCustomer(entry);
    Context* context = Context::of(this);
    auto* views = context ? context->get<GlobalViewManager>() : nullptr;
    if (views && views->viewNavigator())
        views->viewNavigator()->pushView(DETAILS_VIEW);
}

// Ends like popOverClosed() but without changed(), so bindings of the departing screen are not run
// again.
void CustomerListViewRule::release()
{
    if (m_popOver)
        disconnect(m_popOver, nullptr, this, nullptr);
    ControllerOverlays::forget(m_popOver);
}
