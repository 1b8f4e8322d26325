#pragma once

#include "RecordDataModel.h"

// The plain database "bexaLocal.db": configuration, catalogue, orders and every other record
// that is not sensitive. Folder and file are excluded from device backup at each connect.
class LocalDataModel : public RecordDataModel {
    Q_OBJECT
public:
    using RecordDataModel::RecordDataModel;

    // The file's path, kept at connect.
    QString dbNativePath() const { return m_dbNativePath; }

    // One raw statement and its rows; a failed statement is a failed result.
    SqlResult getItemsByQuery(const QString& sql, const QVariantMap& values = {})
    {
        return executeQuery(sql, values);
    }
    SqlResult deleteItemsByQuery(const QString& sql, const QVariantMap& values = {})
    {
        return executeQuery(sql, values);
    }

protected:
    QString fileName() const override;
    bool openOptions(SqlOpenOptions* options, QString* error) const override;
    void opened(const QString& folder, const QString& file) override;

private:
    QString m_dbNativePath;
};
