/*
 * Keeps one set of drawing constants in two forms: static values for C++ and per-object members
 * that back the QML properties. Each member is initialised from the static value of the same
 * meaning, so changing a number there reaches both sides. A new constant needs all three parts:
 * the static value, the member and the property.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The shared colours of drawn fills, strokes and arcs. C++ reads the numbers, QML the colours:
// Rectangle { color: RectUtilConstants.COLOR_PINK_RESET }
class RectUtilConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString STROKE MEMBER m_stroke CONSTANT)
    Q_PROPERTY(QString FILL MEMBER m_fill CONSTANT)
    Q_PROPERTY(QString IMAGE MEMBER m_image CONSTANT)
    Q_PROPERTY(QColor COLOR_WHITE_UINT MEMBER m_white CONSTANT)
    Q_PROPERTY(QColor COLOR_WHITE_TINT_PINK_UINT MEMBER m_whiteTintPink CONSTANT)
    Q_PROPERTY(QColor COLOR_PINK_UINT MEMBER m_pink CONSTANT)
    Q_PROPERTY(QColor COLOR_GREY_UINT MEMBER m_grey CONSTANT)
    Q_PROPERTY(QColor COLOR_BLACK_UINT MEMBER m_black CONSTANT)
    Q_PROPERTY(QColor COLOR_GREY2_UINT MEMBER m_grey2 CONSTANT)
    Q_PROPERTY(QColor COLOR_PINK_RESET MEMBER m_pinkReset CONSTANT)
    Q_PROPERTY(QColor COLOR_PINK_DOWN_STATE MEMBER m_pinkDownState CONSTANT)
public:
    static inline const QString STROKE = QStringLiteral("stroke");
    static inline const QString FILL = QStringLiteral("fill");
    static inline const QString IMAGE = QStringLiteral("image");
    // The numbers are 0xRRGGBB with the alpha byte left at zero. QColor::fromRgb() ignores that
    // byte and makes an opaque colour, so 0xFC51CF is red 252, green 81, blue 207; code that reads
    // alpha would see it as fully transparent.
    static constexpr QRgb COLOR_WHITE_UINT = 0xFFFFFF;
    static constexpr QRgb COLOR_WHITE_TINT_PINK_UINT = 0xFAEBF6;
    static constexpr QRgb COLOR_PINK_UINT = 0xFC51CF;
    static constexpr QRgb COLOR_GREY_UINT = 0x2C2C2C;
    static constexpr QRgb COLOR_BLACK_UINT = 0x000000;
    static constexpr QRgb COLOR_GREY2_UINT = 0x404040;
    // The brand colour: selection and progress.
    static constexpr QRgb COLOR_PINK_RESET = 0xED008C;
    static constexpr QRgb COLOR_PINK_DOWN_STATE = 0xA90064;

    // The default parent lets the QML engine construct the singleton without arguments.
    explicit RectUtilConstants(QObject* parent = nullptr);

private:
    // The properties are CONSTANT and have no change signal, so these members must keep their
    // first values.
    QString m_stroke = STROKE;
    QString m_fill = FILL;
    QString m_image = IMAGE;
    QColor m_white = QColor::fromRgb(COLOR_WHITE_UINT);
    QColor m_whiteTintPink = QColor::fromRgb(COLOR_WHITE_TINT_PINK_UINT);
    QColor m_pink = QColor::fromRgb(COLOR_PINK_UINT);
    QColor m_grey = QColor::fromRgb(COLOR_GREY_UINT);
    QColor m_black = QColor::fromRgb(COLOR_BLACK_UINT);
    QColor m_grey2 = QColor::fromRgb(COLOR_GREY2_UINT);
    QColor m_pinkReset = QColor::fromRgb(COLOR_PINK_RESET);
    QColor m_pinkDownState = QColor::fromRgb(COLOR_PINK_DOWN_STATE);
};
