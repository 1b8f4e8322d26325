/*
 * Turns opening data into the state the profile screen binds to, and carries out the choice of a
 * representative. Opening sets the record, the tracking names, the field switches and the form,
 * then emits one change signal for them all. The text getters compute their result from the record
 * and the switches on every read. Shop with me runs in two halves: the check either completes at
 * once or starts a load, and both ways meet in onRepProfileLoaded, which writes the user record
 * and moves on. The shared AppConfigModel carries flags and the chosen account number between
 * these steps and from one screen to the next.
 */
#include "RepProfilePM.h"

#include "brochure/catalogue/model/IBrochureModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "content/model/IZantModel.h"
#include "controls/events/ContactNavigatorEvent.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/records/Records.h"
#include "findrep/utils/RepPhotoSource.h"
#include "launch/model/ISyncBrochures.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/IRepPublicProfile.h"
#include "shell/consts/OmnitureConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QUrl>

namespace {
const QString FIND_SECTION = QStringLiteral("Find a Representative");
const QString FIND_PAGE_NAME = QStringLiteral("Find a Representative:View Representative Profile");
const QString SETTINGS_SECTION = QStringLiteral("Settings");
const QString VIEW_NAME = QStringLiteral("RepProfileView");
const QString TYPE = QStringLiteral("type");
const QString SELECTED_REP = QStringLiteral("selectedRep");
const QString IS_FIND_A_REP_RESULT = QStringLiteral("isFindARepResult");

// The record may arrive typed or as a plain map. Any other value, including the invalid QVariant
// of a missing key, gives nullopt, and hasRep is then false.
std::optional<RepProfileVO> repOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<RepProfileVO>())
        return value.value<RepProfileVO>();
    if (value.metaType().id() == QMetaType::QVariantMap)
        return Records::fromMap<RepProfileVO>(value.toMap());
    return std::nullopt;
}

// The separator appears only between two filled parts: "Kent" and "1234" give "Kent, 1234", while
// "Kent" and an empty string give "Kent".
QString joinedNonEmpty(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + QStringLiteral(", ") + second;
}
} // namespace

void RepProfilePM::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_views = context.get<GlobalViewManager>();
    m_tracker = context.get<IPageLoadTracker>();
    m_profile = context.get<IRepProfileModel>();
    m_publicProfile = context.get<IRepPublicProfile>();
    m_brochures = context.get<IBrochureModel>();
    m_brochureLoad = context.get<ISyncBrochures>();
    m_sync = context.get<ISyncState>();
    m_zant = context.get<IZantModel>();
}

void RepProfilePM::subscribe(EventBus& bus)
{
    // The answer to a profile load resumes shop with me here. The handler checks its own
    // preconditions, because the event can also come when this screen has no record.
    bus.on(AppDataEvent::REP_PROFILE_LOADED, this, [this] { onRepProfileLoaded(); });
}

bool RepProfilePM::isSyncing() const
{
    return m_sync && m_sync->isSyncing();
}

void RepProfilePM::open(const QVariant& navData)
{
    LoadingManager::hideBusyLoader();
    // Data that is not a map reads as an empty one, so the screen still opens: no record, the
    // settings section, and no search result flag.
    const QVariantMap data = navData.toMap();
    m_rep = repOf(data.value(SELECTED_REP));
    const QString type = data.value(TYPE).toString();
    // Two types count as coming from the search. Any other type, or none, gets the settings names,
    // with the page name "Settings:RepView".
    const bool fromSearch = type == OmnitureConstants::SECTION_FIND_A_REP ||
                            type == OmnitureConstants::SECTION_FIND_MY_REP;
    m_section = fromSearch ? FIND_SECTION : SETTINGS_SECTION;
    m_pageName = fromSearch ? FIND_PAGE_NAME : SETTINGS_SECTION + QStringLiteral(":RepView");
    // The switches and the form are settled before the signal, so bindings that read again on
    // changed see one consistent state.
    loadFieldAppConfigModel();
    chooseForm(data.value(IS_FIND_A_REP_RESULT).toBool());
    Q_EMIT changed();
}

