#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The label's per-language font rule. Setting a style name picks the style the label really
// gets and, for Thai, Georgian and Chinese, an embedded font of its own, from the market,
// language and direction of that moment. A font once set stays, whatever later names say.
class BexaLabelRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY styleNameChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY fontFamilyChanged)
public:
    struct Choice {
        QString styleName;
        QString fontFamily; // empty: the style's own font
    };

    static Choice choose(const QString& styleName, const QString& marketCode,
                         const QString& languageCode, bool rightToLeft);

    explicit BexaLabelRule(QObject* parent = nullptr);

    QString styleName() const { return m_styleName; }
    // Runs the rule every time, also for the name already set.
    void setStyleName(const QString& styleName);
    QString fontFamily() const { return m_fontFamily; }
    // The face, slanted when asked; the label asks only left to right, where its letters have
    // slanted forms.
    Q_INVOKABLE QFont slant(QFont face, bool slanted) const;

Q_SIGNALS:
    void styleNameChanged();
    void fontFamilyChanged();

private:
    QString m_styleName;
    QString m_fontFamily;
};
