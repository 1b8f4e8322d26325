#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// Sizes of the skins by the application's density class (160, 240, 320, 480), and the slider's
// highlight rule. The scroll bar has no sizes of its own for 480: it takes those of 160.
// QML: SkinMetrics.actionBarLineWeight(StyleSheet.densityClass)
class SkinMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SkinMetrics(QObject* parent = nullptr);

    Q_INVOKABLE static double actionBarLineWeight(int densityClass);
    Q_INVOKABLE static double actionBarTitlePadding(int densityClass);
    // Where the action bar's bottom line is centred in a bar of height h.
    Q_INVOKABLE static double actionBarLineY(double height, int densityClass);

    Q_INVOKABLE static double scrollBarMinWidth(int densityClass);
    Q_INVOKABLE static double scrollThumbRightPadding(int densityClass);
    Q_INVOKABLE static double scrollThumbVerticalPadding(int densityClass);
    Q_INVOKABLE static double scrollThumbMinHeight(int densityClass);
    // The drawn body of a scroll thumb of the given size: fully rounded, inset by the paddings.
    Q_INVOKABLE static QRectF scrollThumbBody(double width, double height, int densityClass);

    // The slider highlight's width: from the skin's left edge to the thumb's centre for the
    // pending value, rounded to a whole pixel. trackX is the track's left edge in the skin.
    Q_INVOKABLE static double highlightWidth(double trackX, double trackWidth, double thumbWidth,
                                             double minimum, double maximum, double value);
};
