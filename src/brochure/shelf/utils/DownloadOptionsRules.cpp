/*
 * Works out what the download options sheet offers: which brochures still need a full download,
 * their combined size as text, and whether the mini and all-brochures rows appear. isRemaining is
 * the one test behind both the count and the size, so the two cover the same brochures.
 */
#include "DownloadOptionsRules.h"

#include "core/utils/MarketDigits.h"

#include <cmath>

namespace {
const QString PLACEHOLDER = QStringLiteral("{numOfBrochure}");
constexpr double KB_PER_MB = 1024;
constexpr double KB_PER_GB = 1048576;
} // namespace

bool DownloadOptionsRules::showsMiniRow(const QString& downloadSizeMini)
{
    // Compares the exact text, so an empty size still shows the row.
    return downloadSizeMini != QStringLiteral("0 KB");
}

bool DownloadOptionsRules::isRemaining(const QVariantMap& brochure)
{
    // Cancelled wins over the full-download flags, which are not looked at in that case.
    if (brochure.value(QStringLiteral("isDownloadedCancelled")).toInt() == 1)
        return true;
    return brochure.value(QStringLiteral("isDownloadedFull")).toInt() == 0 &&
           brochure.value(QStringLiteral("isDownloadingFull")).toInt() == 0;
}

int DownloadOptionsRules::remainingCount(const QVariantList& brochures)
{
    int count = 0;
    for (const QVariant& brochure : brochures)
        count += isRemaining(brochure.toMap()) ? 1 : 0;
    return count;
}

QString DownloadOptionsRules::totalSizeText(const QVariantList& brochures)
{
    qint64 total = 0;
    for (const QVariant& value : brochures) {
        const QVariantMap brochure = value.toMap();
        if (!isRemaining(brochure))
            continue;
        // The running total stays in whole kilobytes: sizes of 10.6 and 0.6 add 11, not 11.2.
        total = qint64(
            std::trunc(double(total) +
                       brochure.value(QStringLiteral("fullBrochureDownloadSizeSmall")).toDouble() +
                       brochure.value(QStringLiteral("fullBrochureDownloadSizeLarge")).toDouble()));
    }
    if (total < KB_PER_MB)
        return {};
    // The limits belong to the larger unit: 1024 gives "1.00 MB" and 1048576 gives "1.00 GB",
    // before the market's number format is applied.
    if (total < KB_PER_GB)
        return MarketDigits::size(QString::number(total / KB_PER_MB, 'f', 2) +
                                  QStringLiteral(" MB"));
    return MarketDigits::size(QString::number(total / KB_PER_GB, 'f', 2) + QStringLiteral(" GB"));
}

bool DownloadOptionsRules::showsAllBrochuresRow(int enableAllBrochureDownload,
                                                const QVariantList& brochures)
{
    if (enableAllBrochureDownload != 1 || brochures.size() <= 1)
        return false;
    // A count of 0 also shows the row; only exactly one remaining brochure hides it.
    return remainingCount(brochures) != 1;
}

QString DownloadOptionsRules::allBrochuresLabel(const QString& text, int count)
{
    QString label = text;
    const qsizetype at = label.indexOf(PLACEHOLDER);
    if (at >= 0)
        label.replace(at, PLACEHOLDER.size(), MarketDigits::count(count));
    return label;
}
