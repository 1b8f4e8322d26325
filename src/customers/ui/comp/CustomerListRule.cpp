/*
 * Rows come in through takeRows(), which hands them to the search filter and tells the pull helper
 * whether there are any; setDataProvider() then also derives the scroll policy and ends the busy
 * state. Two gestures lead to startRefresh(): the helper's reload signal, and a negative position
 * of the outer scroller while the list is empty. startRefresh() raises the loading flag, which
 * keeps the outer gesture from asking again until setDataProvider() or loadFailed() lowers it.
 * After destroyRows() both ways of giving rows are ignored.
 */
#include "CustomerListRule.h"

#include "controls/utils/PullToRefresh.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/model/RecordListModel.h"
#include "core/time/Scheduler.h"
#include "CustomerRowFilter.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/vo/CustomerDetailsVO.h"

CustomerListRule::CustomerListRule(QObject* parent)
    : QObject(parent)
    , m_filter(new CustomerRowFilter(this))
    , m_pull(new PullToRefresh(this))
{
    m_pull->setRequiresRows(true);
    // One NOTIFY signal stands behind pulling, progress and willPullRefreshTriggred, so a change
    // of one makes bindings read all three again.
    for (const auto signal : {&PullToRefresh::followingChanged, &PullToRefresh::armedChanged,
                              &PullToRefresh::progressChanged})
        connect(m_pull, signal, this, &CustomerListRule::pullChanged);
    connect(m_pull, &PullToRefresh::resetProgress, this, &CustomerListRule::resetProgress);
    connect(m_pull, &PullToRefresh::reload, this, [this] { startRefresh(REFRESH_DELAY_MS); });
}

QAbstractItemModel* CustomerListRule::shownRows() const
{
    // The filter object stays the same for the rule's whole life and only its source is swapped,
    // which is what lets the property be CONSTANT.
    return m_filter;
}

QString CustomerListRule::filterText() const
{
    return m_filter->searchText();
}

void CustomerListRule::setFilterText(const QString& text)
{
    if (text == m_filter->searchText())
        return;
    m_filter->setSearchText(text);
    emit filterTextChanged();
}

bool CustomerListRule::hasRows() const
{
    // m_rows is a QPointer, so a collection its owner has deleted reads as null and counts as no
    // rows.
    return m_rows && m_rows->count() > 0;
}

bool CustomerListRule::pulling() const
{
    return m_pull->isFollowing();
}

double CustomerListRule::progress() const
{
    return m_pull->progress();
}

bool CustomerListRule::willPullRefreshTriggred() const
{
    return m_pull->isArmed();
}

int CustomerListRule::searchHeight() const
{
    return AppConstants::SEARCH_HEIGHT;
}

// ---- Rows ----------------------------------------------------------------------------------

void CustomerListRule::setDataProvider(RecordListModel* rows)
{
    if (m_destroyed)
        return;
    // The rows must be taken first, because the scroll policy is worked out from hasRows().
    takeRows(rows);
    applyScrollPolicy();
    setLoadingFlag(false);
}

void CustomerListRule::setListRows(RecordListModel* rows)
{
    if (!m_destroyed)
        takeRows(rows);
}

void CustomerListRule::takeRows(RecordListModel* rows)
{
    // Without this, a replaced collection would go on emitting rowsChanged(), and giving the same
    // collection twice would connect it twice.
    if (m_rows)
        disconnect(m_rows, nullptr, this, nullptr);
    m_rows = rows;
    m_filter->setSourceModel(rows);
    if (rows) {
        connect(rows, &RecordListModel::countChanged, this, &CustomerListRule::rowsChanged);
        // Qt clears QPointers before it emits destroyed, so listeners that read hasRows() on this
        // signal already get false.
        connect(rows, &QObject::destroyed, this, &CustomerListRule::rowsChanged);
    }
    m_pull->setHasRows(hasRows());
    emit rowsChanged();
}

// Rows: the list scrolls and its presses start the pull. None: the outer scroller scrolls and
// its position is watched for the empty-list pull.
void CustomerListRule::applyScrollPolicy()
{
    const bool rowsPresent = hasRows();
    m_listScrolls = rowsPresent;
    m_followsPresses = rowsPresent;
    m_outerScrolls = !rowsPresent;
    m_watchesOuter = !rowsPresent;
    emit scrollPolicyChanged();
}

