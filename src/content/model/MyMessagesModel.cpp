/*
 * Loads the user's messages from the gateway, holds them newest first, and keeps a stored copy for
 * the next start. Each request returns through onAnswer or onRefused, where the call's action
 * tells a list load from an update. A good answer changes the held list, saves it and raises a
 * success event; a refusal may first go through an outage check. The unread counter is computed
 * from the held list, so it has to be refreshed after that list changes. During a sync, the step
 * from syncSteps drives the same load.
 */
#include "MyMessagesModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "content/events/MyMessagesModelEvent.h"
#include "content/model/vo/MyMessageJsonText.h"
#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/PersistenceModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/records/SharedRecords.h"
#include "core/time/Clock.h"
#include "core/utils/JsonTextWriter.h"
#include "core/utils/JsonTreeValue.h"
#include "core/utils/Utils.h"
#include "launch/constants/SyncStepNames.h"
#include "launch/events/OutageModelEvent.h"
#include "launch/model/ISyncRun.h"
#include "shell/model/CounterModel.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
const QString CLASS_NAME = QStringLiteral("MyMessagesModel");
const QString LIST_STEP = QStringLiteral("getMessagesResult");
const QString UPDATE_STEP = QStringLiteral("getUpdateMessagesResult");
// Room for a typical stored message, so the text is seldom moved while it grows.
constexpr qsizetype STORED_BYTES_PER_MESSAGE = 512;

QString textOf(const QJsonValue& value)
{
    // Nested JSON is kept as compact text, so a field sent as an object {"a": 1} is held as
    // {"a":1} instead of being lost.
    if (value.isObject() || value.isArray()) {
        const QJsonDocument nested =
            value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray());
        return QString::fromUtf8(nested.toJson(QJsonDocument::Compact));
    }
    if (value.isString())
        return value.toString();
    if (value.isUndefined() || value.isNull())
        return QStringLiteral("");
    return value.toVariant().toString();
}

QString textOf(const JsonTreeValue& value)
{
    // Text is taken directly; other kinds go through a QJsonValue so that both overloads give the
    // same result.
    return value.isString() ? value.toString() : textOf(value.toJsonValue());
}

// A number, or the number a text spells; anything else counts as 0.
template <class Value>
int wholeNumberOf(const Value& value)
{
    if (value.isDouble()) {
        // The range is tested before the cast because converting a double that int cannot hold is
        // undefined in C++. So 3000000000 gives 0, while 2.9 is cut to 2.
        const double number = value.toDouble();
        const bool fits =
            number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        return fits ? int(number) : 0;
    }
    bool ok = false;
    const int number = value.toString().toInt(&ok);
    return ok ? number : 0;
}

// A flag as sent: true counts as 1.
int flagOf(const QJsonValue& value)
{
    // Booleans need their own case: QJsonValue's toString gives empty text for them, so
    // wholeNumberOf would turn true into 0.
    return value.isBool() ? int(value.toBool()) : wholeNumberOf(value);
}

template <class Value>
double idOf(const Value& value)
{
    // Ids stay doubles, which hold whole numbers exactly up to 2^53, well past int. Text that
    // spells no number gives 0.
    return value.isDouble() ? value.toDouble() : value.toString().toDouble();
}

template <class Entry>
QDateTime requiredDate(const Entry& entry, QStringView key)
{
    const QDateTime date = Utils::getUtcDateTime(entry.value(key).toString());
    // The exception leaves messagesFrom before a list is returned, so readEntries neither raises
    // its success event nor saves.
    if (!date.isValid())
        throw std::runtime_error("A message has no readable " + key.toString().toStdString());
    return date;
}

// A list of one entry that carries errors instead of a message.
template <class List>
bool failsAlone(const List& entries)
{
    // Just a lone entry is tested. An error entry among several does not fail the answer;
    // messagesFrom drops it unless its success flag is true.
    return entries.size() == 1 &&
           (*entries.begin()).toObject().value(u"errors").toArray().size() > 0;
}

