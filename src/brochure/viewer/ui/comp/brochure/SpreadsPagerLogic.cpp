/*
 * Turns view size, drags, jumps and taps into page add, remove and scroll signals for a strip that
 * holds just a few pages. Every layout step runs in the same order: applyWindow picks the list
 * indexes m_removed to m_counter, rebuildPositions computes x for the whole list, then addPage
 * creates the pages. scrollChanged shifts that window one item at a time, but only after
 * dragStarted has set m_hPositionChanged. Delayed work goes through Scheduler and reads the index
 * in view when it fires. After tearDown the entry points that change the strip return at once.
 */
#include "SpreadsPagerLogic.h"

#include "brochure/viewer/events/BrochureEvents.h"
#include "core/model/RecordListModel.h"
#include "core/records/Records.h"
#include "core/records/SharedRecords.h"
#include "shell/utils/ComponentEvents.h"

#include <QPointF>

#include <cmath>

namespace {
// Takes a point either as a QPointF-like value or as a map with x and y. A missing coordinate
// reads as 0.
QPointF pointOf(const QVariant& value)
{
    if (value.canConvert<QPointF>() && value.typeId() != QMetaType::QVariantMap)
        return value.toPointF();
    const QVariantMap map = value.toMap();
    return {map.value(QStringLiteral("x")).toDouble(), map.value(QStringLiteral("y")).toDouble()};
}
} // namespace

SpreadsPagerLogic::SpreadsPagerLogic(QObject* parent)
    : QObject(parent)
{}

// A square view counts as portrait: 400 by 400 gives PORTRAIT, 401 by 400 gives LANDSCAPE.
QString SpreadsPagerLogic::modeOf(double viewWidth, double viewHeight)
{
    return viewWidth > viewHeight ? LANDSCAPE : PORTRAIT;
}

// In portrait an unknown type falls through to two pages wide. With a view of 400, cover, back and
// mini are 400 wide and the rest 800.
double SpreadsPagerLogic::spreadWidth(const QString& mode, const QString& spreadType,
                                      double viewWidth)
{
    if (mode == LANDSCAPE)
        return viewWidth;
    if (spreadType == COVER || spreadType == BACK || spreadType == MINI)
        return viewWidth;
    return 2 * viewWidth;
}

// Portrait example with a view of 100 and the types cover, spread, spread, back, mini: x is 0,
// 100, 300, 500, 600. The back page at k = 3 gets (3 - 1) * 200 + 100 = 500, and the mini item
// adds the back page's width of 100 to that.
QList<double> SpreadsPagerLogic::positionTable(const QString& mode, const QStringList& spreadTypes,
                                               double viewWidth)
{
    QList<double> positions;
    positions.reserve(spreadTypes.size());
    for (int k = 0; k < spreadTypes.size(); ++k) {
        if (mode == LANDSCAPE) {
            positions.append(k * viewWidth);
        } else if (k == 0) {
            positions.append(0);
        } else if (spreadTypes.at(k) == MINI) {
            // Right after the item before it, whether that is one page wide or two.
            positions.append(positions.at(k - 1) +
                             spreadWidth(mode, spreadTypes.at(k - 1), viewWidth));
        } else {
            positions.append((k - 1) * 2 * viewWidth + viewWidth);
        }
    }
    return positions;
}

// At either end the window slides inward instead of shrinking. For five items, index 0 gives 0 to
// 2, index 2 gives 1 to 3 and index 4 gives 2 to 4. An empty list gives last below first, so loops
// from first to last do not run.
SpreadsPagerLogic::Window SpreadsPagerLogic::windowFor(int index, int count)
{
    if (count <= 0)
        return {0, -1};
    if (count < 3)
        return {0, count - 1};
    index = qBound(0, index, count - 1);
    if (index == 0)
        return {0, 2};
    if (index == count - 1)
        return {count - 3, count - 1};
    return {index - 1, index + 1};
}

