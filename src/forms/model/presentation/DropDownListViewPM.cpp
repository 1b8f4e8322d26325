/*
 * Holds the full list in m_rows and the rows on display in m_shown, and reports a pick by its
 * place in the latter. setDataProvider() applies the label rule once as the rows come in. Each
 * search filters the full list, so it is not narrowed by the search before it. The close event
 * dispatched after a pick comes back through subscribe() as closeRequested, so the list that was
 * used closes by the same path as the others.
 */
#include "DropDownListViewPM.h"

#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "forms/events/DropDownViewEvents.h"
#include "forms/utils/FormTexts.h"

namespace {
const QString AT = QStringLiteral("@");
const QString COMMA = QStringLiteral(",");

QString folded(const QString& text)
{
    return Utils::removeAccentedCharacter(text.toLower());
}

QVariantMap asMap(const QVariant& row)
{
    // A map is used as it is and a record is converted, so a row whose label was rewritten reaches
    // the pick event as a map, not as its original type.
    if (row.metaType().id() == QMetaType::QVariantMap)
        return row.toMap();
    return Records::toMap(row);
}
} // namespace

DropDownListViewPM::DropDownListViewPM(QObject* parent)
    : PresentationModel(parent)
{}

void DropDownListViewPM::wire(Context& context)
{
    m_language = context.get<LanguageModel>();
    m_noResultText = FormTexts::text(m_language, NO_RESULT_KEY);
    Q_EMIT noResultTextChanged();
}

void DropDownListViewPM::subscribe(EventBus& bus)
{
    bus.on(DropDownViewEvents::CLOSE_DROP_DOWN_OVERLAY_VIEW, this,
           [this] { Q_EMIT closeRequested(); });
}

QVariantList DropDownListViewPM::doSearch(const QVariantList& list, const QString& fieldName,
                                          const QString& searchText)
{
    const QString wanted = Utils::removeAccentedCharacter(Utils::trimSpaces(searchText)).toLower();
    if (wanted.isEmpty())
        return list;
    QVariantList found;
    for (const QVariant& row : list) {
        const QVariant value = Utils::fieldOf(row, fieldName);
        if (value.isNull())
            continue;
        // Matches the start of the label only: "London" is found by "LON" but not by "don".
        if (folded(value.toString()).startsWith(wanted))
            found.append(row);
    }
    return found;
}

QVariant DropDownListViewPM::withLabelRule(const QVariant& row, const QString& fieldName)
{
    const QString label = Utils::fieldOf(row, fieldName).toString();
    // A label without "@" returns the row untouched, with its type kept; "A@B" gives a changed
    // copy reading "A,B".
    if (!label.contains(AT))
        return row;
    QVariantMap map = asMap(row);
    map.insert(fieldName, QString(label).replace(AT, COMMA));
    return map;
}

void DropDownListViewPM::setDataProvider(const QVariantList& rows)
{
    m_rows.clear();
    for (const QVariant& row : rows)
        m_rows.append(m_fieldName.isEmpty() ? row : withLabelRule(row, m_fieldName));
    // Nothing else clears this flag, so a list that was picked from accepts another pick only
    // after it is given rows again.
    m_picked = false;
    show(m_fieldName.isEmpty() ? QVariantList() : m_rows);
}

QString DropDownListViewPM::labelOf(const QVariant& row) const
{
    return Utils::fieldOf(row, m_fieldName).toString();
}

QString DropDownListViewPM::labelAt(int index) const
{
    return labelOf(m_shown.value(index));
}

void DropDownListViewPM::activated()
{
    // Only the two flags change; rows narrowed by an earlier search stay narrowed.
    m_listShown = true;
    m_noResultShown = false;
    Q_EMIT rowsChanged();
}

void DropDownListViewPM::search(const QString& text)
{
    const QVariantList found = doSearch(m_rows, m_fieldName, text);
    const bool none = found.isEmpty();
    // Both flags are set before show(), whose single rowsChanged announces them together with the
    // rows.
    m_listShown = !none;
    m_noResultShown = none;
    show(found);
}

void DropDownListViewPM::show(const QVariantList& rows)
{
    m_shown = rows;
    Q_EMIT rowsChanged();
}

void DropDownListViewPM::select(int index)
{
    if (m_picked || index < 0 || index >= m_shown.size())
        return;
    // Set before the events go out, so a second tap is ignored even while listeners are still
    // handling the first.
    m_picked = true;
    // The row is copied, because a listener may set new rows during the dispatch and so replace
    // m_shown.
    const QVariant row = m_shown.at(index);
    // SELECTED_INDEX counts within the rows shown: if a search leaves only the fifth row, picking
    // it reports 0, not 4.
    const QVariantMap data{
        {DropDownViewEvents::LBL, labelOf(row)},
        {DropDownViewEvents::CODE, Utils::fieldOf(row, m_dataFieldName).toString()},
        {DropDownViewEvents::CLASS_REFERENCE_ID, m_classRef},
        {DropDownViewEvents::SELECTED_INDEX, index},
        {DropDownViewEvents::VO, row},
    };
    EventBus* events = bus();
    if (!events)
        return;
    const EventKey& key = m_dropDownType == TYPE_AREA_CODE
                              ? DropDownViewEvents::SELECT_ITEM_AREA_CODE
                              : DropDownViewEvents::SELECT_ITEM;
    events->dispatch(DropDownViewEvents(key, data));
    events->dispatch(DropDownViewEvents(DropDownViewEvents::CLOSE_DROP_DOWN_OVERLAY_VIEW));
}
