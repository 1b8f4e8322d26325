#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The look of the menu's representative login link by its theme and icon type: the label
// colour idle and pressed, and which arrow picture sits on which side of the label.
// QML: RepLoginLinkLook { themeColor: link.themeColor; iconType: link.iconType; pressed: ... }
class RepLoginLinkLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString themeColor READ themeColor WRITE setThemeColor NOTIFY lookChanged)
    Q_PROPERTY(QString iconType READ iconType WRITE setIconType NOTIFY lookChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY lookChanged)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY lookChanged)
    Q_PROPERTY(QString iconStyle READ iconStyle NOTIFY lookChanged)
    Q_PROPERTY(bool iconFirst READ iconFirst NOTIFY lookChanged)
public:
    static inline const QString THEME_COLOR_WHITE = QStringLiteral("white");
    static inline const QString THEME_COLOR_BLACK = QStringLiteral("black");
    static inline const QString THEME_COLOR_PINK = QStringLiteral("bexaPink");
    static inline const QString ARROW_ICON_NEXT = QStringLiteral("arrow_icon_next");
    static inline const QString ARROW_ICON_PREV = QStringLiteral("arrow_icon_prev");

    // The label colour of a theme, idle or pressed; an unknown theme is drawn as "white".
    static QColor colorFor(const QString& theme, bool pressed);
    // The arrow's image style, idle or pressed; empty for no icon.
    static QString iconFor(const QString& iconType, const QString& theme, bool pressed);
    // The back arrow (any icon type but "" and "arrow_icon_next") comes before the label.
    static bool iconFirstFor(const QString& iconType);

    explicit RepLoginLinkLook(QObject* parent = nullptr);

    QString themeColor() const { return m_theme; }
    void setThemeColor(const QString& theme);
    QString iconType() const { return m_iconType; }
    void setIconType(const QString& iconType);
    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed);

    QColor labelColor() const { return colorFor(m_theme, m_pressed); }
    QString iconStyle() const { return iconFor(m_iconType, m_theme, m_pressed); }
    bool iconFirst() const { return iconFirstFor(m_iconType); }

Q_SIGNALS:
    void lookChanged();

private:
    QString m_theme = THEME_COLOR_WHITE;
    QString m_iconType;
    bool m_pressed = false;
};
