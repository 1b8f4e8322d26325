/*
 * Stores the market code once at wiring and works out the spacing unit afresh at each read;
 * without a config the code stays empty and the scale factor applies.
 */
#include "SharePhotoOptionsRule.h"

#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"

void SharePhotoOptionsRule::wire(Context& context)
{
    const AppConfigModel* config = context.get<AppConfigModel>();
    m_marketCode = config ? config->userVO().marketCode : QString();
    Q_EMIT spacingUnitChanged();
}

double SharePhotoOptionsRule::spacingUnit() const
{
    return spacingUnitFor(m_marketCode, AppConstants::APP_SCALE_FACTOR());
}

double SharePhotoOptionsRule::spacingUnitFor(const QString& marketCode, double scaleFactor)
{
    return marketCode == INDIA ? INDIA_UNIT : scaleFactor;
}
