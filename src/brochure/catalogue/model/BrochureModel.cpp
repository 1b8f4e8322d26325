/*
 * Keeps the list of brochures and drives three asynchronous flows: the gateway request for the
 * list, the cover chain that fetches covers and page data brochure by brochure, and the queue of
 * full or mini page downloads. Chain and queue share one downloader and its DownloadEvent notices,
 * so m_runningJob says whose notice has come, and the queue waits while isCoverDownloading is set.
 * Records are shared handles held by brochuresCollection and brochureIdMap alike, so a change made
 * through one shows in the other. Product look-ups, search rows and bag lines draw on these
 * records and on the product table that parsing fills.
 */
#include "BrochureModel.h"

#include "brochure/catalogue/events/DownloadEvent.h"
#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "brochure/catalogue/managers/BrochureImageFetch.h"
#include "BrochureSyncModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/NetworkManager.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/records/SharedRecords.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "IBrochureImageDownloader.h"
#include "launch/events/LoaderProgressEvent.h"
#include "offers/model/vo/RepItemVO.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "profile/model/IBrochureProfile.h"
#include "shell/events/AppEvent.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/WishlistEvent.h"
#include "wishlist/model/IWishlistBrochureUpdate.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QString ON_RESULT = QStringLiteral("onResult");
const QString PARSE_BROCHURE_PAGES = QStringLiteral("parseBrochurePages");
const QString NO_ERROR_NUMBER = QStringLiteral("0");
const QString LIST_RESP = QStringLiteral("getBrochureListResp");
const QString DATA_RESP = QStringLiteral("getBrochureDataResp");
const QString OPT_IN_KEY = QStringLiteral("repOptInForFirstTime");
const QString LARGE = QStringLiteral("large");
const QString SMALL = QStringLiteral("small");
// The picture measured by loadFirstSpread is stored here for a moment and removed once its size is
// read.
const QString ASPECT_IMAGE = QStringLiteral("images/aspect-ratio-spread");

// Keys are looked up as they are given: a literal key ("id"_L1) makes no QString.
template <class Key>
bool holds(const QJsonObject& object, const Key& key)
{
    return object.contains(key);
}

template <class Key>
QString textOf(const QJsonObject& object, const Key& key)
{
    // Missing and null members both become a null QString; other values go through JsConv::toText.
    const QJsonValue value = object.value(key);
    return value.isUndefined() || value.isNull() ? QString() : JsConv::toText(value);
}

// 1 as a number or as the text "1"; anything else (true, "true", "01") is not.
bool isOne(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble() == 1;
    return value.isString() && value.toString() == QLatin1String("1");
}

// A size from the gateway; a missing member, or one that is no number, counts as 0.
template <class Key>
double sizeOf(const QJsonObject& sizes, const Key& key)
{
    const double size = JsConv::toNumber(sizes.value(key));
    return std::isfinite(size) ? size : 0;
}

// The number a text or number reads as; 0 for one that is no number, so ordering stays total.
double orderNumber(double number)
{
    return std::isfinite(number) ? number : 0;
}

QString lastTwo(const QString& year)
{
    // A year of four digits is cut for the gateway, "2024" to "24"; a text of two characters or
    // fewer comes back whole.
    return year.right(2);
}

QVariantMap campaignPair(const QVariant& number, const QVariant& year)
{
    return {{QStringLiteral("campaignNum"), number}, {QStringLiteral("campaignYear"), year}};
}

// A list or object column of the product table, as JSON text.
QString jsonText(const QJsonValue& value)
{
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return value.isUndefined() || value.isNull() ? QString() : JsConv::toText(value);
}

template <class Key>
QString optionalText(const QJsonObject& object, const Key& key)
{
    // The literal for a missing member is empty but not null, whereas a member holding JSON null
    // comes out of jsonText as a null QString, so isNull tells the two apart.
    return holds(object, key) ? jsonText(object.value(key)) : QStringLiteral("");
}

// The value as a whole number, fractions cut off, as a typed field takes it.
template <class Key>
int wholeOf(const QJsonObject& object, const Key& key)
{
    return JsConv::toInt32(object.value(key));
}
} // namespace

void BrochureModel::wire(Context& context)
{
    // Later code treats these pointers as possibly null and tests them before use. Where one is
    // used without a test, such as m_profile in getPrimaryCampaign or m_appConfig further down in
    // campaignsToAsk, an earlier check on the way there has already ruled null out.
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_sync = context.get<ISyncState>();
    m_profile = context.get<IBrochureProfile>();
    m_localModel = context.get<LocalDataModel>();
    m_nativeModel = context.get<NativeLocalDataModel>();
    m_language = context.get<LanguageModel>();
    m_prodTypeLimits = context.get<IProdTypeLimitModel>();
    m_wishlist = context.get<IWishlistBrochureUpdate>();
    m_pendingOrders = context.get<IPendingOrderMergeState>();
    m_network = context.get<NetworkManager>();
    m_downloader = context.get<IBrochureImageDownloader>();
    m_syncModel = context.get<BrochureSyncModel>();
    m_productTable.setDatabase(m_nativeModel);
}

void BrochureModel::subscribe(EventBus& bus)
{
    // One pair of DownloadEvent notices serves the cover chain and the download queue; the
    // handlers read m_runningJob to tell whose job has reported. Spread downloads come in through
    // an event of their own and do not move either flow.
    bus.on(DownloadEvent::DOWNLOAD_PROGRESS, this, &BrochureModel::onBrochureProgress);
    bus.on(DownloadEvent::DOWNLOAD_COMPLETE, this, &BrochureModel::onDownloadComplete);
    bus.on(SpreadDownloadEvent::DOWNLOAD_COMPLETE, this, &BrochureModel::onSpreadDownloadComplete);
    bus.on(NetworkEvent::NETWORK_CONNECTION_STATUS, this, &BrochureModel::onNetworkStatusChange);
}

// ---------------------------------------------------------------------------------------------
// Start and list request

void BrochureModel::getData()
{
    // Rebuilds the list from the stored rows. The market default campaign is set before
    // setPreviousBrochure runs, because that method compares each brochure with it. With no stored
    // rows the method ends early and leaves isInitialLoadComplete and inState untouched, so a
    // later checkForNetwork can still take the way of the list request.
    bool ok = false;
    const QList<BrochureVO> stored =
        m_localModel ? m_localModel->getAllItems<BrochureVO>(&ok) : QList<BrochureVO>();
    brochuresCollection.clear();
    for (const BrochureVO& brochure : stored)
        brochuresCollection.append(Brochure::create(brochure));
    const UserVO* user = m_appConfig ? &m_appConfig->userVO() : nullptr;
    if (user && (user->isRep == 1 || user->hasRep == 1))
        setMarketDefaultFromProfile();
    else
        setMarketDefaultFromSettings();
    if (brochuresCollection.isEmpty())
        return;
    for (int i = 0; i < brochuresCollection.size(); ++i) {
        if (int(brochuresCollection[i]->campaignNumber) == marketDefaultCampaignNumber) {
            defaultCampaignIndex = i;
            break;
        }
    }
    setPreviousBrochure();
    // Marks of running downloads read from storage belong to a run that has ended, so they are
    // cleared, and updateDownloadStatus writes the changed record back.
    for (int i = 0; i < brochuresCollection.size(); ++i)
        updateDownloadStatus(brochuresCollection[i], i);
    isInitialLoadComplete = true;
    inState = 1;
}

void BrochureModel::setMarketDefaultFromProfile()
{
    // Without a profile both values are -1, the same as after resetModel; a text that is no number
    // converts to 0 instead.
    marketDefaultCampaignNumber = m_profile ? m_profile->currSlsCmpgnNr().toInt() : -1;
    marketDefaultCampaignYear = m_profile ? m_profile->currSlsYrNr().toInt() : -1;
}

void BrochureModel::setMarketDefaultFromSettings()
{
    // An absent campaign, or one without these keys, gives -1, just as a missing profile does in
    // setMarketDefaultFromProfile.
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const QVariantMap campaign = settings ? settings->defaultCampaign.toMap() : QVariantMap();
    marketDefaultCampaignNumber = campaign.value(QStringLiteral("campaign_num"), -1).toInt();
    marketDefaultCampaignYear = campaign.value(QStringLiteral("campaign_year"), -1).toInt();
}

void BrochureModel::loadBrochureList()
{
    // A held list goes straight to the cover chain, which passes over brochures that already have
    // a cover image. An empty one goes to checkForNetwork, where inState 0 leads to the gateway
    // request. The ready flag is saved first in both cases, "1" for a held list and "0" for none.
    const bool stored = !brochuresCollection.isEmpty();
    if (m_appConfig)
        m_appConfig->setSetting(&AppConfigVO::isBrochureReady,
                                stored ? QStringLiteral("1") : QStringLiteral("0"));
    saveSettings();
    if (!stored) {
        checkForNetwork();
        return;
    }
    bus()->raise(BrochureModelEvents::BROCHURE_INITIATED);
    // The held list is taken as it stands, so downloads count again: a sync that ended before
    // it ordered a new list would otherwise leave every download notice ignored.
    isSyncOn = false;
    loadCovers();
}

void BrochureModel::loadBrochures()
{
    const QVariantList campaigns = campaignsToAsk();
    if (campaigns.isEmpty()) {
        bus()->raise(AppErrorEvent::INVALID_DATA_FORMAT);
        return;
    }
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    currentServiceID = AppConstants::GET_BROCHURE_LIST;
    registerRetry(QStringLiteral("loadBrochures"));
    // The id kept here is what lets onText and onCallFailed recognise the answer. A second call
    // overwrites it and dropAnswers sets it to 0, so an answer to an older request is passed over.
    m_listRequest =
        call(GatewayCall(QStringLiteral("loadBrochures"), AppConstants::GET_BROCHURE_LIST,
                         AppConstants::GET_BROCHURE_LIST)
                 .withFields({{QStringLiteral("campaigns"), campaigns},
                              {QStringLiteral("device"), settings ? settings->device : QString()}})
                 .withErrorCode(LIST_ERROR_CODE)
                 .offeringRetry()
                 .readAsText());
}

// The campaigns asked for, by the kind of user; the market default campaign goes with them.
// Without the representative's profile there is nothing to ask for.
QVariantList BrochureModel::campaignsToAsk()
{
    // A representative under full ordering asks for itemCampaignArr, a customer whose settings say
    // primaryCampaignOnly "1" for the one current campaign, and other users with a profile for all
    // of its campaigns. A user who neither is nor has a representative, or whose representative
    // names no campaign, gets the market default from the settings. An empty result makes
    // loadBrochures raise INVALID_DATA_FORMAT.
    const UserVO* user = m_appConfig ? &m_appConfig->userVO() : nullptr;
    const bool isRep = user && user->isRep == 1;
    const bool hasRep = user && user->hasRep == 1;
    if (!isRep && (!hasRep || repNamesNoCampaign())) {
        setMarketDefaultFromSettings();
        return getDefaultCampaign();
    }
    setMarketDefaultFromProfile();
    if (!m_profile)
        return {};
    if (isRep && AppConstants::supportFullRepOrd)
        return m_profile->itemCampaignArr();
    const AppConfigVO* settings = m_appConfig->settings();
    if (!isRep && settings && settings->primaryCampaignOnly == QLatin1String("1"))
        return getPrimaryCampaign();
    return getCampaignNumArrays();
}

// A representative taken from a search record, as web ordering markets keep a customer's, names
// no campaign: her customer reads the market's campaign, as before she chose one, instead of
// asking for none and getting no brochure list.
bool BrochureModel::repNamesNoCampaign() const
{
    return m_profile && m_profile->campaigns().isEmpty() && m_profile->currSlsCmpgnNr().isEmpty();
}

QVariantList BrochureModel::getCampaignNumArrays() const
{
    // The caller has checked m_profile. Years go out in two digits: campaign 5 of "2024" becomes
    // campaignNum 5 with campaignYear "24".
    QVariantList pairs;
    for (const CampaignsVO& campaign : m_profile->campaigns())
        pairs.append(campaignPair(campaign.cmpgnNr, lastTwo(campaign.cmpgnYrNr)));
    return pairs;
}

QVariantList BrochureModel::getPrimaryCampaign() const
{
    return {campaignPair(m_profile->currSlsCmpgnNr(), lastTwo(m_profile->currSlsYrNr()))};
}

QVariantList BrochureModel::getDefaultCampaign() const
{
    // Unlike the profile's campaigns, number and year are passed on just as the settings hold
    // them, without shortening the year.
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const QVariantMap campaign = settings ? settings->defaultCampaign.toMap() : QVariantMap();
    if (campaign.isEmpty())
        return {};
    return {campaignPair(campaign.value(QStringLiteral("campaign_num")),
                         campaign.value(QStringLiteral("campaign_year")))};
}

// ---------------------------------------------------------------------------------------------
// Answers

void BrochureModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    Q_UNUSED(call);
    // An id of 0 stands for no request, as m_listRequest is 0 when nothing is awaited; without the
    // test an answer with id 0 would pass as the list. An answer whose id is neither the list's
    // nor in m_dataRequests is dropped, which is how dropAnswers silences requests already sent.
    const quint64 id = result.request.id;
    if (id != 0 && id == m_listRequest) {
        m_listRequest = 0;
        onListAnswer(result.body);
        return;
    }
    const auto found = m_dataRequests.constFind(id);
    if (found == m_dataRequests.cend())
        return;
    // Copied and erased before it is handled, because handling it may start the next data request,
    // whose insertion into m_dataRequests could invalidate found.
    const DataRequest request = found.value();
    m_dataRequests.erase(found);
    onDataAnswer(request, result.body);
}

void BrochureModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    const quint64 id = failure.request.id;
    const bool awaited = (id != 0 && id == m_listRequest) || m_dataRequests.contains(id);
    // A failure that nothing waits for any more, for example after dropAnswers, is told as a plain
    // network failure and does not reach GatewayModel's handling.
    if (!awaited) {
        bus()->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE));
        return;
    }
    if (id == m_listRequest)
        m_listRequest = 0;
    if (const auto data = m_dataRequests.constFind(id); data != m_dataRequests.cend()) {
        const DataRequest request = data.value();
        m_dataRequests.erase(data);
        // What waited on the data is released before the base class handles the failure, so the
        // chain or the all-brochures run has already ended by then.
        abandonDataRequest(request);
    }
    GatewayModel::onCallFailed(call, failure);
}

void BrochureModel::onListAnswer(const QByteArray& body)
{
    // The shape of the answer is checked before anything held is touched: an empty body, broken
    // JSON or a missing brochureList is reported and leaves the present list as it was. An array
    // without a single active entry goes to onEmptyList, which keeps the list too.
    setLastAction(QStringLiteral("getBrochureList"));
    if (body.isEmpty()) {
        reportParseFailure(ON_RESULT, QStringLiteral("Empty answer"), NO_ERROR_NUMBER);
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        reportParseFailure(ON_RESULT, error.errorString(), QString::number(int(error.error)));
        return;
    }
    const QJsonValue list = document.object().value(LIST_RESP).toObject().value("brochureList"_L1);
    if (!list.isArray()) {
        reportParseFailure(ON_RESULT, QStringLiteral("The answer has no \"brochureList\""),
                           NO_ERROR_NUMBER);
        return;
    }
    const QJsonArray entries = list.toArray();
    const bool anyActive = std::any_of(entries.begin(), entries.end(), [this](const auto& entry) {
        return isBrochureActive(entry);
    });
    if (!anyActive) {
        onEmptyList();
        return;
    }
    createBrochures(entries);
}

bool BrochureModel::isBrochureActive(const QJsonValue& entry) const
{
    return isOne(entry.toObject().value(QStringLiteral("isActive")));
}

// No usable brochure: the held list stays, the controller shows nothing, and a representative
// who never saw it is offered the opt-in once.
void BrochureModel::onEmptyList()
{
    const QVariantMap record{{QStringLiteral("functionName"), ON_RESULT},
                             {QStringLiteral("className"), CLASS_NAME},
                             {QStringLiteral("desc"), QStringLiteral("Brochure list empty")},
                             {QStringLiteral("errCode"), QStringLiteral("000")}};
    bus()->dispatch(AppErrorEvent(AppErrorEvent::ON_RESULT_ERROR, record, false));
    if (!PersistenceModel::getValue(OPT_IN_KEY).toBool())
        return;
    // Written before the event, so that a handler of OPTIN_APP already finds the offer used up.
    PersistenceModel::setValue(OPT_IN_KEY, false);
    bus()->raise(AppEvent::OPTIN_APP);
}

bool BrochureModel::mergesAnswer() const
{
    // These four states take the merging path in createBrochures, which keeps the held list and
    // hands the entries to m_syncModel, instead of clearing the list and building a new one.
    return isSyncing() || isRepAssociationChange || isForceSyncOn || AppConstants::isRepLogout;
}

void BrochureModel::createBrochures(const QJsonArray& entries)
{
    if (mergesAnswer()) {
        // Awaited answers and running downloads are dropped before the entries are handed on, so
        // their notices cannot change records in the middle of the merge. The held list survives
        // resetForSync; resetModel is the one that empties it.
        resetForSync();
        if (m_syncModel)
            m_syncModel->onSync(entries);
        else
            brochureCoversLoad();
        return;
    }
    // A list saved at the chain's end replaces the stored rows there, in one go.
    if (m_localModel && !(m_appConfig && m_appConfig->isMaidenLaunch))
        m_localModel->deleteAllItems<BrochureVO>();
    createWithNoSync(entries);
}

// A new list, so the id map holds only its brochures too.
void BrochureModel::createWithNoSync(const QJsonArray& entries)
{
    brochuresCollection.clear();
    brochureIdMap.clear();
    for (int i = 0; i < entries.size(); ++i)
        addBrochure(entries.at(i).toObject(), i);
    brochureCoversLoad();
}

void BrochureModel::addBrochure(const QJsonObject& entry, int index)
{
    // Parsed fields are completed with cleared download marks, then unsuitable entries are
    // dropped: inactive ones for everybody, representative-only ones for users who are not
    // representatives. A dropped entry enters neither the list nor the id map. The index is the
    // place in the answer and only provisional; setPreviousBrochure renumbers the list once it is
    // sorted.
    Brochure brochure = Brochure::create(parseBrochures(entry));
    brochure->brochureIndex = index;
    brochure->isDownloadedFull = 0;
    brochure->isDownloadedMini = 0;
    brochure->isCoverDownloaded = 0;
    brochure->isSmallCoverDownloaded = 0;
    brochure->isDownloading = 0;
    brochure->isDownloadingFull = 0;
    brochure->isDownloadingMini = 0;
    const bool isRep = m_appConfig && m_appConfig->userVO().isRep == 1;
    if (brochure->isActive != 1 || (!isRep && brochure->isRepOnly == 1))
        return;
    brochuresCollection.append(brochure);
    brochureIdMap.insert(brochure->brochureID, brochure);
    if (brochure->isMarketDefaultBrochure != 1)
        return;
    marketDefaultBrochure = brochure;
    mrktDefaultBrIndex = index;
}

BrochureVO BrochureModel::parseBrochures(const QJsonObject& entry) const
{
    // Apart from the campaign title, members are copied when the answer has them, so the defaults
    // of BrochureVO stand for absent ones. isRepOnly and isActive accept 1 or "1" and turn
    // anything else into 0, while isDemoBrochure and isMarketDefaultBrochure are taken as whole
    // numbers.
    BrochureVO brochure;
    if (holds(entry, "id"_L1))
        brochure.brochureID = textOf(entry, "id"_L1);
    if (holds(entry, "campaignYear"_L1))
        brochure.campaignYear = JsConv::toNumber(entry.value("campaignYear"_L1));
    if (holds(entry, "campaignNum"_L1))
        brochure.campaignNumber = JsConv::toNumber(entry.value("campaignNum"_L1));
    if (holds(entry, "brochureNum"_L1))
        brochure.brochureNumber = textOf(entry, "brochureNum"_L1);
    if (holds(entry, "brochureName"_L1))
        brochure.title = textOf(entry, "brochureName"_L1);
    if (holds(entry, "brochureMarketingText"_L1))
        brochure.marketingText = textOf(entry, "brochureMarketingText"_L1);
    if (holds(entry, "coverPage"_L1))
        brochure.coverPage = getCoverPageVOFromObject(entry.value("coverPage"_L1).toObject());
    if (holds(entry, "backPage"_L1))
        brochure.backPage = getCoverPageVOFromObject(entry.value("backPage"_L1).toObject());
    if (holds(entry, "downloadSize"_L1)) {
        const QJsonObject sizes = entry.value("downloadSize"_L1).toObject();
        if (holds(sizes, SMALL))
            brochure.fullBrochureDownloadSizeSmall = sizeOf(sizes, SMALL);
        if (holds(sizes, "medium"_L1))
            brochure.fullBrochureDownloadSizeMedium = sizeOf(sizes, "medium"_L1);
        if (holds(sizes, LARGE))
            brochure.fullBrochureDownloadSizeLarge = sizeOf(sizes, LARGE);
        brochure.downloadSizeFull = getDownloadSize(sizes, LARGE, SMALL);
    }
    if (holds(entry, "miniBrochureDownloadSize"_L1))
        brochure.downloadSizeMini =
            getDownloadSize(entry.value("miniBrochureDownloadSize"_L1).toObject(), LARGE, SMALL);
    if (holds(entry, "isRepOnly"_L1))
        brochure.isRepOnly = isOne(entry.value("isRepOnly"_L1)) ? 1 : 0;
    if (holds(entry, "isActive"_L1))
        brochure.isActive = isOne(entry.value("isActive"_L1)) ? 1 : 0;
    if (holds(entry, "isDemoBrochure"_L1))
        brochure.isDemoBrochure = wholeOf(entry, "isDemoBrochure"_L1);
    if (holds(entry, "isMarketDefaultBrochure"_L1)) {
        brochure.isMarketDefaultBrochure = wholeOf(entry, "isMarketDefaultBrochure"_L1);
        // Provisional: setPreviousBrochure later puts -1, 0 or 1 here by comparing the campaign
        // with the market default.
        brochure.brochureState = brochure.isMarketDefaultBrochure;
    }
    if (holds(entry, "updatedAt"_L1))
        brochure.lastUpdatedAt = JsConv::toText(entry.value("updatedAt"_L1));
    const QString label =
        m_language
            ? m_language->languageResourceVO().text(QStringLiteral("brochure_label_campaign"))
            : QString();
    // With the label "C", campaign 5 and the name "Spring" this gives "C5 - Spring"; without
    // m_language the label is empty and the title starts with the number.
    brochure.titleCampaign = label + JsConv::toText(entry.value("campaignNum"_L1)) +
                             QStringLiteral(" - ") + JsConv::toText(entry.value("brochureName"_L1));
    return brochure;
}

SpreadVO BrochureModel::getCoverPageVOFromObject(const QJsonObject& images) const
{
    SpreadVO spread;
    // Cover and back page objects map a size name straight to an address, unlike a spread's
    // "images", where a size holds an object with a "url" that getSpreadURL reads. No large
    // address is taken, so largeImagePath stays empty.
    spread.mediumImagePath = textOf(images, imageSizeString);
    spread.smallImagePath = textOf(images, smallImageSizeString);
    return spread;
}

QString BrochureModel::getDownloadSize(const QJsonObject& sizes, const QString& sizeKey,
                                       const QString& smallSizeKey)
{
    // Sizes count in kilobytes and the download holds both pictures, so the two are added. 1536
    // and 512 give "2.00 MB"; 700 and 200 stay below one megabyte and give "900 KB", where adding
    // 0.5 before the floor rounds half up. Missing or unreadable sizes count as 0, so an empty
    // object reads "0 KB".
    const double size = sizeOf(sizes, sizeKey);
    const double small = sizeOf(sizes, smallSizeKey);
    const double megabytes = size / 1024 + small / 1024;
    if (megabytes >= 1)
        return QString::number(megabytes, 'f', 2) + QStringLiteral(" MB");
    return QString::number(std::floor(size + small + 0.5), 'f', 0) + QStringLiteral(" KB");
}

// ---------------------------------------------------------------------------------------------
// Ordering and the cover chain

void BrochureModel::brochureCoversLoad()
{
    if (!brochuresCollection.isEmpty())
        raiseChainProgress();
    // Order matters: the list is sorted before setPreviousBrochure writes each place into
    // brochureIndex, and isSyncOn is cleared before loadCovers, because onDownloadComplete ignores
    // notices while it is set and the chain would then stand still.
    sortBrochureCollection();
    setPreviousBrochure();
    isSyncOn = false;
    loadCovers();
}

// While a sync re-reads fully downloaded brochures, their count; else the chain's position.
void BrochureModel::raiseChainProgress()
{
    const bool merging = isSyncing() || AppConstants::isRepLogout;
    if (merging && m_syncModel && m_syncModel->totalDownloadedFull > 0) {
        // With the counter at 0, the first of four re-read brochures reports step 1 of 4. Outside
        // a merge the chain reports coverIndex + 1, so the first of five covers shows as 1 of 5.
        ++m_syncModel->counterDownloadedFull;
        bus()->dispatch(LoaderProgressEvent::step(m_syncModel->counterDownloadedFull,
                                                  m_syncModel->totalDownloadedFull));
        return;
    }
    bus()->dispatch(LoaderProgressEvent::step(coverIndex + 1, int(brochuresCollection.size())));
}

// Year, then campaign, both descending, then brochure number ascending, all as numbers; demo
// brochures last, in the same order among themselves.
void BrochureModel::sortBrochureCollection()
{
    const auto before = [](const Brochure& a, const Brochure& b) {
        // Compared as numbers, brochure 2 comes before 10, which text order would reverse.
        // Campaign 1 of year 25 comes before campaign 12 of year 24, because the year decides
        // first. The sort is stable, so full ties keep the order they had.
        if ((a->isDemoBrochure == 1) != (b->isDemoBrochure == 1))
            return b->isDemoBrochure == 1;
        if (a->campaignYear != b->campaignYear)
            return orderNumber(a->campaignYear) > orderNumber(b->campaignYear);
        if (a->campaignNumber != b->campaignNumber)
            return orderNumber(a->campaignNumber) > orderNumber(b->campaignNumber);
        return orderNumber(JsConv::toNumber(a->brochureNumber)) <
               orderNumber(JsConv::toNumber(b->brochureNumber));
    };
    std::stable_sort(brochuresCollection.begin(), brochuresCollection.end(), before);
}

void BrochureModel::setPreviousBrochure()
{
    // Gives each brochure its place in the list and its state against the market's campaign: 0 for
    // the same campaign number, otherwise 1 or -1. Brochure years have two digits and are widened
    // with 2000 before they are compared. With a default of campaign 5 in 2024, campaign 7 of year
    // 24 gets 1 and campaign 7 of year 23 gets -1.
    bool currentSeen = false;
    for (int i = 0; i < brochuresCollection.size(); ++i) {
        const Brochure& brochure = brochuresCollection[i];
        brochure->brochureIndex = i;
        brochure->isDownloading = 0;
        brochure->isDownloadingFull = 0;
        brochure->isDownloadingMini = 0;
        const int number = JsConv::toInt32(brochure->campaignNumber);
        const int year = 2000 + JsConv::toInt32(brochure->campaignYear);
        if (number == marketDefaultCampaignNumber) {
            brochure->brochureState = 0;
            if (!currentSeen)
                defaultCampaignIndex = i;
            currentSeen = true;
        } else if (number < marketDefaultCampaignNumber) {
            brochure->brochureState = -1;
        } else {
            brochure->brochureState = year >= marketDefaultCampaignYear ? 1 : -1;
        }
        // The map receives the same handle as the list, so both see later changes to the record.
        // Entries of brochures that have left the list are not removed here.
        brochureIdMap.insert(brochure->brochureID, brochure);
    }
}

