#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh, empty app storage for one test; the previous root comes back when it goes.
// Settings overrides and app-wide state are reset too, so tests never see each other's values.
class TempAppStorage {
public:
    TempAppStorage();
    ~TempAppStorage();

    QString root() const { return m_dir.path(); }
    QString filePath(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    QString m_previousRoot;
};
