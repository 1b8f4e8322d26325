/*
 * Fetches the market list, turns the answer into a name-sorted list of markets with their
 * languages, marks the one that fits the device and keeps the result in memory and in the local
 * store. A call started by loadCountryList ends in onText or onCallFailed; onText builds, selects,
 * replaces the stored rows and only then announces the list. getData fills the same memory from
 * the stored rows instead. The memory is an optional: unset means that no list was loaded or that
 * resetModel dropped it, and readers then see an empty list.
 */
#include "LaunchModel.h"

#include "configuration/events/LaunchModelEvent.h"
#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/service/IServiceDirectory.h"

#include <QCollator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>

#include <algorithm>
#include <stdexcept>

namespace {
const QString GENERATE_MARKET_LIST = QStringLiteral("generateMarketList");
const QString SELECT_DEVICE_MARKET_LANGUAGE = QStringLiteral("selectDeviceMarketLanguage");
const QString ON_RESULT = QStringLiteral("onResult");
// errCode of a failure that has no number of its own.
const QString NO_ERROR_NUMBER = QStringLiteral("0");

// A shape the list cannot be built from.
class MarketListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The service gives a one-entry list as the entry itself.
QJsonArray asList(const QJsonValue& value, const char* name)
{
    // A missing value is neither array nor object and so throws, while an empty array passes: a
    // country without "languages" fails the whole answer, one with an empty list is merely left
    // out.
    if (value.isArray())
        return value.toArray();
    if (value.isObject())
        return QJsonArray{value};
    throw MarketListError(std::string("\"") + name + "\" is neither a list nor an object");
}

QJsonObject entryOf(const QJsonValue& value, const char* name)
{
    if (!value.isObject())
        throw MarketListError(std::string("an entry of \"") + name + "\" is not an object");
    return value.toObject();
}

QString textOf(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isUndefined() || value.isNull() ? QStringLiteral("") : JsConv::toText(value);
}

LanguageVO languageOf(const QJsonObject& language, int index)
{
    LanguageVO vo;
    vo.langItemIndex = index;
    vo.druxMarketId = textOf(language, "druxMarketId");
    vo.langCd = textOf(language, "langCd");
    vo.marketCd = textOf(language, "mrktCd");
    vo.languageDisplayName = textOf(language, "langDisplayName");
    vo.languageImage = textOf(language, "langImage");
    vo.isLive = textOf(language, "isLive");
    return vo;
}

// The device's language tag as phones give it, lower-cased: language and territory ("pt-br"),
// without the script subtag that Qt's list of preferred languages puts first.
QString deviceTag()
{
    const QLocale device;
    return (QLocale::languageToCode(device.language()) + QLatin1Char('-') +
            QLocale::territoryToCode(device.territory()))
        .toLower();
}
} // namespace

void LaunchModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_localModel = context.get<LocalDataModel>();
}

// The reference points into the model's own list, so a caller must not hold it across resetModel,
// which destroys that list. Before any load it refers to a shared empty list and is still valid.
const QList<MarketVO>& LaunchModel::marketList() const
{
    static const QList<MarketVO> none;
    return m_marketList ? *m_marketList : none;
}

QVariantList LaunchModel::marketListMaps() const
{
    QVariantList maps;
    for (const MarketVO& market : marketList())
        maps.append(Records::toMap(market));
    return maps;
}

void LaunchModel::setMarketList(const QList<MarketVO>& markets)
{
    m_marketList = markets;
    emit marketListChanged();
}

// The stored list is replaced only by a list that was read whole (onText).
void LaunchModel::loadCountryList()
{
    // A default AppConfigVO stands in while no settings are loaded, so the call is made all the
    // same.
    const AppConfigVO settings =
        m_appConfig && m_appConfig->settings() ? *m_appConfig->settings() : AppConfigVO();
    const QVariantMap fields{{QStringLiteral("devKey"), AppConstants::DEVICE_KEY_DRUX()},
                             {QStringLiteral("version"), settings.marketServiceUrlVersion}};
    registerRetry(QStringLiteral("loadCountryList"));
    call(GatewayCall(GET_MARKET_LIST, GET_MARKETS_LIST, GET_MARKETS_LIST)
             .at(marketListUrl())
             .withFields(fields)
             .withErrorCode(ERROR_CODE)
             .offeringRetry()
             .readAsText()
             .asList());
}

