/*
 * Resolves a tapped row index to its shared record and raises the selection on the list; without a
 * live list, rows or record the tap is dropped.
 */
#include "MultimediaListRule.h"

#include "brochure/catalogue/model/vo/MediaVO.h"
#include "brochure/shelf/events/MultimediaListEvent.h"
#include "core/model/RecordListModel.h"
#include "shell/utils/ComponentEvents.h"

void MultimediaListRule::itemClick(int index)
{
    if (m_destroyed || !m_list || !m_rows)
        return;
    const std::shared_ptr<MediaVO> item = m_rows->recordAt<MediaVO>(index);
    if (!item)
        return;
    ComponentEvents::raise(
        m_list, MultimediaListEvent(MultimediaListEvent::ITEM_SELECTED, QVariant::fromValue(item)));
}
