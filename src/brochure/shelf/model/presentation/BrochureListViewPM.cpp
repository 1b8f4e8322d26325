#include "BrochureListViewPM.h"

#include "AppStorage.h"
#include "BrochureModelEvents.h"
#include "BrochureVO.h"
#include "Context.h"
#include "EventBus.h"
#include "IBrochureShelf.h"

#include <QUrl>

void BrochureListViewPM::wire(Context& context)
{
    m_shelf = context.get<IBrochureShelf>();
}

void BrochureListViewPM::subscribe(EventBus& bus)
{
    bus.on(BrochureModelEvents::BROCHURE_LOAD_COMPLETE, this,
           &BrochureListViewPM::showHeldBrochures);
}

void BrochureListViewPM::activate()
{
    if (!m_shelf)
        return;
    if (m_shelf->brochureList().isEmpty() && !m_shelf->initialLoadComplete()) {
        m_shelf->loadBrochureList();
        return;
    }
    showHeldBrochures();
}

// A cover shows once it is on the device; until then its place stays empty.
void BrochureListViewPM::showHeldBrochures()
{
    m_brochures.clear();
    for (const QVariant& held : m_shelf ? m_shelf->brochureList() : QVariantList()) {
        const BrochureVO brochure = held.value<BrochureVO>();
        const QString path = AppStorage::pathOfAddress(brochure.coverPage.mediumImagePathLocal);
        m_brochures.append(
            QVariantMap{{QStringLiteral("brochureID"), brochure.brochureID},
                        {QStringLiteral("titleCampaign"), brochure.titleCampaign},
                        {QStringLiteral("coverSource"),
                         path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString()}});
    }
    Q_EMIT brochuresChanged();
}
