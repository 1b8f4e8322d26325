#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

// Screens by class name. Every QML file in a "ui/view" folder of any feature module is the
// screen of its file name, found in the app's resources, so adding a screen needs no
// registration. Screens the app already names but that are not built yet show as a placeholder;
// so does an unknown name, with one warning.
class ScreenRegistry {
public:
    struct Screen {
        QUrl url;
        bool placeholder = false;
    };

    static ScreenRegistry& instance();

    Screen resolve(const QString& viewClass);
    // The screens found in the resources, by name.
    QStringList screenNames();
    bool isPlanned(const QString& viewClass) const;
    // Adds or replaces a screen (screens outside the modules, such as test screens).
    void add(const QString& viewClass, const QUrl& url);

    static QUrl placeholderUrl();

private:
    ScreenRegistry() = default;
    void scan();

    QHash<QString, QUrl> m_screens;
    QSet<QString> m_warned;
    bool m_scanned = false;
};
