/*
 * Stores the chosen brochure's position and signals a change only when it differs.
 */
#include "CustQuickAddModel.h"

void CustQuickAddModel::setQuickAddBrochureIndex(int index)
{
    if (m_quickAddBrochureIndex == index)
        return;
    m_quickAddBrochureIndex = index;
    Q_EMIT quickAddBrochureIndexChanged();
}
