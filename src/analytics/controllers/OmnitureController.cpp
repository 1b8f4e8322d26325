/*
 * Turns tracking events from the bus into analytics hits sent through the platform extension. The
 * handlers share one configuration model: each clears its fields, fills them from the event, and
 * then has texts built from the model and sent. Page loads also record the page name and section,
 * which later clicks and error hits fall back on. wire() must come before the other calls, since
 * the model is used without a null check.
 */
#include "OmnitureController.h"

#include "analytics/managers/OmnitureTracker.h"
#include "analytics/model/OmnitureConfigModel.h"
#include "analytics/utils/OmnitureClickTable.h"
#include "analytics/utils/OmnitureHitData.h"
#include "analytics/utils/OmnitureHitTexts.h"
#include "analytics/utils/OmniturePageTable.h"
#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/controllers/ANEController.h"
#include "core/events/EventBus.h"
#include "core/managers/NetworkManager.h"
#include "platform/analytics/AnalyticsExtension.h"
#include "shell/consts/OmnitureConstants.h"
#include "shell/events/OmnitureEvent.h"

#include <QUuid>

#include <exception>
#include <stdexcept>

using OC = OmnitureConstants;

namespace {
const QString PUBLIC_PROFILE_PAGE = OC::SECTION_REP_SOCIAL_PROFILE + OC::COLON + OC::VIEW_PUBLIC;
const QString VIEW_PAGE_NAME = QStringLiteral("viewPageName");
const QString LINK_NAME = QStringLiteral("linkName");
const QString GLOBAL_NAV_LIST = OmnitureClickTable::COMMON_LIST + OC::COMMA + OC::PROP_10;

// A hit that fails while it is built or sent is dropped without a trace: analytics never
// reaches the user.
template <class Work>
void guarded(Work work)
{
    try {
        work();
    } catch (...) {
    }
}

AnalyticsExtension& extension()
{
    return ANEController::getInstance()->aneOmnitureInstance();
}
} // namespace

void OmnitureController::wire(Context& context)
{
    // Only the configuration model is demanded; the other three may be null, and each use of them
    // checks for that.
    omnitureModel = &context.require<OmnitureConfigModel>();
    m_appConfigModel = context.get<AppConfigModel>();
    m_networkManager = context.get<NetworkManager>();
    m_tracker = context.get<OmnitureTracker>();
}

void OmnitureController::subscribe(EventBus& bus)
{
    bus.on(OmnitureEvent::OMNITURE_VIEW_TRACKING, this, &OmnitureController::trackPageLoad);
    bus.on(OmnitureEvent::OMNITURE_CLICK_TRACKING, this, &OmnitureController::trackClick);
    bus.on(OmnitureEvent::OMNITURE_GLOBAL_NAV_CLICK_TRACKING, this,
           &OmnitureController::trackGlobalNavClick);
    bus.on(OmnitureEvent::OMNITURE_MESSAGE_ERROR, this,
           &OmnitureController::trackOmnitureMessageError);
}

void OmnitureController::attachDispatcher(EventBus* bus)
{
    if (m_tracker)
        m_tracker->setDispatcher(bus);
}

// The run identifier is made once and kept for the whole run.
void OmnitureController::initVariables()
{
    // A repeated call therefore refreshes the account and server values but keeps the identifier.
    if (m_runId.isEmpty())
        m_runId = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    OmnitureConfigModel& vars = *omnitureModel;
    vars.channel = OC::OMNITURE_CHANNEL_FOLIVO;
    vars.encryptedID = m_runId;
    vars.account = OC::OMNITURE_SUITE_ID();
    vars.trackingServer = OC::OMNITURE_TRACKING_SERVER();
    vars.server = OC::OMNITURE_SERVER();
}

void OmnitureController::setMarket(const QString& country, const QString& language,
                                   const QString& currencyCode)
{
    omnitureModel->country = country;
    omnitureModel->language = language;
    omnitureModel->currencyCode = currencyCode;
}

