#include "LocalDataModel.h"

#include "AppConstants.h"
#include "AppStorage.h"

QString LocalDataModel::fileName() const
{
    return AppConstants::LOCAL_DB_NAME;
}

void LocalDataModel::opened(const QString& folder, const QString& file)
{
    m_dbNativePath = file;
    AppStorage::excludeFromBackup(folder);
    AppStorage::excludeFromBackup(file);
}