// The service URL list's "getMarketList" address; in demonstration mode the packaged answer.
QString LaunchModel::marketListUrl() const
{
    // Only live mode takes the address from the settings. Any other mode, or no settings at all,
    // asks the service directory, and without a directory the address is empty.
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    if (settings && settings->serviceMode == AppConfigModel::SERVICE_MODE_LIVE)
        return settings->marketServiceUrl;
    return directory() ? directory()->getServiceURL(GET_MARKETS_LIST) : QString();
}

void LaunchModel::resetModel()
{
    if (m_localModel)
        m_localModel->deleteAllItems<MarketVO>();
    m_marketList.reset();
    emit marketListChanged();
}

// A failed read leaves the list in memory as it was; a successful read of no rows replaces it with
// an empty list.
void LaunchModel::getData()
{
    if (!m_localModel)
        return;
    bool ok = false;
    const QList<MarketVO> stored = m_localModel->getAllItems<MarketVO>(&ok);
    if (ok)
        setMarketList(stored);
}

void LaunchModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    Q_UNUSED(call);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.body, &error);
    if (error.error != QJsonParseError::NoError) {
        reportParseFailure(ON_RESULT, error.errorString(), QString::number(int(error.error)));
        return;
    }
    // JSON whose root is not an object arrives here as an empty object and is refused for lacking
    // its response block. On refusal the former list stays, in memory and in the store.
    if (!generateMarketList(document.object()))
        return;
    // Must run before saveData and the signals, so that the marks are already set on the list that
    // is stored and shown.
    selectDeviceMarketLanguage();
    if (m_localModel)
        m_localModel->deleteAllItems<MarketVO>();
    // Saving adds rows, so without the deletion just before it the former list would remain beside
    // the new one.
    saveData();
    emit marketListChanged();
    bus()->raise(LaunchModelEvent::MARKET_LIST_LOADED);
}

void LaunchModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    Q_UNUSED(failure);
    recordErrorCode(call);
    bus()->raise(AppErrorEvent::NETWORK_FAILURE_RETRY);
}

// A shape that cannot be read is reported with the call's Retry. The list is built aside and
// taken only whole: a part of a list is neither shown nor stored.
bool LaunchModel::generateMarketList(const QJsonObject& answer)
{
    setLastAction(GENERATE_MARKET_LIST);
    QList<MarketVO> markets;
    std::optional<MarketVO> velisse;
    try {
        buildMarketList(answer, markets, velisse);
    } catch (const MarketListError& error) {
        reportParseFailure(GENERATE_MARKET_LIST, QString::fromUtf8(error.what()), NO_ERROR_NUMBER);
        return false;
    }
    // Assigned directly, not through setMarketList, so marketListChanged is not emitted before the
    // selection is made; onText emits it afterwards.
    m_marketList = markets;
    if (velisse)
        m_velisseMarketVO = *velisse;
    // Has to precede selectDeviceMarketLanguage, which tries m_deviceCountry before the device's
    // language tag.
    if (m_appConfig && m_appConfig->isVelisseApp())
        m_deviceCountry = VELISSE_MARKET;
    return true;
}

