#include "TempAppStorage.h"

#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/storage/AppStorage.h"

#include <QList>

namespace {
// The storages still there, in the order they were made, and the root from before them.
QList<const TempAppStorage*> live;
QString rootBefore;
} // namespace

TempAppStorage::TempAppStorage()
{
    if (live.isEmpty())
        rootBefore = AppStorage::root();
    live.append(this);
    AppStorage::setRoot(m_dir.path());
    Settings::clearOverrides();
    AppConstants::resetState();
}

TempAppStorage::~TempAppStorage()
{
    const bool current = !live.isEmpty() && live.constLast() == this;
    live.removeOne(this);
    if (current)
        AppStorage::setRoot(live.isEmpty() ? rootBefore : live.constLast()->root());
    Settings::clearOverrides();
    AppConstants::resetState();
}

QString TempAppStorage::filePath(const QString& relative) const
{
    return m_dir.filePath(relative);
}
