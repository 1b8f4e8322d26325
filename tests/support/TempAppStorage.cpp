#include "TempAppStorage.h"

#include "AppConstants.h"
#include "AppStorage.h"
#include "Settings.h"

TempAppStorage::TempAppStorage()
    : m_previousRoot(AppStorage::root())
{
    AppStorage::setRoot(m_dir.path());
    Settings::clearOverrides();
    AppConstants::resetState();
}

TempAppStorage::~TempAppStorage()
{
    AppStorage::setRoot(m_previousRoot);
    Settings::clearOverrides();
    AppConstants::resetState();
}

QString TempAppStorage::filePath(const QString& relative) const
{
    return m_dir.filePath(relative);
}
