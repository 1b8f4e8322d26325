#include "BrochureCarouselPM.h"

#include "AlertManager.h"
#include "BrochureEvents.h"
#include "CarouselRules.h"
#include "ComponentEvents.h"
#include "Context.h"
#include "IPageLoadTracker.h"
#include "LanguageModel.h"

void BrochureCarouselPM::wire(Context& context)
{
    m_tracker = context.get<IPageLoadTracker>();
    m_language = context.get<LanguageModel>();
}

QString BrochureCarouselPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

void BrochureCarouselPM::confirmDelete(QObject* carousel, const QVariantMap& brochure,
                                       bool isRepresentative)
{
    m_carousel = carousel;
    AlertManager::showAlert(
        text(QStringLiteral("mdb_subheader")), text(QStringLiteral("mdb_header")),
        text(QStringLiteral("mdb_btn_delete")),
        AlertListener(this,
                      [this, brochure, isRepresentative] { onDelete(brochure, isRepresentative); }),
        true, {}, true, text(QStringLiteral("orders_details_dont_remove")));
    if (!m_tracker)
        return;
    QVariantMap data = CarouselRules::trackingFields(brochure);
    data.insert(QStringLiteral("viewPageName"),
                isRepresentative ? QStringLiteral("Brochure:Rep:DeleteBrochure")
                                 : QStringLiteral("Brochure:Cust:DeleteBrochure"));
    data.insert(QStringLiteral("pageName"), QStringLiteral("BrochureDeleteView"));
    m_tracker->track(SECTION, VIEW, QStringLiteral("pageLoad"), data);
}

void BrochureCarouselPM::onDelete(const QVariantMap& brochure, bool isRepresentative)
{
    if (m_carousel)
        ComponentEvents::raise(m_carousel, BrochureEvents(BrochureEvents::DELETE_BROCHURE_IMAGE));
    if (!m_tracker)
        return;
    QVariantMap data = CarouselRules::trackingFields(brochure);
    data.insert(QStringLiteral("linkName"), isRepresentative
                                                ? QStringLiteral("Brochure:Rep:Delete:Brochure")
                                                : QStringLiteral("Brochure:Cust:Delete:Brochure"));
    data.insert(QStringLiteral("pageName"), VIEW);
    data.insert(QStringLiteral("eventType"), QStringLiteral("Brochure:Delete"));
    m_tracker->track(SECTION, VIEW, QStringLiteral("trackClick"), data);
}
