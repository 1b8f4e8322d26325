#include "SyncRun.h"

#include "AppConfigVO.h"
#include "AppConstants.h"
#include "FullRepOrderingVO.h"

namespace {
const QString YES = QStringLiteral("1");
} // namespace

bool SyncRun::fullOrdering() const
{
    return AppConstants::supportFullRepOrd;
}

const FullRepOrderingVO* SyncRun::fullRepOrdering() const
{
    const AppConfigVO* current = settings();
    return current ? current->fullRepOrderingBlock() : nullptr;
}

bool SyncRun::usesAddressData() const
{
    const AppConfigVO* current = settings();
    return current && current->useProvidedAddressData == YES;
}

bool SyncRun::usesPhoneData() const
{
    const AppConfigVO* current = settings();
    return current && current->useProvidedPhoneData == YES;
}
