#include "LocalDataReset.h"

#include "AppConfigModel.h"
#include "AppConstants.h"
#include "ApplicationController.h"
#include "CodeLookupConfigModel.h"
#include "Context.h"
#include "ControllerState.h"
#include "CounterModel.h"
#include "ErrorModel.h"
#include "GlimraHandOff.h"
#include "ItemDataFollowUp.h"
#include "LanguageModel.h"
#include "LocalDataModel.h"
#include "PersistenceModel.h"
#include "ServiceURLModel.h"
#include "Utils.h"

namespace {
const QString IMAGES_FOLDER = QStringLiteral("images");
const QString OUTAGE_CALL_COUNT = QStringLiteral("nOutageCallCount");
const QString STORED_ITEM_FAIL = QStringLiteral("isRepItemLoadAndParseFail");

// Emptied whether or not the configuration stays, in this order; the brochure rows go between
// the customers and the brochure model.
const QStringList profileAndCustomerModels{
    QStringLiteral("repProfileModel"), QStringLiteral("socialProfileRepModel"),
    QStringLiteral("customerDetailsModel"), QStringLiteral("wishlistModel"),
    QStringLiteral("customerModel")};
const QStringList orderModels{
    QStringLiteral("brochureModel"),         QStringLiteral("orderHistoryModel"),
    QStringLiteral("custPendingOrderModel"), QStringLiteral("repPendingOrderModel"),
    QStringLiteral("myFavoritesModel"),      QStringLiteral("shippingAddressModel")};
const QStringList offerModels{QStringLiteral("offersModel"), QStringLiteral("myMessagesModel"),
                              QStringLiteral("dealsModel")};
} // namespace

void LocalDataReset::wire(Context& context)
{
    m_errors = &context.require<ErrorModel>();
    m_lookups = &context.require<CodeLookupConfigModel>();
    m_services = &context.require<ServiceURLModel>();
    m_counters = &context.require<CounterModel>();
    m_plain = &context.require<LocalDataModel>();
    m_glimra = &controller().part<GlimraHandOff>();
}

void LocalDataReset::resetFeature(const QString& beanId)
{
    state().features.call(beanId, "resetModel");
    Q_EMIT modelReset(beanId);
}

void LocalDataReset::deleteAllLocalData(bool keepConfiguration)
{
    if (!keepConfiguration) {
        state().config->resetUserModel();
        Q_EMIT modelReset(QStringLiteral("appConfigModel"));
        if (state().language)
            state().language->resetModel();
        Q_EMIT modelReset(QStringLiteral("languageModel"));
        m_errors->resetModel();
        Q_EMIT modelReset(QStringLiteral("errorModel"));
        resetFeature(QStringLiteral("launchModel"));
        resetFeature(QStringLiteral("loginModel"));
        m_lookups->resetModel();
        Q_EMIT modelReset(QStringLiteral("codeLookupConfigModel"));
        m_services->resetModel();
        Q_EMIT modelReset(QStringLiteral("serviceURLModel"));
    }
    for (const QString& beanId : profileAndCustomerModels)
        resetFeature(beanId);
    deleteBrochureRows();
    for (const QString& beanId : orderModels)
        resetFeature(beanId);
    m_counters->resetModel();
    Q_EMIT modelReset(QStringLiteral("counterModel"));
    for (const QString& beanId : offerModels)
        resetFeature(beanId);
    m_glimra->withdrawGlimraInfo();
}

// The brochure model keeps its rows through its own reset; the list is emptied here. A table
// never made (no brochure list was ever loaded) has nothing to delete.
void LocalDataReset::deleteBrochureRows()
{
    const SqlResult table =
        m_plain->executeQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                             "'table' AND name = @name"),
                              {{QStringLiteral("name"), BROCHURE_TABLE}});
    if (table.ok && !table.data.isEmpty())
        m_plain->executeQuery(QStringLiteral("DELETE FROM ") + BROCHURE_TABLE);
    Q_EMIT modelReset(BROCHURE_TABLE);
}

void LocalDataReset::deleteAllImages()
{
    Utils::deleteFolderAndContent(IMAGES_FOLDER);
}

// The set-up marks are left alone: only the reset that runs the set-up sequence again arms it,
// so a later network report never re-runs it in the middle of a session.
void LocalDataReset::resetAppInitValues(bool keepMarket)
{
    FeatureBeans& features = state().features;
    features.setValue(QStringLiteral("appUpgradeModel.isErrorLogRequestCreated"), false);
    features.setValue(QStringLiteral("appUpgradeModel.isAppUpgrading"), false);
    AppConfigModel& config = *state().config;
    config.isMaidenLaunch = true;
    config.isFindRepViewFromMenu = false;
    config.isRepLoginFromMenu = false;
    config.isSearchFromQuikOrder = false;
    config.isRepViewFromMenu = false;
    config.isRepViewFromZant = false;
    config.isSearchFromMenu = false;
    config.editPinCliked = 0;
    features.setValue(QStringLiteral("zantModel.isWebViewCreated"), false);
    config.userVO().isBrochureListLoaded = 0;
    config.isOffersLoaded = false;
    config.isBrochurePacksLoaded = false;
    features.setValue(ItemDataFollowUp::LOADED, -1);
    features.setValue(ItemDataFollowUp::RETRY_OPEN, false);
    features.setValue(ItemDataFollowUp::FAILED, -1);
    state().nOutageCallCount = 0;
    PersistenceModel::setValue(OUTAGE_CALL_COUNT, 0);
    PersistenceModel::setValue(STORED_ITEM_FAIL, -1);
    // The direction follows the market: a kept right-to-left market stays right to left.
    if (!keepMarket) {
        AppConstants::setSelectedCodes(QString(), QString());
        AppConstants::setIS_RTL(false);
    }
    AppConstants::isRepLogout = false;
    features.setValue(QStringLiteral("pushServiceModel.isNetworkFailure"), true);
    features.call(QStringLiteral("pushServiceModel"), "dropCachedPreferences");
    AppConstants::isAppStarted = false;
}
