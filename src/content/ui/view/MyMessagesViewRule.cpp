/*
 * Runs the in-box screen's list: loading, opening a message, marking, deleting and pulling to
 * reload. activate() either requests the list or shows the one already held, and showList() or
 * showNoMessages() ends the loading. Reads and deletes are sent through m_pm, and the rows change
 * only in readConfirmed() or deleteConfirmed(), matched by msgId. The unread count passes through
 * setUnread(), which also publishes it, and m_state carries the flags for edit mode, scrolling,
 * loading and the open row.
 */
#include "MyMessagesViewRule.h"

#include "content/model/MyMessagesModel.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/MarketDigits.h"

#include <algorithm>
#include <utility>

namespace {
const QString MSG_ID = QStringLiteral("msgId");

// The request says "Y" for a read message, while the held record keeps a number in the same field,
// 0 for unread and 1 once confirmed.
QVariantMap readEntry(double msgId)
{
    return {{MSG_ID, msgId}, {QStringLiteral("msgVwdInd"), QStringLiteral("Y")}};
}

// Built on the read entry, so a message deleted unread is also sent as read.
QVariantMap deleteEntry(double msgId)
{
    QVariantMap entry = readEntry(msgId);
    entry.insert(QStringLiteral("actvInd"), QStringLiteral("N"));
    return entry;
}
} // namespace

MyMessagesViewRule::MyMessagesViewRule(QObject* parent)
    : QObject(parent)
    , m_state(new MyMessagesListState(this))
    , m_messages(RecordListModel::of<MyMessageVO>(this))
{
    // The state's signal is passed on as this object's own, so whatever follows this object also
    // follows the shared flags.
    connect(m_state, &MyMessagesListState::changed, this, &MyMessagesViewRule::changed);
}

MyMessagesViewRule::~MyMessagesViewRule()
{
    Scheduler::current().cancel(m_pullLoad);
}

void MyMessagesViewRule::setPresentationModel(MyMessagesPresentationModel* pm)
{
    if (m_pm == pm)
        return;
    // The previous model is disconnected first, so its refusals no longer trigger a recount here.
    if (m_pm)
        disconnect(m_pm, nullptr, this, nullptr);
    m_pm = pm;
    if (m_pm)
        connect(m_pm, &MyMessagesPresentationModel::updateRefused, this,
                &MyMessagesViewRule::onUpdateRefused);
    Q_EMIT changed();
}

bool MyMessagesViewRule::editMode() const
{
    return m_state->isEditMode;
}

QString MyMessagesViewRule::title() const
{
    // The count appears only once a list has been shown. From then on a count of 0 gets its
    // brackets too.
    if (!m_listShownOnce)
        return m_pageTitle;
    return m_pageTitle + u'(' + MarketDigits::count(m_unread) + u')';
}

void MyMessagesViewRule::activate(const QVariant& viewData)
{
    // Kept for showList(), which may run only after a reload and looks there for the message to
    // select.
    m_viewData = viewData.toMap();
    LoadingManager::showBusyLoader();
    m_listShownOnce = false;
    m_trashVisible = true;
    Q_EMIT changed();
    if (!m_pm)
        return;
    if (m_pm->needsReload())
        m_pm->getMessageList();
    else
        showList();
}

// Undoes startPullLoad(); showing the list calls it too, so it must do no harm when no pull was
// under way.
void MyMessagesViewRule::endLoading()
{
    m_state->loadingFlag = false;
    m_state->touch();
    m_busyRow = false;
    m_actionEnabled = true;
}

void MyMessagesViewRule::showList()
{
    endLoading();
    const QList<MyMessagePtr> held =
        m_pm && m_pm->model() ? m_pm->model()->messageCollection() : QList<MyMessagePtr>();
    m_messages->setRecords(held);
    m_listShownOnce = true;
    const bool rows = !held.isEmpty();
    m_noMessages = !rows;
    m_trashVisible = rows;
    m_emptyPull = !rows;
    m_selected = -1;
    // Opened from a notification, the screen selects the message named there: with ids 5, 7 and 9
    // held and 7 wanted, m_selected becomes 1. An id that is not held leaves it at -1.
    if (m_viewData.value(QStringLiteral("isNotification")).toBool() &&
        m_viewData.contains(MSG_ID)) {
        const double wanted = m_viewData.value(MSG_ID).toDouble();
        const auto found =
            std::find_if(held.cbegin(), held.cend(),
                         [wanted](const MyMessagePtr& m) { return m->msgId == wanted; });
        if (found != held.cend())
            m_selected = int(found - held.cbegin());
    }
    setUnread(countUnread());
    LoadingManager::hideBusyLoader();
}

