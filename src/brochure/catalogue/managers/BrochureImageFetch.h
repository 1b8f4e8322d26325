#pragma once

#include <QObject>
#include <QString>

#include <functional>

class AppConfigModel;

// One image fetched into a file of app storage, the way every catalogue downloader fetches:
// an http or https address with a host through the app's HTTP connection pool, a packaged
// path under "assets/" only in demonstration mode, anything else a failed request. Only a 2xx
// answer with a body is written, in one step, so an error page or a cut-off body never becomes
// an image. The outcome comes once, from the event loop; deleting the object first drops it.
class BrochureImageFetch : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Stored, RequestFailed, WriteFailed };
    using Done = std::function<void(Outcome)>;

    // Starts fetching url into path (absolute; "" fails the request). The object belongs to
    // owner and deletes itself after done has run.
    static BrochureImageFetch* start(const QString& url, const QString& path, bool demonstration,
                                     QObject* owner, Done done);

    // Whether the app runs on its packaged answers (service mode not "LIVE").
    static bool isDemonstration(const AppConfigModel* appConfig);
    // Whether url is fetched at all in the given mode.
    static bool isFetchable(const QString& url, bool demonstration);

private:
    BrochureImageFetch(const QString& path, QObject* owner, Done done);

    void fetch(const QString& url, bool demonstration);
    void finishWith(const QByteArray& body);
    void finish(Outcome outcome);
    void finishLater(Outcome outcome);

    QString m_path;
    Done m_done;
};