void LaunchModel::buildMarketList(const QJsonObject& answer, QList<MarketVO>& markets,
                                  std::optional<MarketVO>& velisse)
{
    const QJsonValue response = answer.value(GET_MARKETS_LIST_RESP);
    if (!response.isObject())
        throw MarketListError("the answer has no \"getMarketsListResp\"");
    const QJsonValue regions = response.toObject().value(QLatin1String("regions"));
    if (!regions.isArray())
        throw MarketListError("\"regions\" is not a list");

    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const bool liveOnly = settings && settings->showLiveMarket == SHOW_LIVE_ONLY;
    QCollator collator{QLocale()};
    const auto byName = [&collator](const MarketVO& a, const MarketVO& b) {
        return collator.compare(a.marketDisplayName, b.marketDisplayName) < 0;
    };

    for (const QJsonValue& regionValue : regions.toArray()) {
        const QJsonObject region = entryOf(regionValue, "regions");
        int marketId = 0;
        for (const QJsonValue& countryValue : asList(region.value("countries"), "countries")) {
            const QJsonObject country = entryOf(countryValue, "countries");
            MarketVO market;
            // Counts within one region and advances for left-out countries too: if the second of
            // three countries has no usable language, the others get 0 and 2. The id is therefore
            // no index into the sorted list.
            market.marketId = marketId++;
            market.marketDisplayName = textOf(country, "displayName");
            for (const QJsonValue& value : asList(country.value("languages"), "languages")) {
                const QJsonObject language = entryOf(value, "languages");
                if (liveOnly && JsConv::toInt32(language.value(QLatin1String("isLive"))) == 0)
                    continue;
                // The index counts kept languages only: when the first of two is dropped as not
                // live, the second gets 0.
                market.languages.append(languageOf(language, int(market.languages.size())));
                // Each kept language overwrites the code, so the market ends with that of its last
                // one.
                market.marketCd = market.languages.last().marketCd;
            }
            if (market.languages.isEmpty())
                continue;
            // This market is handed back separately and never enters the list; if several carry
            // the code, the last one counts.
            if (market.marketCd == VELISSE_MARKET) {
                velisse = market;
                continue;
            }
            // After every market of an equal name, so the order among equals is the answer's.
            const auto at = std::upper_bound(markets.begin(), markets.end(), market, byName);
            // The binary search needs a list already sorted by byName, which holds because every
            // market enters through this insert. Regions are thereby merged into one order.
            markets.insert(at, market);
        }
    }
}

void LaunchModel::selectDeviceMarketLanguage()
{
    setLastAction(SELECT_DEVICE_MARKET_LANGUAGE);
    if (!m_marketList)
        return;
    QList<MarketVO>& markets = *m_marketList;
    // A known device country decides alone: if no market matches it, nothing is marked and the
    // language tag is not tried for a market.
    if (!m_deviceCountry.isEmpty()) {
        QString country = m_deviceCountry.toLower();
        // The list's code for Britain is "uk", so a device country "GB" becomes "gb", then "uk",
        // and matches a market "UK".
        if (country == QLatin1String("gb"))
            country = QStringLiteral("uk");
        for (MarketVO& market : markets) {
            if (!country.contains(market.marketCd.toLower()))
                continue;
            market.isSelected = 1;
            bool found = false;
            for (LanguageVO& language : market.languages) {
                // Every language found in the tag is marked, not just the first; with none found,
                // the market's first language is taken.
                if (isLangaugeFound(language.langCd.toLower())) {
                    language.isSelected = 1;
                    found = true;
                }
            }
            if (!found && !market.languages.isEmpty())
                market.languages.first().isSelected = 1;
            return;
        }
        return;
    }
    for (MarketVO& market : markets) {
        for (LanguageVO& language : market.languages) {
            QString code = language.marketCd.toLower();
            // The reverse mapping of the branch above, since the device tag holds the territory as
            // "gb": a language of market "UK" is looked up as "gb" and found in "en-gb".
            if (code == QLatin1String("uk"))
                code = QStringLiteral("gb");
            if (isLangaugeFound(code)) {
                market.isSelected = 1;
                language.isSelected = 1;
                return;
            }
        }
    }
}

bool LaunchModel::isLangaugeFound(const QString& text) const
{
    // A substring test over the whole tag, which lets it serve language and market codes alike:
    // "pt-br" contains both "pt" and "br". The argument must be lower-case, as the tag is.
    return deviceTag().contains(text);
}

// Each market as a new row; a failed save is ignored, the list in memory being what counts.
void LaunchModel::saveData()
{
    if (m_localModel && m_marketList)
        m_localModel->saveAllItems(*m_marketList);
}
