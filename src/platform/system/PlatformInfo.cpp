#include "PlatformInfo.h"

#include "DesktopPlatformInfo.h"

namespace {
PlatformInfo* installed = nullptr;

DesktopPlatformInfo& desktopInfo()
{
    static DesktopPlatformInfo info;
    return info;
}
} // namespace

PlatformInfo& PlatformInfo::current()
{
    return installed ? *installed : desktopInfo();
}

void PlatformInfo::install(PlatformInfo* info)
{
    installed = info;
}