void RepProfilePM::loadFieldAppConfigModel()
{
    if (!m_config || !m_config->settings())
        return;
    // Each switch is or-ed with its old value: a field in the list turns it on, and nothing here
    // turns it off. A second call therefore adds fields to those already shown, and the order of
    // the list does not matter.
    for (const FieldItemVO& field : m_config->settings()->socialProfileFieldList) {
        const QString& name = field.name;
        showVanity = showVanity || name == QLatin1String("vanityName");
        showEmail = showEmail || name == QLatin1String("emailAddrTxt");
        showPhone = showPhone || name == QLatin1String("phoneNr");
        showAbtMe = showAbtMe || name == QLatin1String("aboutMe");
        showCity = showCity || name == QLatin1String("addrCityNm");
        showCounty = showCounty || name == QLatin1String("cntyNm");
        showZipCode = showZipCode || name == QLatin1String("addrZipCd");
        showStateCd = showStateCd || name == QLatin1String("addrStCd");
        appendMobStdCode = appendMobStdCode || name == QLatin1String("mobileSTDCode");
    }
}

// The menu flag is cleared once read; "not my representative" sets it again.
void RepProfilePM::chooseForm(bool isFindARepResult)
{
    // The order of the tests decides the form. Without configuration there are no flags to read,
    // so the default form stands.
    if (!m_config) {
        m_form = FORM_SHOP_WITH_ME;
        return;
    }
    // The web ordering flag wins over the menu flag, but not for a row picked from search results.
    // This branch leaves both flags as they are, so a pending menu flag survives until a later
    // opening reaches the next test.
    if (m_config->isRepViewFromZant && !isFindARepResult) {
        m_form = FORM_WEB_ORDERING;
        return;
    }
    if (m_config->isRepViewFromMenu) {
        m_config->isRepViewFromMenu = false;
        m_form = FORM_MENU;
        return;
    }
    m_form = FORM_SHOP_WITH_ME;
}

QString RepProfilePM::titleKey() const
{
    return m_form == FORM_SHOP_WITH_ME ? QStringLiteral("settings_bar_header")
                                       : QStringLiteral("rep_profile_header");
}

QString RepProfilePM::photoUrl() const
{
    // Any service mode other than "LIVE" counts as demonstration. Without settings the photo is
    // treated as live.
    const bool demonstration = m_config && m_config->settings() &&
                               m_config->settings()->serviceMode != QLatin1String("LIVE");
    return m_rep ? RepPhotoSource::of(m_rep->photoUrl, demonstration) : QString();
}

// Shown without the blank of a missing name, so that a record without names shows no line.
QString RepProfilePM::nameText() const
{
    return repNameId().trimmed();
}

QString RepProfilePM::repNameId() const
{
    // The blank is added even when a name is missing: "Ann" without a last name gives "Ann ", and
    // a record without names gives a single blank. Tracking uses this form; nameText trims it.
    return m_rep ? m_rep->frstNm + QLatin1Char(' ') + m_rep->lastNm : QString();
}

QString RepProfilePM::vanityText() const
{
    if (!m_rep || !showVanity || m_rep->vanityName.isEmpty())
        return QString();
    return QLatin1Char('"') + m_rep->vanityName + QLatin1Char('"');
}

QString RepProfilePM::emailText() const
{
    return m_rep && showEmail ? m_rep->emailAddrTxt : QString();
}

QString RepProfilePM::phoneText() const
{
    if (!m_rep || !showPhone)
        return QString();
    // The prefix goes in front only when prefix and number are both filled, so a prefix never
    // stands alone. "27" and "821234567" give "27821234567".
    if (appendMobStdCode && !m_rep->mobileSTDCode.isEmpty() && !m_rep->phone.isEmpty())
        return m_rep->mobileSTDCode + m_rep->phone;
    return m_rep->phone;
}

