#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

// The text field's skin and font, chosen once when the field is complete from the layout
// direction, the platform, the market and language, and the screen in front; and the sizes its
// two skins take from the density class.
class BexaTextInputRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString BEXA_SKIN = QStringLiteral("BexaTextInputSkin");
    static inline const QString RTL_STAGE_SKIN = QStringLiteral("RTLStageTextInputSkin");
    static inline const QString SHIPPING_DETAILS_SCREEN = QStringLiteral("orders_shipping_details");

    struct Choice {
        QString skin;
        // Right-to-left markets keep the field itself left to right, with right-aligned text.
        bool forceLeftToRight = false;
        QString textAlign;
        // Applied only when no style name was given before the field was complete.
        QString fontFamily;
        QString fontStyle;
    };
    struct Metrics {
        int borderDensity;
        double cornerEllipse;
        double defaultWidth;
        double defaultHeight;
        double borderThickness;
        double ownScale;
    };

    static Choice choose(bool rightToLeft, const QString& deviceType, const QString& marketCode,
                         const QString& languageCode, const QString& screenName);
    static Metrics metrics(int densityClass);

    explicit BexaTextInputRule(QObject* parent = nullptr);

    // The choice for the app as it is now: {skin, forceLeftToRight, textAlign, fontFamily,
    // fontStyle}.
    Q_INVOKABLE QVariantMap chooseNow() const;
    // {borderDensity, cornerEllipse, defaultWidth, defaultHeight, borderThickness, ownScale}
    // in device pixels.
    Q_INVOKABLE QVariantMap skinMetrics(int densityClass) const;
    // The field's font: the text style's (Helvetica 15 without one), then the family, the
    // slant ("italic" or "normal") and the pixel size where given.
    Q_INVOKABLE QFont font(const QString& styleName, const QString& fontFamily,
                           const QString& fontStyle, double pixelSize) const;
};
