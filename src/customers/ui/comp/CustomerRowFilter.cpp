/*
 * Keeps the search text and decides for each source row whether its record passes; a changed text
 * runs that decision again over the whole source.
 */
#include "CustomerRowFilter.h"

#include "core/model/RecordListModel.h"
#include "customers/model/vo/CustomerDetailsVO.h"

void CustomerRowFilter::setSearchText(const QString& text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    invalidateRowsFilter();
}

bool CustomerRowFilter::filters(const QString& text)
{
    return !text.isEmpty() && text != SEARCH_PROMPT;
}

bool CustomerRowFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (!filters(m_searchText))
        return true;
    const auto* rows = qobject_cast<const RecordListModel*>(sourceModel());
    const auto row = rows ? rows->recordAt<CustomerDetailsVO>(sourceRow) : nullptr;
    // A row whose record cannot be read is hidden while a text filters.
    return row && row->isHeading == 0 &&
           row->displayName.toLower().contains(m_searchText.toLower());
}
