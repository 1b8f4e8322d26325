/*
 * Runs the profile editor from filling the form to closing it. save() and openMap() share one
 * path: validate, collect the values, look up a position, then finish(), which either requests the
 * map or sends the profile. m_wait names the one answer that is expected, and the bus handlers for
 * positions, edits and failures ignore events that arrive outside that wait.
 * m_isRepAddressAvailable tells finish() which of the two requests it is ending. Closing goes
 * through leave(), which sets m_left and so blocks further saves, map requests and cancels.
 */
#include "SocialProfileRepEditPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/records/Records.h"
#include "core/utils/SoftKeyboard.h"
#include "core/utils/Utils.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/model/IFindRepModel.h"
#include "forms/events/DropDownViewEvents.h"
#include "forms/events/MobileFormEvent.h"
#include "forms/model/MobileFormEngine.h"
#include "forms/model/MobileFormItemBase.h"
#include "profile/events/SocialProfileEvent.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "profile/events/VanityNameModelEvent.h"
#include "profile/model/SocialProfileRepEditModel.h"
#include "profile/model/SocialProfileRepModel.h"
#include "profile/model/VanityNameModel.h"
#include "profile/utils/ProfileSaveRule.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/managers/IPageLoadTracker.h"

namespace {
const QString TRACK_CLICK = QStringLiteral("trackClick");
const QString LINK_NAME = QStringLiteral("linkName");
const QString VIEW_PAGE_NAME = QStringLiteral("viewPageName");
const QString SETTINGS = QStringLiteral("Settings");
} // namespace

void SocialProfileRepEditPM::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_tracker = context.get<IPageLoadTracker>();
    m_findRep = context.get<IFindRepModel>();
    m_profile = context.get<SocialProfileRepModel>();
    m_edit = context.get<SocialProfileRepEditModel>();
    m_vanity = context.get<VanityNameModel>();
}

// The bus is shared, so these events can also stem from requests made elsewhere. Most handlers
// therefore test m_wait or m_vanityAsked before they act.
void SocialProfileRepEditPM::subscribe(EventBus& bus)
{
    bus.on(FindRepModelEvent::GEO_LOCATION_SUCCESS_UPDATED, this,
           &SocialProfileRepEditPM::onGeoLocSuccess);
    bus.on(FindRepModelEvent::GEO_LOCATION_FAILURE_UPDATED, this,
           &SocialProfileRepEditPM::onGeoLocFailure);
    bus.on(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED, this,
           &SocialProfileRepEditPM::announceProfile);
    bus.on(SocialProfileModelEvent::SOCIAL_PROFILE_EDIT_SUCCESS, this,
           &SocialProfileRepEditPM::onSocialProfileEdit);
    bus.on(SocialProfileModelEvent::ON_FIELD_VALIDATION_ERROR, this,
           &SocialProfileRepEditPM::onFieldValidationError);
    bus.on(MobileFormEvent::VANITY_FOCUS_OUT, this, &SocialProfileRepEditPM::onVanityFocusOut);
    bus.on(VanityNameModelEvent::VANITY_NAME_AVL, this, &SocialProfileRepEditPM::onVanityNameAvl);
    bus.on(VanityNameModelEvent::VANITY_NAME_NOT_AVL, this,
           &SocialProfileRepEditPM::onVanityNameNotAvl);
    bus.on(DropDownViewEvents::SELECT_ITEM, this, &SocialProfileRepEditPM::updateDataWithLatLong);
    // Whatever ends a call without its answer ends the wait; the controller shows the alert.
    for (const EventKey& failure :
         {AppErrorEvent::NETWORK_FAILURE, AppErrorEvent::ON_RESULT_ERROR,
          AppErrorEvent::INVALID_DATA_FORMAT, AppErrorEvent::DATA_NOT_FOUND,
          AppErrorEvent::KVE_ERROR, AppDataEvent::LOGIN_FAILURE})
        bus.on(failure, this, &SocialProfileRepEditPM::onCallFailed);
}

void SocialProfileRepEditPM::setUp()
{
    LoadingManager::hideBusyLoader();
    // The page name becomes "Settings:RepEditView" here, so a tap on the top save button is
    // tracked as "Settings:RepEditView:SaveButtonTop". Opened from the menu, the editor keeps the
    // names it already has.
    if (m_config && !m_config->isRepViewFromMenu) {
        m_pageName = SETTINGS + QStringLiteral(":RepEditView");
        m_section = SETTINGS;
    }
    // Read once at set-up, so a connection that comes or goes later does not change it here.
    m_saveEnabled = m_network && m_network->hasNetworkConnection();
    Q_EMIT namesChanged();
}