void BrochureModel::loadCovers()
{
    // A pass through the loop either starts a cover job and returns, or skips a brochure that has
    // at least one cover image. onCoverComplete and nextCover move coverIndex on and call this
    // method again, the latter after the page data has been handled. When the index reaches the
    // count, finishChain ends the chain. Without m_downloader the brochures are skipped one by
    // one.
    brochuresCount = int(brochuresCollection.size());
    isCoverDownloading = true;
    while (coverIndex < brochuresCount) {
        coverBrochure = brochuresCollection[coverIndex];
        const bool noCover =
            coverBrochure->isCoverDownloaded != 1 && coverBrochure->isSmallCoverDownloaded != 1;
        if (noCover && m_downloader) {
            DownloadManagerVO job;
            job.brochureID = coverBrochure->brochureID;
            job.imageSize = LARGE;
            job.smallImageSize = SMALL;
            job.brochureImageQueue = {coverBrochure->coverPage};
            // Set before load, so that a notice raised while load is still running is already
            // taken as the chain's.
            m_runningJob = JobKind::Cover;
            m_downloader->load(job);
            return;
        }
        ++coverIndex;
    }
    finishChain();
}

void BrochureModel::finishChain()
{
    // The chain's state is cleared before rows are stored and events go out, so handlers of
    // BROCHURE_LOAD_COMPLETE find it ended and may start downloads. Waiting entries are started
    // last, after the event. Rows are stored here only while isMaidenLaunch is set; m_syncModel is
    // told false both when that save failed and when none was made.
    coverIndex = 0;
    isCoverDownloading = false;
    if (m_runningJob == JobKind::Cover)
        m_runningJob = JobKind::None;
    const bool maiden = m_appConfig && m_appConfig->isMaidenLaunch;
    // The rows are in before BROCHURE_LOAD_COMPLETE, on which the list is marked as loaded.
    const bool stored = maiden && storeRows(true);
    if (m_syncModel)
        m_syncModel->storeRemovals(stored);
    if (maiden) {
        // A second, delayed save follows the immediate one and catches changes made to the records
        // in the meantime.
        saveBrochures();
        m_appConfig->setSetting(&AppConfigVO::isBrochureReady, QStringLiteral("1"));
        saveSettings();
    }
    isInitialLoadComplete = true;
    onBrochureListLoad();
    startWaitingEntries();
}

// A chain that cannot go on starts afresh at the next ordering step, and requests that waited
// for it go ahead.
void BrochureModel::stopChain()
{
    // A stopped chain neither sets isInitialLoadComplete nor raises BROCHURE_LOAD_COMPLETE, so the
    // load counts as unfinished. coverIndex must go back to 0, because loadCovers goes on from its
    // present value.
    if (!isCoverDownloading)
        return;
    coverIndex = 0;
    isCoverDownloading = false;
    if (m_runningJob == JobKind::Cover)
        m_runningJob = JobKind::None;
    startWaitingEntries();
}

void BrochureModel::onBrochureListLoad()
{
    bus()->raise(BrochureModelEvents::BROCHURE_LOAD_COMPLETE);
}

// ---------------------------------------------------------------------------------------------
// Saving

void BrochureModel::saveBrochures()
{
    // The rows are gathered when the timer fires, not now, so changes made in between are saved
    // too.
    timeID = Scheduler::current().after(DELAYED_SAVE_MS, this, [this] { delayedSave(); });
}

void BrochureModel::delayedSave()
{
    storeRows(false);
}

// Alone, the stored rows become the list: rows of brochures it no longer holds go in the same
// transaction.
bool BrochureModel::storeRows(bool alone)
{
    // Records are copied out for the save and the row ids are copied back by position afterwards,
    // so the list must keep its order between the two loops. False means that there is no local
    // model or that the save failed, and then the held ids are left as they are.
    if (!m_localModel)
        return false;
    QList<BrochureVO> rows;
    rows.reserve(brochuresCollection.size());
    for (const Brochure& brochure : std::as_const(brochuresCollection))
        rows.append(*brochure);
    if (!(alone ? m_localModel->saveBatchAlone(rows) : m_localModel->saveBatch(rows)))
        return false;
    for (int i = 0; i < rows.size(); ++i)
        brochuresCollection[i]->id = rows[i].id;
    return true;
}

void BrochureModel::saveBrochure(const Brochure& brochure)
{
    if (m_localModel && brochure)
        m_localModel->saveItem(*brochure);
}

void BrochureModel::updateBrochureDS(const Brochure& brochure, int index)
{
    // Brings the three holders of a brochure into line: the id map, the list and the stored row.
    // An index outside the list leaves the list alone, while map and row are still updated.
    if (!brochure)
        return;
    brochureIdMap.insert(brochure->brochureID, brochure);
    putInList(brochure, index);
    saveBrochure(brochure);
}

void BrochureModel::putInList(const Brochure& brochure, int index)
{
    if (index >= 0 && index < brochuresCollection.size())
        brochuresCollection[index] = brochure;
}

void BrochureModel::saveSettings()
{
    if (m_appConfig && m_appConfig->settings())
        m_appConfig->saveData();
}

bool BrochureModel::isSyncing() const
{
    return m_sync && m_sync->isSyncing();
}

void BrochureModel::reportBrochureError(const QString& functionName, const QString& desc,
                                        const QString& errCode)
{
    reportResultError(functionName, desc, errCode);
}

// ---------------------------------------------------------------------------------------------
// Resets

void BrochureModel::dropAnswers()
{
    // Requests already sent are not recalled; with their ids gone, onText passes over the answers.
    // Writing to the product table is ended as well, since the parsing it belonged to will not go
    // on.
    m_listRequest = 0;
    m_dataRequests.clear();
    m_productTable.end();
    currentServiceID = QStringLiteral("");
    // A download of all brochures whose answer is dropped has ended too.
    m_isAllBrochureDataDownloading = false;
}

void BrochureModel::clearQueueState()
{
    // Any job is cancelled here, a cover job included, unlike in cancelQueueJob. The waiting
    // entries are cleared before stopChain at the end, because stopChain calls
    // startWaitingEntries, which would otherwise start them in the middle of a reset.
    if (m_downloader)
        m_downloader->cancelDownload();
    m_runningJob = JobKind::None;
    brochureQueue.clear();
    downloadCounter = 0;
    isDownloadingPages = false;
    isDownloadPending = false;
    isInsideBrochure = false;
    downloadBrochureIndex = 0;
    isInitialLoadComplete = false;
    inState = 0;
    m_totalSpreadsDownloaded = 0;
    if (m_appConfig)
        m_appConfig->setSetting(&AppConfigVO::isBrochureReady, QStringLiteral("0"));
    stopChain();
}

void BrochureModel::resetModel()
{
    // Empties the list, the id map and the product table as well as the queue. resetForSync does
    // less: list, map and table stay, since the new answer is merged with them.
    dropAnswers();
    clearQueueState();
    brochuresCollection.clear();
    brochureIdMap.clear();
    currentBrcohurePages.clear();
    defaultCampaignIndex = -1;
    marketDefaultCampaignNumber = -1;
    marketDefaultCampaignYear = -1;
    isRepAssociationChange = false;
    isForceSyncOn = false;
    m_productTable.drop();
    if (m_syncModel)
        m_syncModel->dropRemovals();
}

void BrochureModel::resetForSync()
{
    // While this is set, download notices are ignored; brochureCoversLoad or loadBrochureList
    // clears it when the chain may run again.
    isSyncOn = true;
    dropAnswers();
    clearQueueState();
}

QVariantList BrochureModel::brochureList() const
{
    QVariantList list;
    // Each entry is a copy of the record, so a reader's changes do not reach the held brochure.
    for (const Brochure& brochure : brochuresCollection)
        list.append(QVariant::fromValue(*brochure));
    return list;
}

// ---------------------------------------------------------------------------------------------
// Brochure data

void BrochureModel::getBrochuresData(const Brochure& brochure, int index,
                                     const QString& localCoverPath,
                                     const QString& localSmallCoverPath, bool individual)
{
    if (!brochure)
        return;
    // The request keeps the brochure's handle, index and cover paths until the answer comes. Its
    // last field is fixed now: an individual request made while the all-brochures run is on counts
    // as a step of that run, and afterDataStep then asks for the next brochure instead of telling
    // a screen.
    const DataRequest request{brochure,       index,
                              localCoverPath, localSmallCoverPath,
                              individual,     individual && m_isAllBrochureDataDownloading};
    currentServiceID = AppConstants::GET_BROCHURE_DATA;
    const quint64 id =
        call(GatewayCall(QStringLiteral("getBrochuresData"), AppConstants::GET_BROCHURE_DATA,
                         AppConstants::GET_BROCHURE_DATA)
                 .withFields({{QStringLiteral("campaignNum"), brochure->campaignNumber},
                              {QStringLiteral("campaignYear"), brochure->campaignYear},
                              {QStringLiteral("brochureNum"), brochure->brochureNumber}})
                 .publicVersion()
                 .withErrorCode(DATA_ERROR_CODE)
                 .readAsText());
    m_dataRequests.insert(id, request);
}