QString RepProfilePM::cityStateText() const
{
    if (!m_rep)
        return QString();
    // With both switches on, the record's own combined field is taken and nothing is joined here.
    // With one switch on, that single field is shown.
    if (showCity && showStateCd)
        return m_rep->addrCityStateCD;
    if (showCity)
        return m_rep->addrCityNm;
    return showStateCd ? m_rep->addrStCd : QString();
}

QString RepProfilePM::countyZipText() const
{
    if (!m_rep)
        return QString();
    // Unlike city and state, these two are joined here, so one empty part leaves no stray comma.
    if (showCounty && showZipCode)
        return joinedNonEmpty(m_rep->cntyNm, m_rep->addrZipCd);
    if (showZipCode)
        return m_rep->addrZipCd;
    return showCounty ? m_rep->cntyNm : QString();
}

QString RepProfilePM::aboutMeText() const
{
    return m_rep && showAbtMe ? m_rep->aboutMe : QString();
}

// Builds the entries from the record's raw values. The show switches are not consulted, and the
// number goes without the dialling prefix that phoneText may add.
QVariantList RepProfilePM::contactEntries() const
{
    QVariantList entries;
    if (!m_rep)
        return entries;
    const auto entry = [](const EventKey& kind, const QString& data) {
        return QVariantMap{{QStringLiteral("type"), kind.type}, {QStringLiteral("data"), data}};
    };
    if (!m_rep->phone.isEmpty()) {
        entries.append(entry(ContactNavigatorEvent::TYPE_PHONE, m_rep->phone));
        // The text message entry reuses the phone number, so it needs both a number and a non-zero
        // permission.
        if (m_rep->allowTextMessage != 0)
            entries.append(entry(ContactNavigatorEvent::TYPE_MSG, m_rep->phone));
    }
    if (!m_rep->emailAddrTxt.isEmpty())
        entries.append(entry(ContactNavigatorEvent::TYPE_EMAIL, m_rep->emailAddrTxt));
    return entries;
}

// ---- Shop with me --------------------------------------------------------------------------

void RepProfilePM::shopWithMeTapped()
{
    if (!m_rep)
        return;
    const QString name = repNameId();
    if (m_tracker)
        m_tracker->track(m_section, VIEW_NAME, OmnitureConstants::TRACK_CLICK,
                         {{QStringLiteral("viewPageName"), VIEW_NAME},
                          {QStringLiteral("repNameId"), name},
                          {QStringLiteral("linkName"), m_section + QLatin1Char(':') + name},
                          {QStringLiteral("eventType"), OmnitureConstants::ATTACH_A_REP}});
    // Stored before the check, because writeChosenRep later takes the account number from here and
    // the check may run through to it within the same call.
    if (m_config)
        m_config->finaARepSelectedAccNr = m_rep->acctNr;
    checkCustAssociationWithRep();
}

bool RepProfilePM::isWebOrdering(const QString& repFlag) const
{
    // Either the market or the representative's own flag is enough. The flag is put in upper case
    // first, so its letter case does not matter.
    const bool market =
        m_config && m_config->settings() && m_config->settings()->isWebOrderingMarket();
    return market || repFlag.toUpper() == AppConstants::ZANT_REP;
}

void RepProfilePM::checkCustAssociationWithRep()
{
    if (!m_rep || isSyncing() || !m_config)
        return;
    // Cleared so that the next opening does not pick the web ordering form from an earlier visit.
    m_config->isRepViewFromZant = false;
    if (m_zant)
        m_zant->setWebViewCreated(false);
    // For web ordering the record at hand is handed to the profile models and no load is started.
    // No loaded event is awaited, so the second half is called directly.
    if (isWebOrdering(m_rep->isZantREP)) {
        if (m_publicProfile)
            m_publicProfile->parseRepProfile(Records::toMap(*m_rep));
        if (m_profile)
            m_profile->saveData();
        onRepProfileLoaded();
        return;
    }
    if (!m_publicProfile)
        return;
    // The other way ends here for now: the overlay covers the wait, and REP_PROFILE_LOADED
    // continues in onRepProfileLoaded.
    LoadingManager::showBusyLoader();
    m_publicProfile->loadRepPublicProfile(m_rep->acctNr);
}