// Kept entries, newest first; an entry without a readable sending time or end date fails the
// answer. Dates stay in UTC, as stored ones come back; screens
// show them in local time.
template <class List>
QList<MyMessagePtr> messagesFrom(const List& entries)
{
    QList<MyMessagePtr> messages;
    messages.reserve(entries.size());
    for (const auto& item : entries) {
        const auto entry = item.toObject();
        // Dropped entries are not an error: two entries without success give an empty list that
        // still counts as a successful load.
        if (!entry.value(u"success").toBool())
            continue;
        auto message = std::make_shared<MyMessageVO>();
        message->success = 1;
        message->fromUserDetlTxt = textOf(entry.value(u"fromUserDetlTxt"));
        message->sbjctTxt = textOf(entry.value(u"sbjctTxt"));
        message->msgId = idOf(entry.value(u"msgId"));
        message->fromDt = requiredDate(entry, u"fromDt");
        message->msgVwdInd = wholeNumberOf(entry.value(u"msgVwdInd"));
        message->msgTxt = textOf(entry.value(u"msgTxt"));
        message->toDt = requiredDate(entry, u"toDt");
        message->metaDataTxt = textOf(entry.value(u"metaDataTxt"));
        message->priorityNr = wholeNumberOf(entry.value(u"priorityNr"));
        // The answer spells this key "msgTyp", unlike the field it fills.
        message->msgType = textOf(entry.value(u"msgTyp"));
        messages.append(std::move(message));
    }
    // A stable sort keeps messages with the same sending time in the order the answer gave them.
    std::stable_sort(
        messages.begin(), messages.end(),
        [](const MyMessagePtr& a, const MyMessagePtr& b) { return a->fromDt > b->fromDt; });
    return messages;
}
} // namespace

void MyMessagesModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_counter = context.get<CounterModel>();
    m_syncState = context.get<ISyncState>();
}

// A customer with a representative and an id of their own is named by it, everyone else by
// the account number.
QVariantMap MyMessagesModel::userFields() const
{
    const UserVO user = m_appConfig ? m_appConfig->userVO() : UserVO();
    if (user.hasRep != 0 && !user.customerUserId.isEmpty())
        return {{QStringLiteral("custId"), user.customerUserId}};
    // A null account number is sent as empty, non-null text.
    return {{QStringLiteral("acctNr"), user.acctNr.isNull() ? QStringLiteral("") : user.acctNr}};
}

void MyMessagesModel::getMessageList()
{
    call(GatewayCall(LIST_CALL, AppConstants::GET_MSG_LIST, QStringLiteral("messageReq"))
             .answeredAs(QStringLiteral("messageResp"))
             .readingFromTree(QStringLiteral("msgList"))
             .withFields(userFields())
             .withErrorCode(QStringLiteral("047")));
}

void MyMessagesModel::updateMessageStatus(const QVariantList& entries, const QString& mode)
{
    QVariantMap fields = userFields();
    // The entries join the same user fields the list call sends, so both calls name the user
    // alike.
    fields.insert(QStringLiteral("msgList"), entries);
    // Any mode other than MODE_DELETE is sent as a read. Both kinds share request and answer
    // names, so the action is what readUpdate later relies on to tell them apart.
    const QString action = mode == MODE_DELETE ? DELETE_CALL : READ_CALL;
    call(GatewayCall(action, AppConstants::UPDATE_MESSAGE, QStringLiteral("updateMsgStatusReq"))
             .answeredAs(QStringLiteral("updateMsgStatusResp"))
             .withFields(fields)
             .withErrorCode(QStringLiteral("048")));
}

void MyMessagesModel::onAnswer(const GatewayAnswer& answer)
{
    // The token is taken first, so it is kept even when an unreadable date makes reading the list
    // throw.
    keepToken(answer);
    if (answer.call.action == LIST_CALL)
        readList(answer);
    else
        readUpdate(answer);
}

void MyMessagesModel::onRefused(const GatewayAnswer& answer)
{
    if (answer.call.action == LIST_CALL)
        refuseList(answer);
    else
        refuseUpdate(answer);
}

// The answer's token replaces the session's in memory, although the call sent none.
void MyMessagesModel::keepToken(const GatewayAnswer& answer)
{
    if (m_appConfig && !answer.token.isEmpty())
        m_appConfig->userVO().token = answer.token;
}

void MyMessagesModel::readList(const GatewayAnswer& answer)
{
    // The time is noted only when none is held, so later loads keep the earlier one until it is
    // cleared, as resetModel does.
    if (!m_lastUpdated.isValid())
        m_lastUpdated = Clock::current().now();
    // Emptied before reading, so an answer that fails leaves no messages of an earlier load on
    // show. The stored copy is not rewritten in that case.
    emptyHeldList();
    if (answer.tree)
        readEntries(answer.treeMember.toArray());
    else
        readEntries(answer.value(QStringLiteral("msgList")).toArray());
}

