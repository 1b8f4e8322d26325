#pragma once

#include <QDir>
#include <QString>

// Where a test writes a screenshot for review: <build folder>/screenshots/<fileName>, the
// folder made on first use. Header-only: the build folder is known to each test executable.
inline QString screenshotPath(const QString& fileName)
{
    const QString folder = QStringLiteral(BEXA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + fileName;
}