void BrochureModel::onDataAnswer(const DataRequest& request, const QByteArray& body)
{
    setLastAction(QStringLiteral("getBrochureData"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    const QJsonValue data = document.object().value(DATA_RESP).toObject().value("brochureData"_L1);
    // Waiting work is released before the failure is reported. The empty body is told apart from
    // broken JSON, although it fails to parse as well, and gets a message of its own.
    if (body.isEmpty() || error.error != QJsonParseError::NoError || !data.isObject()) {
        abandonDataRequest(request);
        if (body.isEmpty())
            reportParseFailure(ON_RESULT, QStringLiteral("Empty answer"), NO_ERROR_NUMBER);
        else if (error.error != QJsonParseError::NoError)
            reportParseFailure(ON_RESULT, error.errorString(), QString::number(int(error.error)));
        else
            reportParseFailure(ON_RESULT, QStringLiteral("The answer has no \"brochureData\""),
                               NO_ERROR_NUMBER);
        return;
    }
    parseBrochureData(request, data.toObject());
}

// What waits on a data request that cannot finish stops: the cover chain, or the download of all
// brochures, whose flag would otherwise turn a screen's later request into a step of that run.
void BrochureModel::abandonDataRequest(const DataRequest& request)
{
    if (request.allData) {
        m_isAllBrochureDataDownloading = false;
        return;
    }
    if (!request.individual)
        stopChain();
}

void BrochureModel::parseBrochureData(const DataRequest& request, const QJsonObject& data)
{
    // Writes into the shared record itself, so the list shows the new texts at once. A missing or
    // null "spreads" counts as an empty list and goes on; another type ends the request, and the
    // texts set before it stay.
    BrochureVO& brochure = *request.brochure;
    brochure.thumbnail = textOf(data, "brochureThumbnail"_L1);
    // A data answer without a name leaves the list's name in place rather than blanking it.
    if (data.contains(QStringLiteral("brochureName")))
        brochure.title = textOf(data, "brochureName"_L1);
    brochure.legalNotice = textOf(data, "legalNotice"_L1);
    const QJsonValue spreads = data.value("spreads"_L1);
    if (!spreads.isArray() && !spreads.isUndefined() && !spreads.isNull()) {
        abandonDataRequest(request);
        reportBrochureError(PARSE_BROCHURE_PAGES, QStringLiteral("\"spreads\" is not a list"),
                            NO_ERROR_NUMBER);
        return;
    }
    parseBrochurePages(request, spreads.toArray());
}

void BrochureModel::parseBrochurePages(const DataRequest& request, const QJsonArray& spreads)
{
    const Brochure& brochure = request.brochure;
    // A brochure marked with isSyncUpdate keeps its spreads, and the answer refreshes their
    // products and media through updateSpread. Otherwise the spreads are rebuilt, and previous,
    // taken before the clearing, lets addSpreads carry over pictures already stored.
    const bool updateMode = brochure->isSyncUpdate == 1;
    brochure->totalSpread = int(spreads.size());
    // The limit is read before the loop because getProductFromObject takes the maxQnty of each
    // product from it.
    if (AppConstants::supportFullRepOrd && m_prodTypeLimits)
        m_prodTypeLimitVO = m_prodTypeLimits->getProdTypeLimitVO(QStringLiteral("REG"));
    const QList<SpreadVO> previous = brochure->pagesCollection;
    if (!updateMode)
        brochure->pagesCollection.clear();
    // Product rows are written between begin and end, and both ways out of the loop call end. An
    // answer without spreads never begins, so the later end then closes nothing.
    if (!spreads.isEmpty())
        m_productTable.begin(updateMode, brochure->brochureID);
    for (int i = 0; i < spreads.size(); ++i) {
        if (!spreads.at(i).isObject()) {
            m_productTable.end();
            abandonDataRequest(request);
            reportBrochureError(PARSE_BROCHURE_PAGES,
                                QStringLiteral("Spread %1 is not an object").arg(i),
                                NO_ERROR_NUMBER);
            return;
        }
        if (updateMode)
            updateSpread(*brochure, spreads.at(i).toObject());
        else
            addSpreads(*brochure, previous, spreads.at(i).toObject(), i);
    }
    m_productTable.end();
    // Cleared so that the next answer for this brochure rebuilds its spreads unless it is marked
    // again. The cover paths are put back from the request, since addSpreads may have replaced
    // coverPage with a record parsed from the answer.
    brochure->isSyncUpdate = 0;
    brochure->coverPage.mediumImagePathLocal = request.localCoverPath;
    brochure->coverPage.smallImagePathLocal = request.localSmallCoverPath;
    brochure->totalMiniSpread = int(getBrochureMiniPages(*brochure).size());
    updateBrochureItem(brochure);
    afterDataStep(request);
}

// A spread read again with the same id and pictures keeps what was downloaded for it.
void BrochureModel::addSpreads(BrochureVO& brochure, const QList<SpreadVO>& previous,
                               const QJsonObject& object, int position)
{
    const QString type = textOf(object, "type"_L1);
    const bool isCover = type == QLatin1String("cover");
    SpreadVO spread = getSpread(brochure, object, isCover, position);
    for (const SpreadVO& old : previous) {
        // All three must agree. If an address has changed, the stored picture belongs to the older
        // one, so the new spread starts without local paths and counts as not downloaded.
        if (old.spreadID != spread.spreadID || old.mediumImagePath != spread.mediumImagePath ||
            old.smallImagePath != spread.smallImagePath)
            continue;
        spread.isDownloaded = old.isDownloaded;
        spread.isSmallDownloaded = old.isSmallDownloaded;
        spread.mediumImagePathLocal = old.mediumImagePathLocal;
        spread.smallImagePathLocal = old.smallImagePathLocal;
        break;
    }
    if (isCover) {
        // The cover's images come through the cover chain, so its marks are taken from the
        // brochure and not from an earlier spread.
        spread.isDownloaded = brochure.isCoverDownloaded;
        spread.isSmallDownloaded = brochure.isSmallCoverDownloaded;
        brochure.coverPage = spread;
    } else if (type == QLatin1String("back")) {
        brochure.backPage = spread;
    }
    // Every spread is appended, cover and back page too, so after a rebuild a spread's place in
    // pagesCollection equals its pageIndex. The download handlers index the list with pageIndex
    // and rely on this.
    brochure.pagesCollection.append(spread);
}

void BrochureModel::updateSpread(BrochureVO& brochure, const QJsonObject& object)
{
    const QString id = textOf(object, "id"_L1);
    const std::optional<SpreadVO> found = getSpreadById(brochure, id);
    // getSpreadById gives a blank spread when the id is unknown and nothing when there are no
    // pages, so the id itself must be compared as well.
    if (!found || found->spreadID != id || id.isEmpty())
        return;
    SpreadVO spread = *found;
    // Pictures, local paths and download marks are left as they are; an update refreshes the bag
    // text, the mini mark, the products and the media.
    spread.addToBag = textOf(object, "addToBag"_L1);
    spread.isMiniBrochureSpread = isOne(object.value("isMiniBrochureSpread"_L1)) ? 1 : 0;
    spread.products = addProducts(brochure, id, object.value("products"_L1).toArray());
    spread.multimedia = addMedia(brochure, id, object.value("multimedia"_L1).toArray());
    replaceSpreadInBrochure(brochure, id, spread);
}

SpreadVO BrochureModel::getSpread(const BrochureVO& brochure, const QJsonObject& object,
                                  bool isCover, int position)
{
    SpreadVO spread;
    spread.addToBag = textOf(object, "addToBag"_L1);
    spread.totalSpreads = brochure.totalSpread;
    spread.isMiniBrochureSpread = isOne(object.value("isMiniBrochureSpread"_L1)) ? 1 : 0;
    spread.spreadID = textOf(object, "id"_L1);
    spread.spreadType = textOf(object, "type"_L1);
    spread.brochureID = brochure.brochureID;
    spread.campaignNumber = brochure.campaignNumber;
    spread.smallImagePath = getSpreadURL(object, SMALL);
    // A cover keeps the medium address that came with the brochure list and has no large one. The
    // position fills both pageIndex and sequenceIndex; the latter is renumbered later for
    // downloads and mini views.
    spread.mediumImagePath =
        isCover ? brochure.coverPage.mediumImagePath : getSpreadURL(object, imageSizeString);
    spread.largeImagePath = isCover ? QString() : getSpreadURL(object, LARGE);
    spread.pageIndex = position;
    spread.sequenceIndex = position;
    spread.products = addProducts(brochure, spread.spreadID, object.value("products"_L1).toArray());
    spread.multimedia =
        addMedia(brochure, spread.spreadID, object.value("multimedia"_L1).toArray());
    return spread;
}

QString BrochureModel::getSpreadURL(const QJsonObject& spread, const QString& size)
{
    const QJsonValue entry = spread.value("images"_L1).toObject().value(size);
    if (!entry.isObject())
        return {};
    const QJsonValue url = entry.toObject().value("url"_L1);
    if (!url.isString() || url.toString() == QLatin1String("undefined"))
        return {};
    return url.toString();
}

QList<ProductVO> BrochureModel::addProducts(const BrochureVO& brochure, const QString& spreadId,
                                            const QJsonArray& products)
{
    QList<ProductVO> records;
    records.reserve(products.size());
    for (const QJsonValue& value : products) {
        const QJsonObject object = value.toObject();
        ProductVO product = getProductFromObject(brochure, spreadId, object);
        insertProductsInDb(product, object);
        records.append(std::move(product));
    }
    return records;
}

ProductVO BrochureModel::getProductFromObject(const BrochureVO& brochure, const QString& spreadId,
                                              const QJsonObject& object) const
{
    ProductVO product;
    product.productUniqueID = textOf(object, "id"_L1);
    product.productID = textOf(object, "productId"_L1);
    product.spreadID = spreadId;
    product.brochureID = brochure.brochureID;
    product.productName = reaplceSpecialChars(textOf(object, "name"_L1));
    product.productDesc = textOf(object, "socialDescription"_L1);
    product.price = JsConv::toNumber(object.value("price"_L1));
    product.searchName = reaplceSpecialChars(textOf(object, "searchProductName"_L1));
    product.productHeight = wholeOf(object, "height"_L1);
    product.productWidth = wholeOf(object, "width"_L1);
    product.productX = JsConv::toNumber(object.value("productXLoc"_L1));
    product.productY = JsConv::toNumber(object.value("productYLoc"_L1));
    product.pageNumber = wholeOf(object, "pageNumber"_L1);
    product.spreadNumber = wholeOf(object, "spreadNumber"_L1);
    product.campaignNumber = brochure.campaignNumber;
    // -1 stands for a value that was not given: the limit without full ordering, and fSC when the
    // answer has no such member.
    product.maxQnty =
        AppConstants::supportFullRepOrd ? JsConv::toInt32(m_prodTypeLimitVO.prodLimit) : -1;
    product.fSC = holds(object, "fSC"_L1) ? wholeOf(object, "fSC"_L1) : -1;
    product.categories = object.value("categories"_L1).toArray().toVariantList();
    return product;
}

// The row takes the answer's customer fields and the written limits, which the record leaves.
void BrochureModel::insertProductsInDb(const ProductVO& product, const QJsonObject& object)
{
    if (!m_productTable.isWriting())
        return;
    const QString fsc = textOf(object, "fSC"_L1);
    const auto real = [](double value) {
        return std::isfinite(value) ? QVariant(value) : QVariant();
    };
    // The values carry no names, so their order is the column order and must change together with
    // the table. The limit column holds 999 without full ordering, where the record has -1; an fSC
    // that is missing, null or empty is written as -1.
    m_productTable.write({product.productUniqueID,
                          product.productID,
                          product.spreadID,
                          product.brochureID,
                          product.productName,
                          product.productDesc,
                          real(product.price),
                          product.searchName,
                          product.productHeight,
                          product.productWidth,
                          real(product.productX),
                          real(product.productY),
                          product.pageNumber,
                          product.spreadNumber,
                          0,
                          optionalText(object, "customerName"_L1),
                          optionalText(object, "customerID"_L1),
                          optionalText(object, "customerEmailID"_L1),
                          optionalText(object, "customerVO"_L1),
                          real(product.campaignNumber),
                          AppConstants::supportFullRepOrd ? product.maxQnty : 999,
                          fsc.isEmpty() ? -1 : product.fSC,
                          QStringLiteral("[]"),
                          jsonText(object.value("categories"_L1))});
}

QList<MediaVO> BrochureModel::addMedia(const BrochureVO& brochure, const QString& spreadId,
                                       const QJsonArray& media)
{
    QList<MediaVO> records;
    records.reserve(media.size());
    for (const QJsonValue& value : media) {
        const QJsonObject object = value.toObject();
        MediaVO item = Records::fromJson<MediaVO>(object);
        // Set after the conversion, so they override such members of the answer;
        // updateSpreadByObject finds a media item by exactly these two ids and mediaId.
        item.spreadID = spreadId;
        item.brochureID = brochure.brochureID;
        records.append(std::move(item));
    }
    return records;
}

QString BrochureModel::reaplceSpecialChars(const QString& text)
{
    // A null text also comes back as an empty one that is not null. Names are decoded before they
    // reach the record and the table, so later comparisons see plain characters.
    if (text.isEmpty())
        return QStringLiteral("");
    // Every entity starts with '&': most names have none, and are kept as they are.
    if (!text.contains(u'&'))
        return text;
    QString decoded = text;
    decoded.replace(QLatin1String("&quot;"), QLatin1String("\""));
    decoded.replace(QLatin1String("&amp;"), QLatin1String("&"));
    decoded.replace(QLatin1String("&apos;"), QLatin1String("'"));
    decoded.replace(QLatin1String("&lt;"), QLatin1String("<"));
    decoded.replace(QLatin1String("&gt;"), QLatin1String(">"));
    return decoded;
}

void BrochureModel::updateBrochureItem(const Brochure& brochure)
{
    // The list may by now hold another record for this brochure, so the place is found by id and
    // the answered record is put there and into the map.
    for (int i = 0; i < brochuresCollection.size(); ++i) {
        if (brochuresCollection[i]->brochureID == brochure->brochureID) {
            brochuresCollection[i] = brochure;
            break;
        }
    }
    brochureIdMap.insert(brochure->brochureID, brochure);
}

void BrochureModel::afterDataStep(const DataRequest& request)
{
    // Three kinds of request end here. A step of the all-brochures run saves and asks for the next
    // brochure; a screen's request saves and raises BROCHURE_DATA_LOADED; a step of the cover
    // chain moves the chain on. The payload holds a copy of the brochure as it is after parsing.
    const BrochureModelEventVO payload{*request.brochure, request.index, SpreadVO()};
    if (request.individual || request.allData) {
        saveBrochure(request.brochure);
        if (m_wishlist)
            m_wishlist->updateItemByBrochureData();
        if (request.allData) {
            getAllBrochureData();
            return;
        }
        bus()->dispatch(BrochureModelEvents(BrochureModelEvents::BROCHURE_DATA_LOADED,
                                            QVariant::fromValue(payload)));
        return;
    }
    // A chain that was stopped or has moved to another brochure must not be advanced by a late
    // answer, or it would skip a cover.
    if (!isCoverDownloading || request.brochure != coverBrochure)
        return;
    // The first brochure makes a detour to measure a spread picture; loadFirstSpread goes on with
    // the chain through nextCover whether or not the measuring works.
    if (request.index == 0) {
        loadFirstSpread();
        return;
    }
    bus()->dispatch(BrochureModelEvents(BrochureModelEvents::BROCHURE_DATA_LOADED,
                                        QVariant::fromValue(payload)));
    raiseChainProgress();
    nextCover();
}

void BrochureModel::nextCover()
{
    ++coverIndex;
    loadCovers();
}

// The first spread after the cover of the first brochure gives the width over height of a
// whole spread; a picture that does not read as a positive size leaves the ratio as it was.
void BrochureModel::loadFirstSpread()
{
    // Place 0 is the cover, so at least two spreads are needed. Without them the chain goes on and
    // the ratio stays unchanged.
    if (brochuresCollection.isEmpty() || brochuresCollection.first()->pagesCollection.size() < 2) {
        onSpreadForAspectRatioError();
        return;
    }
    const QString url = brochuresCollection.first()->pagesCollection.at(1).mediumImagePath;
    const QString path = AppStorage::filePath(ASPECT_IMAGE);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The handle is captured so that the callback can see whether the chain was stopped or stands
    // at another brochure by the time the picture arrives; in that case the picture is removed and
    // nothing else happens.
    const Brochure chainBrochure = coverBrochure;
    BrochureImageFetch::start(url, path, BrochureImageFetch::isDemonstration(m_appConfig), this,
                              [this, path, chainBrochure](BrochureImageFetch::Outcome outcome) {
                                  const QSize size = outcome == BrochureImageFetch::Outcome::Stored
                                                         ? QImageReader(path).size()
                                                         : QSize();
                                  QFile::remove(path);
                                  if (!isCoverDownloading || chainBrochure != coverBrochure)
                                      return;
                                  const double ratio = double(size.width()) / size.height();
                                  // QSize() is -1 by -1 and would give the finite ratio 1, so both
                                  // sides must be tested as positive. A height of 0 divides as
                                  // floating point and gives no finite number. A picture of 2000
                                  // by 1250 gives 1.6.
                                  if (size.width() > 0 && size.height() > 0 && std::isfinite(ratio))
                                      onSpreadForAspectRatioComplete(ratio);
                                  else
                                      onSpreadForAspectRatioError();
                              });
}

void BrochureModel::onSpreadForAspectRatioComplete(double ratio)
{
    // The shared value changes at once; the settings, if there are any, keep the ratio beyond this
    // run.
    AppConstants::ASPECT_RATIO_SPREAD = ratio;
    if (m_appConfig && m_appConfig->settings()) {
        m_appConfig->setSetting(&AppConfigVO::brochureAspectRatio, ratio);
        saveSettings();
    }
    nextCover();
}

void BrochureModel::onSpreadForAspectRatioError()
{
    nextCover();
}

// ---------------------------------------------------------------------------------------------
// Look-ups

namespace {
const QString SELECT_BY_BROCHURE_SPREAD =
    QStringLiteral("SELECT * FROM ProductVO_Tbl WHERE brochureID = @brochureID AND spreadID = "
                   "@spreadID AND productID = @productID;");
const QString SELECT_AT_ROW = QStringLiteral("SELECT * FROM ProductVO_Tbl WHERE rowid = @rowId;");
const QString SELECT_BY_LINE_CAMPAIGN = QStringLiteral(
    "SELECT * FROM ProductVO_Tbl WHERE campaignNumber = @campaignNumber AND productID = "
    "@productID;");
const QString SELECT_IN_BROCHURE =
    QStringLiteral("SELECT * FROM ProductVO_Tbl WHERE campaignNumber = @campaignNumber AND "
                   "brochureID = @brochureID AND productID = @productID;");
// Comparing as integers makes "00123" and "123" the same product, which the text comparison of
// SELECT_IN_BROCHURE does not.
const QString SELECT_CONVERTED_IN_BROCHURE = QStringLiteral(
    "SELECT * FROM ProductVO_Tbl WHERE campaignNumber = @campaignNumber AND brochureID = "
    "@brochureID AND CAST(productID AS INTEGER) = CAST(@productID AS INTEGER);");
const QString SELECT_REP_ITEM =
    QStringLiteral("SELECT * FROM RepItemVO_Tbl WHERE upper(forSaleInd) = 'Y' AND campaignNumber = "
                   "@campaignNumber AND lineNr = @lineNr;");
} // namespace

std::optional<ProductVO> BrochureModel::getProductByBrochureAndSpreadID(const QString& brochureId,
                                                                        const QString& spreadId,
                                                                        const QString& productId)
{
    return m_productTable.firstProduct(SELECT_BY_BROCHURE_SPREAD,
                                       {{QStringLiteral("@brochureID"), brochureId},
                                        {QStringLiteral("@spreadID"), spreadId},
                                        {QStringLiteral("@productID"), productId}});
}

std::optional<ProductVO> BrochureModel::getProductAtRow(qint64 rowId)
{
    return m_productTable.firstProduct(SELECT_AT_ROW, {{QStringLiteral("@rowId"), rowId}});
}

std::optional<ProductVO> BrochureModel::getProductByLineNrAndCampaignNo(const QString& lineNr,
                                                                        double campaignNumber)
{
    if (!m_productTable.exists())
        return std::nullopt;
    return searchProductInProductTable(campaignNumber, lineNr);
}

std::optional<ProductVO> BrochureModel::searchProductInProductTable(double campaignNumber,
                                                                    const QString& lineNr)
{
    return m_productTable.firstProduct(SELECT_BY_LINE_CAMPAIGN,
                                       {{QStringLiteral("@campaignNumber"), campaignNumber},
                                        {QStringLiteral("@productID"), lineNr}});
}

std::optional<ProductVO> BrochureModel::productExistInBrochure(const BrochureVO& brochure,
                                                               const QString& productId)
{
    return m_productTable.firstProduct(
        SELECT_IN_BROCHURE, {{QStringLiteral("@campaignNumber"), brochure.campaignNumber},
                             {QStringLiteral("@brochureID"), brochure.brochureID},
                             {QStringLiteral("@productID"), productId}});
}

std::optional<ProductVO> BrochureModel::convertedProductExistInBrochure(const BrochureVO& brochure,
                                                                        const QString& productId)
{
    return m_productTable.firstProduct(
        SELECT_CONVERTED_IN_BROCHURE, {{QStringLiteral("@campaignNumber"), brochure.campaignNumber},
                                       {QStringLiteral("@brochureID"), brochure.brochureID},
                                       {QStringLiteral("@productID"), productId}});
}

std::optional<RepItemVO> BrochureModel::searchProductInRepItemTable(double campaignNumber,
                                                                    const QString& lineNr)
{
    const std::optional<QVariantMap> row = m_productTable.firstRow(
        SELECT_REP_ITEM,
        {{QStringLiteral("@campaignNumber"), campaignNumber}, {QStringLiteral("@lineNr"), lineNr}});
    if (!row)
        return std::nullopt;
    RepItemVO item = Records::fromMap<RepItemVO>(*row);
    item.id = row->value(QStringLiteral("id")).toInt();
    return item;
}

QVariantMap BrochureModel::getProductInfo(const QString& lineNr, double campaignNumber)
{
    return productInfoOf(m_productTable.productPlace(campaignNumber, lineNr));
}

// Called for every line of a customer's order: one read transaction for all of them.
QList<QVariantMap> BrochureModel::getProductInfoList(const QList<std::pair<QString, double>>& lines)
{
    // The pairs are turned round for productPlaces, which takes the campaign before the line. A
    // product that was not found still adds an empty map, so no place in the result is left out.
    QList<std::pair<double, QString>> keys;
    keys.reserve(lines.size());
    for (const auto& [lineNr, campaignNumber] : lines)
        keys.append({campaignNumber, lineNr});
    QList<QVariantMap> infos;
    infos.reserve(lines.size());
    for (const std::optional<ProductVO>& product : m_productTable.productPlaces(keys))
        infos.append(productInfoOf(product));
    return infos;
}

QVariantMap BrochureModel::productInfoOf(const std::optional<ProductVO>& product) const
{
    QVariantMap info;
    if (!product)
        return info;
    // An unknown brochure id in a filled list yields a blank brochure, not null; its page list is
    // empty, so getSpreadById gives nothing and the map stays empty. The null test covers an empty
    // brochure list.
    const Brochure brochure = getBrochureByBrochureID(product->brochureID);
    if (!brochure)
        return info;
    const std::optional<SpreadVO> spread = getSpreadById(*brochure, product->spreadID);
    if (!spread)
        return info;
    info.insert(QStringLiteral("imagePath"), spread->smallImagePathLocal.isEmpty()
                                                 ? spread->smallImagePath
                                                 : spread->smallImagePathLocal);
    info.insert(QStringLiteral("lineNrDesc"), product->productName);
    info.insert(QStringLiteral("pageNumber"), product->pageNumber);
    info.insert(QStringLiteral("brochureID"), product->brochureID);
    info.insert(QStringLiteral("spreadID"), product->spreadID);
    return info;
}

QList<BrochureModel::Brochure> BrochureModel::getNormalBrochureCollection() const
{
    QList<Brochure> normal;
    for (const Brochure& brochure : brochuresCollection) {
        if (brochure->isDemoBrochure == 0)
            normal.append(brochure);
    }
    return normal;
}

namespace {
// Equal texts agree, texts of equal length that differ do not; otherwise two-digit years are
// widened with "20" and compared again.
bool yearsAgree(QString brochureYear, QString orderYear)
{
    if (brochureYear == orderYear)
        return true;
    if (brochureYear.size() == orderYear.size())
        return false;
    if (brochureYear.size() <= 2)
        brochureYear.prepend(QStringLiteral("20"));
    if (orderYear.size() <= 2)
        orderYear.prepend(QStringLiteral("20"));
    return brochureYear == orderYear;
}
} // namespace

QList<BrochureModel::Brochure> BrochureModel::getDemoBrochureCollection() const
{
    // Demo brochures belong to a selected pending order: without one the result is empty,
    // otherwise campaign number and year must match the order's.
    const std::optional<RepPendingOrderVO> order =
        m_pendingOrders ? m_pendingOrders->selectedRepPendingOrderVO() : std::nullopt;
    QList<Brochure> demos;
    if (!order)
        return demos;
    for (const Brochure& brochure : brochuresCollection) {
        if (brochure->isDemoBrochure == 1 && brochure->campaignNumber == order->cmpgnNr &&
            yearsAgree(JsConv::numberToText(brochure->campaignYear), order->cmpgnYrNr))
            demos.append(brochure);
    }
    return demos;
}

void BrochureModel::updateSpreadByObject(const MediaVO& media)
{
    for (const Brochure& brochure : std::as_const(brochuresCollection)) {
        // Brochure, spread and media id together name one item; the first match is changed in
        // place and the search ends. The delayed save that follows writes the whole list.
        if (brochure->brochureID != media.brochureID)
            continue;
        for (SpreadVO& spread : brochure->pagesCollection) {
            if (spread.spreadID != media.spreadID)
                continue;
            for (MediaVO& item : spread.multimedia) {
                if (item.mediaId != media.mediaId)
                    continue;
                // The stored picture goes with the flag, so that an unmarking later deletes it.
                item.isOptedFarorite = media.isOptedFarorite;
                item.imageLocalPath = media.imageLocalPath;
                saveBrochures();
                return;
            }
        }
    }
}

BrochureModel::Brochure BrochureModel::getBrochureByBrochureID(const QString& brochureId) const
{
    // Null comes back for an empty list only; an id that is not in a filled list gives a fresh
    // blank brochure. Callers that must know whether it was found have to compare the id, or rely
    // on the blank one having no spreads.
    if (brochuresCollection.isEmpty())
        return {};
    for (const Brochure& brochure : brochuresCollection) {
        if (brochure->brochureID == brochureId)
            return brochure;
    }
    return Brochure::create();
}

std::optional<SpreadVO> BrochureModel::getSpreadById(const BrochureVO& brochure,
                                                     const QString& spreadId)
{
    // Works like getBrochureByBrochureID: nothing for a brochure without spreads, a blank SpreadVO
    // for an unknown id. A value that is present therefore does not prove that the spread was
    // found.
    if (brochure.pagesCollection.isEmpty())
        return std::nullopt;
    for (const SpreadVO& spread : brochure.pagesCollection) {
        if (spread.spreadID == spreadId)
            return spread;
    }
    return SpreadVO();
}

SpreadVO BrochureModel::getSpreadByIdInBrochure(const QString& brochureId,
                                                const QString& spreadId) const
{
    // Here the id map is asked, not the list, and a miss of either id ends in a blank spread, so
    // callers need no test for null.
    const Brochure brochure = brochureIdMap.value(brochureId);
    if (!brochure)
        return {};
    return getSpreadById(*brochure, spreadId).value_or(SpreadVO());
}

void BrochureModel::replaceSpreadInBrochure(BrochureVO& brochure, const QString& spreadId,
                                            const SpreadVO& spread)
{
    for (SpreadVO& held : brochure.pagesCollection) {
        if (held.spreadID == spreadId) {
            held = spread;
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Search rows and bag lines

namespace {
const QString REG = QStringLiteral("REG");

CustomerDetailsVO customerOf(const QVariant& record)
{
    // The customer may come as a typed record or as a plain map, and both are accepted; for other
    // types toMap is empty.
    if (record.metaType() == QMetaType::fromType<CustomerDetailsVO>())
        return record.value<CustomerDetailsVO>();
    return Records::fromMap<CustomerDetailsVO>(record.toMap());
}

QString decimalText(double number)
{
    // A value that is no number becomes an empty text, so NaN does not get into a row or a line.
    return std::isfinite(number) ? JsConv::numberToText(number) : QStringLiteral("");
}

// A sibling app's quantity: its whole-number part when that is at least 1; anything else
// (missing, no number, below 1) is not given, so the row's own quantity is taken. A bag line
// of quantity 0 would be sent on with the order.
int handedQuantity(const QJsonValue& value)
{
    const double number = JsConv::toNumber(value);
    // Written as a negated comparison so that NaN, for which the comparison is false, lands here
    // too. 2.9 gives 2, 0.5 gives -1, and a number past the range of int is held at its maximum,
    // since converting it directly would be undefined.
    if (!(number >= 1))
        return -1;
    return number >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                             : int(number);
}

// The line as the item catalogue gives it (full ordering): pictures only with a product.
void fillFromItem(WishlistItemVO& line, const SearchedProductVO& row)
{
    line.prsnlInd = row.checkboxTicked;
    line.disablePrsnlInd = row.greyedOut;
    if (row.spread.isValid()) {
        const SpreadVO spread = row.spread.value<SpreadVO>();
        line.brochureID = spread.brochureID;
        line.spreadID = spread.spreadID;
    }
    line.pageNumber = -1;
    if (row.product.isValid()) {
        line.itemImagePath = row.smallImagePathLocal;
        line.itemImageActualPath = row.smallImagePath;
        line.largeImagePath = row.mediumImagePathLocal;
        line.largeImageActualPath = row.mediumImagePath;
        line.pageNumber = WishlistItemVO::pageOfPrinted(row.product.value<ProductVO>().pageNumber);
    }
    // The line number serves as product id here, while fillFromBrochure takes the id of the
    // brochure product.
    line.productID = row.lineNr;
    line.price = Money::fromNumber(row.brchrPrcAmt);
    line.productName = row.lineNrNm;
    line.productDesc = row.lineNrShrtDescTxt;
    line.orderType = row.orderType;
    line.orderTypeId = row.orderTypeId;
    line.orderCampaignNumber =
        row.extras.value(SearchedProductVO::ORDER_CAMPAIGN_NUMBER).toString();
    line.orderCampaignYear = row.extras.value(SearchedProductVO::ORDER_CAMPAIGN_YEAR).toString();
}

// The line as the brochure gives it; false when the row has no product to take it from.
bool fillFromBrochure(WishlistItemVO& line, const SearchedProductVO& row)
{
    // Order type and order campaign are not set on this path; fillFromItem is the one that fills
    // them.
    if (!row.product.isValid())
        return false;
    const ProductVO product = row.product.value<ProductVO>();
    line.brochureID = row.brochureID;
    if (row.spread.isValid())
        line.spreadID = row.spread.value<SpreadVO>().spreadID;
    line.brochureName = row.brochureName;
    line.itemImagePath = row.smallImagePathLocal;
    line.itemImageActualPath = row.smallImagePath;
    line.largeImagePath = row.mediumImagePathLocal;
    line.largeImageActualPath = row.mediumImagePath;
    line.pageNumber = WishlistItemVO::pageOfPrinted(product.pageNumber);
    line.productID = product.productID;
    line.price = Money::fromNumber(product.price);
    line.productName = product.productName;
    line.productDesc = product.productDesc;
    return true;
}
} // namespace

bool BrochureModel::userIsRep() const
{
    return m_appConfig && m_appConfig->userVO().isRep == 1;
}

int BrochureModel::prodLimitOf(const QString& prodType) const
{
    if (!m_prodTypeLimits)
        return JsConv::toInt32(ProdTypeLimitVO().prodLimit);
    return JsConv::toInt32(m_prodTypeLimits->getProdTypeLimitVO(prodType).prodLimit);
}

void BrochureModel::setDefaultCustomer(SearchedProductVO& row) const
{
    std::shared_ptr<const CustomerDetailsVO> converted;
    setDefaultCustomer(row, converted);
}

void BrochureModel::setDefaultCustomer(SearchedProductVO& row,
                                       std::shared_ptr<const CustomerDetailsVO>& converted) const
{
    if (!m_appConfig)
        return;
    const UserVO& user = m_appConfig->userVO();
    row.customerId = user.defaultCustomerId;
    row.customerName = user.defaultCustomerName;
    // The conversion is made once and the result shared: a caller that passes the same pointer for
    // many rows, as offerRow does through OfferRows, pays for it one time. The overload without a
    // pointer converts afresh for its single row.
    if (!converted)
        converted =
            std::make_shared<const CustomerDetailsVO>(customerOf(user.defaultCustomerDetailVo));
    row.setCustomerVo(converted);
}

SearchedProductVO BrochureModel::addSearchProduct(const BrochureVO& brochure,
                                                  const std::optional<SpreadVO>& spread,
                                                  const ProductVO& product) const
{
    // The row is first built without its product, so that searchPlaceRow can also serve a caller
    // that attaches the product in another way.
    SearchedProductVO row = searchPlaceRow(brochure, spread);
    row.product = QVariant::fromValue(product);
    return row;
}

SearchedProductVO BrochureModel::searchPlaceRow(const BrochureVO& brochure,
                                                const std::optional<SpreadVO>& spread) const
{
    SearchedProductVO row;
    row.campaignNumber = brochure.campaignNumber;
    row.brochureNumber = brochure.brochureNumber;
    row.brochureID = brochure.brochureID;
    row.brochureName = brochure.title;
    row.campaignYear = decimalText(brochure.campaignYear);
    row.iconPlaceholder = iconPlaceholder;
    row.thumbDownloadBg = thumbDownloadBg;
    if (spread)
        row.setSpreadPicture(*spread);
    setDefaultCustomer(row);
    row.prodTyp = REG;
    if (userIsRep())
        row.maxQnty = prodLimitOf(REG);
    return row;
}

SearchedProductVO BrochureModel::addSearchOfferProduct(const RepItemVO& item)
{
    OfferRows shared;
    SearchedProductVO row = offerRow(item, shared);
    const std::optional<ProductVO> product =
        getProductByLineNrAndCampaignNo(item.lineNr, item.campaignNumber);
    // The product is attached only when setOfferPicture has found a spread for it; otherwise the
    // row shows the catalogue item alone.
    if (product && setOfferPicture(row, product->brochureID, product->spreadID, shared))
        row.product = QVariant::fromValue(*product);
    return row;
}

QList<SearchedProductVO>
BrochureModel::addSearchOfferProducts(const QList<RepItemVO>& items,
                                      const std::weak_ptr<const SearchRowProduct::Source>& products)
{
    QList<std::pair<double, QString>> lines;
    lines.reserve(items.size());
    for (const RepItemVO& item : items)
        lines.append({item.campaignNumber, item.lineNr});
    // All lines are looked up in one call. Without the table the list is filled with empty entries
    // of the same length, so listed[i] stays valid in the loop.
    QList<std::optional<SearchRowProduct::Key>> listed =
        m_productTable.exists() ? m_productTable.listedProducts(lines)
                                : QList<std::optional<SearchRowProduct::Key>>(items.size());
    QList<SearchedProductVO> rows;
    rows.reserve(items.size());
    OfferRows shared;
    for (qsizetype i = 0; i < items.size(); ++i) {
        SearchedProductVO row = offerRow(items.at(i), shared);
        std::optional<SearchRowProduct::Key>& key = listed[i];
        // setOfferPicture reads the ids out of the key, so the key may be moved into the row only
        // afterwards. Unlike addSearchOfferProduct, the row gets a product made from key and
        // source, not a ProductVO record.
        if (key && setOfferPicture(row, key->brochureID, key->spreadID, shared))
            row.product = SearchRowProduct::listed(std::move(*key), products);
        rows.append(std::move(row));
    }
    return rows;
}

const BrochureModel::OfferRows::Picture& BrochureModel::pictureOf(const QString& brochureId,
                                                                  const QString& spreadId,
                                                                  OfferRows& shared) const
{
    std::pair<QString, QString> key{brochureId, spreadId};
    // Several items may lie on one spread, so its record and its QVariant are made once per pair
    // of brochure and spread id. A miss is stored as well and spares the same search for a later
    // item.
    const auto found = shared.pictures.find(key);
    if (found != shared.pictures.end())
        return found->second;
    OfferRows::Picture picture;
    const Brochure brochure = getBrochureByBrochureID(brochureId);
    picture.spread = brochure ? getSpreadById(*brochure, spreadId) : std::nullopt;
    if (picture.spread)
        picture.value = QVariant::fromValue(*picture.spread);
    return shared.pictures.emplace(std::move(key), std::move(picture)).first->second;
}

SearchedProductVO BrochureModel::offerRow(const RepItemVO& item, OfferRows& shared) const
{
    SearchedProductVO row;
    row.greyedOut = item.greyedOut;
    row.checkboxTicked = item.checkboxTicked;
    row.lineNr = item.lineNr;
    row.lineNrNm = item.lineNrNm;
    row.lineNrShrtDescTxt = item.lineNrShrtDescTxt;
    row.campaignNumber = item.campaignNumber;
    row.brchrPrcAmt = item.brchrPrcAmt;
    row.itemFscNr = JsConv::toInt32(item.itemFscNr);
    row.prodTyp = item.prodTyp;
    row.campaignYear = decimalText(item.cmpgnYrNr);
    row.iconPlaceholder = iconPlaceholder;
    row.thumbDownloadBg = thumbDownloadBg;
    if (userIsRep())
        row.maxQnty = prodLimitOf(item.prodTyp);
    setDefaultCustomer(row, shared.customer);
    // Every item record carries the flag, so the brochure picture is always looked for.
    row.isSupportFullRepOrd = true;
    return row;
}

bool BrochureModel::setOfferPicture(SearchedProductVO& row, const QString& brochureId,
                                    const QString& spreadId, OfferRows& shared) const
{
    const OfferRows::Picture& picture = pictureOf(brochureId, spreadId, shared);
    if (!picture.spread)
        return false;
    row.setSpreadPicture(*picture.spread, picture.value);
    return true;
}

QString BrochureModel::getFullCampignYearNr(const QString& year, double campaignNumber)
{
    // Builds the key that filterOrderTypByCmpgNr takes: the years "24" and "2024" with campaign 5
    // both give "2024_5".
    const QString fullYear = year.size() > 2 ? year : QStringLiteral("20") + year;
    return fullYear + QLatin1Char('_') + decimalText(campaignNumber);
}

// The first order type that takes the row's campaign; none leaves the row's own fields.
void BrochureModel::applyOrderType(SearchedProductVO& row) const
{
    const QString key = getFullCampignYearNr(row.campaignYear, row.campaignNumber);
    const QList<OrderTypeVO> orderTypes =
        m_profile ? m_profile->filterOrderTypByCmpgNr(key) : QList<OrderTypeVO>();
    if (orderTypes.isEmpty())
        return;
    const OrderTypeVO& first = orderTypes.first();
    row.orderType = first.ordTyp;
    row.orderTypeId = first.ordTypLbl;
    row.extras.insert(SearchedProductVO::ORDER_CAMPAIGN_NUMBER, decimalText(first.cmpgnNr));
    row.extras.insert(SearchedProductVO::ORDER_CAMPAIGN_YEAR, decimalText(first.cmpgnYrNr));
}

void BrochureModel::addIemInWhistlist(SearchedProductVO row, int quantity)
{
    WishlistItemVO line;
    // A row value of 0 is passed to the line as -1, the mark for a number that was not given.
    line.fSC = row.itemFscNr != 0 ? row.itemFscNr : -1;
    if (AppConstants::supportFullRepOrd) {
        // The order type chosen on the row stands; only a row without one takes the first.
        if (row.orderType.isEmpty())
            applyOrderType(row);
        fillFromItem(line, row);
    } else if (!fillFromBrochure(line, row)) {
        // Without a brochure product there is no line to build, and no event is raised.
        return;
    }
    line.campaignID = decimalText(row.campaignNumber);
    line.customerDetailsVO = row.customerVo();
    line.campaignYear = row.campaignYear;
    line.prodTyp = row.prodTyp;
    // -1 asks for the row's own quantity; handedQuantity returns it for amounts that cannot be
    // used.
    line.productQuantity = quantity != -1 ? quantity : row.productQuantity;
    bus()->raise(WishlistEvent::ADD_WISHLIST_ITEM, QVariant::fromValue(line));
}

// The product's row with its brochure and spread; nothing when either is not held.
std::optional<SearchedProductVO> BrochureModel::brochureRowOf(const ProductVO& product) const
{
    const Brochure brochure = getBrochureByBrochureID(product.brochureID);
    if (!brochure)
        return std::nullopt;
    const std::optional<SpreadVO> spread = getSpreadById(*brochure, product.spreadID);
    if (!spread)
        return std::nullopt;
    return addSearchProduct(*brochure, spread, product);
}

void BrochureModel::addGlimraItemstoWishlistForCust(const QJsonArray& items)
{
    handOver(items, [this](double campaign, const QString& lineNr) {
        const std::optional<ProductVO> product = searchProductInProductTable(campaign, lineNr);
        return product ? brochureRowOf(*product) : std::nullopt;
    });
}

void BrochureModel::addGlimraItemstoWishlistForRep(const QJsonArray& items)
{
    // Representatives' items are looked up in the RepItemVO table and not in the product table;
    // addSearchOfferProduct then adds the brochure product and its picture if there are any.
    handOver(items, [this](double campaign, const QString& lineNr) {
        const std::optional<RepItemVO> item = searchProductInRepItemTable(campaign, lineNr);
        return item ? std::optional(addSearchOfferProduct(*item)) : std::nullopt;
    });
}

// Each item's line goes to the bag before the next is looked up; the bag opens after the last.
void BrochureModel::handOver(
    const QJsonArray& items,
    const std::function<std::optional<SearchedProductVO>(double, const QString&)>& rowOf)
{
    QVariantList notFound;
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        const QString lineNr = textOf(item, QStringLiteral("prodLineNum"));
        const std::optional<SearchedProductVO> row =
            rowOf(JsConv::toNumber(item.value(QStringLiteral("cmpNum"))), lineNr);
        if (!row) {
            notFound.append(lineNr);
            continue;
        }
        addIemInWhistlist(*row, handedQuantity(item.value(QStringLiteral("productQty"))));
    }
    // Unknown lines do not stop the hand-over: their numbers are gathered for AppConstants, and
    // the bag opens in either case, even when items is empty.
    if (!notFound.isEmpty())
        AppConstants::BEXA_GLIMRA_PRODUCTS_ARR = notFound;
    bus()->raise(WishlistEvent::SHOW_VIEW);
}

// ---------------------------------------------------------------------------------------------
// Download queue

BrochureModel::Brochure BrochureModel::brochureOfId(const QString& brochureId) const
{
    return brochureIdMap.value(brochureId);
}

// Demonstration mode reads its packaged answers and pictures with no network.
bool BrochureModel::isOnline() const
{
    if (BrochureImageFetch::isDemonstration(m_appConfig))
        return true;
    return m_network && m_network->hasNetworkConnection();
}

bool BrochureModel::queueJobRuns() const
{
    return m_runningJob == JobKind::Queue;
}

void BrochureModel::checkForNetwork()
{
    // inState steers this method: 0 means that the list is still to be loaded, 1 that it is held
    // or that the queue stands between two jobs, 2 that page notices are coming in. Code that
    // wants the queue started must have set a value other than 0, as startSequence does.
    if (inState == 0)
        onInitialLoad();
    else
        startBrochureDownload();
}

void BrochureModel::onInitialLoad()
{
    if (!isOnline()) {
        bus()->raise(BrochureModelEvents::NO_NETWORK_MESSAGE);
        return;
    }
    if (!isInitialLoadComplete)
        loadBrochures();
}

void BrochureModel::startBrochureDownload()
{
    if (m_downloader)
        m_downloader->setDownloadingResumeEnabled(false);
    if (isOnline()) {
        beginDownload();
        return;
    }
    // Offline the entries stay in brochureQueue and the counter goes back to the first, so a later
    // start runs the queue from its head.
    downloadCounter = 0;
    cancelQueueJob();
    bus()->raise(BrochureModelEvents::NO_NETWORK_MESSAGE);
}

// The cover chain's jobs are never replaced: the queue waits for the chain and starts when it
// ends or stops.
void BrochureModel::beginDownload()
{
    if (isCoverDownloading || m_runningJob == JobKind::Cover)
        return;
    if (m_downloader)
        m_downloader->resetManager();
    m_runningJob = JobKind::None;
    if (downloadCounter < 0 || downloadCounter >= brochureQueue.size())
        return;
    DownloadBrochureVO& entry = brochureQueue[downloadCounter];
    const Brochure brochure = brochureOfId(entry.brochureId);
    if (!brochure)
        return;
    downloadBrochureIndex = entry.brochureIndex;
    // From here on the entry has begun: resumeDelayCheck takes -1 as running and otherwise
    // compares this count between its two looks.
    entry.spreadLoaded = 0;
    downloadBrochurePages(brochure, entry.isDownloadFull);
}

void BrochureModel::startSequence()
{
    isInsideBrochure = true;
    isDownloadPending = false;
    isDownloadingPages = true;
    // checkForNetwork would go the way of the list request if this were still 0.
    inState = 1;
    checkForNetwork();
}

// The job of the queue is stopped; a cover job of the chain is never touched.
void BrochureModel::cancelQueueJob()
{
    if (!queueJobRuns() || !m_downloader)
        return;
    m_downloader->cancelDownload();
    m_runningJob = JobKind::None;
}

void BrochureModel::addDownloadRequest(const Brochure& brochure, int index, bool full)
{
    if (!brochure)
        return;
    brochure->isDownloadedCancelled = 0;
    if (full)
        brochure->isDownloadingFull = 1;
    else
        brochure->isDownloadingMini = 1;
    brochure->isDownloading = 0;
    updateBrochureDS(brochure, index);
    DownloadBrochureVO entry;
    entry.brochureId = brochure->brochureID;
    entry.isDownloadFull = full;
    entry.brochureIndex = index;
    brochureQueue.append(entry);
    // The entry is queued in any case, and isDownloadPending records that it waits. If the queue
    // is already running, onQueueComplete reaches it in turn; if the cover chain is running,
    // startWaitingEntries picks it up when the chain ends.
    isDownloadPending = true;
    saveBrochure(brochure);
    if (isDownloadingPages || isCoverDownloading)
        return;
    startSequence();
}

// Requests that waited for the chain, and a queue restart it held back.
void BrochureModel::startWaitingEntries()
{
    if (brochureQueue.isEmpty() || queueJobRuns())
        return;
    // The queue was marked as running but its start was turned away by beginDownload during the
    // chain, so it is tried again. In the other case below, a pending request starts the queue for
    // the first time.
    if (isDownloadingPages) {
        if (inState != 0)
            checkForNetwork();
        return;
    }
    if (!isDownloadPending)
        return;
    startSequence();
}

// A full download resumes at the spread before the first one not stored, so spreads missing
// after a gap are fetched too; files already present cost nothing.
void BrochureModel::downloadBrochurePages(const Brochure& brochure, bool full)
{
    m_totalSpreadsDownloaded = 0;
    DownloadManagerVO job;
    job.brochureID = brochure->brochureID;
    job.imageSize = LARGE;
    job.smallImageSize = SMALL;
    isInsideBrochure = true;
    // With ten spreads of which the first four are stored, firstMissing is 4, so start is 3 and
    // the count of finished spreads begins at 3 as well. With nothing stored, start stays -1; with
    // all ten stored it is 9. A mini download passes -1.
    int start = -1;
    if (full) {
        const QList<SpreadVO>& spreads = brochure->pagesCollection;
        int firstMissing = 0;
        while (firstMissing < spreads.size() && spreads[firstMissing].isDownloaded == 1)
            ++firstMissing;
        if (firstMissing > 0) {
            start = firstMissing - 1;
            m_totalSpreadsDownloaded = start;
        }
        job.brochureImageQueue = spreads;
        resetBrochureSequence(brochure);
    } else {
        job.brochureImageQueue = getBrochureMiniPages(*brochure);
    }
    if (job.brochureImageQueue.isEmpty()) {
        completeEmptyEntry(brochure);
        return;
    }
    if (!m_downloader)
        return;
    m_runningJob = JobKind::Queue;
    m_downloader->load(job, start);
}

void BrochureModel::resetBrochureSequence(const Brochure& brochure)
{
    for (int i = 0; i < brochure->pagesCollection.size(); ++i)
        brochure->pagesCollection[i].sequenceIndex = i;
    updateBrochureDS(brochure, downloadBrochureIndex);
}

QList<SpreadVO> BrochureModel::getBrochureMiniPages(const BrochureVO& brochure)
{
    // The spreads keep their pageIndex in the whole brochure, so a notice about a mini page still
    // finds its place in pagesCollection.
    QList<SpreadVO> mini;
    for (const SpreadVO& spread : brochure.pagesCollection) {
        if (spread.isMiniBrochureSpread == 1)
            mini.append(spread);
    }
    return mini;
}

QList<SpreadVO> BrochureModel::getMiniPages() const
{
    QList<SpreadVO> mini;
    for (const SpreadVO& spread : currentBrcohurePages) {
        if (spread.isMiniBrochureSpread != 1)
            continue;
        // The copy is numbered within the mini list, starting from 0, while its pageIndex in the
        // whole brochure stays untouched.
        mini.append(spread);
        mini.last().sequenceIndex = int(mini.size()) - 1;
    }
    return mini;
}

QList<SpreadVO> BrochureModel::getDownloadableSpread(const QList<SpreadVO>& spreads)
{
    QList<SpreadVO> missing;
    for (const SpreadVO& spread : spreads) {
        // Values other than 1 count as missing, so also the -1 of a spread that was reported as
        // stored without a path.
        if (spread.isDownloaded != 1)
            missing.append(spread);
    }
    return missing;
}

void BrochureModel::onBrochureProgress(const Event& event)
{
    // Cover notices and notices during a sync do not belong to the queue. A notice that comes
    // while offline is not recorded: inState is already 2, so checkForNetwork takes the download
    // path, which cancels the job and reports the missing network.
    if (isSyncOn || !queueJobRuns())
        return;
    inState = 2;
    if (!isOnline()) {
        checkForNetwork();
        return;
    }
    const DownloadProgressVO progress = DownloadEvent(event).downloadProgressVO();
    const Brochure brochure = brochureOfId(progress.brochureID);
    if (!brochure)
        return;
    brochure->isDownloading = 1;
    brochure->inAction = 1;
    const int page = progress.pageVO.pageIndex;
    // onSpreadLoadComplete writes to pagesCollection at this index without a test of its own, so
    // it has to be checked here.
    if (page < 0 || page >= brochure->pagesCollection.size())
        return;
    raiseProgress(onSpreadLoadComplete(brochure, progress), brochure);
}

void BrochureModel::raiseProgress(const BrochureModelEventVO& payload, const Brochure& brochure)
{
    if (brochure->isDownloadingMini > 0)
        bus()->dispatch(BrochureModelEvents(BrochureModelEvents::BROCHURE_MINI_PROGRESS,
                                            QVariant::fromValue(payload)));
    if (brochure->isDownloadingFull > 0)
        bus()->dispatch(BrochureModelEvents(BrochureModelEvents::BROCHURE_FULL_PROGRESS,
                                            QVariant::fromValue(payload)));
}

void BrochureModel::onDownloadComplete(const Event& event)
{
    if (isSyncOn || m_runningJob == JobKind::None)
        return;
    // A completed job shows that the queue moves, so the next call of resumeBrochuresDownloading
    // may start a new check.
    m_isResumeDownloadingChecking = false;
    if (!isOnline()) {
        if (m_runningJob == JobKind::Cover)
            onCoverOffline();
        return;
    }
    const DownloadProgressVO progress = DownloadEvent(event).downloadProgressVO();
    if (m_runningJob == JobKind::Cover) {
        onCoverComplete(progress);
        return;
    }
    onQueueComplete(progress);
}

void BrochureModel::onCoverComplete(const DownloadProgressVO& progress)
{
    // Released first, because the steps below may start the next cover job, which sets it again.
    // coverBrochure is the brochure the job was made for; its cover record is rebuilt from the
    // notice, and an image that failed gets mark 0 and an empty path.
    m_runningJob = JobKind::None;
    const Brochure brochure = coverBrochure;
    SpreadVO cover = progress.pageVO;
    brochure->isCoverDownloaded = progress.isSuccess ? 1 : 0;
    cover.mediumImagePathLocal = progress.isSuccess ? progress.imageLocalPath : QString();
    cover.isDownloaded = progress.isSuccess ? 1 : 0;
    brochure->isSmallCoverDownloaded = progress.isSmallImageSuccess ? 1 : 0;
    cover.smallImagePathLocal =
        progress.isSmallImageSuccess ? progress.smallImageLocalPath : QString();
    cover.isSmallDownloaded = progress.isSmallImageSuccess ? 1 : 0;
    brochure->coverPage = cover;
    brochure->isDownloading = 0;
    if (isInitialLoadComplete)
        return;
    // With full ordering and no merge going on, the chain moves to the next cover without asking
    // for page data. Otherwise the page data is fetched first and afterDataStep moves the chain.
    if (AppConstants::supportFullRepOrd && !isSyncing() && !AppConstants::isRepLogout) {
        ++coverIndex;
        bus()->dispatch(LoaderProgressEvent::step(coverIndex + 1, brochuresCount));
        loadCovers();
        return;
    }
    getBrochuresData(brochure, coverIndex, cover.mediumImagePathLocal, cover.smallImagePathLocal);
}

// Without the network the chain cannot go on: it stops as after a failed data request, so that
// downloads are not held behind it and a running sync ends instead of waiting for ever.
void BrochureModel::onCoverOffline()
{
    stopChain();
    bus()->dispatch(AppErrorEvent(AppErrorEvent::NETWORK_FAILURE));
}

void BrochureModel::onQueueComplete(const DownloadProgressVO& progress)
{
    m_runningJob = JobKind::None;
    if (downloadCounter < 0 || downloadCounter >= brochureQueue.size())
        return;
    const bool full = brochureQueue[downloadCounter].isDownloadFull;
    // The list's record at the remembered index comes first; the id in the notice is the fallback
    // when the index lies outside the list.
    const Brochure brochure =
        downloadBrochureIndex >= 0 && downloadBrochureIndex < brochuresCollection.size()
            ? brochuresCollection[downloadBrochureIndex]
            : brochureOfId(progress.brochureID);
    if (!brochure)
        return;
    // The marks are changed before onSpreadLoadComplete, which saves the record and copies it into
    // the payload, so both already show the finished state.
    if (full) {
        brochure->isDownloadedFull = 1;
        brochure->isDownloadingFull = 0;
    } else {
        brochure->isDownloadedMini = 1;
        brochure->isDownloadingMini = 0;
    }
    brochure->isDownloading = 0;
    brochure->inAction = 0;
    const int page = progress.pageVO.pageIndex;
    if (page >= 0 && page < brochure->pagesCollection.size()) {
        const BrochureModelEventVO payload = onSpreadLoadComplete(brochure, progress);
        bus()->dispatch(BrochureModelEvents(full ? BrochureModelEvents::BROCHURE_FULL_PROGRESS
                                                 : BrochureModelEvents::BROCHURE_MINI_PROGRESS,
                                            QVariant::fromValue(payload)));
    } else {
        // Reached by completeEmptyEntry with page -1: there is no spread to record, so the
        // brochure is saved here and the event carries a blank spread.
        saveBrochure(brochure);
        const BrochureModelEventVO payload{*brochure, downloadBrochureIndex, SpreadVO()};
        bus()->dispatch(BrochureModelEvents(full ? BrochureModelEvents::BROCHURE_FULL_PROGRESS
                                                 : BrochureModelEvents::BROCHURE_MINI_PROGRESS,
                                            QVariant::fromValue(payload)));
    }
    // With two entries the counter goes from 0 to 1 and the next job starts through
    // checkForNetwork; when the second ends, 1 equals size minus 1 and the queue is emptied.
    // Finished entries stay in the queue until then.
    if (downloadCounter == brochureQueue.size() - 1) {
        downloadCounter = 0;
        isDownloadingPages = false;
        brochureQueue.clear();
        inState = 1;
        return;
    }
    ++downloadCounter;
    m_totalSpreadsDownloaded = 0;
    inState = 1;
    checkForNetwork();
}

// The downloader reports nothing for a job without spreads, so such an entry completes here
// at once instead of holding every later entry behind it.
void BrochureModel::completeEmptyEntry(const Brochure& brochure)
{
    m_runningJob = JobKind::Queue;
    DownloadProgressVO progress;
    progress.brochureID = brochure->brochureID;
    // -1 lies outside any page list and steers onQueueComplete past the recording of a spread.
    progress.pageVO.pageIndex = -1;
    onQueueComplete(progress);
}

BrochureModelEventVO BrochureModel::onSpreadLoadComplete(const Brochure& brochure,
                                                         const DownloadProgressVO& progress)
{
    // The last payload shares the spreads; let it go first, so the write below does not copy
    // the whole list on every notice.
    brochureModelEventVO.reset();
    // The caller has checked pageIndex. The spread from the notice replaces the held one, with its
    // paths and marks set: 1 for stored, 0 for failed, -1 for a success without a path.
    SpreadVO spread = progress.pageVO;
    const bool large = progress.isSuccess;
    spread.mediumImagePathLocal = large ? progress.imageLocalPath : QString();
    spread.isDownloaded = large ? (progress.imageLocalPath.isEmpty() ? -1 : 1) : 0;
    const bool small = progress.isSmallImageSuccess;
    spread.smallImagePathLocal = small ? progress.smallImageLocalPath : QString();
    spread.isSmallDownloaded = small ? (progress.smallImageLocalPath.isEmpty() ? -1 : 1) : 0;
    // Counts the notices of this job, continuing from the value set in downloadBrochurePages; the
    // same count goes to the queue entry, where resumeDelayCheck looks for growth.
    spread.sequenceIndex = m_totalSpreadsDownloaded;
    ++m_totalSpreadsDownloaded;
    brochure->spreadLoaded = m_totalSpreadsDownloaded;
    if (downloadCounter >= 0 && downloadCounter < brochureQueue.size())
        brochureQueue[downloadCounter].spreadLoaded = m_totalSpreadsDownloaded;
    const int count = int(brochure->pagesCollection.size());
    // Reckoned by place in the brochure, not by the number of stored spreads: page index 2 of 8
    // spreads gives 37.5, cut to 37.
    brochure->percentDownload = std::floor(double(spread.pageIndex + 1) / count * 100);
    brochure->pagesCollection[spread.pageIndex] = spread;
    // Copied after the changes, and kept as well so that resetDownloads can repeat the last
    // progress.
    const BrochureModelEventVO payload{*brochure, downloadBrochureIndex, spread};
    brochureModelEventVO = payload;
    putInList(brochure, downloadBrochureIndex);
    saveBrochure(brochure);
    return payload;
}

namespace {
void takeSpreadResult(SpreadVO& spread, const DownloadProgressVO& progress)
{
    // A failed image loses its local path and gets mark 0, so the spread counts as missing and can
    // be fetched again.
    spread.mediumImagePathLocal = progress.isSuccess ? progress.imageLocalPath : QString();
    spread.isDownloaded = progress.isSuccess ? 1 : 0;
    spread.isDownloading = 0;
    spread.smallImagePathLocal =
        progress.isSmallImageSuccess ? progress.smallImageLocalPath : QString();
    spread.isSmallDownloaded = progress.isSmallImageSuccess ? 1 : 0;
}
} // namespace

bool BrochureModel::recordsSpreadResult(const DownloadProgressVO& result) const
{
    // Rejects results that have no place in the held list, such as unknown brochures and page
    // indexes out of range, and any result while offline. onSpreadDownloadComplete uses the
    // brochure and the index untested and relies on this.
    if (brochuresCollection.isEmpty() || !isOnline())
        return false;
    const Brochure brochure = brochureOfId(result.brochureID);
    const int page = result.pageVO.pageIndex;
    return brochure && page >= 0 && page < brochure->pagesCollection.size();
}

// A job that carries a screen's own spread (a shared handle in itemData) gets the result there
// first, on success and failure alike, so that the screen may ask for a failed image again.
void BrochureModel::onSpreadDownloadComplete(const Event& event)
{
    const DownloadProgressVO progress = SpreadDownloadEvent(event).downloadProgressVO();
    const auto item = progress.itemData.value<std::shared_ptr<SpreadVO>>();
    SharedRecords::update(item, [&](SpreadVO& spread) { takeSpreadResult(spread, progress); });
    if (!recordsSpreadResult(progress))
        return;
    SpreadVO spread = progress.pageVO;
    takeSpreadResult(spread, progress);
    const Brochure brochure = brochureOfId(progress.brochureID);
    brochure->pagesCollection[spread.pageIndex] = spread;
    saveBrochure(brochure);
    putInList(brochure, brochure->brochureIndex);
}

// While a queue job runs the counter keeps indexing it.
void BrochureModel::onNetworkStatusChange()
{
    if (!m_appConfig || m_appConfig->userVO().isSetupDone != 1)
        return;
    if (!queueJobRuns())
        downloadCounter = 0;
    if (isSyncing() || AppConstants::isRepLogout)
        return;
    // Takes up a list load that was broken off while brochures were already held; an empty list is
    // not asked for from here.
    if (!isInitialLoadComplete && !brochuresCollection.isEmpty())
        checkForNetwork();
}

void BrochureModel::updateDownloadStatus(const Brochure& brochure, int index)
{
    if (!brochure)
        return;
    // isDownloadedFull and isDownloadedMini are kept: what was finished stays finished, while the
    // marks of running and cancelled downloads go.
    brochure->isDownloading = 0;
    brochure->isDownloadingFull = 0;
    brochure->isDownloadingMini = 0;
    brochure->isDownloadedCancelled = 0;
    updateBrochureDS(brochure, index);
}

// Moving on to a next entry keeps the queue marked as downloading. The cover chain's flag is
// left alone: a queue cancel must not end a chain that is still running.
void BrochureModel::stopDownloadInProgress(const Brochure& brochure, int index)
{
    cancelQueueJob();
    isDownloadingPages = false;
    // The test also holds for an empty queue, where 0 is compared with -1, so the given brochure
    // is still reported as cancelled.
    if (downloadCounter >= brochureQueue.size() - 1) {
        downloadCounter = 0;
        updateCancelledBrochure(brochure, index);
        brochureQueue.clear();
        return;
    }
    ++downloadCounter;
    isDownloadingPages = true;
    inState = 1;
    checkForNetwork();
}

void BrochureModel::updateCancelledBrochure(const Brochure& brochure, int index)
{
    if (!brochure)
        return;
    // The cancelled mark lives just for the event: the payload copies the record while it is 1,
    // then updateDownloadStatus sets it back to 0 and saves. Later readers of the held brochure no
    // longer find it, so handlers must take it from the payload.
    brochure->isDownloadedCancelled = 1;
    brochure->isDownloadingMini = 0;
    brochure->isDownloadingFull = 0;
    brochure->isDownloading = 0;
    brochure->inAction = 0;
    const BrochureModelEventVO payload{*brochure, index, SpreadVO()};
    bus()->dispatch(
        BrochureModelEvents(BrochureModelEvents::BROCHURE_CANCEL, QVariant::fromValue(payload)));
    updateDownloadStatus(brochure, index);
}

void BrochureModel::cancelQueue()
{
    cancelQueueJob();
    downloadCounter = 0;
    // Runs from the last entry to the first with a copy of each, so its values stay whole while
    // BROCHURE_CANCEL handlers run. A brochure that is no longer in the id map is passed over.
    for (int i = int(brochureQueue.size()) - 1; i >= 0; --i) {
        const DownloadBrochureVO entry = brochureQueue.at(i);
        updateCancelledBrochure(brochureOfId(entry.brochureId), entry.brochureIndex);
    }
    setInitialDownloadState();
}

void BrochureModel::setInitialDownloadState()
{
    isDownloadingPages = false;
    downloadCounter = 0;
    brochureQueue.clear();
}

void BrochureModel::resetDownloads()
{
    cancelQueueJob();
    // Repeats the last recorded progress to the listeners after the queue's job is cancelled;
    // without an earlier payload there is nothing to repeat. The marks are read from the payload's
    // copy, so they show the state at that notice.
    if (!brochureModelEventVO)
        return;
    const BrochureVO& brochure = brochureModelEventVO->currentBrochure;
    const QVariant payload = QVariant::fromValue(*brochureModelEventVO);
    if (brochure.isDownloadingMini > 0)
        bus()->dispatch(BrochureModelEvents(BrochureModelEvents::BROCHURE_MINI_PROGRESS, payload));
    if (brochure.isDownloadingFull > 0)
        bus()->dispatch(BrochureModelEvents(BrochureModelEvents::BROCHURE_FULL_PROGRESS, payload));
}

void BrochureModel::brochureDownloadNotification(const Brochure& brochure, int index, bool full)
{
    if (!brochure)
        return;
    const BrochureModelEventVO payload{*brochure, index, SpreadVO()};
    bus()->dispatch(BrochureModelEvents(full ? BrochureModelEvents::BROCHURE_FULL_PROGRESS
                                             : BrochureModelEvents::BROCHURE_MINI_PROGRESS,
                                        QVariant::fromValue(payload)));
}

void BrochureModel::resumeBrochuresDownloading()
{
    // A snapshot of the queue is taken now and compared with the live queue after
    // WATCHDOG_CHECK_MS. The flag keeps a second check from being scheduled; resumeDelayCheck or a
    // completed job clears it.
    if (brochureQueue.isEmpty() || m_isResumeDownloadingChecking)
        return;
    Utils::log(QStringLiteral("start checking downloading working....."));
    m_oldBrochureQueue = brochureQueue;
    m_isResumeDownloadingChecking = true;
    Scheduler::current().after(WATCHDOG_CHECK_MS, this, [this] { resumeDelayCheck(); });
}

void BrochureModel::resumeDelayCheck()
{
    m_isResumeDownloadingChecking = false;
    // A queue that is empty or of another length has changed since the snapshot, so the check is
    // given up. Past this point both lists have the same length and can be read with one index.
    if (brochureQueue.isEmpty() || brochureQueue.size() != m_oldBrochureQueue.size()) {
        dropWatchdogCopy();
        return;
    }
    bool stalled = false;
    for (int i = 0; i < brochureQueue.size(); ++i) {
        const DownloadBrochureVO& entry = brochureQueue.at(i);
        const DownloadBrochureVO& copy = m_oldBrochureQueue.at(i);
        const Brochure brochure = brochureOfId(entry.brochureId);
        const int downloadedFull = brochure ? brochure->isDownloadedFull : 0;
        Utils::log(QStringLiteral("_queueItem : %1,, spreadLoaded: %2,, totalSpreadsDownloaded: %3")
                       .arg(entry.brochureId, JsConv::numberToText(entry.spreadLoaded))
                       .arg(m_totalSpreadsDownloaded));
        Utils::log(
            QStringLiteral("_oldQueueItem : %1,, spreadLoaded %2,, totalSpreadsDownloaded: %3")
                .arg(copy.brochureId, JsConv::numberToText(copy.spreadLoaded))
                .arg(m_totalSpreadsDownloaded));
        Utils::log(QStringLiteral("isDownloadedFull : %1, total pages: %2, downloadCounter : %3")
                       .arg(downloadedFull)
                       .arg(brochure ? brochure->totalSpread : 0)
                       .arg(downloadCounter));
        // A full entry that went from 5 to 7 spreads is running; one still at 5 has stalled. A
        // brochure fully downloaded or an entry with -1 counts as running as well. One stalled
        // entry is enough for a restart.
        const bool running = entry.spreadLoaded == -1 || downloadedFull == 1 ||
                             (entry.brochureId == copy.brochureId && entry.isDownloadFull &&
                              copy.isDownloadFull && entry.spreadLoaded > copy.spreadLoaded);
        if (running) {
            Utils::log(QStringLiteral("downloading is running continue......."));
            continue;
        }
        Utils::log(
            QStringLiteral("downloading is stopped for brochureID :%1").arg(entry.brochureId));
        stalled = true;
    }
    if (!stalled) {
        Utils::log(QStringLiteral("downloading is running remove old queue..."));
        dropWatchdogCopy();
        return;
    }
    Utils::log(QStringLiteral("downloading stopped resume downloading..."));
    // The flag is switched on while the queue's job still runs; the restart follows after
    // WATCHDOG_RESTART_MS, and startBrochureDownload switches it off again before it begins the
    // entry at the counter anew.
    if (queueJobRuns() && m_downloader)
        m_downloader->setDownloadingResumeEnabled(true);
    Scheduler::current().after(WATCHDOG_RESTART_MS, this, [this] { startBrochureDownload(); });
}

void BrochureModel::dropWatchdogCopy()
{
    if (m_downloader)
        m_downloader->setDownloadingResumeEnabled(false);
    m_oldBrochureQueue.clear();
    Utils::log(QStringLiteral("remove old downloading queue...."));
}

void BrochureModel::requestAllBrochures(int selectedIndex)
{
    selectedDownloadBrochureIndex = selectedIndex;
    m_allDataAsked.clear();
    getAllBrochureData();
}

void BrochureModel::selectForViewing(const Brochure& brochure, int index, bool isMini)
{
    if (!brochure)
        return;
    // This is a copy of the pages at the time of selection; getMiniPages reads it, and later
    // downloads do not change it.
    currentBrcohurePages = brochure->pagesCollection;
    defaultCampaignIndex = index;
    selectedBrochure = brochure;
    selectedBrochureIndex = index;
    isFullView = !isMini;
}

// Each brochure's data is asked for once per run: data that holds no spreads would otherwise
// be asked for again and again.
void BrochureModel::getAllBrochureData()
{
    // Sends one request and returns; afterDataStep calls it again after each answer until no
    // brochure without spreads is left to ask for, and then the downloads are queued. With three
    // such brochures that makes three requests in a row.
    m_isAllBrochureDataDownloading = false;
    for (int i = 0; i < brochuresCollection.size(); ++i) {
        const Brochure& brochure = brochuresCollection[i];
        if (!brochure->pagesCollection.isEmpty() || m_allDataAsked.contains(brochure->brochureID))
            continue;
        m_allDataAsked.insert(brochure->brochureID);
        // Set before getBrochuresData, which reads the flag to mark the request as a step of this
        // run.
        m_isAllBrochureDataDownloading = true;
        getBrochuresData(brochure, i, brochure->coverPage.mediumImagePathLocal,
                         brochure->coverPage.smallImagePathLocal, true);
        return;
    }
    m_allDataAsked.clear();
    downloadAllBrochures();
}

void BrochureModel::downloadAllBrochures()
{
    // The selected brochure is queued ahead of the others, even if it is marked as downloaded. The
    // loop below leaves it out by its brochureIndex, which setPreviousBrochure has set to its
    // place in the list.
    if (selectedDownloadBrochureIndex >= 0 &&
        selectedDownloadBrochureIndex < brochuresCollection.size())
        donloadFullBrochureImages(brochuresCollection[selectedDownloadBrochureIndex]);
    // The loop runs over a copy, because addDownloadRequest writes into brochuresCollection.
    const QList<Brochure> brochures = brochuresCollection;
    for (const Brochure& brochure : brochures) {
        if (brochure->isDownloadedFull != 1 &&
            brochure->brochureIndex != selectedDownloadBrochureIndex)
            donloadFullBrochureImages(brochure);
    }
}

void BrochureModel::donloadFullBrochureImages(const Brochure& brochure)
{
    addDownloadRequest(brochure, brochure->brochureIndex, true);
}
