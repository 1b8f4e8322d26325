#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The text area's look, settled once when the area is created from the direction, device,
// market and language of that moment (a later change does not restyle it), first match wins:
// right to left: the native-field skin, upright "Times", laid out left to right with the text
// on the right; Thai on iOS: the native-field skin in "thai_garuda_italic"; Thai on Android:
// the standard skin in that font; otherwise the standard skin in "Times" italic. Market and
// language are compared exactly, case included. The font is 16 px times the scale factor.
class BexaTextAreaRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
    Q_PROPERTY(bool nativeSkin READ nativeSkin NOTIFY settledChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY settledChanged)
    Q_PROPERTY(bool italic READ italic NOTIFY settledChanged)
    Q_PROPERTY(bool layoutLeftToRight READ layoutLeftToRight NOTIFY settledChanged)
    Q_PROPERTY(bool alignRight READ alignRight NOTIFY settledChanged)
    Q_PROPERTY(QFont font READ font NOTIFY settledChanged)
    Q_PROPERTY(QString promptStyleName READ promptStyleName NOTIFY settledChanged)
public:
    struct Look {
        bool nativeSkin = false;
        QString fontFamily;
        bool italic = false;
        // Laid out left to right even in a right-to-left app.
        bool layoutLeftToRight = false;
        // The text on the right; otherwise it starts where its writing direction starts.
        bool alignRight = false;
    };

    static constexpr double FONT_SIZE = 16;

    static Look choose(bool rightToLeft, const QString& deviceType, const QString& marketCode,
                       const QString& languageCode);

    explicit BexaTextAreaRule(QObject* parent = nullptr);

    // Settles the look from the app's state now; later calls change nothing.
    Q_INVOKABLE void settle(double scaleFactor);

    bool settled() const { return m_settled; }
    bool nativeSkin() const { return m_look.nativeSkin; }
    QString fontFamily() const { return m_look.fontFamily; }
    bool italic() const { return m_look.italic; }
    bool layoutLeftToRight() const { return m_look.layoutLeftToRight; }
    bool alignRight() const { return m_look.alignRight; }
    QFont font() const { return m_font; }
    // The native-field skin's prompt: upright in right-to-left layouts.
    QString promptStyleName() const { return m_promptStyleName; }

Q_SIGNALS:
    void settledChanged();

private:
    bool m_settled = false;
    Look m_look;
    QFont m_font;
    QString m_promptStyleName;
};
