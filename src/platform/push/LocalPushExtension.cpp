/*
 * Reads the settings once, in the constructor, and finds the token in memory, else in its file,
 * else makes one and writes it. subscribe() asks for it only when its queued call runs, so the
 * token file is not touched before someone needs the token.
 */
#include "LocalPushExtension.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QUuid>

namespace {
// A token is 64 hexadecimal digits, as the devices report them.
QString newToken()
{
    // An Id128 text is 32 digits without braces or dashes, so two of them make the 64.
    return (QUuid::createUuid().toString(QUuid::Id128) +
            QUuid::createUuid().toString(QUuid::Id128));
}
} // namespace

LocalPushExtension::LocalPushExtension(const QString& tokenPath, const QString& configPath)
    : m_tokenPath(tokenPath)
    , m_settings(readProperties(configPath))
{}

QHash<QString, QString> LocalPushExtension::readProperties(const QString& path)
{
    QHash<QString, QString> settings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "Push kit: no configuration in" << path;
        return settings;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Only the first "=" splits, so "a=b=c" sets a to "b=c"; a name that comes twice keeps its
        // last value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('#')) || equals <= 0)
            continue;
        settings.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return settings;
}

void LocalPushExtension::init()
{
    qInfo().noquote() << "Push kit configured, transport" << setting(QStringLiteral("transport"));
}

QString LocalPushExtension::token()
{
    if (!m_token.isEmpty())
        return m_token;
    QFile stored(m_tokenPath);
    if (stored.open(QIODevice::ReadOnly))
        m_token = QString::fromLatin1(stored.readAll()).trimmed();
    // A file that is empty or holds only white space counts as no token.
    if (!m_token.isEmpty())
        return m_token;
    m_token = newToken();
    QDir().mkpath(QFileInfo(m_tokenPath).absolutePath());
    QFile out(m_tokenPath);
    // When the file cannot be written the token lives in m_token alone, and the next run makes
    // another.
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(m_token.toLatin1());
    else
        qWarning().noquote() << "Push kit: cannot keep the token in" << m_tokenPath;
    return m_token;
}

void LocalPushExtension::subscribe()
{
    QMetaObject::invokeMethod(
        this, [this] { emit deviceRegistered(token()); }, Qt::QueuedConnection);
}
