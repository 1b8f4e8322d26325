/*
 * Loads the representative's profile, turns the record into the map the screen shows, and carries
 * a new photo from crop to upload. Whether the record was fetched, could not be fetched or was
 * only read from the model, it goes out as one SOCIAL_PROFILE_DATA_LOADED event, and the handler
 * of that event is where the display map is built. A cropped photo is held, scaled on a timer and
 * passed to the vanity model, whose answer returns over the bus. wire() has to run before
 * subscribe(), which hands on the camera service found there.
 */
#include "SocialProfileRepPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "forms/model/ICameraManager.h"
#include "forms/model/PhotoCaptureFlowRule.h"
#include "profile/events/SocialProfileEvent.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "profile/events/VanityNameModelEvent.h"
#include "profile/model/SocialProfileRepModel.h"
#include "profile/model/VanityNameModel.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"

namespace {
const QString TRACK_CLICK = QStringLiteral("trackClick");
} // namespace

SocialProfileRepPM::SocialProfileRepPM(QObject* parent)
    : PresentationModel(parent)
    , m_flow(new PhotoCaptureFlowRule(this))
{
    // The flow is a child of this object and lives as long as it does, so it is connected once
    // here; its services only arrive in subscribe().
    connect(m_flow, &PhotoCaptureFlowRule::captureStarted, this,
            &SocialProfileRepPM::onCaptureStarted);
    connect(m_flow, &PhotoCaptureFlowRule::photoCropped, this, &SocialProfileRepPM::uploadRepPhoto);
}

void SocialProfileRepPM::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_model = context.get<SocialProfileRepModel>();
    m_language = context.get<LanguageModel>();
    m_vanity = context.get<VanityNameModel>();
    m_network = context.get<NetworkManager>();
    // These three are plain pointers and, unlike the QPointers above, do not turn null when their
    // object goes, so the services have to outlive this model.
    m_tracker = context.get<IPageLoadTracker>();
    m_sync = context.get<ISyncState>();
    m_camera = context.get<ICameraManager>();
}

void SocialProfileRepPM::subscribe(EventBus& bus)
{
    m_flow->setServices(m_camera, &bus);
    bus.on(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED, this,
           &SocialProfileRepPM::onModelLoaded);
    // A failed load takes the same path as a good one: the overlay goes and the record the model
    // holds at that moment is shown.
    bus.on(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_FAILED, this,
           &SocialProfileRepPM::onModelLoaded);
    bus.on(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED, this,
           &SocialProfileRepPM::onSocialProfileRepLoaded);
    bus.on(VanityNameModelEvent::PHOTO_UPLOADED_SUCESSFULLY, this,
           &SocialProfileRepPM::onPhotoUploaded);
    bus.on(VanityNameModelEvent::PHOTO_UPLOADED_FAILED, this,
           &SocialProfileRepPM::onPhotoUploadedFailed);
    bus.on(ViewEvent::IMAGE_UPLOADED, this, &SocialProfileRepPM::onImageUploaded);
    bus.on(GlobalEvents::ENABLED_EDIT, this, [this] { setEditEnabled(true); });
}

void SocialProfileRepPM::tearDown()
{
    // The flow was given the bus as well, so it is taken off under its own pointer.
    if (EventBus* events = bus())
        events->off(m_flow);
    m_heldBitmap = QImage();
    m_selectedBitmap = QImage();
}

QString SocialProfileRepPM::text(const QString& key) const
{
    // Without a language model the key itself is shown, for example "global_title_error".
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

bool SocialProfileRepPM::fromMenu() const
{
    return m_config && m_config->isRepViewFromMenu;
}

// ---- Settings -----------------------------------------------------------------------------

bool SocialProfileRepPM::contactBarShown() const
{
    // With no configuration the bar is shown; otherwise only the market code "US" hides it.
    return !m_config || m_config->userVO().marketCode != NO_CONTACT_BAR_MARKET;
}

bool SocialProfileRepPM::cameraShown() const
{
    // Each link of this chain may be missing, and a missing one hides the camera, the opposite of
    // the contact bar's default.
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const FullRepOrderingVO* ordering = settings ? settings->fullRepOrderingBlock() : nullptr;
    return ordering && ordering->allowSocialImageEdit != 0;
}

bool SocialProfileRepPM::editShown() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings && settings->enableEditRepProfile != 0;
}

bool SocialProfileRepPM::menuButtonShown() const
{
    // fromMenu() is true only when m_config is set, so it has to stay on the left of the && to
    // guard the dereference.
    return fromMenu() && m_config->userVO().isRep == 1;
}

QString SocialProfileRepPM::viewPageName() const
{
    return fromMenu() ? MENU_PAGE : SETTINGS_PAGE;
}