// Scales each frame from reference units to the shown image: productX 425 on an image 1700 wide
// lies at 425 * 1700 / 850 = 850. The loop goes on after a hit because it also clears the marks of
// an earlier tap. An image size of 0 collapses the frames, and the strict comparisons then find no
// hit.
int SpreadsPagerLogic::hitTest(QList<ProductVO>& products, double hx, double hy, double imageWidth,
                               double imageHeight)
{
    int chosen = -1;
    for (int i = 0; i < products.size(); ++i) {
        ProductVO& product = products[i];
        const double left = product.productX * imageWidth / HOT_SPOT_X_UNITS;
        const double top = product.productY * imageHeight / HOT_SPOT_Y_UNITS;
        const double right = left + product.productWidth * imageWidth / HOT_SPOT_WIDTH_UNITS;
        const double bottom = top + product.productHeight * imageHeight / HOT_SPOT_HEIGHT_UNITS;
        product.isSelected = 0;
        const bool hit = left < hx && hx < right && top < hy && hy < bottom;
        if (hit && chosen < 0)
            chosen = i;
    }
    if (chosen >= 0)
        products[chosen].isSelected = 1;
    return chosen;
}

// With a view of 100 and a drag from 100, releasing at 130 gives ceil(1.3) and settles at 200,
// while releasing at 70 gives floor(0.7) and settles at 0.
double SpreadsPagerLogic::settleTarget(double position, double dragStart, double viewWidth,
                                       double contentWidth)
{
    if (viewWidth <= 0)
        return 0;
    const double steps = position / viewWidth;
    double target = position >= dragStart ? std::ceil(steps) : std::floor(steps);
    // A rounding crumb of a position already on a page boundary is no step.
    if (std::abs(steps - std::round(steps)) < 1e-6)
        target = std::round(steps);
    // Content narrower than the view would make this negative, and std::clamp needs its upper
    // bound not to be below the lower one.
    const double last = std::max(0.0, contentWidth - viewWidth);
    return std::clamp(target * viewWidth, 0.0, last);
}

// The early return for the same source keeps the listeners from being registered twice. A null
// source only drops the old listeners, after which raise() uses this object as the sender.
void SpreadsPagerLogic::setEventSource(QObject* source)
{
    if (m_source == source)
        return;
    if (m_source)
        ComponentEvents::unlisten(m_source, this);
    m_source = source;
    if (source) {
        ComponentEvents::listen(source, BrochureEvents::SPREAD_ITEM_TAPPED, this,
                                [this](const Event& event) { spreadTapped(event.dataMap()); });
        ComponentEvents::listen(source, BrochureEvents::DISABLE_SCROLL, this,
                                [this](const Event&) { disableScroll(); });
        ComponentEvents::listen(source, BrochureEvents::ENABLE_SCROLL, this,
                                [this](const Event&) { enableScroll(); });
    }
    Q_EMIT eventSourceChanged();
}

// Only stores the list. Pages appear with the next open, resize, changeLayout or setSelectedIndex,
// so the list has to be set before those calls.
void SpreadsPagerLogic::setDataProvider(RecordListModel* items)
{
    if (m_items == items)
        return;
    m_items = items;
    Q_EMIT dataProviderChanged();
}

// The right edge of the furthest page now in the strip, not of the whole list, so it changes as
// the window moves. In landscape with a view of 100, the window 1 to 3 ends at 400.
double SpreadsPagerLogic::contentWidth() const
{
    double right = 0;
    for (const Page& page : m_pages)
        right = std::max(right, page.x + page.width);
    return right;
}

void SpreadsPagerLogic::setIsProgressiveDownload(bool progressive)
{
    if (m_progressive == progressive)
        return;
    m_progressive = progressive;
    Q_EMIT isProgressiveDownloadChanged();
}

int SpreadsPagerLogic::count() const
{
    return m_items ? m_items->count() : 0;
}

std::shared_ptr<SpreadVO> SpreadsPagerLogic::itemAt(int index) const
{
    return m_items ? m_items->recordAt<SpreadVO>(index) : nullptr;
}

QList<int> SpreadsPagerLogic::pageIndexes() const
{
    QList<int> indexes;
    for (const Page& page : m_pages)
        indexes.append(page.index);
    return indexes;
}

// The index comes first because resize ends in changeLayout, which builds its window around
// m_indexInView.
void SpreadsPagerLogic::open(int startIndex, double viewWidth, double viewHeight)
{
    if (m_destroyed)
        return;
    setIndexInView(startIndex);
    resize(viewWidth, viewHeight);
}

