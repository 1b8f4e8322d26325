/*
 * Draws the rule's photo; the setters only store a value and ask for a repaint, and Qt Quick calls
 * paint later.
 */
#include "CropPhotoView.h"

#include "ImageEditorRule.h"

#include <QPainter>

CropPhotoView::CropPhotoView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{}

void CropPhotoView::setRule(ImageEditorRule* rule)
{
    if (m_rule == rule)
        return;
    // Otherwise the old rule would go on triggering repaints of this item.
    if (m_rule)
        disconnect(m_rule, nullptr, this, nullptr);
    m_rule = rule;
    if (rule) {
        connect(rule, &ImageEditorRule::photoChanged, this, [this] { update(); });
        connect(rule, &ImageEditorRule::transformChanged, this, [this] { update(); });
    }
    Q_EMIT ruleChanged();
    update();
}

void CropPhotoView::setWindowTop(double top)
{
    if (m_windowTop == top)
        return;
    m_windowTop = top;
    Q_EMIT windowTopChanged();
    update();
}

void CropPhotoView::paint(QPainter* painter)
{
    if (!m_rule || !m_rule->hasPhoto())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->translate(0, m_windowTop);
    // Combining keeps the shift above: the photo goes through the rule's transform first, then
    // down by windowTop.
    painter->setTransform(m_rule->transform(), true);
    painter->drawImage(QPointF(0, 0), m_rule->image());
}
