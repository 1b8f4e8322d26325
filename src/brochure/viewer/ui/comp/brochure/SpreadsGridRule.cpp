/*
 * Derives the spread grid's margins, row length, opening scroll and image areas from the view
 * width and the scale factor, which stays positive because the setter refuses anything else.
 */
#include "SpreadsGridRule.h"

#include <algorithm>
#include <cmath>

void SpreadsGridRule::setScaleFactor(double scale)
{
    if (scale <= 0 || scale == m_scale)
        return;
    m_scale = scale;
    Q_EMIT changed();
}

double SpreadsGridRule::sideMargin(double width) const
{
    // At factor 1 a width of 500 holds three steps of 153 and leaves 41, so the margin is 56 and
    // miniWidth() gives 444: three tiles and two gaps.
    return std::fmod(width, (TILE_WIDTH + GAP) * m_scale) + GAP * m_scale;
}

int SpreadsGridRule::tilesPerRow(double width) const
{
    return std::max(1, int(std::floor(width / ((TILE_WIDTH + GAP) * m_scale))));
}

double SpreadsGridRule::initialScroll(int selectedIndex, double width) const
{
    // A negative index, nothing selected, opens at the top. Index 7 with three tiles a row is row
    // 2, scrolled to 202 at factor 1.
    const int row = std::max(0, selectedIndex) / tilesPerRow(width);
    return row * (ROW_STEP + GAP) * m_scale;
}

double SpreadsGridRule::miniWidth(double width) const
{
    return std::max(0.0, width - sideMargin(width));
}

double SpreadsGridRule::imageWidth(const QString& spreadType, int isSmallDownloaded) const
{
    const bool onePage =
        spreadType == QLatin1String("cover") || spreadType == QLatin1String("back");
    return (onePage && isSmallDownloaded != 0 ? TILE_WIDTH / 2 : TILE_WIDTH) * m_scale;
}

double SpreadsGridRule::imageShift(const QString& spreadType, int isSmallDownloaded) const
{
    if (isSmallDownloaded == 0)
        return 0;
    // A quarter tile moves the half-wide area flush with the tile's edge.
    if (spreadType == QLatin1String("cover"))
        return PAGE_SHIFT * m_scale;
    if (spreadType == QLatin1String("back"))
        return -PAGE_SHIFT * m_scale;
    return 0;
}
