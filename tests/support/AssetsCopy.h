#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// The packaged files copied to a folder the app reads instead, so that a test can change one
// packaged answer and later bring it back. BEXA_SOURCE_DIR names the source tree.
class AssetsCopy {
public:
    explicit AssetsCopy(const QString& sourceDir)
        : m_from(sourceDir + QStringLiteral("/assets"))
    {
        QDirIterator files(m_from.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString target = m_folder.filePath(m_from.relativeFilePath(source));
            QDir().mkpath(QFileInfo(target).path());
            m_ready = QFile::copy(source, target) && m_ready;
        }
        qputenv("BEXA_ASSETS_DIR", m_folder.path().toLocal8Bit());
    }
    ~AssetsCopy() { qunsetenv("BEXA_ASSETS_DIR"); }
    AssetsCopy(const AssetsCopy&) = delete;
    AssetsCopy& operator=(const AssetsCopy&) = delete;

    bool ready() const { return m_ready && m_folder.isValid(); }

    // path below assets/, for example "json/quickPay.json".
    bool write(const QString& path, const QByteArray& contents)
    {
        QFile file(m_folder.filePath(path));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(contents) == contents.size();
    }

    bool restore(const QString& path)
    {
        const QString target = m_folder.filePath(path);
        return QFile::remove(target) && QFile::copy(m_from.filePath(path), target);
    }

private:
    QDir m_from;
    QTemporaryDir m_folder;
    bool m_ready = true;
};
