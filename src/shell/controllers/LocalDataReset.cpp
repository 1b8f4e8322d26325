/*
 * Puts local data and start values back, in separate operations that a caller combines as needed.
 * deleteAllLocalData empties the models and announces each through modelReset, but leaves the
 * pictures folder and the start flags alone; those belong to deleteAllImages and
 * resetAppInitValues. Models of features are looked up when needed and may be absent, while the
 * shell's own models are fetched in wire, which therefore has to run before any data is deleted.
 * LocalDataLoader also uses deleteStoredBrochures at start-up.
 */
#include "LocalDataReset.h"

#include "account/model/ILoginModel.h"
#include "addons/model/IDealsModel.h"
#include "ApplicationController.h"
#include "brochure/catalogue/model/IBrochureModel.h"
#include "brochure/shelf/model/IMyFavoritesModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "content/model/IMyMessagesModel.h"
#include "content/model/IZantModel.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/model/ErrorModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/Utils.h"
#include "customers/model/ICustomerDetailsModel.h"
#include "customers/model/ICustomerModel.h"
#include "customers/model/ICustPendingOrderModel.h"
#include "GlimraHandOff.h"
#include "history/model/IOrderHistoryModel.h"
#include "launch/model/IAppUpgradeModel.h"
#include "launch/model/ILaunchModel.h"
#include "offers/model/IOffersModel.h"
#include "order/model/model/IRepPendingOrderModel.h"
#include "platform/web/NativeWebView.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/ISocialProfileRepModel.h"
#include "push/model/IPushServiceModel.h"
#include "shell/model/CounterModel.h"
#include "shipping/model/IShippingAddressModel.h"
#include "wishlist/model/IWishlistModel.h"

namespace {
const QString IMAGES_FOLDER = QStringLiteral("images");
// Key of the stored twin of state().nOutageCallCount; resetAppInitValues sets both to 0 together.
const QString OUTAGE_CALL_COUNT = QStringLiteral("nOutageCallCount");
// Must match STORED_FAIL in ItemDataFollowUp.cpp, which writes the flag; with a different key the
// reset would leave an old failure stored.
const QString STORED_ITEM_FAIL = QStringLiteral("isRepItemLoadAndParseFail");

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

template <class Model>
void LocalDataReset::resetFeature(const QString& beanId)
{
    if (Model* model = state().feature<Model>())
        model->resetModel();
    // Emitted even when the feature is absent, so listeners get the same sequence of bean ids
    // whichever features are present.
    Q_EMIT modelReset(beanId);
}

void LocalDataReset::deleteAllLocalData(bool keepConfiguration)
{
    // The web pages' sessions go with the data: no page signs in as the one before.
    NativeWebView::clearCookies();
    // With keepConfiguration true this whole group is skipped, its signals included, and the first
    // id announced is repProfileModel.
    if (!keepConfiguration) {
        state().config->resetUserModel();
        Q_EMIT modelReset(QStringLiteral("appConfigModel"));
        // The language model may be null here; its id is announced regardless, as in resetFeature.
        if (state().language)
            state().language->resetModel();
        Q_EMIT modelReset(QStringLiteral("languageModel"));
        m_errors->resetModel();
        Q_EMIT modelReset(QStringLiteral("errorModel"));
        resetFeature<ILaunchModel>(QStringLiteral("launchModel"));
        resetFeature<ILoginModel>(QStringLiteral("loginModel"));
        m_lookups->resetModel();
        Q_EMIT modelReset(QStringLiteral("codeLookupConfigModel"));
        m_services->resetModel();
        Q_EMIT modelReset(QStringLiteral("serviceURLModel"));
    }
    // Emptied whether or not the configuration stays, in this order; the brochure rows go
    // between the customers and the brochure model.
    resetFeature<IRepProfileModel>(QStringLiteral("repProfileModel"));
    resetFeature<ISocialProfileRepModel>(QStringLiteral("socialProfileRepModel"));
    resetFeature<ICustomerDetailsModel>(QStringLiteral("customerDetailsModel"));
    resetFeature<IWishlistModel>(QStringLiteral("wishlistModel"));
    resetFeature<ICustomerModel>(QStringLiteral("customerModel"));
    // Announces the table's name rather than a bean id, so listeners receive BROCHURE_TABLE just
    // before brochureModel.
    deleteBrochureRows();
    resetFeature<IBrochureModel>(QStringLiteral("brochureModel"));
    resetFeature<IOrderHistoryModel>(QStringLiteral("orderHistoryModel"));
    resetFeature<ICustPendingOrderModel>(QStringLiteral("custPendingOrderModel"));
    resetFeature<IRepPendingOrderModel>(QStringLiteral("repPendingOrderModel"));
    resetFeature<IMyFavoritesModel>(QStringLiteral("myFavoritesModel"));
    resetFeature<IShippingAddressModel>(QStringLiteral("shippingAddressModel"));
    // Reset through the pointer from wire instead of resetFeature, so the signal has to be emitted
    // by hand.
    m_counters->resetModel();
    Q_EMIT modelReset(QStringLiteral("counterModel"));
    resetFeature<IOffersModel>(QStringLiteral("offersModel"));
    resetFeature<IMyMessagesModel>(QStringLiteral("myMessagesModel"));
    resetFeature<IDealsModel>(QStringLiteral("dealsModel"));
    // Runs for both values of keepConfiguration, and no modelReset is emitted for it.
    m_glimra->withdrawGlimraInfo();
}

// The brochure model keeps its rows through its own reset; the list is emptied here. A table
// never made (no brochure list was ever loaded) has nothing to delete.
void LocalDataReset::deleteBrochureRows()
{
    // The signal is kept out of deleteStoredBrochures because LocalDataLoader calls that one
    // during start-up, where no reset is being announced.
    deleteStoredBrochures();
    Q_EMIT modelReset(BROCHURE_TABLE);
}

void LocalDataReset::deleteStoredBrochures()
{
    // sqlite_master is SQLite's list of its own schema. Asking it first avoids running a DELETE on
    // a missing table, which SQLite answers with an error.
    const SqlResult table =
        m_plain->executeQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                             "'table' AND name = @name"),
                              {{QStringLiteral("name"), BROCHURE_TABLE}});
    // A failed look-up is treated like a missing table, and nothing is deleted. The DELETE removes
    // the rows and keeps the table. SQLite cannot bind a table name as a parameter, so the
    // constant is joined into the text.
    if (table.ok && !table.data.isEmpty())
        m_plain->executeQuery(QStringLiteral("DELETE FROM ") + BROCHURE_TABLE);
}

