/*
 * Publishes the copied folder through the BEXA_ASSETS_DIR environment variable once both settings
 * are rewritten, so an object must exist before the app looks for its files and must outlive their
 * last use.
 */
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// A copy of the packaged files in which the shipped settings file sends the app to a gateway:
// only its service_mode ("LIVE") and service_url differ. The app reads the copy while it lives.
class LiveAssets {
public:
    explicit LiveAssets(const QString& serviceUrl)
    {
        QVERIFY(m_folder.isValid());
        const QDir source(QStringLiteral(BEXA_SOURCE_DIR "/assets"));
        QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            const QString to = m_folder.filePath(source.relativeFilePath(from));
            // QFile::copy does not create missing folders, so the subfolder is made first.
            QVERIFY(QDir().mkpath(QFileInfo(to).path()));
            QVERIFY(QFile::copy(from, to));
        }
        QFile settings(m_folder.filePath(QStringLiteral("xml/configuration.xml")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(settings.readAll());
        settings.close();
        // [^<]* accepts whatever value is there and stops at the closing tag.
        text.replace(QRegularExpression(QStringLiteral("<service_mode>[^<]*</service_mode>")),
                     QStringLiteral("<service_mode>LIVE</service_mode>"));
        // Escaping keeps the XML well formed: an & in the address becomes &amp;.
        text.replace(QRegularExpression(QStringLiteral("<service_url>[^<]*</service_url>")),
                     QStringLiteral("<service_url>") + serviceUrl.toHtmlEscaped() +
                         QStringLiteral("</service_url>"));
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(text.toUtf8());
        qputenv("BEXA_ASSETS_DIR", m_folder.path().toLocal8Bit());
    }

    // Runs before m_folder is destroyed, so the variable never names a deleted folder.
    ~LiveAssets() { qunsetenv("BEXA_ASSETS_DIR"); }

    // The destructor of a copy would unset the variable while the original is still in use.
    LiveAssets(const LiveAssets&) = delete;
    LiveAssets& operator=(const LiveAssets&) = delete;

private:
    QTemporaryDir m_folder;
};