template <class List>
void MyMessagesModel::readEntries(const List& entries)
{
    if (entries.size() == 0 || failsAlone(entries)) {
        bus()->raise(MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE);
        return;
    }
    setLastAction(LIST_STEP);
    // The new list is in place before the success event, so a listener that reads the collection
    // finds the new messages.
    m_messages = messagesFrom(entries);
    bus()->raise(MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS);
    saveData();
}

void MyMessagesModel::refuseList(const GatewayAnswer& answer)
{
    // While a sync runs, the outage check is skipped and the failure is raised at once, since that
    // event is one of the two the sync step ends on.
    const bool syncing = m_syncState && m_syncState->isSyncing();
    if (!syncing && marketCountsAsOutage(answer, LIST_OUTAGE_CODE)) {
        // Set before the event is raised, so that a checkOutage call made while the event is being
        // handled already finds it.
        m_listAwaitsOutage = true;
        bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                     QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
        return;
    }
    emptyHeldList();
    bus()->raise(MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE);
}

void MyMessagesModel::checkOutage()
{
    // Ends a list load that refuseList left open. The flag is cleared before the failure is
    // raised, so one refused load reports failure once, and a call with no load waiting does
    // nothing.
    if (!m_listAwaitsOutage)
        return;
    m_listAwaitsOutage = false;
    emptyHeldList();
    bus()->raise(MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE);
}

void MyMessagesModel::readUpdate(const GatewayAnswer& answer)
{
    const QJsonArray entries = answer.value(QStringLiteral("msgList")).toArray();
    if (entries.isEmpty()) {
        bus()->raise(MyMessagesModelEvent::UPDATE_MESSAGE_STATUS_FAILURE);
        return;
    }
    const bool deleting = answer.call.action == DELETE_CALL;
    setLastAction(UPDATE_STEP);
    // The held list is changed and saved before the event, so listeners see the result of the
    // update. An answer without entries has already left with a failure, the list unchanged.
    m_updated = updatesFrom(entries, deleting);
    applyUpdates(deleting);
    saveData();
    bus()->raise(deleting ? MyMessagesModelEvent::DELETE_MESSAGE_SUCCESS
                          : MyMessagesModelEvent::UPDATE_MESSAGE_STATUS_SUCCESS);
}

QList<MyMessagePtr> MyMessagesModel::updatesFrom(const QJsonArray& entries, bool deleting) const
{
    QList<MyMessagePtr> updates;
    for (const QJsonValue& item : entries) {
        const QJsonObject entry = item.toObject();
        auto update = std::make_shared<MyMessageVO>();
        update->success = flagOf(entry.value(QStringLiteral("success")));
        update->msgId = idOf(entry.value(QStringLiteral("msgId")));
        // Here the viewed flag is the text "Y", unlike the number in the list answer; the
        // comparison stores 1 for "Y" and 0 for anything else.
        update->msgVwdInd =
            entry.value(QStringLiteral("msgVwdInd")).toString() == QLatin1String("Y");
        if (deleting && entry.contains(QStringLiteral("actvInd")))
            update->actvInd = textOf(entry.value(QStringLiteral("actvInd")));
        updates.append(update);
    }
    return updates;
}

// Every listed message counts as updated. A delete removes the first held message of each id;
// a read marks the held messages read before they are stored, so a restart shows them read.
void MyMessagesModel::applyUpdates(bool deleting)
{
    // With no list loaded or restored there is nothing to change.
    if (!m_messages)
        return;
    QList<MyMessagePtr>& held = *m_messages;
    for (const MyMessagePtr& update : std::as_const(m_updated)) {
        // The search starts afresh for each update because erasing invalidates iterators. With
        // held ids 5, 7, 5, one delete of 5 leaves 7, 5.
        const auto found = std::find_if(held.begin(), held.end(), [&](const MyMessagePtr& m) {
            return m->msgId == update->msgId;
        });
        if (found == held.end())
            continue;
        if (deleting)
            held.erase(found);
        else
            SharedRecords::update(*found, [](MyMessageVO& m) { m.msgVwdInd = 1; });
    }
}