void LocalDataReset::deleteAllImages()
{
    Utils::deleteFolderAndContent(IMAGES_FOLDER);
}

// The set-up marks are left alone: only the reset that runs the set-up sequence again arms it,
// so a later network report never re-runs it in the middle of a session.
void LocalDataReset::resetAppInitValues(bool keepMarket)
{
    if (IAppUpgradeModel* upgrade = state().feature<IAppUpgradeModel>()) {
        upgrade->setIsErrorLogRequestCreated(false);
        upgrade->setIsAppUpgrading(false);
    }
    AppConfigModel& config = *state().config;
    // Holds until the next LocalDataLoader::getLocalData on a set-up device, which works the flag
    // out anew from isBrochureListLoaded.
    config.isMaidenLaunch = true;
    config.isFindRepViewFromMenu = false;
    config.isRepLoginFromMenu = false;
    config.isSearchFromQuikOrder = false;
    config.isRepViewFromMenu = false;
    config.isRepViewFromZant = false;
    config.isSearchFromMenu = false;
    config.editPinCliked = 0;
    if (IZantModel* zant = state().feature<IZantModel>())
        zant->setWebViewCreated(false);
    // 0 is the value that LocalDataLoader::resetUnfinishedBrochures takes as a list that never
    // finished loading.
    config.userVO().isBrochureListLoaded = 0;
    config.isOffersLoaded = false;
    config.isBrochurePacksLoaded = false;
    if (IOffersModel* offers = state().feature<IOffersModel>()) {
        // -1 stands for not asked for, as opposed to 0 for loading and 1 for loaded.
        offers->setItemDataLoaded(-1);
        // If this mark stayed set, ItemDataFollowUp::showRepItemDataRetryPopup would take the
        // alert as still open and show none at the next failure.
        offers->setRepItemRetryPopupOpened(false);
        offers->setItemLoadFailed(-1);
    }
    state().nOutageCallCount = 0;
    PersistenceModel::setValue(OUTAGE_CALL_COUNT, 0);
    // Stored copy of the flag set through setItemLoadFailed above; it is written even when there
    // is no offers model.
    PersistenceModel::setValue(STORED_ITEM_FAIL, -1);
    // The direction follows the market: a kept right-to-left market stays right to left.
    if (!keepMarket) {
        // Without keepMarket both codes become empty and the layout goes back to left to right;
        // with it, neither is touched.
        AppConstants::setSelectedCodes(QString(), QString());
        AppConstants::setIS_RTL(false);
    }
    // While this is true, ItemDataFollowUp sends item data outcomes to finishSignedOut, so it has
    // to be false for a later sign-in to get the normal handling.
    AppConstants::isRepLogout = false;
    if (IPushServiceModel* pushService = state().feature<IPushServiceModel>()) {
        pushService->setNetworkFailure(true);
        pushService->dropCachedPreferences();
    }
    AppConstants::isAppStarted = false;
}
