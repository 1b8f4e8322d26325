/*
 * Loads the public profile from the gateway, keeps it as one record in memory and in the encrypted
 * database, and tells listeners how the load ended. onAnswer() sorts out outages and missing
 * profiles first and passes the rest to readProfiles() and applyEntries(). A newly sent photo is
 * copied to local storage before the record is saved and announced. When no profile comes,
 * fallBack() fills the record from the representative profile. The outage check and the photo copy
 * both finish later, so their pending state lives in members that resetModel() also has to clear
 * or disarm.
 */
#include "SocialProfileRepModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/vo/AppConfigVO.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/service/IUserSession.h"
#include "core/storage/AppStorage.h"
#include "core/time/Clock.h"
#include "core/utils/ImageStoreLocally.h"
#include "core/utils/Utils.h"
#include "forms/model/AddressCSVModel.h"
#include "IRepProfileModel.h"
#include "launch/constants/SyncStepNames.h"
#include "launch/events/OutageModelEvent.h"
#include "profile/events/SocialProfileModelEvent.h"

#include <QDir>
#include <QJsonArray>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
const QString UPDATE_VO = QStringLiteral("updateVo");
// errCode of a failure that has no number of its own.
const QString NO_ERROR_NUMBER = QStringLiteral("0");
const QString NO_PROFILE_YET = QStringLiteral("10122");

// Gives an empty text when there is no error, which matches none of the codes it is compared with.
QString firstErrorCode(const QJsonObject& answer)
{
    const QJsonArray errors = answer.value(u"errors").toArray();
    return errors.isEmpty() ? QString() : JsConv::toText(errors.first().toObject().value(u"errCd"));
}

bool isFilled(const QString& text)
{
    return !text.isEmpty();
}

void emptyFolder(const QString& relative)
{
    const QString path = AppStorage::filePath(relative);
    // An empty path must not reach QDir, which would take it as the current working directory and
    // delete that. The folder itself goes along with its contents.
    if (!path.isEmpty())
        QDir(path).removeRecursively();
}
} // namespace

SocialProfileRepModel::~SocialProfileRepModel()
{
    // Loaders still at work are disconnected, so none of them reports to a model that is being
    // destroyed.
    dropPhotoLoaders();
}

void SocialProfileRepModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_encryptedModel = context.get<EncryptedLocalDataModel>();
    m_repProfile = context.get<IRepProfileModel>();
    m_addressCSV = context.get<AddressCSVModel>();
    m_syncState = context.get<ISyncState>();
}

const AppConfigVO* SocialProfileRepModel::settings() const
{
    return m_appConfig ? m_appConfig->settings() : nullptr;
}

// ---- Loading -------------------------------------------------------------------------------

void SocialProfileRepModel::loadSocialProfileRep()
{
    registerRetry(QStringLiteral("loadSocialProfileRep"));
    // Since every answer is read, refusals arrive in onAnswer() too, which therefore checks
    // answer.success itself.
    call(GatewayCall(LOAD, SERVICE_ID, SERVICE_ID)
             .answeredAs(QStringLiteral("getSocialProfileResp"))
             .asSignedIn()
             .keepingTokenInModel()
             .readingEveryAnswer());
}

bool SocialProfileRepModel::isAPICallReq() const
{
    // NaN stands for no applied profile and cannot be used in a time calculation, so it is handled
    // before the delay is looked at. A reset sets 0 instead, which passes through the calculation
    // as a time in 1970.
    if (std::isnan(m_lastUpdated))
        return true;
    const AppConfigVO* current = settings();
    const int minutes = current ? current->refreshDelayForSocialProfile : DEFAULT_REFRESH_MINUTES;
    return Utils::isRefreshReq(m_lastUpdated, minutes);
}

// The steps in order: outage, no profile yet, token, no profile in the answer, the entries.
// A "600" that a renewal did not cure ends as an answer without profile.
void SocialProfileRepModel::onAnswer(const GatewayAnswer& answer)
{
    if (awaitsOutageCheck(answer))
        return;
    // Just this one error code is treated as no profile yet. Other refusals go on to
    // readProfiles(), where a missing list leads to the same fallback.
    if (!answer.success && firstErrorCode(answer.envelope) == NO_PROFILE_YET) {
        fallBack();
        bus()->raise(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_FAILED);
        return;
    }
    readProfiles(answer.envelope);
}