void SocialProfileRepEditPM::setForm(MobileFormEngine* form)
{
    if (m_form == form)
        return;
    // The old form is disconnected first, so that its late signals cannot act on the new one.
    if (m_form)
        disconnect(m_form, nullptr, this, nullptr);
    m_form = form;
    if (form) {
        connect(form, &MobileFormEngine::formCreationComplete, this,
                &SocialProfileRepEditPM::onFormCreationComplete);
        connect(form, &MobileFormEngine::checkItemClicked, this,
                &SocialProfileRepEditPM::onCheckItemClicked);
    }
    Q_EMIT formChanged();
}

void SocialProfileRepEditPM::setOpenFrom(const QString& openFrom)
{
    if (m_openFrom == openFrom)
        return;
    m_openFrom = openFrom;
    Q_EMIT openFromChanged();
}

// Off unless the settings are there and hold exactly 1.
bool SocialProfileRepEditPM::showMapLink() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings && settings->enableMapViewOnSocialProfile == 1;
}

// The default is the reverse of showMapLink(): without settings or without the ordering block the
// note is shown, and only an explicit 0 hides it.
bool SocialProfileRepEditPM::showNote() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return !block || block->enableChangeEmailNameNote != 0;
}

QVariantMap SocialProfileRepEditPM::prefill() const
{
    if (!m_profile)
        return {};
    const SocialProfileRepVO& stored = m_profile->socialProfileRepVO();
    QVariantMap values = Utils::convertVoToObject(QVariant::fromValue(stored));
    // The address is a value object of its own inside the profile, so it is converted separately
    // and put in as a nested map under "addr".
    values.insert(QStringLiteral("addr"),
                  Utils::convertVoToObject(QVariant::fromValue(stored.addr)));
    return values;
}

void SocialProfileRepEditPM::setUpForm()
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    if (!m_form || !settings)
        return;
    // A position picked for an earlier filling of the form must not be saved with the address that
    // is loaded now.
    m_selectedLatitude.clear();
    m_selectedLongitude.clear();
    m_form->setSplitCombineSocialPhoneField(settings->splitCombineSocialPhoneField);
    // The form has its phone setting and its values before it is given the list of fields.
    m_form->setData(prefill());
    m_form->setDataProvider(settings->socialProfileFieldList);
}

// Opened by the opt-in (not from the profile screen), the listing is asked for: the switch
// starts on, which counts as an edit where the stored profile is not listed.
void SocialProfileRepEditPM::onFormCreationComplete()
{
    if (m_openFrom == OPENED_FROM_PROFILE || !m_form)
        return;
    if (MobileFormItemBase* item = m_form->item(OPT_IN_ITEM))
        item->setText(QStringLiteral("1"));
}

// ---- Save and the map link -------------------------------------------------------------------

void SocialProfileRepEditPM::save(bool topButton)
{
    // One request at a time: a second tap while a position or an answer is awaited does nothing,
    // and neither does a tap after the editor was left.
    if (m_wait != Wait::None || m_left || !m_form)
        return;
    // False marks the coming lookup as part of a save. openMap() sets the flag to true for the
    // same lookup, and finish() branches on it.
    m_isRepAddressAvailable = false;
    trackClick(VIEW, {{VIEW_PAGE_NAME, m_pageName},
                      {LINK_NAME, m_pageName + (topButton ? QStringLiteral(":SaveButtonTop")
                                                          : QStringLiteral(":SaveButtonBottom"))}});
    raise(GlobalEvents::ENABLED_EDIT);
    // A failed validation returns with m_wait still None, so the user can correct the fields and
    // save again.
    if (!m_form->validateAll())
        return;
    collectAndLocate();
}

void SocialProfileRepEditPM::openMap()
{
    if (m_wait != Wait::None || m_left || !m_form)
        return;
    m_isRepAddressAvailable = true;
    if (!m_form->validateAll()) {
        // The flag is taken back because no lookup follows that would clear it.
        m_isRepAddressAvailable = false;
        return;
    }
    collectAndLocate();
}