// The two-way value that the page and click tables work with. What is finally sent is the
// three-way value of sentUserType().
QString OmnitureController::userType() const
{
    const bool isRep = m_appConfigModel && m_appConfigModel->userVO().isRep != 0;
    return isRep ? OC::USER_REPRESENTATIVE : OC::USER_CUSTOMER;
}

QString OmnitureController::sentUserType() const
{
    if (!m_appConfigModel)
        return OC::USER_CUSTOMER_UNATTACHED;
    const UserVO& user = m_appConfigModel->userVO();
    // Being a representative is tested first and outweighs hasRep. Without a configuration model
    // the user counts as an unattached customer.
    if (user.isRep != 0)
        return OC::USER_REPRESENTATIVE;
    return user.hasRep != 0 ? OC::USER_CUSTOMER_ATTACHED : OC::USER_CUSTOMER_UNATTACHED;
}

QString OmnitureController::givenOrCurrentPageName(const QVariantMap& data) const
{
    // The presence of the key decides, not its content: a name given as empty text still replaces
    // the remembered page.
    return data.contains(VIEW_PAGE_NAME) ? OmnitureHitData::text(data, VIEW_PAGE_NAME)
                                         : currentPageName;
}

QString OmnitureController::connection() const
{
    // With no network manager the hit is marked offline.
    const bool online = m_networkManager && m_networkManager->hasNetworkConnection();
    return online ? QStringLiteral("online") : QStringLiteral("offline");
}

void OmnitureController::sendPageLoad(const QString& section)
{
    // Runs as the last step before the texts are built, so callers must have set every field by
    // now.
    omnitureModel->checkNullValues();
    extension().trackPageLoad(OmnitureHitTexts::pageLoad(*omnitureModel, section));
}

void OmnitureController::sendLink(const QString& section, const QString& linkType,
                                  const QString& linkName)
{
    omnitureModel->checkNullValues();
    extension().trackLink(OmnitureHitTexts::link(*omnitureModel, section, linkType, linkName));
}

void OmnitureController::trackPageLoad(const Event& event)
{
    guarded([&] {
        const QString section = OmnitureEvent::sectionOf(event);
        const QVariantMap data = event.dataMap();
        OmnitureConfigModel& vars = *omnitureModel;
        // The model still holds the previous hit's values, which would otherwise be sent again
        // with this one.
        vars.clearFields();
        OmniturePageTable::Hit hit{data, OmnitureEvent::viewOf(event), userType(), vars};
        // A page name in the event's data takes the place of the event's view as the page key.
        if (data.contains(QStringLiteral("pageName")))
            hit.pageKey = OmnitureHitData::text(data, QStringLiteral("pageName"));
        vars.channel = section;
        vars.page = hit.pageKey;
        vars.userType = hit.userType;
        vars.purchase = QStringLiteral("0");
        OmniturePageTable::apply(hit);
        vars.networkConnection = connection();
        // Read from the hit, not from the event's data, and after apply(), so that whatever the
        // page table puts into the hit counts. Without a view page name the page key serves.
        vars.pageName = hit.data.contains(VIEW_PAGE_NAME)
                            ? OmnitureHitData::text(hit.data, VIEW_PAGE_NAME)
                            : hit.pageKey;
        // Copied before the user id is appended: for user 42 the public profile's page name ends
        // in 42, while hier stays the same for all users.
        vars.hier = vars.pageName;
        if (vars.pageName == PUBLIC_PROFILE_PAGE)
            vars.pageName +=
                OC::COLON + (m_appConfigModel ? m_appConfigModel->userVO().userId : QString());
        // Stored before sending, so a failure in the send still leaves the new page as the current
        // one. The stored name includes any appended user id.
        currentPageName = vars.pageName;
        currentSection = section;
        // Replaces the two-way user type set before the page table ran.
        vars.userType = sentUserType();
        sendPageLoad(section);
    });
}

