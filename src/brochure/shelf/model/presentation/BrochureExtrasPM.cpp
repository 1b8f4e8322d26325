/*
 * Turns the viewed brochure into a list of media rows that can be narrowed by type. The model
 * lives through one pass: open() starts the delay, build() fills m_all with all items and m_shown
 * with what the list displays, selectFilter() refills m_shown from m_all, and release() empties
 * everything for good. The flags m_open, m_built and m_released keep calls that come out of order
 * from doing harm, and the properties are derived from them.
 */
#include "BrochureExtrasPM.h"

#include "brochure/catalogue/model/IViewedBrochure.h"
#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/utils/Utils.h"

BrochureExtrasPM::BrochureExtrasPM(QObject* parent)
    : PresentationModel(parent)
    , m_shown(RecordListModel::of<MediaVO>(this))
{}

void BrochureExtrasPM::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_brochures = context.get<IViewedBrochure>();
}

QString BrochureExtrasPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

QVariantMap BrochureExtrasPM::rowPresets() const
{
    return MultimediaRules::rowPresets(
        m_config, [this](const QString& key) { return text(key); }, true);
}

QVariantMap BrochureExtrasPM::viewDataObj() const
{
    const IViewedBrochure::Brochure brochure =
        m_brochures ? m_brochures->viewedBrochure() : IViewedBrochure::Brochure();
    return MultimediaRules::trackingFields(brochure.data());
}

int BrochureExtrasPM::supportBrochureShare() const
{
    return MultimediaRules::supportBrochureShare(m_config);
}

int BrochureExtrasPM::hideEmailShare() const
{
    return MultimediaRules::hideEmailShare(m_config);
}

QList<MultimediaRules::Media> BrochureExtrasPM::brochureItems(const BrochureVO* brochure,
                                                              bool demonstration)
{
    QList<MultimediaRules::Media> items;
    // No brochure gives an empty list, which build() turns into the panel's empty state and not an
    // error.
    if (!brochure)
        return items;
    for (const SpreadVO& spread : brochure->pagesCollection) {
        for (const MediaVO& media : spread.multimedia) {
            // The brochure holds its items by value; the flag goes back through
            // updateSpreadByObject.
            auto item = std::make_shared<MediaVO>(media);
            // Items of other types keep the thumbnail address they came with.
            if (item->mediaType == MultimediaRules::VIDEO)
                item->thumbnailURL = MultimediaRules::videoThumbnail(item->mediaUrl, demonstration);
            items.append(item);
        }
    }
    return items;
}

void BrochureExtrasPM::open()
{
    // m_released is not reset, so a released model cannot be opened again. A second open() while
    // open would start another timer and lose the handle of the first.
    if (m_open || m_released || isDestroyed())
        return;
    m_open = true;
    Q_EMIT openChanged();
    m_buildTimer = Scheduler::current().after(BUILD_DELAY_MS, this, [this] { build(); });
}

void BrochureExtrasPM::build()
{
    m_buildTimer = 0;
    if (!m_open)
        return;
    const IViewedBrochure::Brochure brochure =
        m_brochures ? m_brochures->viewedBrochure() : IViewedBrochure::Brochure();
    // Items, filter and list are all in place before m_built is set and the signals go out,
    // because bindings read the getters as soon as they are told.
    m_all = brochureItems(brochure.data(), MultimediaRules::isDemonstration(m_config));
    m_entries = MultimediaRules::filterEntries([this](const QString& key) { return text(key); });
    m_filterIndex = 0;
    m_shown->setRecords(m_all);
    m_built = true;
    Q_EMIT filterChanged();
    Q_EMIT built();
}

void BrochureExtrasPM::selectFilter(int index)
{
    // This turns away picks made before the build or after the release, and an index of -1 from a
    // drop-down with no selection.
    if (!m_built || index < 0 || index >= m_entries.size())
        return;
    m_filterIndex = index;
    const QString type = m_entries.at(index).toMap().value(QStringLiteral("mediaType")).toString();
    // The filter starts from m_all and not from the rows shown, so changing from one type to
    // another loses nothing.
    m_shown->setRecords(MultimediaRules::ofType(m_all, type));
    Q_EMIT filterChanged();
}

void BrochureExtrasPM::release()
{
    // Releasing a model that was not opened does nothing and leaves it able to open later.
    if (!m_open)
        return;
    m_open = false;
    m_released = true;
    Scheduler::current().cancel(m_buildTimer);
    m_buildTimer = 0;
    m_all.clear();
    m_entries.clear();
    m_shown->clear();
    m_built = false;
    // The signals come after the clearing, so bindings that re-read the getters find the panel
    // closed and unbuilt.
    Q_EMIT openChanged();
    Q_EMIT built();
}