bool SocialProfileRepModel::awaitsOutageCheck(const GatewayAnswer& answer)
{
    const AppConfigVO* current = settings();
    // While a sync runs the answer is not held back, because the sync step waits for one of the
    // two events that end a load.
    if (answer.success || !current || (m_syncState && m_syncState->isSyncing()))
        return false;
    static const QStringList outageAnswers{QStringLiteral("512"), QStringLiteral("510")};
    static const QStringList outageErrors{QStringLiteral("10102"), QStringLiteral("11102")};
    // Either sign will do, the answer's code or its first error's errCd, so a "512" without an
    // errors list also counts.
    if (!outageAnswers.contains(answer.code) &&
        !outageErrors.contains(firstErrorCode(answer.envelope)))
        return false;
    static const QStringList outageCodes{QStringLiteral("A10102"), QStringLiteral("A11102"),
                                         QStringLiteral("A510"), QStringLiteral("A512")};
    // One configured code is enough and it need not belong to the received one: a "510" is held
    // back with just "A11102" in the list.
    const bool listed = std::any_of(outageCodes.begin(), outageCodes.end(), [&](const QString& c) {
        return current->outageErrorCode.contains(c);
    });
    if (!listed)
        return false;
    // Set before the event is raised, so that a checkOutage() call from within its handling finds
    // the answer.
    m_answerAwaitingOutage = answer.envelope;
    m_awaitsOutage = true;
    bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
    return true;
}

void SocialProfileRepModel::checkOutage()
{
    if (!m_awaitsOutage)
        return;
    // The flag and the member are cleared before anything is raised, and the work goes on with a
    // local copy. A load started by a listener can then hold back an answer of its own without
    // this method wiping it.
    m_awaitsOutage = false;
    const QJsonObject answer = m_answerAwaitingOutage;
    m_answerAwaitingOutage = {};
    // onAnswer() returned before readProfiles() could store the token of a held answer, so that is
    // made up for here.
    const QString token = JsConv::toText(answer.value(u"token"));
    if (!token.isEmpty() && session())
        session()->storeToken(token);
    // An answer that holds profiles is not applied after an outage check.
    if (!answer.value(u"socialProfile").toArray().isEmpty())
        return;
    m_isSocialProfileCreated = true;
    fallBack();
    bus()->raise(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_FAILED);
}

// An empty list is no profile, as a missing one is: the chains waiting for the load go on. A
// list that cannot be read is logged and announced as loaded.
void SocialProfileRepModel::readProfiles(const QJsonObject& answer)
{
    // The token is stored before the list is looked at, so it is kept even if the answer has no
    // usable profile.
    const QString token = JsConv::toText(answer.value(u"token"));
    if (!token.isEmpty() && session())
        session()->storeToken(token);
    m_isSocialProfileCreated = true;
    const QJsonValue profiles = answer.value(u"socialProfile");
    // Four forms of "socialProfile" are told apart: missing or null, and an empty list, lead to
    // the fallback; another type, such as a single object, is logged; a filled list is applied.
    const bool absent = profiles.isUndefined() || profiles.isNull();
    if (!absent && !profiles.isArray()) {
        logFailedAnswer();
        bus()->raise(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED);
        return;
    }
    if (absent || profiles.toArray().isEmpty()) {
        fallBack();
        bus()->raise(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_FAILED);
        return;
    }
    applyEntries(profiles.toArray());
}

// All entries or none: a faulty one leaves the record as it was.
void SocialProfileRepModel::applyEntries(const QJsonArray& entries)
{
    // Entries are copied into a local record, each on top of the one before, and m_record is
    // replaced after the last. If the second of three entries throws, the values of the first are
    // lost with the copy.
    SocialProfileRepVO record = m_record;
    bool photoSent = false;
    try {
        for (const QJsonValue& entry : entries) {
            if (!entry.isObject())
                throw std::invalid_argument("A profile entry is not an object");
            const QJsonObject values = entry.toObject();
            // Remembers a photoUrl from any entry. Without one the record keeps its earlier
            // photoUrl, which may already point to the local copy, and no new copy is started.
            photoSent = photoSent || values.contains(u"photoUrl");
            record = updateSocialProfileVO(values, record);
        }
    } catch (const std::exception& error) {
        logFailedAnswer();
        reportResultError(UPDATE_VO, QString::fromUtf8(error.what()), NO_ERROR_NUMBER);
        return;
    }
    // Stamped after the entries have been read without error, so a load that failed does not
    // postpone the next one.
    m_lastUpdated = double(Clock::current().nowMs());
    if (record.photoUrl.isNull())
        record.photoUrl = QStringLiteral("");
    // Screens are notified now, with the photo address as it was sent. Saving and announcing wait
    // for the copy if there is one.
    replaceRecord(record);
    if (photoSent && !record.photoUrl.isEmpty()) {
        copyPhoto(record.photoUrl);
        // onPhotoStored() calls storeAndAnnounceLoaded() when the copy ends, so calling it here as
        // well would announce the load twice.
        return;
    }
    storeAndAnnounceLoaded();
}

