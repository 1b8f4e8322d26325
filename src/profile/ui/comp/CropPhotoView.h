#pragma once

#include "ImageEditorRule.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The crop editor's photo as its rule holds it: the source image drawn through the rule's
// transform, without smoothing, the window's top-left corner windowTop below the item's top.
class CropPhotoView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageEditorRule* rule READ rule WRITE setRule NOTIFY ruleChanged)
    Q_PROPERTY(double windowTop READ windowTop WRITE setWindowTop NOTIFY windowTopChanged)
public:
    explicit CropPhotoView(QQuickItem* parent = nullptr);

    ImageEditorRule* rule() const { return m_rule; }
    void setRule(ImageEditorRule* rule);
    double windowTop() const { return m_windowTop; }
    void setWindowTop(double top);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void ruleChanged();
    void windowTopChanged();

private:
    QPointer<ImageEditorRule> m_rule;
    double m_windowTop = 0;
};
