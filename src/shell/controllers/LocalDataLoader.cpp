/*
 * Loads the stored data into the models by running lists of named steps. wire builds the lists
 * once, and getLocalData runs them after reading the user record, which decides whether anything
 * else is loaded. Each step that finishes is announced by modelLoaded, while an exception from a
 * step ends the whole load at that point. The order matters: settings come before the code that
 * reads them, the market list before the analytics market, and leftovers of an unfinished brochure
 * load are removed before the brochure model loads.
 */
#include "LocalDataLoader.h"

#include "account/model/ILoginModel.h"
#include "addons/model/IDealsModel.h"
#include "analytics/model/IOmnitureController.h"
#include "ApplicationController.h"
#include "brochure/catalogue/model/IBrochureModel.h"
#include "brochure/shelf/model/IMyFavoritesModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "configuration/utils/PinAttemptLimit.h"
#include "content/model/IMyMessagesModel.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/model/ErrorModel.h"
#include "core/utils/Utils.h"
#include "customers/model/ICustomerDetailsModel.h"
#include "customers/model/ICustomerModel.h"
#include "customers/model/ICustPendingOrderModel.h"
#include "launch/model/ILaunchModel.h"
#include "LocalDataReset.h"
#include "offers/model/IOffersModel.h"
#include "order/model/model/IRepPendingOrderModel.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/ISocialProfileRepModel.h"
#include "SetupFailure.h"
#include "shell/model/CounterModel.h"
#include "shipping/model/IShippingAddressModel.h"
#include "wishlist/model/IWishlistModel.h"

