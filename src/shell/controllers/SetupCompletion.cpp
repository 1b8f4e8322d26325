#include "SetupCompletion.h"

#include "ApplicationController.h"
#include "BexaMobileApp.h"
#include "brochure/catalogue/model/IBrochureModel.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/storage/AppStorage.h"
#include "core/time/Clock.h"
#include "core/utils/Utils.h"
#include "GlimraHandOff.h"
#include "ItemDataFollowUp.h"
#include "PushRegistration.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/ui/view/ViewNavigator.h"
#include "wishlist/model/IWishlistModel.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <exception>

namespace {
const QString OPT_VALUE = QStringLiteral("optValue");
const QString IS_REP_LOGOUT = QStringLiteral("isRepLogout");
const QString IMAGES_FOLDER = QStringLiteral("images");
const QString BROCHURE_LIST_VIEW = QStringLiteral("BrochureListView");
// The menu row of the brochures (or the messages) once set-up is complete.
constexpr int FIRST_WORKING_ROW = 1;

// The file a record's picture names, as an app-storage address, a file URL or a path in app
// storage; empty for anything else.
QString storedFileOf(const QString& picture)
{
    if (const QString path = AppStorage::pathOfAddress(picture); !path.isEmpty())
        return QFileInfo(path).absoluteFilePath();
    const QUrl url(picture);
    const QString path = url.isLocalFile() ? url.toLocalFile() : picture;
    return QFileInfo(path).isAbsolute() && AppStorage::isInside(path)
               ? QFileInfo(path).absoluteFilePath()
               : QString();
}

// The downloaded images go, all but the files named in held.
void deleteImagesBut(const QStringList& held)
{
    QSet<QString> kept;
    for (const QString& picture : held) {
        if (const QString file = storedFileOf(picture); !file.isEmpty())
            kept.insert(file);
    }
    if (kept.isEmpty()) {
        Utils::deleteFolderAndContent(IMAGES_FOLDER);
        return;
    }
    QDirIterator files(AppStorage::filePath(IMAGES_FOLDER), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = QFileInfo(files.next()).absoluteFilePath();
        if (!kept.contains(file))
            QFile::remove(file);
    }
}
} // namespace

void SetupCompletion::wire(Context&)
{
    m_glimra = &controller().part<GlimraHandOff>();
    m_push = &controller().part<PushRegistration>();
    m_itemData = &controller().part<ItemDataFollowUp>();
}

void SetupCompletion::subscribe(EventBus& bus)
{
    bus.on(AppEvent::SETUP_COMPLETE_FOR_REP, this, &SetupCompletion::onRepSetupComplete);
    bus.on(AppEvent::SETUP_COMPLETE_FOR_CUSTOMER, this, &SetupCompletion::onCustomerSetupComplete);
    bus.on(AppEvent::SETUP_COMPLETE_FOR_FINDAREP, this, &SetupCompletion::onFindARepSetupComplete);
    bus.on(AppEvent::LAUNCH_CUST_BROCHURE, this, &SetupCompletion::onLaunchCustomerBrochure);
}

// Raised by the PIN set-up, the PIN skip, the opt-in and profile screens ({optValue}) and by
// the sign-in after a logout ({isRepLogout: true}). A failure here must not stop the raising
// screen, which goes on to the working screen itself.
void SetupCompletion::onRepSetupComplete(const Event& event)
{
    try {
        completeRepSetup(event.dataMap());
    } catch (const std::exception& error) {
        Utils::log(QStringLiteral("Representative set-up completion failed: ") +
                   QString::fromStdString(error.what()));
    }
}

void SetupCompletion::completeRepSetup(const QVariantMap& data)
{
    AppConfigModel& config = *state().config;
    UserVO& user = config.userVO();
    if (data.contains(OPT_VALUE))
        user.isOptIn = data.value(OPT_VALUE).toInt();
    user.userModeSkip = 0;
    user.hasRep = 0;
    user.isRep = 1;
    user.isSetupDone = 1;
    config.editPinCliked = 0;
    // A re-sign-in: the signing-in screen shows the working screen and nothing is saved here.
    if (AppConstants::isRepLogout)
        return;
    user.lastSync = Clock::current().now();
    stampLastRefresh();
    config.saveData();
    m_glimra->updateGlimraInfo();
    state().bus->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    state().bus->raise(GlobalEvents::UPDATE_MENU_INDEX, FIRST_WORKING_ROW);
    config.saveUserData();
    if (!data.value(IS_REP_LOGOUT).toBool()) {
        m_push->registerRepForPushNotifications();
        if (IWishlistModel* wishlist = state().feature<IWishlistModel>())
            wishlist->resetModel();
    }
    addLockListeners();
    followItemData();
}

void SetupCompletion::followItemData()
{
    const int loaded = m_itemData->isRepItemDataLoadAndParsed();
    const int failed = m_itemData->isRepItemLoadAndParseFail();
    if (loaded == 0 && failed == 0) {
        // The item data answer takes the overlay down.
        LoadingManager::showBusyLoader(true);
        return;
    }
    if (failed == 1) {
        m_itemData->showRepItemDataRetryPopup();
        return;
    }
    if (!state().isSyncing() && AppConstants::supportFullRepOrd) {
        state().bus->raise(AppEvent::OPTIN_APP);
        state().isOptIn = true;
    }
}

void SetupCompletion::onCustomerSetupComplete()
{
    AppConfigModel& config = *state().config;
    UserVO& user = config.userVO();
    user.lastSync = Clock::current().now();
    user.userModeSkip = 0;
    user.hasRep = 0;
    user.isRep = 0;
    user.isSetupDone = 1;
    config.saveUserData();
    m_glimra->updateGlimraInfo();
    stampLastRefresh();
    state().bus->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    addLockListeners();
}

// The customer's new representative has brochures of their own: the list loads afresh. The
// screen that raised this refreshes the menu itself.
void SetupCompletion::onFindARepSetupComplete()
{
    AppConfigModel& config = *state().config;
    if (IBrochureModel* brochures = state().feature<IBrochureModel>())
        brochures->resetModel();
    // Her bag goes on to the representative: its lines keep the pictures they show.
    const IWishlistModel* bag = state().feature<IWishlistModel>();
    deleteImagesBut(bag ? bag->heldPictures() : QStringList());
    UserVO& user = config.userVO();
    user.lastSync = Clock::current().now();
    user.userModeSkip = 0;
    user.hasRep = 1;
    user.isRep = 0;
    config.isMaidenLaunch = true;
    user.isSetupDone = 1;
    config.saveUserData();
    m_glimra->updateGlimraInfo();
    stampLastRefresh();
    addLockListeners();
}

void SetupCompletion::onLaunchCustomerBrochure()
{
    state().bus->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    state().bus->raise(GlobalEvents::UPDATE_MENU_INDEX, FIRST_WORKING_ROW);
    state().config->saveUserData();
    if (state().app)
        state().app->viewNavigator()->pushView(BROCHURE_LIST_VIEW);
}

void SetupCompletion::stampLastRefresh()
{
    state().config->setSetting(&AppConfigVO::lastRefreshDelay, Clock::current().now());
}

void SetupCompletion::addLockListeners()
{
    if (state().addLockListeners)
        state().addLockListeners();
}
