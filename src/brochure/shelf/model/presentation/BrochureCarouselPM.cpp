/*
 * Serves the carousel's buttons: it asks before a delete, builds the links to be shared and
 * records the clicks. Each share first tries to get a link from the share rules; with one, a
 * ShareEvent is raised on the carousel, and without one the vanity alert is shown, which can lead
 * on to the profile editor. The sharing properties bound from QML are read at the moment of the
 * tap, so they must be set by then. A delete is merely announced by an event on the carousel; the
 * files and records are not touched here.
 */
#include "BrochureCarouselPM.h"

#include "brochure/shelf/utils/BrochureShareRules.h"
#include "brochure/shelf/utils/CarouselRules.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/managers/AlertManager.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/ShareEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/utils/ComponentEvents.h"

namespace {
const QString TRACK_CLICK = QStringLiteral("trackClick");
}

void BrochureCarouselPM::wire(Context& context)
{
    m_tracker = context.get<IPageLoadTracker>();
    m_language = context.get<LanguageModel>();
    m_app = context.get<BexaMobileApp>();
}

QString BrochureCarouselPM::text(const QString& key) const
{
    // With no language model wired, the key itself comes back as the text.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

void BrochureCarouselPM::track(const QVariantMap& data, const QString& action) const
{
    if (m_tracker)
        m_tracker->track(SECTION, VIEW, action, data);
}

void BrochureCarouselPM::confirmDelete(QObject* carousel, const QVariantMap& brochure,
                                       bool isRepresentative)
{
    // The answer comes later, when the carousel may be gone, so it is held by a QPointer. onDelete
    // then raises nothing but still records the click. The listener captures the brochure and the
    // role by value, so a new selection made meanwhile does not alter what is recorded.
    m_carousel = carousel;
    AlertManager::showAlert(
        text(QStringLiteral("mdb_subheader")), text(QStringLiteral("mdb_header")),
        text(QStringLiteral("mdb_btn_delete")),
        AlertListener(this,
                      [this, brochure, isRepresentative] { onDelete(brochure, isRepresentative); }),
        true, {}, true, text(QStringLiteral("orders_details_dont_remove")));
    // The page load is recorded once the question has been put, whatever the answer will be.
    QVariantMap data = CarouselRules::trackingFields(brochure);
    data.insert(QStringLiteral("viewPageName"),
                isRepresentative ? QStringLiteral("Brochure:Rep:DeleteBrochure")
                                 : QStringLiteral("Brochure:Cust:DeleteBrochure"));
    data.insert(QStringLiteral("pageName"), QStringLiteral("BrochureDeleteView"));
    track(data, QStringLiteral("pageLoad"));
}

void BrochureCarouselPM::onDelete(const QVariantMap& brochure, bool isRepresentative)
{
    if (m_carousel)
        ComponentEvents::raise(m_carousel, BrochureEvents(BrochureEvents::DELETE_BROCHURE_IMAGE));
    QVariantMap data = CarouselRules::trackingFields(brochure);
    data.insert(QStringLiteral("linkName"), isRepresentative
                                                ? QStringLiteral("Brochure:Rep:Delete:Brochure")
                                                : QStringLiteral("Brochure:Cust:Delete:Brochure"));
    data.insert(QStringLiteral("pageName"), VIEW);
    data.insert(QStringLiteral("eventType"), QStringLiteral("Brochure:Delete"));
    track(data, TRACK_CLICK);
}

// ---- Sharing ----------------------------------------------------------------------------------

std::optional<QString> BrochureCarouselPM::brochureLink(const QVariantMap& brochure) const
{
    // The values are matched by position: web address, language, market, vanity name, role. Two
    // neighbouring strings swapped here would still compile and give a wrong link.
    return BrochureShareRules::brochureLink(
        {m_urlWebBrochure, m_languageCode, m_marketCode, m_vanityName, m_isRepresentative},
        brochure);
}

// The link with its click recorded, just before its share is raised; none after the vanity
// alert.
std::optional<QString> BrochureCarouselPM::trackedLink(const QVariantMap& brochure,
                                                       BrochureShareRules::Share share)
{
    // The link comes before the tracking, so a share refused for want of a vanity name is not
    // counted as a click. Callers just return on nullopt, as the user has already been told.
    const std::optional<QString> link = brochureLink(brochure);
    if (!link) {
        showVanityAlert();
        return std::nullopt;
    }
    track(BrochureShareRules::clickData(brochure, m_isRepresentative, share), TRACK_CLICK);
    return link;
}

void BrochureCarouselPM::shareByMail(QObject* carousel, const QVariantMap& brochure)
{
    const std::optional<QString> link = trackedLink(brochure, BrochureShareRules::Share::Mail);
    if (!link)
        return;
    // No recipient is preset, and the unused fields are sent as empty strings, so each key is
    // present in the map. The link goes into the body, a blank line below the text, and not into
    // "url".
    const QVariantMap mail{{QStringLiteral("subject"), text(QStringLiteral("shb_eml_subject"))},
                           {QStringLiteral("body"),
                            text(QStringLiteral("shb_eml_body")) + QStringLiteral("\n\n") + *link},
                           {QStringLiteral("to"), QString()},
                           {QStringLiteral("cc"), QString()},
                           {QStringLiteral("bcc"), QString()},
                           {QStringLiteral("url"), QString()}};
    ComponentEvents::raise(carousel, ShareEvent(ShareEvent::SEND_MAIL, mail));
}

void BrochureCarouselPM::shareOnSocialNetwork(QObject* carousel, const QVariantMap& brochure)
{
    const std::optional<QString> link = trackedLink(brochure, BrochureShareRules::Share::Social);
    if (link)
        raiseShare(carousel, *link);
}

void BrochureCarouselPM::raiseShare(QObject* carousel, const QString& url)
{
    // Brochure and shop links travel in the same event with the address as its one field, so a
    // listener cannot tell them apart by the payload's shape.
    ComponentEvents::raise(carousel, ShareEvent(ShareEvent::SHARE_BROCHURE,
                                                QVariantMap{{QStringLiteral("url"), url}}));
}

void BrochureCarouselPM::shareShop(QObject* carousel)
{
    const std::optional<QString> link = BrochureShareRules::shopLink(m_eStoreURL, m_vanityName);
    if (!link) {
        showVanityAlert();
        return;
    }
    raiseShare(carousel, *link);
}

void BrochureCarouselPM::showVanityAlert()
{
    // Just the confirming button leads on, to the profile editor. The refused share is not
    // remembered: once the name exists, the user has to tap share again.
    AlertManager::showAlert(text(QStringLiteral("mdsb_err_no_vanitynm_body")),
                            text(QStringLiteral("mdsb_err_no_vanitynm_hdr")),
                            text(QStringLiteral("mdsb_err_cta_create_vanitynm")),
                            AlertListener(this, [this] { openProfileEditor(); }), true, {}, true,
                            text(QStringLiteral("mdsb_err_cta_cancel")));
}

void BrochureCarouselPM::openProfileEditor()
{
    // An editor left from an earlier alert is dropped before the pointer is overwritten, as
    // nothing in this model would refer to it afterwards.
    ControllerOverlays::drop(m_profileEditor);
    // Owned by the app: the editor stays open when the landing screen goes.
    m_profileEditor = ControllerOverlays::create(m_app, PROFILE_EDITOR, m_app);
    if (m_profileEditor)
        m_profileEditor->open(QString(), ViewConstants::SOCIAL_PROFILE_REP_VIEW);
}