void SpreadsPagerLogic::resize(double viewWidth, double viewHeight)
{
    if (m_destroyed)
        return;
    m_viewWidth = viewWidth;
    m_viewHeight = viewHeight;
    m_mode = modeOf(viewWidth, viewHeight);
    // Announced before the relayout, so that mode and view size are already current for listeners
    // when the first pageAdded arrives.
    Q_EMIT layoutChanged();
    changeLayout();
}

void SpreadsPagerLogic::changeLayout()
{
    if (m_destroyed)
        return;
    m_horizontalScroll = true;
    // Makes scrollChanged ignore the scroll movements that the relayout itself causes, until the
    // next dragStarted.
    m_hPositionChanged = false;
    Q_EMIT scrollLockChanged();
    Q_EMIT dragStateChanged();
    // Looks redundant, but clamps the index again in case the list has become shorter since the
    // last layout.
    setIndexInView(m_indexInView);
    applyWindow(m_indexInView);
    rebuildPositions();
    while (!m_pages.isEmpty())
        removePage(0);
    for (int index = m_removed; index <= m_counter; ++index)
        addPage(index, int(m_pages.size()), m_positions.at(index));
    Q_EMIT windowChanged();
    scrollLater(RELAYOUT_SCROLL_MS, m_relayoutScroll);
    requestImage(m_indexInView);
}

// The old pages stay in front of the new ones until the clean-up, so for that time m_pages can
// hold the same list index twice, under different page ids.
void SpreadsPagerLogic::setSelectedIndex(int index)
{
    if (m_destroyed || count() == 0)
        return;
    m_horizontalScroll = true;
    m_hPositionChanged = false;
    Q_EMIT scrollLockChanged();
    Q_EMIT dragStateChanged();
    index = clamp(index);
    applyWindow(index);
    setIndexInView(index);
    rebuildPositions();
    // The clean-up of this jump takes exactly the pages it replaces, whatever came since.
    QList<int> replaced;
    for (const Page& page : m_pages)
        replaced.append(page.id);
    for (int item = m_removed; item <= m_counter; ++item)
        addPage(item, int(m_pages.size()), m_positions.at(item));
    Q_EMIT windowChanged();
    Scheduler::current().after(JUMP_CLEAN_UP_MS, this, [this, replaced] {
        // Uses the index in view at this moment rather than the one jumped to, so a later jump or
        // drag is respected. The bound check covers a position table rebuilt for a shorter list.
        if (m_indexInView < m_positions.size())
            Q_EMIT scrollRequested(m_positions.at(m_indexInView));
        for (int pageId : replaced)
            removePageById(pageId);
        Q_EMIT windowChanged();
    });
    requestImage(index);
}

void SpreadsPagerLogic::dragStarted()
{
    if (m_destroyed || m_hPositionChanged)
        return;
    m_hPositionChanged = true;
    Q_EMIT dragStateChanged();
}

// Each report moves the window by at most one item. After a forward step the former last page is
// the middle one, and the position is not below its x, so stepBack does not undo the step in the
// same call.
void SpreadsPagerLogic::scrollChanged(double position)
{
    if (m_destroyed || !m_hPositionChanged || m_pages.isEmpty())
        return;
    const int n = count();
    stepForward(position);
    stepBack(position);
    if (position <= 0)
        setIndexInView(0);
    // With the window at the start, any position past 0 means the second item. The check for the
    // end of the list comes later and overrides this where both apply.
    if (position > 0 && m_removed == 0)
        setIndexInView(1);
    // Also when the window touches both ends (three items or fewer): at the very start the
    // cover stays in view.
    if (m_counter == n - 1 && position > 0)
        setIndexInView(position < m_pages.last().x ? n - 2 : n - 1);
    requestImage(m_indexInView);
}

// Example with pages 0 to 2 at x 0, 100 and 300: position 300 brings item 2 into view, drops page
// 0 and appends page 3, leaving the window 1 to 3.
void SpreadsPagerLogic::stepForward(double position)
{
    if (m_counter >= count() - 1 || position < m_pages.last().x)
        return;
    setIndexInView(m_counter);
    removePage(0);
    ++m_counter;
    addPage(m_counter, int(m_pages.size()), m_positions.value(m_counter));
    ++m_removed;
    Q_EMIT windowChanged();
}