void SocialProfileRepModel::copyPhoto(const QString& url)
{
    auto* loader = new ImageStoreLocally(this);
    loader->setFolder(PHOTO_COPY_FOLDER);
    // The loader is listed and connected before it starts, so an event it sends while starting is
    // not missed and finds it in the list.
    m_photoLoaders.append(loader);
    connect(loader, &ImageStoreLocally::imageStoreEvent, this,
            [this, loader](const ImageStoreEvent& event) { onPhotoStored(loader, event); });
    loader->loadImage(url);
}

void SocialProfileRepModel::onPhotoStored(ImageStoreLocally* loader, const ImageStoreEvent& event)
{
    m_photoLoaders.removeOne(loader);
    // This runs inside the loader's own signal, so it must not be deleted directly; deleteLater()
    // waits until control is back in the event loop.
    loader->deleteLater();
    const QString path = event.key() == ImageStoreEvent::ON_IMAGE_LOAD
                             ? AppStorage::pathOfAddress(event.data().toString())
                             : QString();
    m_record.photoUrl = path.isEmpty() ? QStringLiteral("") : QUrl::fromLocalFile(path).toString();
    emit socialProfileRepVOChanged();
    storeAndAnnounceLoaded();
}

void SocialProfileRepModel::dropPhotoLoaders()
{
    // deleteLater() leaves the loader alive for a while. Without the disconnect, a late event
    // could still write its photo into the record and save it.
    for (ImageStoreLocally* loader : std::as_const(m_photoLoaders)) {
        disconnect(loader, nullptr, this, nullptr);
        loader->deleteLater();
    }
    m_photoLoaders.clear();
}

void SocialProfileRepModel::storeAndAnnounceLoaded()
{
    saveItem();
    bus()->raise(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED);
}

// No alert and no error code: the record is filled from the representative profile instead.
void SocialProfileRepModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    Q_UNUSED(call);
    Q_UNUSED(failure);
    // The failure ends with the same fallback and event as an answer without a profile, so
    // listeners need not tell the two apart.
    m_isSocialProfileCreated = true;
    fallBack();
    bus()->raise(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_FAILED);
}

// ---- The fallback from the representative profile ------------------------------------------

// lastUpdated stays, so the next check finds a load due.
void SocialProfileRepModel::fallBack()
{
    // Without a representative profile the current record is saved as it is. This check also
    // covers fallbackAddress(), which uses m_repProfile without testing it.
    if (!m_repProfile) {
        saveItem();
        return;
    }
    const RepProfileVO& rep = m_repProfile->repProfile();
    SocialProfileRepVO record = m_record;
    // The names are taken over even if empty, while e-mail and phone replace the record's values
    // just when they are filled.
    record.frstNm = rep.frstNm;
    record.lastNm = rep.lastNm;
    if (isFilled(rep.emailAddrTxt))
        record.emailAddrTxt = rep.emailAddrTxt;
    if (isFilled(rep.mobilePhonNr)) {
        const AppConfigVO* current = settings();
        // With the setting at 1, area code "011" and number "98765" give "01198765". With another
        // setting, or without an area code, the number stands alone.
        const bool merge = current && current->mergeAreaCodeAndPhoneNumberInSP == 1;
        record.phoneNr = merge && isFilled(rep.mobileSTDCode) ? rep.mobileSTDCode + rep.mobilePhonNr
                                                              : rep.mobilePhonNr;
    }
    record.addr = fallbackAddress(record.addr);
    replaceRecord(record);
    saveItem();
}

// The representative's first address, its filled fields only, where the market allows it.
SocialProfileAddressVO
SocialProfileRepModel::fallbackAddress(const SocialProfileAddressVO& current) const
{
    const AppConfigVO* config = settings();
    const QList<RepProfileAddressVO>& addresses = m_repProfile->repProfile().addresses;
    if (!config || config->allowToMergerRepAddrToSocialAddr == 0 || addresses.isEmpty())
        return current;
    // The address is built from the filled fields alone and takes the place of the current one; it
    // is not merged into it. The id is left out because it belongs to the representative's address
    // row.
    QJsonObject filled;
    const QVariantMap first = Records::toMap(addresses.first());
    for (auto it = first.cbegin(); it != first.cend(); ++it) {
        if (it.key() != QLatin1String("id") && isFilled(it.value().toString()))
            filled.insert(it.key(), it.value().toString());
    }
    return Records::fromJson<SocialProfileAddressVO>(filled);
}

// ---- Copying values into a record ----------------------------------------------------------