void OmnitureController::trackClick(const Event& event)
{
    // A click without data is ignored here, whereas trackGlobalNavClick() throws for one.
    if (!event.data().isValid())
        return;
    guarded([&] {
        const QVariantMap data = event.dataMap();
        OmnitureConfigModel& vars = *omnitureModel;
        vars.clearFields();
        OmnitureClickTable::Hit hit{data,
                                    OmnitureEvent::sectionOf(event),
                                    OmnitureEvent::viewOf(event),
                                    userType(),
                                    OC::LINKTYPE_O,
                                    OmnitureHitData::text(data, LINK_NAME),
                                    {},
                                    {},
                                    vars};
        vars.channel = hit.section;
        vars.userType = hit.userType;
        vars.pageName = givenOrCurrentPageName(data);
        OmnitureClickTable::apply(hit);
        // Has to follow apply(), which works on the hit whose list is extended here. With a
        // campaign number the table's list gains EVAR_22 and then PROP_10; without one, only
        // PROP_10.
        if (!vars.campaignNumber.isEmpty())
            hit.list += OC::COMMA + OC::EVAR_22;
        hit.list += OC::COMMA + OC::PROP_10;
        vars.linkTrackVars = hit.list;
        // The same events go into both fields, so the events sent and the events declared for the
        // link agree.
        vars.events = hit.events;
        vars.linkTrackEvents = hit.events;
        vars.networkConnection = connection();
        vars.userType = sentUserType();
        sendLink(hit.section, hit.linkType, hit.linkName);
    });
}

// No guard: the menu always passes its link name, so a fault here is a fault of the app.
void OmnitureController::trackGlobalNavClick(const Event& event)
{
    // Thrown before the model is touched, so the previous hit's values stay as they were.
    if (!event.data().isValid())
        throw std::invalid_argument("global navigation click without data");
    const QString linkName = OmnitureHitData::text(event.dataMap(), LINK_NAME);
    OmnitureConfigModel& vars = *omnitureModel;
    vars.clearFields();
    // The page name is the view carried by the event; the remembered page is neither used nor
    // changed.
    vars.pageName = OmnitureEvent::viewOf(event);
    vars.userType = sentUserType();
    vars.linkTrackVars = GLOBAL_NAV_LIST;
    vars.events = OC::NONE;
    vars.linkTrackEvents = OC::NONE;
    vars.networkConnection = connection();
    sendLink(OmnitureEvent::sectionOf(event), OC::LINKTYPE_O, linkName);
}

// Sent as a page load, not as a link, yet it leaves the remembered page and section alone, so
// later clicks still report the page on which the error occurred.
void OmnitureController::trackOmnitureMessageError(const Event& event)
{
    if (!event.data().isValid())
        return;
    guarded([&] {
        const QVariantMap data = event.dataMap();
        OmnitureConfigModel& vars = *omnitureModel;
        vars.clearFields();
        vars.errorOccur = QStringLiteral("true");
        vars.userType = sentUserType();
        vars.networkConnection = connection();
        vars.errorTrack = OmnitureHitData::text(data, QStringLiteral("errorCode"));
        vars.events = OC::EVENT_11;
        vars.pageName = givenOrCurrentPageName(data);
        // The login error page already names itself as an error and is left as it is; any other
        // page gets the suffix, so "home" becomes "home:Error".
        if (vars.pageName != OmnitureEvent::sectionOf(event) + OC::COLON + OC::VIEW_REP_LOGIN_ERROR)
            vars.pageName += QStringLiteral(":Error");
        // Copied after the suffix, so unlike in trackPageLoad() both fields carry the same name.
        vars.hier = vars.pageName;
        vars.purchase = QStringLiteral("0");
        // Uses the section of the last page load; the event's own section serves only for the
        // comparison above.
        sendPageLoad(currentSection);
    });
}