// The mirror of stepForward: with pages 1 to 3 at x 100, 300 and 500, position 250 puts page 0
// back in front, drops page 3 and shows item 1. m_removed above 0 implies a window of three, so
// m_counter - 2 is its new first index after the decrement.
void SpreadsPagerLogic::stepBack(double position)
{
    if (m_counter <= 0 || m_removed <= 0 || m_pages.size() < 2 || position >= m_pages.at(1).x)
        return;
    --m_counter;
    addPage(m_counter - 2, 0, std::max(0.0, m_positions.value(m_counter - 2)));
    --m_removed;
    removePage(int(m_pages.size()) - 1);
    setIndexInView(m_counter - 1);
    Q_EMIT windowChanged();
}

void SpreadsPagerLogic::spreadTapped(const QVariantMap& tapData)
{
    if (m_destroyed)
        return;
    const QVariantMap tapped = tapData.value(QStringLiteral("itemData")).toMap();
    // A tap without a sequenceIndex becomes index -1 and ends at the null check below.
    const std::shared_ptr<SpreadVO> item =
        itemAt(tapped.value(QStringLiteral("sequenceIndex"), -1).toInt());
    if (!item)
        return;
    const QPointF hit = pointOf(tapData.value(QStringLiteral("hitPoint")));
    // The result is not needed here, since the marks are set on the shared record itself.
    // SHOW_PRODUCT_LIST is therefore raised even when the tap hit no product.
    hitTest(item->products, hit.x(), hit.y(),
            tapData.value(QStringLiteral("imageWidth")).toDouble(),
            tapData.value(QStringLiteral("imageHeight")).toDouble());
    SharedRecords::notify(item.get());
    QVariantMap data = tapData;
    // Replaces the page's own copy of the item with one that carries the new marks. The other tap
    // data passes through unchanged.
    data.insert(QStringLiteral("itemData"), Records::toMap(*item));
    raise(BrochureEvents::SHOW_PRODUCT_LIST, data);
}

// The lock lasts until enableScroll, a relayout or a jump, since those two also set the flag back
// to true.
void SpreadsPagerLogic::disableScroll()
{
    if (m_destroyed || !m_horizontalScroll)
        return;
    m_horizontalScroll = false;
    Q_EMIT scrollLockChanged();
}

void SpreadsPagerLogic::enableScroll()
{
    if (m_destroyed || m_horizontalScroll)
        return;
    m_horizontalScroll = true;
    Q_EMIT scrollLockChanged();
}

// Matches by spreadID rather than by index, so a page at another index with the same spreadID is
// refreshed too.
void SpreadsPagerLogic::updateView(int index)
{
    const std::shared_ptr<SpreadVO> item = itemAt(index);
    if (m_destroyed || !item)
        return;
    // Every page showing it: after a jump the old pages stay for a while beside the new ones.
    for (const Page& page : m_pages) {
        const std::shared_ptr<SpreadVO> shown = itemAt(page.index);
        if (shown && shown->spreadID == item->spreadID)
            Q_EMIT pageDataChanged(page.id);
    }
}

void SpreadsPagerLogic::updateData(const std::shared_ptr<SpreadVO>& spread)
{
    if (m_destroyed || !spread || !m_items)
        return;
    const int index = spread->sequenceIndex;
    if (index < 0 || index >= count())
        return;
    // A record changed in place is already in the list and only needs its pages refreshed. Another
    // object is swapped in at the same index, which keeps the count. Page positions and widths are
    // not recomputed here.
    if (m_items->recordAt<SpreadVO>(index) != spread) {
        m_items->removeAt(index);
        m_items->insertRecord(index, spread);
    }
    updateView(index);
}

// Builds a new record from the map, so a valid index always takes the replacing path.
void SpreadsPagerLogic::updateData(const QVariantMap& spread)
{
    updateData(std::make_shared<SpreadVO>(Records::fromMap<SpreadVO>(spread)));
}

// An id that is no longer in the strip gives an empty map.
QVariantMap SpreadsPagerLogic::pageData(int pageId) const
{
    const int position = positionOfPage(pageId);
    const std::shared_ptr<SpreadVO> item =
        position >= 0 ? itemAt(m_pages.at(position).index) : nullptr;
    return item ? Records::toMap(*item) : QVariantMap();
}

