#include "LocalDataLoader.h"

#include "AppConfigModel.h"
#include "AppConstants.h"
#include "CodeLookupConfigModel.h"
#include "Context.h"
#include "ControllerState.h"
#include "CounterModel.h"
#include "ErrorModel.h"
#include "IAnalyticsMarket.h"
#include "LanguageModel.h"
#include "ServiceURLModel.h"
#include "SetupFailure.h"
#include "Utils.h"

namespace {
const QString IMAGES_FOLDER = QStringLiteral("images");

// The first item of items whose field equals value; invalid when none.
QVariant itemWhere(const QVariant& items, const QString& field, const QString& value)
{
    for (const QVariant& item : items.toList()) {
        if (Utils::fieldOf(item, field).toString() == value)
            return item;
    }
    return {};
}
} // namespace

void LocalDataLoader::wire(Context& context)
{
    LanguageModel* language = &context.require<LanguageModel>();
    AppConfigModel* config = state().config;
    CodeLookupConfigModel* lookups = &context.require<CodeLookupConfigModel>();
    ServiceURLModel* services = &context.require<ServiceURLModel>();
    ErrorModel* errors = &context.require<ErrorModel>();
    CounterModel* counters = &context.require<CounterModel>();
    m_analyticsMarket = context.get<IAnalyticsMarket>();
    m_setUpModels = {
        {QStringLiteral("languageModel"), [language] { language->getData(); }},
        {QStringLiteral("appConfigModel"),
         [config] {
             if (!config->getData())
                 throw SetupFailure(QStringLiteral("the stored market settings cannot be read"));
         }},
        {QStringLiteral("codeLookupConfigModel"), [lookups] { lookups->getData(); }},
        {QStringLiteral("serviceURLModel"), [services] { services->getData(); }},
        feature(QStringLiteral("loginModel")),
        feature(QStringLiteral("wishlistModel")),
        feature(QStringLiteral("customerModel")),
        feature(QStringLiteral("customerDetailsModel")),
        feature(QStringLiteral("repProfileModel")),
        feature(QStringLiteral("socialProfileRepModel")),
        {QStringLiteral("errorModel"), [errors] { errors->getData(); }},
        feature(QStringLiteral("myFavoritesModel")),
    };
    m_fullOrderingModels = {
        feature(QStringLiteral("repPendingOrderModel")),
        feature(QStringLiteral("custPendingOrderModel")),
        feature(QStringLiteral("shippingAddressModel")),
        feature(QStringLiteral("offersModel")),
        feature(QStringLiteral("myMessagesModel")),
        {QStringLiteral("counterModel"), [counters] { counters->getData(); }},
        feature(QStringLiteral("dealsModel")),
    };
}

LocalDataLoader::Step LocalDataLoader::feature(const QString& beanId)
{
    return {beanId, [this, beanId] { state().features.call(beanId, "getData"); }};
}

void LocalDataLoader::run(const QList<Step>& steps)
{
    for (const Step& step : steps) {
        step.run();
        Q_EMIT modelLoaded(step.beanId);
    }
}

void LocalDataLoader::getLocalData()
{
    AppConfigModel& config = *state().config;
    config.getUserData();
    const UserVO& user = config.userVO();
    if (user.isSetupDone != 1)
        return;
    run(m_setUpModels);
    Utils::enableLog = config.settings() && config.settings()->enableLogging != 0;
    run({feature(QStringLiteral("launchModel"))});
    if (AppConstants::supportFullRepOrd)
        run(m_fullOrderingModels);
    resetUnfinishedBrochures(user);
    run({feature(QStringLiteral("brochureModel"))});
    config.loadXMLConfig();
    AppConstants::setSelectedCodes(user.marketCode, user.langCode);
    setAnalyticsMarket(user);
}

// A brochure list that never finished loading is loaded again from nothing.
void LocalDataLoader::resetUnfinishedBrochures(const UserVO& user)
{
    AppConfigModel& config = *state().config;
    config.isMaidenLaunch = false;
    if (user.isBrochureListLoaded != 0)
        return;
    state().features.call(QStringLiteral("brochureModel"), "resetModel");
    Utils::deleteFolderAndContent(IMAGES_FOLDER);
    config.isMaidenLaunch = true;
}

void LocalDataLoader::setAnalyticsMarket(const UserVO& user)
{
    if (!m_analyticsMarket)
        return;
    FeatureBeans& features = state().features;
    const QVariant market = itemWhere(features.value(QStringLiteral("launchModel.marketList")),
                                      QStringLiteral("marketCd"), user.marketCode);
    const QVariant language = itemWhere(Utils::fieldOf(market, QStringLiteral("languages")),
                                        QStringLiteral("langCd"), user.langCode);
    if (!language.isValid())
        return;
    m_analyticsMarket->setAnalyticsMarket(
        Utils::fieldOf(market, QStringLiteral("marketDisplayName")).toString(),
        Utils::fieldOf(language, QStringLiteral("languageDisplayName")).toString(),
        Utils::getCurrencyCodeByLanguageAndMarket(user.langCode, user.marketCode));
}
