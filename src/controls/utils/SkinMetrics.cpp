/*
 * Looks up sizes by density class through byClass and derives the line position, thumb height,
 * thumb body and highlight width by plain arithmetic, with no stored state.
 */
#include "SkinMetrics.h"

#include <cmath>

namespace {
// Value for 480, 320, 240 and any other class.
double byClass(int densityClass, double at480, double at320, double at240, double other)
{
    // Classes match exactly, with no rounding to the nearest: 160 and 300 both take the last
    // value.
    switch (densityClass) {
    case 480:
        return at480;
    case 320:
        return at320;
    case 240:
        return at240;
    default:
        return other;
    }
}
} // namespace

SkinMetrics::SkinMetrics(QObject* parent)
    : QObject(parent)
{}

double SkinMetrics::actionBarLineWeight(int densityClass)
{
    return byClass(densityClass, 2, 1, 0.75, 0.5);
}

double SkinMetrics::actionBarTitlePadding(int densityClass)
{
    return byClass(densityClass, 39, 26, 20, 13);
}

double SkinMetrics::actionBarLineY(double height, int densityClass)
{
    // Only the weight 2 of class 480 moves the line: height 100 gives 99 there, and 100 for the
    // others, whose half weight rounds down to 0.
    return height - std::floor(actionBarLineWeight(densityClass) / 2);
}

double SkinMetrics::scrollBarMinWidth(int densityClass)
{
    return byClass(densityClass, 6, 12, 9, 6);
}

double SkinMetrics::scrollThumbRightPadding(int densityClass)
{
    return byClass(densityClass, 3, 5, 4, 3);
}

double SkinMetrics::scrollThumbVerticalPadding(int densityClass)
{
    return byClass(densityClass, 2, 4, 3, 2);
}

double SkinMetrics::scrollThumbMinHeight(int densityClass)
{
    // For 320 this is 12 - 5 + 2 * 4 = 15.
    return scrollBarMinWidth(densityClass) - scrollThumbRightPadding(densityClass) +
           2 * scrollThumbVerticalPadding(densityClass);
}

QRectF SkinMetrics::scrollThumbBody(double width, double height, int densityClass)
{
    const double vertical = scrollThumbVerticalPadding(densityClass);
    return {0.5, vertical + 0.5, width - scrollThumbRightPadding(densityClass),
            height - 2 * vertical};
}

double SkinMetrics::highlightWidth(double trackX, double trackWidth, double thumbWidth,
                                   double minimum, double maximum, double value)
{
    const double range = trackWidth - thumbWidth;
    const double span = maximum - minimum;
    // An empty or reversed range gives offset 0 instead of a division by zero. With track 10, 200
    // wide, thumb 20 and value 50 of 0 to 100, the result is 10 + 90 + 10 = 110.
    const double offset = span > 0 ? (value - minimum) / span * range : 0;
    return std::round(trackX + offset + thumbWidth / 2);
}
