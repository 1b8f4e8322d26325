/*
 * Holds the three texts of the sync overlay and emits the one textsChanged() signal whenever a
 * text is replaced, so bindings on all three are read again together.
 */
#include "SyncLoader.h"

#include "LoadingManager.h"

SyncLoader::SyncLoader(QObject* parent)
    : QObject(parent)
    , m_headerText(LoadingManager::text(HEADER_KEY, HEADER_DEFAULT))
    , m_bodyText(LoadingManager::text(BODY_KEY, BODY_DEFAULT))
{}

void SyncLoader::setHeaderText(const QString& text)
{
    if (m_headerText == text)
        return;
    m_headerText = text;
    Q_EMIT textsChanged();
}

void SyncLoader::setBodyText(const QString& text)
{
    if (m_bodyText == text)
        return;
    m_bodyText = text;
    Q_EMIT textsChanged();
}

void SyncLoader::changeValue(const QVariant& data)
{
    const auto progress = LoadingManager::progressOf(data);
    // Data that gives no progress leaves the last count standing and emits nothing.
    if (!progress)
        return;
    // The word between the numbers is looked up at each event, while header and sub-text are
    // looked up once, in the constructor.
    m_progressText = progress->first + QLatin1Char(' ') + LoadingManager::text(OF_KEY, OF_DEFAULT) +
                     QLatin1Char(' ') + progress->second;
    Q_EMIT textsChanged();
}