QString SocialProfileRepPM::viewSection() const
{
    return fromMenu() ? MENU_SECTION : SETTINGS_SECTION;
}

void SocialProfileRepPM::loadFieldAppConfigModel()
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Without settings the rules keep the field list they already had.
    if (settings)
        m_rules.loadFields(settings->socialProfileFieldList);
}

void SocialProfileRepPM::activate()
{
    // The settings properties are worked out on each read and not stored, so bindings read them
    // again only when this signal fires.
    Q_EMIT settingsChanged();
    loadProfileService(true);
}

// ---- Loading and display ------------------------------------------------------------------

void SocialProfileRepPM::loadProfileService(bool load, bool force)
{
    const bool online = m_network && m_network->hasNetworkConnection();
    const bool syncing = m_sync && m_sync->isSyncing();
    // force skips the sync check and isAPICallReq(), but not the load flag, the connection or the
    // model. With load true during a sync, the stored record is shown; adding force fetches it.
    // With load false, force changes nothing.
    if (load && online && m_model && (force || (!syncing && m_model->isAPICallReq()))) {
        LoadingManager::showBusyLoader();
        m_model->loadSocialProfileRep();
        return;
    }
    announceRecord();
}

void SocialProfileRepPM::announceRecord()
{
    // A missing model yields a default record, so the event still goes out and the display is
    // still rebuilt.
    const SocialProfileRepVO record =
        m_model ? m_model->socialProfileRepVO() : SocialProfileRepVO();
    bus()->raise(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED, QVariant::fromValue(record));
}

void SocialProfileRepPM::onModelLoaded()
{
    LoadingManager::hideBusyLoader();
    announceRecord();
}

void SocialProfileRepPM::onSocialProfileRepLoaded(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // A payload of another type gives a default record here, not an error.
    const SocialProfileRepVO record = event.data().value<SocialProfileRepVO>();
    // The rules have to take in the record before the getters below are read, since the lines come
    // from them.
    m_rules.apply(record);
    const auto line = [](const SocialProfileDisplayRules::Line& shown) {
        return QVariantMap{{QStringLiteral("text"), shown.text},
                           {QStringLiteral("shown"), shown.shown}};
    };
    // The phone number and the post code read in the market's digits; the contact bar dials
    // the record's own.
    const auto number = [&line](SocialProfileDisplayRules::Line shown) {
        // The line is taken by value, so the change of digits stays in this copy and does not
        // reach the rules.
        shown.text = MarketDigits::of(shown.text);
        return line(shown);
    };
    const SocialProfileRepVO current = m_model ? m_model->socialProfileRepVO() : record;
    m_display = {
        {QStringLiteral("name"), m_rules.name()},
        {QStringLiteral("vanity"), line(m_rules.vanity())},
        {QStringLiteral("email"), line(m_rules.email())},
        {QStringLiteral("phone"), number(m_rules.phone())},
        {QStringLiteral("cityState"), line(m_rules.cityState())},
        {QStringLiteral("countyZip"), number(m_rules.countyZip())},
        {QStringLiteral("aboutMe"), line(m_rules.aboutMe())},
        {QStringLiteral("aboutMeHeaderShown"), m_rules.aboutMeHeaderShown()},
        {QStringLiteral("aboutMeHeader"), text(QStringLiteral("settings_about_me_header"))},
        {QStringLiteral("contacts"), SocialProfileDisplayRules::contactEntries(current)},
    };
    // Both the map and the photo address are set before either signal, so a slot on one never
    // reads a stale value of the other.
    m_photoUrl = record.photoUrl;
    Q_EMIT displayChanged();
    Q_EMIT photoChanged();
}

// ---- Buttons ------------------------------------------------------------------------------

void SocialProfileRepPM::cameraTapped()
{
    // A missing model counts as an empty account number, so it leads to the alert as well.
    const QString account = m_model ? m_model->socialProfileRepVO().acctNr : QString();
    if (!account.isEmpty()) {
        m_flow->start();
        return;
    }
    // The alert opens the editor through editTapped(), so the tracking and the button lock apply
    // as they do for the edit button.
    const AlertListener create(this, [this](const AlertPopupEvent&) { editTapped(); });
    AlertManager::showAlert(text(QStringLiteral("mdspi_body")),
                            text(QStringLiteral("mdspi_header")),
                            text(QStringLiteral("mdspi_btn_go")), create, true, {}, true);
}

// The editor hides the busy overlay and gives the button back (ENABLED_EDIT); its placeholder
// does neither, so until the editor exists the button stays usable and no overlay is shown.
void SocialProfileRepPM::editTapped()
{
    if (editorBuilt()) {
        setEditEnabled(false);
        LoadingManager::showBusyLoader();
    }
    track(VIEW, viewSection() + QStringLiteral(":RepView:EditButon"));
    // Emitted last, so an editor created during the signal finds the overlay up and the button
    // off, and can undo both.
    Q_EMIT editorRequested();
}

