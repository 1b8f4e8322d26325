#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The fill of the filled action button: normal, pressed or disabled, each colour replaceable
// by the button's style class ("normalColor", "downColor", "disabledColor"). Disabled wins
// over pressed, so a disabled button keeps its look under the finger.
// QML: StyleableButtonLook { styleName: ...; enabled: ...; pressed: ... }
class StyleableButtonLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY lookChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY lookChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY lookChanged)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY lookChanged)
public:
    // Two icon types by name; any image style of the button's class serves as one.
    static inline const QString FIND_NEAR_ME_ICON = QStringLiteral("findNearMeIcon");
    static inline const QString ADD_ICON = QStringLiteral("addIcon");
    static constexpr QRgb NORMAL_COLOR = 0xED008C;
    static constexpr QRgb DOWN_COLOR = 0xA90064;
    static constexpr QRgb DISABLED_COLOR = 0xCDCCCB;

    struct Colors {
        QColor normal = QColor::fromRgb(NORMAL_COLOR);
        QColor down = QColor::fromRgb(DOWN_COLOR);
        QColor disabled = QColor::fromRgb(DISABLED_COLOR);
    };

    static QColor fill(const Colors& colors, bool enabled, bool pressed);
    // The default colours, replaced by those the style class defines.
    static Colors colorsOf(const QString& styleName);
    // How wide the label may be: the application width less 80 units beside an icon, else
    // less 50.
    Q_INVOKABLE static double labelMaxWidth(double appWidth, double scale, bool withIcon);

    explicit StyleableButtonLook(QObject* parent = nullptr);

    QString styleName() const { return m_styleName; }
    void setStyleName(const QString& styleName);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed);

    QColor fillColor() const { return fill(m_colors, m_enabled, m_pressed); }

Q_SIGNALS:
    void lookChanged();

private:
    QString m_styleName;
    Colors m_colors;
    bool m_enabled = true;
    bool m_pressed = false;
};