// Gets a position in one of two ways. With the pick list it is already known or missing, and
// finish() runs at once. Otherwise the address is sent to the geocoder, and finish() runs from
// onGeoLocSuccess() or onGeoLocFailure().
void SocialProfileRepEditPM::collectAndLocate()
{
    // Kept as a snapshot, so that the values sent later are those that were validated, even if a
    // field changes during the lookup.
    m_collected = m_form->data();
    LoadingManager::showBusyLoader();
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    if (settings && ProfileSaveRule::usesPickList(*settings)) {
        // Half a position is of no use: with a latitude but no longitude the save goes on as if
        // nothing had been picked.
        const bool known = !m_selectedLatitude.isEmpty() && !m_selectedLongitude.isEmpty();
        if (known)
            return finish(QPair<QString, QString>{m_selectedLatitude, m_selectedLongitude});
        return finish(std::nullopt);
    }
    // Without a geocoder a save still goes through, just without a position.
    if (!m_findRep)
        return finish(std::nullopt);
    const SocialProfileAddressVO stored =
        m_profile ? m_profile->socialProfileRepVO().addr : SocialProfileAddressVO();
    // The callback holds a guarded pointer, so it answers false instead of reading a form that has
    // been destroyed.
    QPointer<MobileFormEngine> form = m_form;
    const QStringList parts =
        ProfileSaveRule::addressParts(m_collected, stored, [form](const QString& name) {
            return form && form->item(name) != nullptr;
        });
    // Set before the call, so that an answer raised from within getGeoCode() is already expected.
    m_wait = Wait::Position;
    m_findRep->getGeoCode(Utils::getURLForGoogleAPI(parts),
                          ProfileSaveRule::postalCode(m_collected));
}

void SocialProfileRepEditPM::onGeoLocSuccess(const Event& event)
{
    if (m_wait != Wait::Position)
        return;
    // Must be reset before finish(), which may set Wait::Answer for the save. Resetting it
    // afterwards would wipe that wait, and the answer to the save would be ignored.
    m_wait = Wait::None;
    const QVariantMap position = event.data().toMap();
    finish(QPair<QString, QString>{position.value(QStringLiteral("latitude")).toString(),
                                   position.value(QStringLiteral("longitude")).toString()});
}

// An address that cannot be located does not stop a save: finish() sends the profile without a new
// position. A map request ends here, as there is nothing to show.
void SocialProfileRepEditPM::onGeoLocFailure()
{
    if (m_wait != Wait::Position)
        return;
    m_wait = Wait::None;
    finish(std::nullopt);
}

// These failure events do not say whose call failed, so any of them ends the current wait. The
// editor is not left and the form keeps its values, so saving can be tried again.
void SocialProfileRepEditPM::onCallFailed()
{
    if (m_wait == Wait::None)
        return;
    m_wait = Wait::None;
    // A map request without its position only drops the overlay; the controller alerts.
    if (m_isRepAddressAvailable)
        LoadingManager::hideBusyLoader();
    m_isRepAddressAvailable = false;
}

void SocialProfileRepEditPM::finish(const std::optional<QPair<QString, QString>>& position)
{
    if (m_isRepAddressAvailable) {
        // Cleared before either way out, so that the next lookup does not start as a map request.
        m_isRepAddressAvailable = false;
        if (position)
            return openMapAt(position->first, position->second);
        LoadingManager::hideBusyLoader();
        return;
    }
    QVariantMap profile = m_collected;
    if (position)
        profile = ProfileSaveRule::withPosition(profile, position->first, position->second);
    // An unedited form is not sent. The editor then closes as after a save, with the menu refresh.
    if (m_form && m_form->isFormEdited())
        return loadProfileEditService(profile);
    LoadingManager::hideBusyLoader();
    leave(true);
}

// Joins the two texts without a space: "-33.92" and "18.42" give "-33.92,18.42", the form that
// RepAddressOnMapPresentationModel::isPosition() accepts.
void SocialProfileRepEditPM::openMapAt(const QString& latitude, const QString& longitude)
{
    Q_EMIT mapRequested(latitude + QLatin1Char(',') + longitude);
}

void SocialProfileRepEditPM::loadProfileEditService(const QVariantMap& profile)
{
    LoadingManager::showBusyLoader();
    if (!m_edit)
        return;
    // Set before the call for the same reason as in collectAndLocate(): a reply raised during the
    // call must find its wait.
    m_wait = Wait::Answer;
    m_edit->editSocialProfileRep(profile);
}

void SocialProfileRepEditPM::onSocialProfileEdit()
{
    // An edit made elsewhere raises the same event and must not close this editor.
    if (m_wait != Wait::Answer)
        return;
    m_wait = Wait::None;
    raise(SocialProfileEvent::SOCIAL_PROFILE_EDIT_SUCCESS);
    LoadingManager::hideBusyLoader();
    leave(true);
    // The profile screen shows what was stored; nothing is asked of the gateway.
    announceProfile();
}

