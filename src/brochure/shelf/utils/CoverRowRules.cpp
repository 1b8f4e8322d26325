/*
 * Decides which cover counts as shown, how tiles are spaced and sized, and what a brochure's
 * download fields mean for its row. The functions work from their arguments alone, except
 * spreadRatio, which reads the shared ratio that tileGap and coverBox take as a parameter. A
 * brochure field missing from the map counts as 0 or as empty text.
 */
#include "CoverRowRules.h"

#include "core/constants/AppConstants.h"

#include <cmath>

namespace {
int flag(const QVariantMap& brochure, const char* name)
{
    return brochure.value(QString::fromLatin1(name)).toInt();
}
} // namespace

int CoverRowRules::getItemInView(const QVariantList& inView, int total, bool scrolled)
{
    const int k = int(inView.size());
    if (total <= 0 || k == 0)
        return 0;
    const auto at = [&inView](int i) { return inView.at(i).toInt(); };
    int result = 0;
    if (k > 2) {
        // With three or more rows in view the last but one counts: 3, 4, 5 gives 4.
        result = at(k - 2);
    } else {
        // With two rows in view c is the first of them. For a total of 5, rows 2 and 3 give 2, but
        // rows 3 and 4 give 4, so that the last cover can be reached.
        const int c = k == 1 ? 0 : at(k - 2);
        if (k == total)
            result = scrolled ? c + 1 : c;
        else if (c + 1 == total - 1)
            result = at(k - 1);
        else
            result = c;
    }
    // Keeps the result inside the list: a single scrolled cover yields 1 above and is brought back
    // to 0.
    return qMin(result, total - 1);
}

double CoverRowRules::tileGap(double listWidth, double tileWidth, double tileHeight,
                              double spreadRatio)
{
    const bool wide = tileHeight > 0 && tileWidth / tileHeight > spreadRatio / 2;
    return 0.3 * listWidth / (wide ? 24 : 6);
}

double CoverRowRules::spreadRatio()
{
    return AppConstants::ASPECT_RATIO_SPREAD;
}

QSizeF CoverRowRules::coverBox(double rowWidth, double rowHeight, double spreadRatio)
{
    const double ratio = spreadRatio / 2;
    if (ratio <= 0)
        return {};
    // The tighter side decides. With a page ratio of 0.75, a row of 300 by 200 gives a box of 150
    // by 200.
    if (rowWidth > rowHeight * ratio)
        return {rowHeight * ratio, rowHeight};
    return {rowWidth, rowWidth / ratio};
}

int CoverRowRules::tapAction(const QVariantMap& brochure, bool busy)
{
    if (busy)
        return Ignore;
    if (flag(brochure, "isDownloadedFull") > 0)
        return View;
    if (!brochure.value(QStringLiteral("coverImagePath")).toString().isEmpty())
        return Options;
    return FetchCover;
}

bool CoverRowRules::isInProgress(const QVariantMap& brochure)
{
    return flag(brochure, "isDownloading") > 0 || flag(brochure, "isDownloadingFull") > 0 ||
           flag(brochure, "isDownloadingMini") > 0;
}

bool CoverRowRules::showsDownloadedMark(const QVariantMap& brochure)
{
    return flag(brochure, "isDownloadedFull") > 0 &&
           brochure.value(QStringLiteral("spreadLoaded")).toDouble() >=
               brochure.value(QStringLiteral("totalSpread")).toDouble();
}

int CoverRowRules::progressPercent(double loaded, double total)
{
    if (total <= 0)
        return 0;
    return int(std::trunc(loaded / total * 100));
}
