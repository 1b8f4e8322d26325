#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh, empty app storage for one test. The root is the storage made last of those still
// there; when the last one goes, the root from before the first comes back. A test that makes
// the next storage before the previous one goes thus never writes to a removed folder.
// Settings overrides and app-wide state are reset too, so tests never see each other's values.
class TempAppStorage {
public:
    TempAppStorage();
    ~TempAppStorage();
    TempAppStorage(const TempAppStorage&) = delete;
    TempAppStorage& operator=(const TempAppStorage&) = delete;

    QString root() const { return m_dir.path(); }
    QString filePath(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};
