/*
 * Keeps one process-wide handle behind static calls; current() ends the program unless provide()
 * or install() supplied one first.
 */
#include "PlatformInfo.h"

#include "HandedIn.h"

namespace {
HandedIn<PlatformInfo>& handles()
{
    static HandedIn<PlatformInfo> handed;
    return handed;
}
} // namespace

PlatformInfo& PlatformInfo::current()
{
    return handles().current("PlatformInfo");
}

void PlatformInfo::provide(PlatformInfo& (*app)())
{
    handles().provide(app);
}

void PlatformInfo::install(PlatformInfo* info)
{
    handles().install(info);
}