QVariant CustomerListRule::recordAt(int shownRow) const
{
    if (!m_rows)
        return {};
    // shownRow counts filtered rows: if a search leaves source rows 2 and 5, shown row 1 is source
    // row 5. A row out of range maps to an invalid index, whose row is -1.
    const QModelIndex source = m_filter->mapToSource(m_filter->index(shownRow, 0));
    const auto record = m_rows->recordAt<CustomerDetailsVO>(source.row());
    return record ? QVariant::fromValue(*record) : QVariant();
}

int CustomerListRule::isHeadingAt(int shownRow) const
{
    const QVariant record = recordAt(shownRow);
    return record.isValid() ? record.value<CustomerDetailsVO>().isHeading : 0;
}

bool CustomerListRule::editIconShown(bool isEdit, int allowCustInfoUpdate, const QString& custTyp,
                                     int isHeading) const
{
    return isEdit && allowCustInfoUpdate != 0 && isHeading != 1 &&
           custTyp == AppConstants::CUSTOMER_TYPE_AN;
}

void CustomerListRule::destroyRows()
{
    m_destroyed = true;
    m_followsPresses = false;
    m_watchesOuter = false;
    // The filter and the signals are cut off before clear(), so emptying the collection reaches
    // neither of them; the one rowsChanged() comes at the end, when m_rows is already null.
    m_filter->setSourceModel(nullptr);
    if (m_rows) {
        disconnect(m_rows, nullptr, this, nullptr);
        m_rows->clear();
    }
    m_rows = nullptr;
    m_pull->setHasRows(false);
    emit rowsChanged();
}

// ---- Pull gestures -------------------------------------------------------------------------

void CustomerListRule::press()
{
    // hasRows() is asked again because the rows may have been emptied or deleted since the policy
    // was set.
    if (m_followsPresses && hasRows())
        m_pull->press();
}

void CustomerListRule::move(double position)
{
    m_pull->move(position);
}

void CustomerListRule::release()
{
    m_pull->release();
}

void CustomerListRule::outerScrolled(double position)
{
    // The negated comparison also turns away NaN. A position of -25 does nothing, -25.5 starts the
    // refresh.
    if (!m_watchesOuter || m_loadingFlag || !(position < -EMPTY_PULL))
        return;
    startRefresh(REFRESH_DELAY_MS);
}

void CustomerListRule::outerContentChanged(double value)
{
    // m_watchesOuter dates from the last setDataProvider(), and setListRows() may have filled the
    // list since, so the rows are checked here too.
    if (!m_watchesOuter || m_loadingFlag || hasRows() || !(value < -EMPTY_PULL))
        return;
    startRefresh(0);
}

void CustomerListRule::startRefresh(int delayMs)
{
    // Raised before anything is sent, so the outer gesture is held back during the delay as well
    // as during the call.
    setLoadingFlag(true);
    CustomerDetailsModel* model = customers();
    if (!model)
        return;
    if (delayMs <= 0) {
        model->refreshCustomerList();
        return;
    }
    m_refreshWaiting = true;
    Scheduler::current().after(delayMs, model, [model, rule = QPointer<CustomerListRule>(this)] {
        // The rule may be deleted during the delay, so it is reached through a QPointer. The
        // waiting mark drops just before the call; from then on loadFailed() goes by the model's
        // own outstanding call.
        if (rule)
            rule->m_refreshWaiting = false;
        model->refreshCustomerList();
    });
}

void CustomerListRule::loadFailed()
{
    CustomerDetailsModel* model = customers();
    // The failure may belong to another load; lowering the flag while this list's refresh is
    // pending would let the empty list ask for a second one.
    if (!m_loadingFlag || m_refreshWaiting ||
        (model && model->hasCallOut(CustomerDetailsModel::REFRESH_CUSTOMER_LIST)))
        return;
    setLoadingFlag(false);
}

void CustomerListRule::setLoadingFlag(bool on)
{
    if (m_loadingFlag == on)
        return;
    m_loadingFlag = on;
    emit loadingFlagChanged();
}

CustomerDetailsModel* CustomerListRule::customers() const
{
    Context* context = Context::of(this);
    return context ? context->get<CustomerDetailsModel>() : nullptr;
}