bool SocialProfileRepPM::editorBuilt()
{
    // The registry is asked on each call and nothing is cached, so editTapped() and editorUrl()
    // follow the same current answer.
    return ScreenRegistry::instance().screenNames().contains(EDITOR);
}

void SocialProfileRepPM::backTapped()
{
    track(VIEW, QStringLiteral("Settings:RepView:BackButton"));
    GlobalViewManager* views = context() ? context()->get<GlobalViewManager>() : nullptr;
    if (views && views->viewNavigator())
        views->viewNavigator()->popView();
}

QUrl SocialProfileRepPM::editorUrl() const
{
    if (editorBuilt())
        return ScreenRegistry::instance().resolve(EDITOR).url;
    return ControllerOverlays::placeholderUrl(EDITOR);
}

void SocialProfileRepPM::setEditEnabled(bool enabled)
{
    // An ENABLED_EDIT that arrives while the button is already usable ends here without a signal.
    if (m_editEnabled == enabled)
        return;
    m_editEnabled = enabled;
    Q_EMIT editEnabledChanged();
}

void SocialProfileRepPM::track(const QString& view, const QString& linkName)
{
    if (!m_tracker)
        return;
    // Section and page name are read at the time of the tap: "RepSocialProfile" when the screen
    // came from the menu, "Settings" otherwise.
    m_tracker->track(viewSection(), view, TRACK_CLICK,
                     QVariantMap{{QStringLiteral("viewPageName"), viewPageName()},
                                 {QStringLiteral("linkName"), linkName}});
}

// ---- The photo ----------------------------------------------------------------------------

void SocialProfileRepPM::onCaptureStarted(bool camera)
{
    track(CAPTURE_VIEW, camera ? QStringLiteral("RepresentativeSocialProfile:Upload a Picture")
                               : QStringLiteral("RepresentativeSocialProfile:ChooseFromLibrary"));
}

void SocialProfileRepPM::cropClosed(const QVariant& bitmapData)
{
    // No upload starts here; it begins when the flow emits photoCropped, which is connected to
    // uploadRepPhoto().
    m_flow->cropClosed(bitmapData);
}

// The scaling and the upload wait for a 2 ms timer, so the crop pop-over's closing is not held
// up by them.
void SocialProfileRepPM::uploadRepPhoto(const QImage& bitmap)
{
    // The overlay goes up before the delay and stays through the upload, until one of the two
    // answer handlers hides it.
    LoadingManager::showBusyLoader();
    m_heldBitmap = bitmap;
    Scheduler& scheduler = Scheduler::current();
    // A second photo within the delay replaces the first: its timer is cancelled and the held
    // image overwritten, so only the later one is sent.
    scheduler.cancel(m_uploadTimer);
    m_uploadTimer = scheduler.after(UPLOAD_DELAY_MS, this, [this] { sendPhoto(); });
}

void SocialProfileRepPM::sendPhoto()
{
    // The timer has fired, so its handle is cleared and the next upload does not cancel a spent
    // one.
    m_uploadTimer = 0;
    m_selectedBitmap = Utils::drawScaled(m_heldBitmap, PHOTO_SIDE, PHOTO_SIDE);
    // Only the scaled image is needed from here on, so the full-size one is let go.
    m_heldBitmap = QImage();
    if (m_vanity)
        m_vanity->updateRepPhoto(m_selectedBitmap);
}

void SocialProfileRepPM::onPhotoUploaded()
{
    LoadingManager::hideBusyLoader();
    // This class listens to IMAGE_UPLOADED too, so its own photo is refreshed by onImageUploaded()
    // through the bus, as for an upload announced from elsewhere.
    bus()->raise(ViewEvent::IMAGE_UPLOADED);
}

// A refusal without a message of its own still says that the upload failed.
void SocialProfileRepPM::onPhotoUploadedFailed(const Event& event)
{
    // The refused image is dropped, while the photo address on the screen stays as it was.
    m_selectedBitmap = QImage();
    const QString message = event.data().toString();
    AlertManager::showAlert(message.isEmpty() ? text(QStringLiteral("error_unexpected")) : message,
                            text(QStringLiteral("global_title_error")));
    LoadingManager::hideBusyLoader();
}

// The image is cleared first, so the new file is read even where the address repeats.
void SocialProfileRepPM::onImageUploaded()
{
    m_photoUrl.clear();
    Q_EMIT photoChanged();
    // The address comes from the model and not from the event, so the model has to hold the new
    // one before IMAGE_UPLOADED is raised.
    m_photoUrl = m_model ? m_model->socialProfileRepVO().photoUrl : QString();
    Q_EMIT photoChanged();
    bus()->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
}