SocialProfileRepVO SocialProfileRepModel::updateSocialProfileVO(const QJsonObject& values,
                                                                SocialProfileRepVO record) const
{
    // "addr" is taken out because it is nested and goes into record.addr below. The record is
    // passed by value, so the caller's own stays as it was if this throws.
    QJsonObject plain = values;
    plain.remove(QStringLiteral("addr"));
    Records::assign(&record, RecordType::of<SocialProfileRepVO>(), plain);
    QJsonValue address = values.value(u"addr");
    // An empty list becomes null, which leaves the address unchanged. Of two addresses the first
    // is used.
    if (address.isArray())
        address = address.toArray().isEmpty() ? QJsonValue() : address.toArray().first();
    if (address.isObject())
        Records::assign(&record.addr, RecordType::of<SocialProfileAddressVO>(), address.toObject());
    else if (!address.isUndefined() && !address.isNull())
        throw std::invalid_argument("The profile's addr is not an address");
    // Tested on the merged record, so the label is derived again even when the values hold no
    // address but the record already has a state.
    if (isFilled(record.addr.addrStCd))
        record.addr.addrStCdLbl = getLabelforState(record.addr.addrStCd);
    return record;
}

QString SocialProfileRepModel::getLabelforState(const QString& code) const
{
    const AppConfigVO* current = settings();
    if (!current || current->useProvidedAddressData != QLatin1String("1") || !m_addressCSV)
        return code;
    // The CSV content is loaded for this one lookup and removed right after it, so the lookup has
    // to stay between the two calls.
    m_addressCSV->getCSVContent();
    const QString label = m_addressCSV->getFieldByCode(code, AddressCSVModel::STATE);
    m_addressCSV->removeCSVContent();
    // A code the data does not know is shown as itself, so the label of a filled state code is not
    // empty.
    return label.isEmpty() ? code : label;
}

// ---- The record ----------------------------------------------------------------------------

void SocialProfileRepModel::replaceRecord(const SocialProfileRepVO& record)
{
    m_record = record;
    // Emitted after the assignment, so whoever reads the property in response gets the new record.
    emit socialProfileRepVOChanged();
}

void SocialProfileRepModel::setSocialProfileRepVO(const SocialProfileRepVO& record)
{
    replaceRecord(record);
}

QVariantMap SocialProfileRepModel::socialProfileRep() const
{
    return Records::toMap(m_record);
}

QString SocialProfileRepModel::findRepOptIn() const
{
    return m_record.findRepOptIn.isNull() ? QStringLiteral("") : m_record.findRepOptIn;
}

// Over the stored row whatever id the record came with, so the table keeps one row.
void SocialProfileRepModel::saveItem()
{
    m_record.id = 0;
    // A missing database model is reported like a failed write. The record in memory keeps its
    // values in both cases.
    if (!m_encryptedModel || !m_encryptedModel->saveSingleRow(m_record))
        bus()->raise(AppErrorEvent::SQL_DATA_SET_ERROR);
}

void SocialProfileRepModel::getData()
{
    if (!m_encryptedModel)
        return;
    // The flag separates a table that cannot be read from an empty one, which is no error and
    // leaves the record as it is.
    bool ok = false;
    const QList<SocialProfileRepVO> rows = m_encryptedModel->getAllItems<SocialProfileRepVO>(&ok);
    if (!ok) {
        bus()->raise(AppErrorEvent::SQL_DATA_GET_ERROR);
        return;
    }
    // m_lastUpdated is not touched: a row read from the table does not count as a load, so after a
    // start isAPICallReq() still asks for one.
    if (!rows.isEmpty())
        replaceRecord(rows.first());
}

void SocialProfileRepModel::resetModel()
{
    m_lastUpdated = 0;
    // Disarms checkOutage(), so an answer held back before the reset is not processed after it.
    m_awaitsOutage = false;
    // Comes before the rows, folders and record are cleared, because a copy that finished later
    // would put its photo into the emptied record and save it.
    dropPhotoLoaders();
    if (m_encryptedModel)
        m_encryptedModel->deleteAllItems<SocialProfileRepVO>();
    emptyFolder(PHOTO_COPY_FOLDER);
    emptyFolder(UPLOADED_PHOTO_FOLDER);
    replaceRecord(SocialProfileRepVO());
}

// ---- Sync ----------------------------------------------------------------------------------

QList<SyncStep> SocialProfileRepModel::syncSteps()
{
    // A failed load (also a transport failure) still goes on.
    return {{.name = SyncStepNames::SOCIAL_PROFILE,
             .kinds = SyncStep::Full | SyncStep::WebOrdering,
             .users = SyncStep::Representative,
             .start =
                 [this](ISyncRun&) {
                     // The result of the load reaches the sync through the doneOn events. The
                     // failed one counts as done as well, since fallBack() has run by the time it
                     // is raised.
                     loadSocialProfileRep();
                     return true;
                 },
             .doneOn = {SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED,
                        SocialProfileModelEvent::SOCIAL_PROFILE_DATA_FAILED}}};
}