void MyMessagesModel::refuseUpdate(const GatewayAnswer& answer)
{
    if (marketCountsAsOutage(answer, ErrorConstants::UNEXPECTED_ERROR_CODE)) {
        // Unlike refuseList, this passes no model and sets no waiting flag, and the status failure
        // is not raised on this path.
        bus()->raise(OutageModelEvent::CHECK_OUTAGE);
        return;
    }
    bus()->raise(MyMessagesModelEvent::UPDATE_MESSAGE_STATUS_FAILURE);
}

bool MyMessagesModel::marketCountsAsOutage(const GatewayAnswer& answer, const QString& code) const
{
    // The refusal must carry the code as its first error, and the market's outageErrorCode must
    // contain it with an "A" in front: code 12 needs "A12". Without settings nothing counts as an
    // outage.
    if (answer.errors.isEmpty())
        return false;
    if (JsConv::toText(answer.errors.first().toObject().value(QStringLiteral("errCd"))) != code)
        return false;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings && settings->outageErrorCode.contains(QStringLiteral("A") + code);
}

int MyMessagesModel::unreadCount() const
{
    const QList<MyMessagePtr> held = messageCollection();
    // Flags 0, 1, 0 count as two unread.
    return int(std::count_if(held.cbegin(), held.cend(),
                             [](const MyMessagePtr& m) { return m->msgVwdInd == 0; }));
}

void MyMessagesModel::updateUnreadMessages()
{
    AppConstants::setMESSAGE_COUNTER(unreadCount());
}

// Handed over as JSON text written straight from the records: the store writes it to the file
// as it is, once.
void MyMessagesModel::saveData()
{
    const QList<MyMessagePtr> held = messageCollection();
    JsonTextWriter json(held.size() * STORED_BYTES_PER_MESSAGE);
    MyMessageJsonText::write(json, held);
    PersistenceModel::setJsonText(STORAGE_KEY, json);
}

void MyMessagesModel::getData()
{
    const QVariantList stored = PersistenceModel::getValue(STORAGE_KEY).toList();
    // With nothing stored, or an empty list, both the held messages and the counter stay as they
    // are.
    if (stored.isEmpty())
        return;
    QList<MyMessagePtr> messages;
    for (const QVariant& item : stored)
        messages.append(std::make_shared<MyMessageVO>(Records::fromMap<MyMessageVO>(item.toMap())));
    // No sorting is needed: saveData wrote the messages in held order. The counter is refreshed
    // because the list has just been replaced.
    m_messages = messages;
    updateUnreadMessages();
}

void MyMessagesModel::resetModel()
{
    // Clears memory only; the stored list and MESSAGE_COUNTER are not touched here. Dropping the
    // waiting flag makes a late checkOutage do nothing.
    m_lastUpdated = {};
    m_listAwaitsOutage = false;
    m_messages.reset();
    m_updated.clear();
}

void MyMessagesModel::emptyHeldList()
{
    // Clears the entries but keeps the list itself present, whereas resetModel returns to having
    // no list.
    if (m_messages)
        m_messages->clear();
}

// The callbacks capture this model, so the returned steps must not be run after it is destroyed.
QList<SyncStep> MyMessagesModel::syncSteps()
{
    // Counted also where the market has no in-box; a failed load empties the counter.
    return {{.name = SyncStepNames::MESSAGES,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when = [](const ISyncRun& run) { return run.fullOrdering(); },
             .start =
                 [this](ISyncRun& run) {
                     const FullRepOrderingVO* block = run.fullRepOrdering();
                     // Returning false reports that no call was made; without a request neither of
                     // the events in doneOn would follow from here.
                     if (!block || block->allowInbox != 1)
                         return false;
                     getMessageList();
                     return true;
                 },
             .doneOn = {MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS,
                        MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE},
             .onDone =
                 [this](ISyncRun&, const Event* result) {
                     // Without a result event nothing is known about the load, so the counter
                     // keeps its value.
                     if (!result)
                         return;
                     if (result->is(MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE)) {
                         AppConstants::setMESSAGE_COUNTER(0);
                         return;
                     }
                     // The number is computed before setCounter is called, so the counter model
                     // does not work from the old one.
                     updateUnreadMessages();
                     if (m_counter)
                         m_counter->setCounter();
                 }}};
}
