#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The look of a text link by its theme and arrow type: the label colour released and pressed,
// and which arrow picture sits on which side of the label.
// QML: LinkButtonLook { themeColor: ...; iconType: ...; pressed: ...; styleName: ... }
class LinkButtonLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString themeColor READ themeColor WRITE setThemeColor NOTIFY lookChanged)
    Q_PROPERTY(QString iconType READ iconType WRITE setIconType NOTIFY lookChanged)
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY lookChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY lookChanged)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY lookChanged)
    Q_PROPERTY(QString arrowStyle READ arrowStyle NOTIFY lookChanged)
    Q_PROPERTY(bool arrowFirst READ arrowFirst NOTIFY lookChanged)
public:
    static inline const QString THEME_COLOR_WHITE = QStringLiteral("white");
    static inline const QString THEME_COLOR_BLACK = QStringLiteral("black");
    static inline const QString THEME_COLOR_PINK = QStringLiteral("bexaPink");
    static inline const QString ARROW_ICON_NEXT = QStringLiteral("arrow_icon_next");
    static inline const QString ARROW_ICON_PREV = QStringLiteral("arrow_icon_prev");

    struct Arrow {
        QString released; // image style; empty: no arrow
        QString pressed;
        bool first = false; // drawn before the label
    };

    // The label colour of a theme; invalid for a theme of its own, which takes the style
    // class's colour.
    static QColor themeColor(const QString& theme, bool pressed);
    static Arrow arrow(const QString& iconType, const QString& theme);

    explicit LinkButtonLook(QObject* parent = nullptr);

    QString themeColor() const { return m_theme; }
    void setThemeColor(const QString& theme);
    QString iconType() const { return m_iconType; }
    void setIconType(const QString& iconType);
    QString styleName() const { return m_styleName; }
    void setStyleName(const QString& styleName);
    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed);

    QColor labelColor() const;
    QString arrowStyle() const;
    bool arrowFirst() const { return arrow(m_iconType, m_theme).first; }

Q_SIGNALS:
    void lookChanged();

private:
    template <class T>
    void assign(T& field, const T& value);

    QString m_theme = THEME_COLOR_WHITE;
    QString m_iconType;
    QString m_styleName;
    bool m_pressed = false;
};
