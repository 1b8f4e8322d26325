/*
 * Registers itself when built and installs null when destroyed, restoring no earlier instance.
 */
#include "FakePlatformInfo.h"

FakePlatformInfo::FakePlatformInfo(QString osText)
    : m_osText(std::move(osText))
{
    PlatformInfo::install(this);
}

FakePlatformInfo::~FakePlatformInfo()
{
    PlatformInfo::install(nullptr);
}
