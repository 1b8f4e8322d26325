/*
 * Turns progress data into the overlay's line, "3" and "12" giving "3 - 12"; data lacking either
 * value leaves the last line standing.
 */
#include "BusyLoader.h"

#include "LoadingManager.h"

BusyLoader::BusyLoader(bool showProgress, QObject* parent)
    : QObject(parent)
    , m_showProgress(showProgress)
{}

void BusyLoader::changeValue(const QVariant& data)
{
    if (!m_showProgress)
        return;
    const auto progress = LoadingManager::progressOf(data);
    if (!progress)
        return;
    m_progressText = progress->first + QStringLiteral(" - ") + progress->second;
    Q_EMIT progressTextChanged();
}
