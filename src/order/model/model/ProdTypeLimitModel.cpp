/*
 * Fetches the market's quantity limit per product type from the gateway, keeps the list in memory
 * and in the local database, and answers look-ups for one type. The request goes out through call,
 * its text comes back to onText, and parseProdTypeLimits stores the rows before it raises the
 * event that ends the sync step. Look-ups read the database rather than the list in memory, and a
 * caller gets a record even when no stored row applies.
 */
#include "ProdTypeLimitModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/utils/Utils.h"
#include "launch/constants/SyncStepNames.h"
#include "launch/model/ISyncRun.h"
#include "profile/model/IRepProfileModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {
const QString ANSWER = QStringLiteral("getProductTypeLimitsResp");
const QString FALLBACK_TYPE = QStringLiteral("DEFAULT");
const double NO_LIMIT = 999;
// "restrict" is an SQL keyword: quoted like every identifier here.
const QString LOOK_UP =
    QStringLiteral(R"(SELECT "prodType", "prodLimit", "restrict" FROM "ProdTypeLimitVO_Tbl" )"
                   R"(WHERE "prodType" LIKE @pattern ESCAPE '\' ORDER BY "id" LIMIT 1)");

// "%" + type + "%" with the type's own "%", "_" and "\" matched literally.
QString containsPattern(const QString& type)
{
    // Backslashes are doubled first, because the next two steps add backslashes of their own that
    // must stay single. The type "A_5" becomes "%a\_5%", which finds "XA_5" but not "AB5".
    QString escaped = type.toLower();
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("\\%"));
    escaped.replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}
} // namespace

void ProdTypeLimitModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_codes = context.get<CodeLookupConfigModel>();
    m_profile = context.get<IRepProfileModel>();
    m_localModel = context.get<LocalDataModel>();
}

// No sign-in data: the limits are the market's, by club level.
void ProdTypeLimitModel::loadProdTypeLimit()
{
    const QString level = m_profile ? m_profile->repProfile().repClubLvlCd : QString();
    // The club level is sent as the status the code look-up gives for it, or as the raw level when
    // that look-up gives nothing.
    const QString status = m_codes ? m_codes->getRepClubLvlStatus(level) : QString();
    call(GatewayCall(LOAD_PROD_TYPE_LIMIT, AppConstants::GET_PROD_TYPE_LIMIT,
                     QStringLiteral("getProductTypeLimits"))
             .publicVersion()
             .readAsText()
             .withFields({{QStringLiteral("repClubLvlStusCd"), status.isEmpty() ? level : status}})
             .withErrorCode(QStringLiteral("058")));
}

void ProdTypeLimitModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    Q_UNUSED(call);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.body, &error);
    // A body that parses but holds an array counts as unreadable too, since the limits are looked
    // up by name.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        Utils::log(QStringLiteral("RESPONSE\n") + lastEventData());
        reportResultError(QStringLiteral("onResult"), error.errorString(),
                          QString::number(int(error.error)));
        return;
    }
    parseProdTypeLimits(document.object());
}

void ProdTypeLimitModel::parseProdTypeLimits(const QJsonObject& answer)
{
    const EventKey& failed = ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_FAILURE;
    if (!answer.value(ANSWER).isObject()) {
        bus()->raise(failed);
        return;
    }
    const QJsonObject resp = answer.value(ANSWER).toObject();
    const bool success = isSuccess(resp.value(u"success"));
    // A success without a list under "prodTypeLimits" skips both this branch and the next and ends
    // in the failure event without data.
    if (success && resp.value(u"prodTypeLimits").isArray()) {
        const QJsonArray entries = resp.value(u"prodTypeLimits").toArray();
        QList<ProdTypeLimitVO> limits;
        for (const QJsonValue& value : entries) {
            // An entry that is not an object reads as an empty one and still gives a record.
            const QJsonObject entry = value.toObject();
            ProdTypeLimitVO limit;
            limit.prodType = JsConv::toText(entry.value(u"prodType"));
            limit.prodLimit = JsConv::toNumber(entry.value(u"prodLimit"));
            limit.restrict = JsConv::toInt32(entry.value(u"restrict"));
            limits.append(limit);
        }
        // An empty list leaves the stored rows and the list in memory as they were, yet still
        // counts as success. When storing fails, that is only logged and the new list is held in
        // memory all the same.
        if (!limits.isEmpty()) {
            if (m_localModel && !m_localModel->replaceAllItems(limits))
                Utils::log(QStringLiteral("ProdTypeLimitModel: the limits could not be stored"));
            prodTypeLimits = limits;
        }
        bus()->raise(ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_SUCCESS);
        return;
    }
    const QJsonArray errors = resp.value(u"errors").toArray();
    if (!success && !errors.isEmpty()) {
        const QJsonObject first = errors.first().toObject();
        bus()->raise(
            failed,
            QVariantMap{{QStringLiteral("code"), JsConv::toText(first.value(u"errCd"))},
                        {QStringLiteral("message"), JsConv::toText(first.value(u"errMsg"))}});
        return;
    }
    bus()->raise(failed);
}

QList<SyncStep> ProdTypeLimitModel::syncSteps()
{
    // A failed load still goes on.
    return {{.name = SyncStepNames::PROD_TYPE_LIMITS,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when = [](const ISyncRun& run) { return run.fullOrdering(); },
             .start =
                 [this](ISyncRun&) {
                     loadProdTypeLimit();
                     return true;
                 },
             .doneOn = {ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_SUCCESS,
                        ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_FAILURE}}};
}

std::optional<ProdTypeLimitVO> ProdTypeLimitModel::storedLimit(const QString& prodType)
{
    const SqlResult result = m_localModel->getItemsByQuery(
        LOOK_UP, {{QStringLiteral("pattern"), containsPattern(prodType)}});
    // A database error and a type without a row look the same to getProdTypeLimitVO, which goes on
    // to its next name in both cases.
    if (!result.ok || result.data.isEmpty())
        return std::nullopt;
    const QVariantMap row = result.data.first().toMap();
    ProdTypeLimitVO limit;
    limit.prodType = row.value(QStringLiteral("prodType")).toString();
    limit.prodLimit = row.value(QStringLiteral("prodLimit")).toDouble();
    limit.restrict = row.value(QStringLiteral("restrict")).toInt();
    return limit;
}

ProdTypeLimitVO ProdTypeLimitModel::getProdTypeLimitVO(const QString& prodType)
{
    const bool representative = m_appConfig && m_appConfig->userVO().isRep == 1;
    if (representative && AppConstants::supportFullRepOrd && m_localModel &&
        m_localModel->isOpen()) {
        // The asked type is tried before "DEFAULT", so the fallback row serves only types that
        // match no row. An empty type gives the pattern "%%", which fits every stored text, so the
        // row with the lowest id answers.
        for (const QString& wanted : {prodType, FALLBACK_TYPE}) {
            if (const std::optional<ProdTypeLimitVO> found = storedLimit(wanted))
                return *found;
        }
    }
    // The asked type is kept in the record, with 999 as its limit; restrict keeps the record's own
    // default.
    ProdTypeLimitVO none;
    none.prodType = prodType;
    none.prodLimit = NO_LIMIT;
    return none;
}
