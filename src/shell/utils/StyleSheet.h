#pragma once

#include "TextStyle.h"

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>

class QQmlEngine;
class QJSEngine;

// The app's style sheet: style classes looked up by name while the app runs, with image, colour
// and number styles read from them. A class may name a base class ("extends"); every class
// inherits from "global". Values for the current density class and, in right-to-left markets,
// the right-to-left variant override the base values. Text styles ("text15HelveticaNormal") are
// classes too: their name gives size, family and variant, and a class of that name may add
// more (a colour). The sheet is "assets/styles/styles.json".
// QML: Image { source: StyleSheet.revision, StyleSheet.image("shadowImage") }; binding to
// revision re-reads a style when the density class or the direction changes.
class StyleSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(int densityClass READ densityClass NOTIFY revisionChanged)
    Q_PROPERTY(double scaleFactor READ scaleFactor NOTIFY revisionChanged)
public:
    static inline const QString GLOBAL = QStringLiteral("global");
    static inline const QString SOURCE = QStringLiteral("source");

    static StyleSheet* instance();
    static StyleSheet* create(QQmlEngine*, QJSEngine*);

    int revision() const { return m_revision; }
    int densityClass() const { return m_densityClass; }
    void setDensityClass(int densityClass);
    // The style "scaleFactor" of the density class.
    double scaleFactor() const;

    Q_INVOKABLE bool hasClass(const QString& className) const;
    // A style of the class or of the classes it inherits from; invalid when none has it.
    Q_INVOKABLE QVariant style(const QString& className, const QString& name) const;
    // The picture a class names ("source" unless another style is given); empty when none.
    Q_INVOKABLE QUrl image(const QString& className, const QString& name = SOURCE) const;
    Q_INVOKABLE QColor color(const QString& className, const QString& name,
                             const QColor& fallback = Qt::black) const;
    Q_INVOKABLE double number(const QString& className, const QString& name,
                              double fallback = 0) const;
    // The font of a text style, scaled; family names one of FontRegistry's faces and, when
    // given, replaces the style's family (its face may also fix weight and slant).
    Q_INVOKABLE QFont font(const QString& textStyle, const QString& family = {}) const;

    // Reads another sheet (tests); the packaged one is read on first use.
    void load(const QJsonObject& sheet);

Q_SIGNALS:
    void revisionChanged();

private:
    StyleSheet();
    void ensureLoaded() const;
    QList<QJsonObject> layers() const;
    void bump();

    mutable QJsonObject m_sheet;
    mutable bool m_loaded = false;
    int m_densityClass = 160;
    int m_revision = 0;
};