void MyMessagesViewRule::showNoMessages()
{
    // Cleared before endLoading(), whose touch() then announces both changes at once.
    m_state->isEditMode = false;
    endLoading();
    m_messages->clear();
    m_emptyPull = true;
    m_noMessages = true;
    m_trashVisible = false;
    m_listShownOnce = false;
    m_selected = -1;
    Q_EMIT changed();
    LoadingManager::hideBusyLoader();
}

void MyMessagesViewRule::loadFailed()
{
    // Acts only while loadingFlag is set, as startPullLoad() does. The rows already shown stay.
    if (!m_state->loadingFlag)
        return;
    endLoading();
    Q_EMIT changed();
}

int MyMessagesViewRule::countUnread() const
{
    const QList<MyMessagePtr> shown = m_messages->records<MyMessageVO>();
    return int(std::count_if(shown.cbegin(), shown.cend(),
                             [](const MyMessagePtr& m) { return m->msgVwdInd == 0; }));
}

void MyMessagesViewRule::setUnread(int count)
{
    m_unread = count;
    Q_EMIT changed();
    if (m_pm)
        m_pm->publishUnreadCount(count);
}

void MyMessagesViewRule::rowTapped(int index)
{
    // A tap that ends a scroll, or falls while a row's delete area is open or in edit mode, opens
    // nothing.
    if (m_state->isMessageListScrolling || m_state->isAnyItemOpen || editMode())
        return;
    const MyMessagePtr message = m_messages->recordAt<MyMessageVO>(index);
    if (!message || !m_pm)
        return;
    // An outage notice goes to the outage check and is not marked as read here.
    if (message->isOutage()) {
        m_pm->checkOutage(message->msgTxt, message->sbjctTxt);
        return;
    }
    if (message->msgVwdInd != 0) {
        route(message);
        return;
    }
    // Remembered before the request goes out, so that readConfirmed() finds the message to open
    // once the answer comes.
    m_tapped = message;
    m_readPending = true;
    LoadingManager::showBusyLoader();
    m_pm->updateMessageStatus({readEntry(message->msgId)}, MyMessagesModel::MODE_UPDATE);
}

void MyMessagesViewRule::readConfirmed()
{
    if (!m_pm || !m_pm->model())
        return;
    int count = m_unread;
    for (const MyMessagePtr& update : m_pm->model()->updatedMsgCollection()) {
        const QList<MyMessagePtr> shown = m_messages->records<MyMessageVO>();
        for (int row = 0; row < shown.size(); ++row) {
            if (shown.at(row)->msgId != update->msgId)
                continue;
            // Confirmed reads are set on the row and taken off the count: 3 unread and one
            // matching row give 2. The floor of 0 below keeps a count that was already too low
            // from going negative.
            m_messages->setField(row, QStringLiteral("msgVwdInd"), 1);
            --count;
        }
    }
    setUnread(std::max(count, 0));
    if (m_readPending && m_tapped)
        route(m_tapped);
}

// By value: the message may be the remembered one, which is cleared here.
void MyMessagesViewRule::route(MyMessagePtr message)
{
    // Both are cleared so that a later confirmation does not open the same message again.
    m_readPending = false;
    m_tapped.reset();
    if (m_pm)
        m_pm->handleNotificationByEmail(message->metaDataTxt);
    LoadingManager::hideBusyLoader();
}

// A refused read or delete leaves the rows as they were; the count follows them again, so a
// count lowered for a refused delete is not kept on the badges.
void MyMessagesViewRule::onUpdateRefused()
{
    setUnread(countUnread());
}

void MyMessagesViewRule::markRow(int index, bool marked)
{
    m_messages->setField(index, QStringLiteral("isMarkeForDeletion"), marked);
}

void MyMessagesViewRule::toggleEditMode()
{
    // An open delete area is given up before the mode changes, since edit mode ignores swipes.
    m_state->clearOpenRow();
    m_state->isEditMode = !m_state->isEditMode;
    m_state->listInteractive = true;
    // Marks are kept on the records, so without this reset they would still be there the next time
    // edit mode starts.
    if (!m_state->isEditMode) {
        for (int row = 0; row < m_messages->count(); ++row)
            m_messages->setField(row, QStringLiteral("isMarkeForDeletion"), false);
        m_trashVisible = m_messages->count() > 0;
    }
    m_state->touch();
}

