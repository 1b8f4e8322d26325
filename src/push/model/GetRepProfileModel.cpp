#include "GetRepProfileModel.h"

#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/service/IUserSession.h"
#include "core/utils/Utils.h"
#include "push/events/RepProfileEvent.h"
#include "shell/managers/IPageLoadTracker.h"

#include <QJsonArray>
#include <QJsonObject>

#include <stdexcept>

namespace {
const QString NO_ERROR_NUMBER = QStringLiteral("000");

std::runtime_error wrongForm(const QString& key)
{
    return std::runtime_error(
        QStringLiteral("The profile's %1 has the wrong form").arg(key).toStdString());
}

QJsonArray listIfPresent(const QJsonObject& data, const QString& key, bool* present)
{
    const QJsonValue value = data.value(key);
    *present = !value.isUndefined();
    if (*present && !value.isArray())
        throw wrongForm(key);
    return value.toArray();
}

QJsonObject entryOf(const QJsonValue& value, const QString& key)
{
    if (!value.isObject())
        throw wrongForm(key);
    return value.toObject();
}

void copyIfPresent(const QJsonObject& data, const QString& key, QString* field)
{
    if (data.contains(key))
        *field = JsConv::toText(data.value(key));
}

QList<RepProfileAddressVO> addressesOf(const QJsonArray& entries)
{
    QList<RepProfileAddressVO> addresses;
    for (const QJsonValue& item : entries) {
        const QJsonObject entry = entryOf(item, QStringLiteral("addresses"));
        RepProfileAddressVO address;
        address.addrCityNm = JsConv::toText(entry.value(u"addrCityNm"));
        address.addrCntryCd = JsConv::toText(entry.value(u"addrCntryCd"));
        address.addrLine1Txt = JsConv::toText(entry.value(u"addrLine1Txt"));
        address.addrLocTyp = JsConv::toText(entry.value(u"addrLocTyp"));
        address.addrStCd = JsConv::toText(entry.value(u"addrStCd"));
        address.addrZipCd = JsConv::toText(entry.value(u"addrZipCd"));
        addresses.append(address);
    }
    return addresses;
}

QList<CampaignsVO> campaignsOf(const QJsonArray& entries)
{
    QList<CampaignsVO> campaigns;
    for (const QJsonValue& item : entries) {
        const QJsonObject entry = entryOf(item, QStringLiteral("campaigns"));
        CampaignsVO campaign;
        campaign.cmpgnNr = JsConv::toText(entry.value(u"cmpgnNr"));
        campaign.cmpgnYrNr = JsConv::toText(entry.value(u"cmpgnYrNr"));
        campaigns.append(campaign);
    }
    return campaigns;
}
} // namespace

void GetRepProfileModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_tracker = context.get<IPageLoadTracker>();
}

void GetRepProfileModel::getRepProfile(const QString& acctNr, bool isPrivate,
                                       const QString& callFrom)
{
    m_acctNr = acctNr;
    m_private = isPrivate;
    m_callFrom = callFrom;
    registerRetry(QStringLiteral("sendRepProfileRequest"));
    sendRepProfileRequest();
}

void GetRepProfileModel::sendRepProfileRequest()
{
    GatewayCall request(FETCH_CALL, AppConstants::GET_REP_INFO, QStringLiteral("profile"));
    request.answeredAs(QStringLiteral("profile"))
        .withFields({{QStringLiteral("acctNr"), m_acctNr}})
        .withErrorCode(QStringLiteral("015"))
        .offeringRetry();
    if (m_private)
        request.asSignedIn();
    else
        request.publicVersion();
    call(request);
}