namespace {
// LocalDataReset::deleteAllImages and LocalDatabases::wipe delete a folder of the same name;
// change the name in all of them together.
const QString IMAGES_FOLDER = QStringLiteral("images");

// The first record whose code equals code; null when none.
template <class Record>
const Record* itemWhere(const QList<Record>& items, QString Record::*field, const QString& code)
{
    // The field is passed as a pointer to member, so one template finds a market by marketCd and a
    // language by langCd.
    for (const Record& item : items) {
        if (item.*field == code)
            return &item;
    }
    return nullptr;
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
    // These steps capture model pointers that context.require delivered, so the models must
    // outlive this part. The entries made by feature() look their model up only when they run.
    m_setUpModels = {
        {QStringLiteral("languageModel"), [language] { language->getData(); }},
        {QStringLiteral("appConfigModel"),
         [config] {
             // The exception leaves through run and getLocalData: languageModel has been announced
             // by then, appConfigModel is not, and no later step runs.
             if (!config->getData())
                 throw SetupFailure(QStringLiteral("the stored market settings cannot be read"));
         }},
        {QStringLiteral("codeLookupConfigModel"), [lookups] { lookups->getData(); }},
        {QStringLiteral("serviceURLModel"), [services] { services->getData(); }},
        feature<ILoginModel>(QStringLiteral("loginModel")),
        feature<IWishlistModel>(QStringLiteral("wishlistModel")),
        feature<ICustomerModel>(QStringLiteral("customerModel")),
        feature<ICustomerDetailsModel>(QStringLiteral("customerDetailsModel")),
        feature<IRepProfileModel>(QStringLiteral("repProfileModel")),
        feature<ISocialProfileRepModel>(QStringLiteral("socialProfileRepModel")),
        {QStringLiteral("errorModel"), [errors] { errors->getData(); }},
        feature<IMyFavoritesModel>(QStringLiteral("myFavoritesModel")),
    };
    // Kept apart from the set-up models because getLocalData runs this list only when
    // AppConstants::supportFullRepOrd is set.
    m_fullOrderingModels = {
        feature<IRepPendingOrderModel>(QStringLiteral("repPendingOrderModel")),
        feature<ICustPendingOrderModel>(QStringLiteral("custPendingOrderModel")),
        feature<IShippingAddressModel>(QStringLiteral("shippingAddressModel")),
        feature<IOffersModel>(QStringLiteral("offersModel")),
        feature<IMyMessagesModel>(QStringLiteral("myMessagesModel")),
        {QStringLiteral("counterModel"), [counters] { counters->getData(); }},
        feature<IDealsModel>(QStringLiteral("dealsModel")),
    };
}

template <class Model>
LocalDataLoader::Step LocalDataLoader::feature(const QString& beanId)
{
    // The look-up sits inside the lambda, so wire can build the lists before a feature's model is
    // available. A step whose model is absent does nothing, yet run still emits its bean id.
    return {beanId, [this] {
                if (Model* model = state().feature<Model>())
                    model->getData();
            }};
}

void LocalDataLoader::run(const QList<Step>& steps)
{
    for (const Step& step : steps) {
        step.run();
        // Emitted after the load, so a listener can read the model's data; a step that throws is
        // never announced.
        Q_EMIT modelLoaded(step.beanId);
    }
}

void LocalDataLoader::getLocalData()
{
    AppConfigModel& config = *state().config;
    // Must come first, because the set-up mark tested below is part of the user record. With any
    // value other than 1 the method ends here and no modelLoaded is emitted.
    config.getUserData();
    const UserVO& user = config.userVO();
    if (user.isSetupDone != 1)
        return;
    run(m_setUpModels);
    PinAttemptLimit::settle(config);
    // Relies on appConfigModel having been loaded by the list above; without settings, logging is
    // off.
    Utils::enableLog = config.settings() && config.settings()->enableLogging != 0;
    // Has to run before setAnalyticsMarket, which searches the launch model's market list.
    run({feature<ILaunchModel>(QStringLiteral("launchModel"))});
    if (AppConstants::supportFullRepOrd)
        run(m_fullOrderingModels);
    // Placed ahead of the brochureModel step, so that step does not read rows left by an
    // unfinished load.
    resetUnfinishedBrochures(user);
    run({feature<IBrochureModel>(QStringLiteral("brochureModel"))});
    config.loadXMLConfig();
    AppConstants::setSelectedCodes(user.marketCode, user.langCode);
    setAnalyticsMarket(user);
}

// A brochure list that never finished loading is loaded again from nothing: rows a load stored
// before it was cut short, before the list was marked as loaded, go too.
void LocalDataLoader::resetUnfinishedBrochures(const UserVO& user)
{
    AppConfigModel& config = *state().config;
    // Starts as false and becomes true only at the end of the clean-up. With isBrochureListLoaded
    // at 0, the model, rows and pictures are cleared and the flag ends true; with 1, nothing is
    // deleted and it stays false.
    config.isMaidenLaunch = false;
    if (user.isBrochureListLoaded != 0)
        return;
    if (IBrochureModel* brochures = state().feature<IBrochureModel>())
        brochures->resetModel();
    // Needed besides resetModel, which leaves the stored rows in place. This call emits no
    // modelReset, unlike the deletion within deleteAllLocalData.
    controller().part<LocalDataReset>().deleteStoredBrochures();
    Utils::deleteFolderAndContent(IMAGES_FOLDER);
    config.isMaidenLaunch = true;
}

void LocalDataLoader::setAnalyticsMarket(const UserVO& user)
{
    IOmnitureController* analytics = state().feature<IOmnitureController>();
    const ILaunchModel* launch = state().feature<ILaunchModel>();
    if (!analytics || !launch)
        return;
    const MarketVO* market = itemWhere(launch->marketList(), &MarketVO::marketCd, user.marketCode);
    // The language is sought only within the matched market. If the market is unknown, or is found
    // but does not list user.langCode, the method returns and analytics keeps the market it had.
    const LanguageVO* language =
        market ? itemWhere(market->languages, &LanguageVO::langCd, user.langCode) : nullptr;
    if (!language)
        return;
    analytics->setMarket(market->marketDisplayName, language->languageDisplayName,
                         Utils::getCurrencyCodeByLanguageAndMarket(user.langCode, user.marketCode));
}