void MyMessagesViewRule::deleteMarked()
{
    QVariantList entries;
    int unread = 0;
    for (const MyMessagePtr& message : m_messages->records<MyMessageVO>()) {
        if (!message->isMarkeForDeletion)
            continue;
        entries.append(deleteEntry(message->msgId));
        // Only unread messages lower the count: three marked with one unread turn a count of 5
        // into 4.
        unread += message->msgVwdInd == 0 ? 1 : 0;
    }
    if (entries.isEmpty())
        return;
    sendDelete(entries, unread);
}

void MyMessagesViewRule::deleteRow(int index)
{
    const MyMessagePtr message = m_messages->recordAt<MyMessageVO>(index);
    if (!message)
        return;
    m_state->clearOpenRow();
    sendDelete({deleteEntry(message->msgId)}, message->msgVwdInd == 0 ? 1 : 0);
}

void MyMessagesViewRule::sendDelete(const QVariantList& entries, int unreadAmong)
{
    // The count drops before the answer arrives, while the rows wait for deleteConfirmed();
    // onUpdateRefused() recounts from the rows still shown.
    setUnread(m_unread - unreadAmong);
    if (!m_pm)
        return;
    m_pm->updateMessageStatus(entries, MyMessagesModel::MODE_DELETE);
    m_pm->trackDeleteClick();
}

void MyMessagesViewRule::deleteConfirmed()
{
    if (m_pm && m_pm->model()) {
        for (const MyMessagePtr& update : m_pm->model()->updatedMsgCollection()) {
            const QList<MyMessagePtr> shown = m_messages->records<MyMessageVO>();
            // Runs from the end because each removal shifts the rows after it. With ids 4, 7, 7
            // and 7 deleted, rows 2 and then 1 go; forwards, the snapshot's index 2 would no
            // longer fit the list.
            for (int row = int(shown.size()) - 1; row >= 0; --row) {
                if (shown.at(row)->msgId == update->msgId)
                    m_messages->removeAt(row);
            }
        }
    }
    if (m_messages->count() == 0) {
        showNoMessages();
        return;
    }
    Q_EMIT changed();
    LoadingManager::hideBusyLoader();
}

void MyMessagesViewRule::pullBegan()
{
    // An empty list has its own pull, handled by emptyPulled().
    if (m_messages->count() == 0 || editMode())
        return;
    m_pullShown = true;
    m_armed = false;
    m_pullProgress = 0;
    Q_EMIT changed();
}

void MyMessagesViewRule::pullMoved(double distance)
{
    if (!m_pullShown)
        return;
    // While this is set, taps are ignored and rows sharing this state give up their swipe.
    m_state->isMessageListScrolling = true;
    m_state->touch();
    // A percentage of the pull needed: half of LIST_PULL gives 50, and pulling further goes past
    // 100.
    m_pullProgress = distance > 0 ? distance * 100 / LIST_PULL : 0;
    // At or above the top the disc is erased and an armed pull stays armed.
    if (distance > LIST_PULL)
        m_armed = true;
    else if (distance > 0)
        m_armed = false;
    Q_EMIT changed();
}

void MyMessagesViewRule::pullEnded()
{
    if (!m_pullShown)
        return;
    m_state->isMessageListScrolling = false;
    m_pullShown = false;
    m_pullProgress = 0;
    // Reads and disarms in one step, so one pull starts at most one load.
    const bool armed = std::exchange(m_armed, false);
    m_state->touch();
    if (!armed)
        return;
    startPullLoad();
    // A load still waiting from an earlier pull is replaced, so two quick pulls make one request.
    Scheduler::current().cancel(m_pullLoad);
    m_pullLoad = Scheduler::current().after(PULL_RELOAD_DELAY_MS, this, [this] {
        if (m_pm)
            m_pm->getMessageList();
    });
}

void MyMessagesViewRule::emptyPulled(double distance)
{
    // The distance can be reported many times in one pull; loadingFlag, set by the first that
    // passes EMPTY_PULL, turns the rest away.
    if (!m_emptyPull || m_messages->count() > 0 || m_state->loadingFlag || distance <= EMPTY_PULL)
        return;
    startPullLoad();
    if (m_pm)
        m_pm->getMessageList();
}

void MyMessagesViewRule::startPullLoad()
{
    // While this is set, a touch on a row counts only as a tap and cannot start a swipe.
    m_state->loadingFlag = true;
    m_busyRow = true;
    m_actionEnabled = false;
    m_state->touch();
}

void MyMessagesViewRule::release()
{
    // Cancelled first, so that no delayed reload reaches m_pm after destroy().
    Scheduler::current().cancel(m_pullLoad);
    m_messages->clear();
    m_tapped.reset();
    if (m_pm)
        m_pm->destroy();
}