// Every profile the model applies reaches the profile screen, whoever opened this editor.
void SocialProfileRepEditPM::announceProfile()
{
    if (m_profile)
        raise(SocialProfileEvent::SOCIAL_PROFILE_DATA_LOADED,
              QVariant::fromValue(m_profile->socialProfileRepVO()));
}

// The gateway refused some values. The editor stays open, and the message is split into pairs of
// field name and text, each shown at its field.
void SocialProfileRepEditPM::onFieldValidationError(const Event& event)
{
    if (m_wait != Wait::Answer)
        return;
    // Ending the wait is what lets the corrected form be saved again.
    m_wait = Wait::None;
    LoadingManager::hideBusyLoader();
    const QString message = event.data().toMap().value(QStringLiteral("message")).toString();
    raise(SocialProfileEvent::SOCIAL_PROFILE_FIELD_VALIDATION_ERROR, message);
    if (!m_form)
        return;
    for (const auto& [name, text] : ProfileSaveRule::fieldErrors(message))
        m_form->showErrorByName(name, text);
}

// ---- Leaving ---------------------------------------------------------------------------------

void SocialProfileRepEditPM::cancel()
{
    if (m_left)
        return;
    // With nothing edited there is nothing to lose, so the question is skipped.
    if (!m_form || !m_form->isFormEdited()) {
        trackCancel();
        return leave(false);
    }
    AlertManager::showAlert(text(QStringLiteral("settings_confirm_cancel_subtext")),
                            text(QStringLiteral("settings_confirm_cancel_header")),
                            text(QStringLiteral("settings_confirm_cancel_yes")),
                            AlertListener(this,
                                          [this] {
                                              // Tested again because the alert is answered later:
                                              // a save that was already out may have closed the
                                              // editor in the meantime.
                                              if (m_left)
                                                  return;
                                              trackCancel();
                                              leave(false);
                                          }),
                            true, {}, true, text(QStringLiteral("settings_confirm_cancel_no")));
}

void SocialProfileRepEditPM::trackCancel()
{
    trackClick(VIEW, {{VIEW_PAGE_NAME, m_pageName},
                      {LINK_NAME, m_pageName + QStringLiteral(":CancelButton")}});
}

// Every way out: the menu refresh after a save (or a save with nothing to send), the waiting
// web ordering view, the close, and the notices for the profile screen and the opt-in.
void SocialProfileRepEditPM::leave(bool refreshMenu)
{
    // Set before any event goes out, so that a handler leading back to save(), openMap() or
    // cancel() finds the editor already left.
    m_left = true;
    if (refreshMenu)
        raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    waitingViewCheck();
    Q_EMIT closeRequested();
    raise(GlobalEvents::ENABLED_EDIT);
    raise(AppEvent::CLOSE_OPTIN_APP);
}

void SocialProfileRepEditPM::waitingViewCheck()
{
    if (!m_config || !m_config->isOutagePending)
        return;
    // Cleared first, so that SHOW_OUTAGE is raised once for each pending view.
    // RepOptInPresentationModel tests and clears the same flag.
    m_config->isOutagePending = false;
    raise(AppEvent::SHOW_OUTAGE);
}

// ---- The listing switch ----------------------------------------------------------------------

void SocialProfileRepEditPM::onCheckItemClicked(const QString& itemName, bool selected)
{
    // The form reports its other check boxes through the same signal.
    if (itemName != OPT_IN_ITEM)
        return;
    if (selected) {
        trackClick(QStringLiteral("RepOptInOut"),
                   {{QStringLiteral("isRepOptIn"), 1},
                    {LINK_NAME, SETTINGS + QStringLiteral(":OPTIN:Selected")}});
        return;
    }
    // Switching off is tracked only once it is confirmed, in confirmHiding().
    confirmHiding();
}

// The switch already stands at off when the question appears. Refusing must therefore set it back
// to "1", while confirming writes "0".
void SocialProfileRepEditPM::confirmHiding()
{
    const AlertListener keepListed(this, [this] { setOptIn(QStringLiteral("1")); });
    const AlertListener hide(this, [this] {
        trackClick(VIEW, {{QStringLiteral("isRepOptIn"), 0},
                          {LINK_NAME, SETTINGS + QStringLiteral(":RepConfirmOptOutModal:"
                                                                "YesOptOutButtonClicked")},
                          {QStringLiteral("eventType"), QStringLiteral("RepConfirmOptOutModal")}});
        setOptIn(QStringLiteral("0"));
    });
    // keepListed is passed twice, so that both of the alert's other listeners restore the switch
    // and it cannot stay off without a confirmation.
    AlertManager::showAlert(text(QStringLiteral("settings_confirm_subtext")),
                            text(QStringLiteral("settings_confirm_header")),
                            text(QStringLiteral("settings_confirm_yes")), hide, true, keepListed,
                            true, text(QStringLiteral("settings_customer_cancel")), keepListed);
    if (m_tracker)
        m_tracker->track(m_section, QStringLiteral("RepConfirmOptOutModal"),
                         QStringLiteral("pageLoad"),
                         {{VIEW_PAGE_NAME, SETTINGS + QStringLiteral(":RepConfirmOptOutModal")}});
}

