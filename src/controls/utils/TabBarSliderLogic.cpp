/*
 * Tracks the selected tab and works out which tabs are in view. Entries wait in m_dataProvider
 * until build copies them to m_tabs, which lookUp reads from then on. A selection, by code or by
 * tap, is looked up and announced at once, then shown after a delay by showSelection. Nothing is
 * shown before build has run.
 */
#include "TabBarSliderLogic.h"

#include <QVariantMap>

namespace {
const QString LABEL = QStringLiteral("label");
const QString KEY = QStringLiteral("key");

bool isRecord(const QVariant& entry)
{
    return entry.metaType().id() == QMetaType::QVariantMap;
}

QString captionOf(const QVariant& entry)
{
    return isRecord(entry) ? entry.toMap().value(LABEL).toString() : entry.toString();
}
} // namespace

TabBarSliderLogic::TabBarSliderLogic(QObject* parent)
    : QObject(parent)
{}

void TabBarSliderLogic::setDataProvider(const QVariantList& entries)
{
    m_dataProvider = entries;
    Q_EMIT dataProviderChanged();
}

void TabBarSliderLogic::setSelectedIndex(int index)
{
    m_selectedIndex = index;
    if (index >= 0)
        lookUp();
    Q_EMIT selectionChanged();
    // Before build there is nothing to show yet; build schedules the showing of an index set
    // earlier.
    if (index >= 0 && m_built)
        showAfter(SHOW_DELAY_MS);
}

QString TabBarSliderLogic::captionAt(int index) const
{
    return inRange(index) ? captionOf(m_tabs.at(index)) : QString();
}

void TabBarSliderLogic::build()
{
    if (m_built)
        return;
    m_tabs = m_dataProvider;
    m_built = true;
    Q_EMIT tabsChanged();
    if (m_selectedIndex < 0)
        return;
    lookUp();
    Q_EMIT selectionChanged();
    showAfter(SHOW_DELAY_MS);
}

void TabBarSliderLogic::tap(int index)
{
    if (!inRange(index) || index == m_listSelection)
        return;
    // A tap marks the list at once, while an index set in code waits for showSelection. The later
    // showSelection then finds the same index and does not announce it again.
    setListSelection(index);
    m_selectedIndex = index;
    lookUp();
    Q_EMIT selectionChanged();
    Q_EMIT tabBarClick();
    showAfter(FRAME_MS);
}

void TabBarSliderLogic::lookUp()
{
    const QVariantList& entries = m_built ? m_tabs : m_dataProvider;
    if (m_selectedIndex < 0 || m_selectedIndex >= entries.size())
        return;
    const QVariant entry = entries.at(m_selectedIndex);
    m_selectedValue = captionOf(entry);
    if (isRecord(entry))
        m_selectedKey = entry.toMap().value(KEY).toString();
}

void TabBarSliderLogic::showAfter(int ms)
{
    // The index is read when the delay ends, not captured, so a selection changed meanwhile shows
    // the latest one.
    Scheduler::current().after(ms, this, [this] { showSelection(); });
}

void TabBarSliderLogic::showSelection()
{
    if (m_selectedIndex < 0 || !m_built)
        return;
    if (isScrollable() && inRange(m_selectedIndex))
        Q_EMIT centreRequested(m_selectedIndex);
    // An index past the last tab clears the list's selection.
    setListSelection(inRange(m_selectedIndex) ? m_selectedIndex : -1);
    Q_EMIT showTabView();
}

void TabBarSliderLogic::setListSelection(int index)
{
    if (m_listSelection == index)
        return;
    m_listSelection = index;
    Q_EMIT listSelectionChanged();
}

QList<int> TabBarSliderLogic::indicesInView(const QList<double>& lefts, const QList<double>& widths,
                                            double contentX, double viewWidth)
{
    QList<int> inView;
    const qsizetype tabs = qMin(lefts.size(), widths.size());
    for (qsizetype i = 0; i < tabs; ++i) {
        const double left = lefts.at(i);
        // A partly visible tab counts, one that only touches the edge does not: left 0 and width
        // 100 is out at contentX 100.
        if (left < contentX + viewWidth && left + widths.at(i) > contentX)
            inView.append(int(i));
    }
    return inView;
}

int TabBarSliderLogic::itemInView(const QList<int>& inView, int count, bool scrolledAway)
{
    if (count <= 0 || inView.isEmpty())
        return 0;
    const qsizetype inViewCount = inView.size();
    // With more than two in view the last but one is taken: 2, 3, 4, 5 gives 4.
    if (inViewCount > 2)
        return inView.at(inViewCount - 2);
    const int penultimate = inViewCount >= 2 ? inView.at(inViewCount - 2) : 0;
    if (inViewCount == count)
        return scrolledAway ? penultimate + 1 : penultimate;
    // When the pair in view ends the bar, its last tab is taken: of 5 tabs, 3 and 4 give 4, but 1
    // and 2 give 1.
    return penultimate + 1 == count - 1 ? inView.last() : penultimate;
}
