/*
 * Answers what a sync step asks about its market by reading settings() afresh at each call, so
 * changed settings count at once and absent ones give null or false.
 */
#include "ISyncRun.h"

#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"

namespace {
const QString YES = QStringLiteral("1");
} // namespace

bool ISyncRun::fullOrdering() const
{
    // Independent of settings(), so it answers before the settings file was read.
    return AppConstants::supportFullRepOrd;
}

const FullRepOrderingVO* ISyncRun::fullRepOrdering() const
{
    const AppConfigVO* current = settings();
    return current ? current->fullRepOrderingBlock() : nullptr;
}

bool ISyncRun::usesAddressData() const
{
    const AppConfigVO* current = settings();
    return current && current->useProvidedAddressData == YES;
}

bool ISyncRun::usesPhoneData() const
{
    const AppConfigVO* current = settings();
    return current && current->useProvidedPhoneData == YES;
}