void SpreadsPagerLogic::tearDown()
{
    if (m_destroyed)
        return;
    // Cancelled first, so that no pending scroll or jump clean-up runs on the torn-down strip.
    Scheduler::current().cancelAll(this);
    while (!m_pages.isEmpty())
        removePage(0);
    // Set after the pages are gone, so pageRemoved has still been sent for each. The list is
    // shared, so below only the pointer to it is dropped.
    m_destroyed = true;
    if (m_source)
        ComponentEvents::unlisten(m_source, this);
    m_items = nullptr;
}

void SpreadsPagerLogic::raise(const EventKey& key, const QVariant& data)
{
    ComponentEvents::raise(m_source ? m_source.data() : this, BrochureEvents(key, data));
}

void SpreadsPagerLogic::setIndexInView(int index)
{
    index = clamp(index);
    if (m_indexInView == index)
        return;
    m_indexInView = index;
    Q_EMIT indexInViewChanged();
}

void SpreadsPagerLogic::applyWindow(int index)
{
    const Window window = windowFor(index, count());
    m_removed = window.first;
    m_counter = window.last;
}

void SpreadsPagerLogic::rebuildPositions()
{
    QStringList types;
    for (int k = 0; k < count(); ++k)
        types.append(itemAt(k)->spreadType);
    m_positions = positionTable(m_mode, types, m_viewWidth);
}

// Ids count up from 1 and are not reused, so 0 can stand for no page added. The page enters
// m_pages before the signals, because a listener may call pageData with its id at once. pageAdded
// precedes pageDataChanged, as the page object must exist before it is fed.
int SpreadsPagerLogic::addPage(int index, int position, double x)
{
    const std::shared_ptr<SpreadVO> item = itemAt(index);
    if (!item)
        return 0;
    const Page page{m_nextPageId++, index, x, spreadWidth(m_mode, item->spreadType, m_viewWidth)};
    m_pages.insert(position, page);
    Q_EMIT pageAdded(page.id, index, page.x, page.width, position);
    Q_EMIT pageDataChanged(page.id);
    return page.id;
}

// A position of -1, as positionOfPage returns for an unknown id, is ignored without a signal.
void SpreadsPagerLogic::removePage(int position)
{
    if (position < 0 || position >= m_pages.size())
        return;
    const int pageId = m_pages.takeAt(position).id;
    Q_EMIT pageRemoved(pageId);
}

void SpreadsPagerLogic::removePageById(int pageId)
{
    removePage(positionOfPage(pageId));
}

void SpreadsPagerLogic::requestImage(int index)
{
    const std::shared_ptr<SpreadVO> item = itemAt(index);
    if (!m_progressive || !item || item->spreadType == MINI)
        return;
    if (!item->mediumImagePathLocal.isEmpty() || item->isDownloading != 0)
        return;
    // Marked before the event is raised: scrollChanged calls requestImage on every report and
    // would otherwise ask for the same image repeatedly.
    SharedRecords::update(item, [](SpreadVO& spread) { spread.isDownloading = 1; });
    // The handle lets the brochure model write the result into this very item.
    raise(BrochureEvents::DOWNLOAD_SPREAD_IMAGE,
          QVariantMap{{QStringLiteral("spread"), QVariant::fromValue(*item)},
                      {QStringLiteral("item"), QVariant::fromValue(item)}});
}

// Cancelling through the caller's handle means that several resizes in quick succession end in a
// single scroll.
void SpreadsPagerLogic::scrollLater(int ms, Scheduler::Handle& handle)
{
    Scheduler::current().cancel(handle);
    handle = Scheduler::current().after(ms, this, [this] {
        // A drag begun since the relayout owns the position: the strip stays under the finger.
        if (m_hPositionChanged)
            return;
        if (m_indexInView < m_positions.size())
            Q_EMIT scrollRequested(m_positions.at(m_indexInView));
    });
}

// The inner max keeps the upper bound at 0 for an empty list, where the result is 0.
int SpreadsPagerLogic::clamp(int index) const
{
    return qBound(0, index, std::max(0, count() - 1));
}

int SpreadsPagerLogic::positionOfPage(int pageId) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i).id == pageId)
            return i;
    }
    return -1;
}