void GetRepProfileModel::onAnswer(const GatewayAnswer& answer)
{
    // The private call's token is kept by the convention; a public answer's counts as well.
    if (!answer.call.signedIn && !answer.token.isEmpty() && session())
        session()->storeToken(answer.token);
    setLastAction(PARSE_STEP);
    try {
        m_profile = readProfile(answer.value(QStringLiteral("data")));
    } catch (const std::exception& error) {
        // A half-read profile is not shown: the asker gets the previous record.
        reportParseFailure(PARSE_STEP, QString::fromUtf8(error.what()), NO_ERROR_NUMBER);
        raise(RepProfileEvent::GET_REP_PROFILE_ERROR);
        return;
    }
    raise(RepProfileEvent::GET_REP_PROFILE_LOADED);
}

void GetRepProfileModel::onAwaitingToken(const GatewayAnswer& answer)
{
    Q_UNUSED(answer);
    if (!m_tracker)
        return;
    m_tracker->track(QStringLiteral("Launch"), QStringLiteral("AddCustomerPopOverView"),
                     QStringLiteral("trackError"),
                     {{QStringLiteral("errorCode"), ErrorConstants::CODE_600},
                      {QStringLiteral("errorURL"), QStringLiteral("ErrorConstants.CODE_600")}});
}

void GetRepProfileModel::onRefused(const GatewayAnswer& answer)
{
    Q_UNUSED(answer);
    raise(RepProfileEvent::GET_REP_PROFILE_ERROR);
}

void GetRepProfileModel::raise(const EventKey& key)
{
    const QVariant record = m_profile ? QVariant::fromValue(*m_profile) : QVariant();
    bus()->dispatch(RepProfileEvent(key, QVariantMap{{QStringLiteral("repProfile"), record},
                                                     {QStringLiteral("callFrom"), m_callFrom}}));
}

RepProfileVO GetRepProfileModel::readProfile(const QJsonValue& value)
{
    const QJsonObject data = entryOf(value, QStringLiteral("data"));
    RepProfileVO record;
    record.acctTyp = JsConv::toText(data.value(u"acctTyp"));
    record.acctStusCd = JsConv::toText(data.value(u"acctStusCd"));
    bool present = false;
    const QJsonArray addresses = listIfPresent(data, QStringLiteral("addresses"), &present);
    if (present)
        record.addresses = addressesOf(addresses);
    const QJsonArray campaigns = listIfPresent(data, QStringLiteral("campaigns"), &present);
    if (present)
        record.campaigns = campaignsOf(campaigns);
    copyIfPresent(data, QStringLiteral("evngPhonNr"), &record.evngPhonNr);
    copyIfPresent(data, QStringLiteral("mobilePhonNr"), &record.mobilePhonNr);
    copyIfPresent(data, QStringLiteral("repClubLvlCd"), &record.repClubLvlCd);
    copyIfPresent(data, QStringLiteral("titlCd"), &record.titlCd);
    copyIfPresent(data, QStringLiteral("dytmPhonStdCd"), &record.dytmPhonStdCd);
    copyIfPresent(data, QStringLiteral("acctNr"), &record.acctNr);
    copyIfPresent(data, QStringLiteral("mobilePhonStdCd"), &record.mobileSTDCode);
    if (data.contains(u"campaignEndDt"))
        record.campaignEndDt =
            Utils::convertISODateStringToDate(JsConv::toText(data.value(u"campaignEndDt")));
    const QList<std::pair<QString, QString*>> copied{
        {QStringLiteral("currSlsCmpgnNr"), &record.currSlsCmpgnNr},
        {QStringLiteral("currSlsYrNr"), &record.currSlsYrNr},
        {QStringLiteral("emailAddrTxt"), &record.emailAddrTxt},
        {QStringLiteral("frstNm"), &record.frstNm},
        {QStringLiteral("lastNm"), &record.lastNm},
        {QStringLiteral("loaNr"), &record.loaNr},
        {QStringLiteral("repClubTypCd"), &record.repClubTypCd},
        {QStringLiteral("repStusCd"), &record.repStusCd},
        {QStringLiteral("timeZoneCd"), &record.timeZoneCd},
        {QStringLiteral("topSlrInd"), &record.topSlrInd}};
    for (const auto& [key, field] : copied)
        *field = JsConv::toText(data.value(key));
    return record;
}
