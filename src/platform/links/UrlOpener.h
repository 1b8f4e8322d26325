#pragma once

#include <QSet>
#include <QString>
#include <QUrl>

// Hands an address to the device: a web page to the browser, a "mailto:" address to the mail
// composer. Only addresses of the allowed schemes leave the app, whatever the caller passes, so
// an address from downloaded data can never open a local file or run a script.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False when the scheme is not allowed or the device refused the address.
    bool openUrl(const QUrl& url);
    // Opens a file the app wrote itself with the device's default application for its type.
    bool openFile(const QString& absolutePath);

    bool isAllowed(const QUrl& url) const;
    void allowScheme(const QString& scheme) { m_schemes.insert(scheme.toLower()); }

    // The installed one, else the app's.
    static UrlOpener& current();
    // Hands in the app's own, given by app (made on first use), for the whole process.
    static void provide(UrlOpener& (*app)());
    // Installs opener for the whole process in place of the app's (nullptr restores it); not owned.
    static void install(UrlOpener* opener);

protected:
    virtual bool launch(const QUrl& url) = 0;

private:
    QSet<QString> m_schemes{QStringLiteral("http"), QStringLiteral("https"),
                            QStringLiteral("mailto")};
};
