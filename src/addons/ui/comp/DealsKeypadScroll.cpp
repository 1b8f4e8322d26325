/*
 * Computes scroll positions from the current area height and keeps them within the content; the
 * caller does the scrolling.
 */
#include "DealsKeypadScroll.h"

#include <algorithm>

void DealsKeypadScroll::setKeypadShown(bool shown)
{
    if (m_keypadShown == shown)
        return;
    m_keypadShown = shown;
    Q_EMIT changed();
}

double DealsKeypadScroll::areaHeight() const
{
    return m_fullHeight - (m_keypadShown ? KEYPAD_ROOM * m_scale : 0);
}

// Content resting at the top stays there; at scale 2, a position of 10 becomes 170.
double DealsKeypadScroll::afterRowAdded(double contentY) const
{
    return contentY > 0 ? contentY + ADDED_ROW_STEP * m_scale : contentY;
}

double DealsKeypadScroll::rowJump(double rowScrollPos, double contentHeight) const
{
    return withinContent(rowScrollPos + ROW_OFFSET * m_scale, contentHeight);
}

double DealsKeypadScroll::intoView(double top, double bottom, double contentY,
                                   double contentHeight) const
{
    double target = contentY;
    if (bottom > target + areaHeight())
        target = bottom - areaHeight();
    // Checked last so that the top wins when both edges cannot fit.
    if (top < target)
        target = top;
    return withinContent(target, contentHeight);
}

// Past the content's end the area would show blank space under the keypad.
double DealsKeypadScroll::withinContent(double contentY, double contentHeight) const
{
    // The inner max keeps the upper bound from going below 0 when the content is shorter than the
    // area, as std::clamp needs ordered bounds.
    return std::clamp(contentY, 0.0, std::max(0.0, contentHeight - areaHeight()));
}
