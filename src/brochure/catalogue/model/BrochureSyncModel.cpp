#include "BrochureSyncModel.h"

#include "BrochureModel.h"
#include "Context.h"

void BrochureSyncModel::wire(Context& context)
{
    m_brochures = context.get<BrochureModel>();
}

void BrochureSyncModel::onSync(const QJsonArray& entries)
{
    Q_UNUSED(entries);
    if (m_brochures)
        m_brochures->brochureCoversLoad();
}