void RepProfilePM::writeChosenRep(UserVO& user) const
{
    // Needs both m_rep and m_config, which it does not test. Its callers are reached through
    // onRepProfileLoaded, which returns early when either is null.
    user.selectedRepProfile = QVariant::fromValue(*m_rep);
    user.isLocalAssociatedOnly = 1;
    user.customerEmail = QString();
    user.acctNr = m_config->finaARepSelectedAccNr;
}

void RepProfilePM::onRepProfileLoaded()
{
    // Repeated from the first half because this can run much later, from the event: a sync may
    // have started in the meantime, and then the choice is not written.
    if (!m_rep || isSyncing() || !m_config)
        return;
    // The origin kept in the configuration picks the ending. Only the exact wishlist value leads
    // to the bag; an empty origin leads to set-up.
    if (m_config->shopWithMeFrom == WISHLIST_SHOP_WITH_ME)
        completeInBag();
    else
        completeSetUp();
}

void RepProfilePM::completeInBag()
{
    UserVO& user = m_config->userVO();
    writeChosenRep(user);
    user.userModeSkip = 0;
    user.hasRep = 1;
    user.isRep = 0;
    // Saving comes after all fields are written, so that the stored user holds the new
    // representative together with its mode flags.
    m_config->saveUserData();
    // The change is marked before the brochures are loaded, so the mark is already in place when
    // the load starts.
    if (m_brochures)
        m_brochures->setRepAssociationChange(true);
    LoadingManager::showBusyLoader();
    if (m_brochureLoad)
        m_brochureLoad->loadBrochures();
}

void RepProfilePM::completeSetUp()
{
    // The user record is filled before the events go out, so their handlers can already read the
    // new representative.
    writeChosenRep(m_config->userVO());
    bus()->raise(AppEvent::SETUP_COMPLETE_FOR_FINDAREP);
    bus()->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    // The flag is read from the profile model here, not from m_rep as in the first half.
    const QString storedFlag = m_profile ? m_profile->repProfile().isZantREP : QString();
    if (isWebOrdering(storedFlag)) {
        LoadingManager::hideBusyLoader();
        bus()->raise(ViewEvent::SHOW_ZANT_VIEW);
        return;
    }
    bus()->raise(AppEvent::LAUNCH_CUST_BROCHURE);
}

void RepProfilePM::notMineTapped()
{
    if (m_tracker && m_rep)
        m_tracker->track(
            FIND_SECTION, VIEW_NAME, OmnitureConstants::TRACK_CLICK,
            {{QStringLiteral("viewPageName"), VIEW_NAME},
             {QStringLiteral("repNameId"), repNameId()},
             {QStringLiteral("linkName"), OmnitureConstants::LINKNAME_NEW_CUSTOMER_ADDED},
             {QStringLiteral("eventType"), OmnitureConstants::NOT_MY_REP}});
    // Set before the push, so that the flag is already there for the views that follow. The next
    // opening that reaches the menu test uses it up.
    if (m_config)
        m_config->isRepViewFromMenu = true;
    push(QStringLiteral("FindARepView"));
}

void RepProfilePM::showWishlist()
{
    push(QStringLiteral("WishlistView"),
         {{QStringLiteral("shopWithMeFrom"), WISHLIST_SHOP_WITH_ME}});
    // The origin travels in the pushed data, so the shared copy can be emptied. Left in place, it
    // would send a later shop with me to the bag instead of set-up.
    if (m_config)
        m_config->shopWithMeFrom = QString();
}

void RepProfilePM::showZantView()
{
    push(QStringLiteral("ZantInAppView"));
}

void RepProfilePM::back()
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView();
}

void RepProfilePM::push(const QString& viewClass, const QVariantMap& data)
{
    // Without a view manager or navigator the request is dropped silently; back does the same.
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(viewClass, data);
}
