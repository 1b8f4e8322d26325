/*
 * Walks a list of representatives as a chain of gateway answers rather than a loop. startWalk
 * resets the counters and sorts the list, askNext sends one request, and its outcome returns
 * through onText or onCallFailed. Both lead to decide, which keeps the profile or passes over it
 * and then calls either askNext again or endWalk. The progress lives in callCounter,
 * currentRepProfile, filteredRepList and m_awaited, so one object can carry only one walk at a
 * time.
 */
#include "FindMyRepProfileModel.h"

#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/utils/RepProfileRows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>
#include <stdexcept>

namespace {
const QString ENVELOPE = QStringLiteral("findRepSocialProfile");
const QString ANSWER = QStringLiteral("findRepSocialProfileResp");
const QString NO_ERROR_NUMBER = QStringLiteral("0");

QVariantList asVariants(const QList<RepProfileVO>& records)
{
    QVariantList list;
    for (const RepProfileVO& record : records)
        list.append(QVariant::fromValue(record));
    return list;
}
} // namespace

void FindMyRepProfileModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_config = context.get<AppConfigModel>();
}

// An item that is not yet a RepProfileVO is read as a map of its fields, so one list may mix both
// forms. The typed overload then runs the walk.
void FindMyRepProfileModel::filterRepList(const QVariantList& representatives)
{
    QList<RepProfileVO> records;
    for (const QVariant& item : representatives)
        records.append(item.canConvert<RepProfileVO>()
                           ? item.value<RepProfileVO>()
                           : Records::fromMap<RepProfileVO>(item.toMap()));
    filterRepList(records);
}

void FindMyRepProfileModel::filterRepList(const QList<RepProfileVO>& representatives)
{
    try {
        startWalk(representatives);
    } catch (const std::exception& error) {
        reportFailure(QStringLiteral("filterRepList"), QString::fromUtf8(error.what()));
        return;
    }
    // Tested after startWalk, so an empty list still clears the previous walk's results. It ends
    // in a reported failure and sends no UPDATE_REPRESENTATIVE_LIST.
    if (sortedRepList.isEmpty()) {
        reportFailure(QStringLiteral("callFindSocialProfile"),
                      QStringLiteral("There is no representative to ask"));
        return;
    }
    askNext();
}

void FindMyRepProfileModel::startWalk(const QList<RepProfileVO>& representatives)
{
    callCounter = 0;
    repListLength = int(representatives.size());
    sortedRepList.clear();
    for (const QVariant& item :
         Utils::arrayCollectionSort(asVariants(representatives), {QStringLiteral("custTyp")}))
        sortedRepList.append(item.value<RepProfileVO>());
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    maxResults = settings ? JsConv::toInt32(QJsonValue::fromVariant(Utils::fieldOf(
                                settings->findRepSettings, QStringLiteral("maxSearchResults"))))
                          : 0;
    filteredRepList.clear();
    // 0 stands for no awaited request, so a late answer to the previous walk no longer matches in
    // onText or onCallFailed.
    m_awaited = 0;
}

void FindMyRepProfileModel::askNext()
{
    // at() needs callCounter below the list's size: filterRepList has ruled out an empty list, and
    // decide compares the counter with repListLength before it calls here again.
    currentRepProfile = sortedRepList.at(callCounter);
    loadFindSocialProfile(currentRepProfile.acctNr);
    // After the increment the counter is both the number of requests sent and the index of the
    // next representative: 1 after the first request.
    ++callCounter;
}

void FindMyRepProfileModel::loadFindSocialProfile(const QString& acctNr)
{
    m_awaited = call(GatewayCall(LOAD, AppConstants::FIND_REP, ENVELOPE)
                         .withFields({{QStringLiteral("acctNr"), acctNr}})
                         .readAsText());
}

void FindMyRepProfileModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    Q_UNUSED(call);
    if (result.request.id != m_awaited)
        return;
    // Cleared before decide, because decide may send the next request and store its id here.
    // Clearing afterwards would wipe that id and the walk would stall.
    m_awaited = 0;
    RepProfileVO record;
    const bool found = readProfile(result, &record);
    decide(found, record);
}

void FindMyRepProfileModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    Q_UNUSED(call);
    if (failure.request.id != m_awaited)
        return;
    m_awaited = 0;
    // A failed request must also pass through decide, since nothing else moves the walk on to the
    // next representative.
    decide(false, {});
}

// The last profile of a successful answer is the representative's; an answer that cannot be
// read leaves the debug log lines and counts as not found.
bool FindMyRepProfileModel::readProfile(const ServiceResult& result, RepProfileVO* found) const
{
    const QJsonDocument document = QJsonDocument::fromJson(result.body);
    if (!document.isObject() || !document.object().value(ANSWER).isObject()) {
        Utils::log(QStringLiteral("Last Action : ") + lastAction());
        Utils::log(QStringLiteral("RESPONSE\n") + lastEventData());
        return false;
    }
    const QJsonObject answer = document.object().value(ANSWER).toObject();
    const bool success = GatewayModel::isSuccess(answer.value(QLatin1String("success")));
    const QJsonArray profiles = answer.value(QLatin1String("socialProfile")).toArray();
    if (!success || JsConv::toText(answer.value(QLatin1String("code"))) != QLatin1String("00") ||
        profiles.isEmpty())
        return false;
    // Each entry overwrites the one before, which is how the last profile wins.
    for (const QJsonValue& entry : profiles)
        *found = RepProfileRows::fromEntry(entry.toObject(), RepProfileRows::Kind::Record);
    // These three values come from the list entry that was asked about, not from the answer.
    // currentRepProfile still holds that entry here, as askNext replaces it only after decide has
    // the record.
    found->custTyp = currentRepProfile.custTyp;
    found->custId = currentRepProfile.custId;
    found->customerEmail = currentRepProfile.customerEmail;
    return true;
}

// With five representatives and a limit of 3, profiles found for the first, second and fourth fill
// the list at the fourth answer, and the fifth is not asked. With two representatives and the same
// limit, the first branch applies and the walk ends when callCounter reaches 2.
void FindMyRepProfileModel::decide(bool found, const RepProfileVO& record)
{
    try {
        if (repListLength < maxResults) {
            if (found)
                filteredRepList.append(record);
        } else if (filteredRepList.size() < maxResults) {
            if (found)
                filteredRepList.append(record);
            if (filteredRepList.size() == maxResults)
                return endWalk();
        }
        if (callCounter >= repListLength)
            return endWalk();
        askNext();
    } catch (const std::exception& error) {
        reportFailure(QStringLiteral("updateFilteredRepList"), QString::fromUtf8(error.what()));
    }
}

void FindMyRepProfileModel::endWalk()
{
    // Also sent with an empty list when no profile was kept, so listeners learn that the walk is
    // over.
    if (bus())
        bus()->dispatch(FindRepModelEvent(FindRepModelEvent::UPDATE_REPRESENTATIVE_LIST,
                                          asVariants(filteredRepList)));
}

void FindMyRepProfileModel::reportFailure(const QString& functionName, const QString& desc)
{
    reportResultError(functionName, desc, NO_ERROR_NUMBER);
}
