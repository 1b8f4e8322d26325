/*
 * Computes the carousel's sizes from unit constants and the scale factor, and converts between
 * strip scroll and slider value. Both conversions go through measure(), which stores one scroll
 * step on its first call, so the strip should have its final content width by then. After a change
 * of content, slider range or scale, forget() must come before the next conversion.
 */
#include "SpreadsCarouselRule.h"

#include "SpreadsPagerLogic.h"

namespace {
bool isOnePage(const QString& spreadType)
{
    return spreadType == QLatin1String("cover") || spreadType == QLatin1String("back");
}
} // namespace

void SpreadsCarouselRule::setScaleFactor(double scale)
{
    if (scale <= 0 || scale == m_scale)
        return;
    m_scale = scale;
    Q_EMIT changed();
}

double SpreadsCarouselRule::panelHeight(int showExtrasGallery, bool landscape) const
{
    return (barShown(showExtrasGallery, landscape) ? HEIGHT_WITH_BAR : HEIGHT) * m_scale;
}

bool SpreadsCarouselRule::barShown(int showExtrasGallery, bool landscape) const
{
    return showExtrasGallery != 0 && !landscape;
}

double SpreadsCarouselRule::gridButtonBottom(bool barShown) const
{
    return ((barShown ? BAR_HEIGHT : 0) + GRID_BUTTON_MARGIN) * m_scale;
}

double SpreadsCarouselRule::thumbnailWidth(const QString& spreadType, int isSmallDownloaded) const
{
    // Only state 0 gives a single page the full cell; -1 and 1 both give the half one.
    const bool half = isOnePage(spreadType) && isSmallDownloaded != 0;
    return (half ? HALF_CELL_WIDTH : CELL_WIDTH) * m_scale;
}

double SpreadsCarouselRule::miniWidth(double viewWidth) const
{
    return viewWidth - DISTANCE_GAP * m_scale / 2;
}

double SpreadsCarouselRule::pageTarget(double position, double dragStart, double pageWidth,
                                       double contentWidth)
{
    // Shares the settling rule of the pager, so both strips come to rest alike.
    return SpreadsPagerLogic::settleTarget(position, dragStart, pageWidth, contentWidth);
}

double SpreadsCarouselRule::measure(double contentWidth, double sliderMaximum)
{
    if (m_measured)
        return m_scrollWidthPerItem;
    // Set before changed() goes out, so a handler that calls measure() again gets the stored step.
    m_measured = true;
    m_scrollWidthPerItem =
        sliderMaximum > 0 ? (contentWidth - CELL_WIDTH * m_scale) / sliderMaximum : 0;
    Q_EMIT changed();
    return m_scrollWidthPerItem;
}

void SpreadsCarouselRule::forget()
{
    m_measured = false;
    m_scrollWidthPerItem = 0;
    Q_EMIT changed();
}

double SpreadsCarouselRule::sliderValue(double scroll, double contentWidth, double sliderMaximum)
{
    const double step = measure(contentWidth, sliderMaximum);
    // A step of 0 would divide by zero; the slider stays at its start instead.
    return step > 0 ? scroll / step : 0;
}

double SpreadsCarouselRule::scrollPosition(double sliderValue, double contentWidth,
                                           double sliderMaximum)
{
    return measure(contentWidth, sliderMaximum) * sliderValue;
}
