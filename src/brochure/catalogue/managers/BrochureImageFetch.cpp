/*
 * Fetches one image and reports a single outcome through the callback given to start. fetch picks
 * the route: an immediate refusal, a packaged file, or an HTTP request. Bodies from the last two
 * go through finishWith, which writes the file, and all routes end in finish, which runs the
 * callback and schedules the object's deletion.
 */
#include "BrochureImageFetch.h"

#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/service/HttpTransport.h"
#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"
#include "core/time/Scheduler.h"
#include "platform/images/DownloadedFile.h"

#include <QFileInfo>
#include <QNetworkRequest>
#include <QUrl>

BrochureImageFetch::BrochureImageFetch(const QString& path, QObject* owner, Done done)
    : QObject(owner)
    , m_path(path)
    , m_done(std::move(done))
{}

BrochureImageFetch* BrochureImageFetch::start(const QString& url, const QString& path,
                                              bool demonstration, QObject* owner, Done done)
{
    auto* fetch = new BrochureImageFetch(path, owner, std::move(done));
    fetch->fetch(url, demonstration);
    return fetch;
}

// No config model means false, while a model without settings counts as demonstration.
bool BrochureImageFetch::isDemonstration(const AppConfigModel* appConfig)
{
    if (!appConfig)
        return false;
    const AppConfigVO* settings = appConfig->settings();
    return !settings || settings->serviceMode != AppConfigModel::SERVICE_MODE_LIVE;
}

bool BrochureImageFetch::isFetchable(const QString& url, bool demonstration)
{
    if (DownloadedFile::isFetchable(QUrl(url)))
        return true;
    return demonstration && Assets::isPackagedPath(url);
}

void BrochureImageFetch::fetch(const QString& url, bool demonstration)
{
    if (m_path.isEmpty() || !isFetchable(url, demonstration)) {
        finishLater(Outcome::RequestFailed);
        return;
    }
    // isFetchable has already passed, so an address that is not a network one must be a packaged
    // path in demonstration mode.
    if (!DownloadedFile::isFetchable(QUrl(url))) {
        // Packaged pictures arrive like downloaded ones: later, on the event loop.
        Scheduler::current().after(0, this, [this, url] {
            QByteArray contents;
            if (Assets::read(url, &contents))
                finishWith(contents);
            else
                finish(Outcome::RequestFailed);
        });
        return;
    }
    HttpTransport::send(
        QNetworkRequest(QUrl(url)), "GET", {},
        Settings::integer(QStringLiteral("httpIdleTimeoutMs")), this,
        [this](const HttpCall::Outcome& outcome) {
            const bool usable = outcome.answered && outcome.status >= 200 && outcome.status < 300 &&
                                !outcome.body.isEmpty();
            if (usable)
                finishWith(outcome.body);
            else
                finish(Outcome::RequestFailed);
        },
        HttpCall::Kind::Picture);
}

void BrochureImageFetch::finishWith(const QByteArray& body)
{
    if (body.isEmpty()) {
        finish(Outcome::RequestFailed);
        return;
    }
    if (!DownloadedFile::writeRefetchable(body, m_path)) {
        finish(Outcome::WriteFailed);
        return;
    }
    AppStorage::excludeFromBackup(QFileInfo(m_path).absolutePath());
    AppStorage::excludeFromBackup(m_path);
    finish(Outcome::Stored);
}

void BrochureImageFetch::finish(Outcome outcome)
{
    // Moved to a local first, so the callback stays alive even if it deletes this object. No
    // member may be touched after it has run.
    const Done done = std::move(m_done);
    deleteLater();
    if (done)
        done(outcome);
}

void BrochureImageFetch::finishLater(Outcome outcome)
{
    // The delay lets start return first. A callback run inside start would clear the caller's
    // pointer before the caller assigns it, leaving it set to a finished fetch.
    Scheduler::current().after(0, this, [this, outcome] { finish(outcome); });
}