// The item is looked up when the alert is answered, not when it is shown, since the form may have
// been replaced or removed by then.
void SocialProfileRepEditPM::setOptIn(const QString& value)
{
    if (MobileFormItemBase* item = m_form ? m_form->item(OPT_IN_ITEM) : nullptr)
        item->setText(value);
}

// ---- Vanity name and pick-list positions -----------------------------------------------------

void SocialProfileRepEditPM::onVanityFocusOut(const Event& event)
{
    auto* item = qobject_cast<MobileFormItemBase*>(event.data().value<QObject*>());
    // Looking the name up in the form and comparing the pointers rejects an item of the same name
    // that belongs to another form.
    if (!item || !m_form || m_form->item(item->getName()) != item)
        return;
    m_vanityFormItem = item;
    // A name equal to the field's earlier value needs no check.
    if (item->getText() == item->getPreVal() || !m_vanity)
        return;
    // Marks the next vanity answer as this editor's own. Without the mark, an answer to a check
    // asked for elsewhere would hide the overlay or put an error on the field.
    m_vanityAsked = true;
    m_vanity->checkVanityName(item->getText());
}

void SocialProfileRepEditPM::onVanityNameAvl()
{
    if (!m_vanityAsked)
        return;
    m_vanityAsked = false;
    LoadingManager::hideBusyLoader();
}

void SocialProfileRepEditPM::onVanityNameNotAvl()
{
    if (!m_vanityAsked)
        return;
    m_vanityAsked = false;
    LoadingManager::hideBusyLoader();
    // The error goes to the field remembered in onVanityFocusOut(), as the event is handled
    // without any data that names it.
    if (m_vanityFormItem)
        m_vanityFormItem->showError(NOT_AVAILABLE);
}

// Keeps the position of a picked row for the pick-list branch of collectAndLocate().
void SocialProfileRepEditPM::updateDataWithLatLong(const Event& event)
{
    const QVariant row = Utils::fieldOf(event.data(), QStringLiteral("vo"));
    const QString latitude = Utils::fieldOf(row, QStringLiteral("LAT_TXT")).toString();
    const QString longitude = Utils::fieldOf(row, QStringLiteral("LNG_TXT")).toString();
    // Other drop-downs raise the same event with rows that may have no position. Such a row
    // changes nothing, so the two stored texts always come from one row.
    if (latitude.isEmpty() || longitude.isEmpty())
        return;
    m_selectedLatitude = latitude;
    m_selectedLongitude = longitude;
}

// ---- Links and helpers -----------------------------------------------------------------------

void SocialProfileRepEditPM::openPrivacy()
{
    // The page is on the web, so without a connection an alert takes the place of the browser.
    if (!m_network || !m_network->hasNetworkConnection()) {
        AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                                text(QStringLiteral("global_title_error")));
        return;
    }
    InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER,
                              text(QStringLiteral("global_privacy")),
                              text(QStringLiteral("global_privacy_link")));
    request.setField(InAppBrowserEvent::VIEW_PAGE_NAME,
                     QStringLiteral("Help:Rep:Privacy Statement"));
    request.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, QStringLiteral("Help"));
    if (EventBus* events = bus())
        events->dispatch(request);
}

bool SocialProfileRepEditPM::touchDownClosesKeyboard()
{
    return Utils::getDeviceType() == Utils::DEVICE_IOS;
}

qreal SocialProfileRepEditPM::heightWithKeyboard(qreal storedHeight, qreal keyboardHeight)
{
    return SoftKeyboard::heightWithKeyboard(storedHeight, keyboardHeight);
}

void SocialProfileRepEditPM::trackClick(const QString& view, const QVariantMap& data)
{
    if (m_tracker)
        m_tracker->track(m_section, view, TRACK_CLICK, data);
}

// Does nothing when there is no bus, so callers need no test of their own.
void SocialProfileRepEditPM::raise(const EventKey& key, const QVariant& data)
{
    if (EventBus* events = bus())
        events->dispatch(Event(key, data));
}

// Without a language model the text is empty, and the alerts and links above still work with it.
QString SocialProfileRepEditPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}
