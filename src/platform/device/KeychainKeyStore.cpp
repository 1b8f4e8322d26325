/*
 * Each read or write becomes one QtKeychain job, run on a nested event loop so that callers get a
 * plain return value. find and setValue make the entry name, start the job through runJob and copy
 * its outcome inside the finished handler, while the job still exists. answerOf then sorts a
 * read's outcome into found, absent, unavailable or failed, while a write comes down to true or
 * false. No value is cached between calls.
 */
#include "KeychainKeyStore.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <QUuid>

#include <functional>

namespace {
const QString SERVICE_PREFIX = QStringLiteral("bexa-mobile-");

// Runs the job to its end or until timeoutMs; false on a time-out. The job deletes itself;
// one that ends after a time-out reaches nothing of the caller (the loop was its receiver).
bool runJob(QKeychain::Job* job, int timeoutMs, const std::function<void()>& onFinished)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&loop, &finished, &onFinished] {
        finished = true;
        onFinished();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(); its quit() then came before exec() and has no effect, so
    // entering the loop would wait out the whole time-out. Inside the loop user input is held
    // back, but timers and other events still run.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}
} // namespace

KeychainKeyStore::KeychainKeyStore(QString service, int timeoutMs)
    : m_service(std::move(service))
    , m_timeoutMs(timeoutMs)
{}

QString KeychainKeyStore::folderServiceName(const QString& storageFolder)
{
    // The first 16 hex digits are 8 bytes of the hash. The same folder text gives the same name
    // each time, so any change here cuts off entries stored under the old name.
    return SERVICE_PREFIX + QString::fromLatin1(QCryptographicHash::hash(storageFolder.toUtf8(),
                                                                         QCryptographicHash::Sha256)
                                                    .toHex()
                                                    .left(16));
}

QString KeychainKeyStore::newServiceName()
{
    // Id128 gives 32 hex digits without braces or dashes, of which 16 are kept. Each call gives
    // another name.
    return SERVICE_PREFIX + QUuid::createUuid().toString(QUuid::Id128).left(16);
}

KeyStoreAnswer KeychainKeyStore::answerOf(bool finished, QKeychain::Error error,
                                          const QString& text, const QString& errorString)
{
    // Checked first, because after a time-out error still holds the caller's starting value and
    // says nothing about the job.
    if (!finished)
        return KeyStoreAnswer::failed(QStringLiteral("the secret service did not answer in time"));
    if (error == QKeychain::NoError)
        return KeyStoreAnswer::found(text);
    if (error == QKeychain::EntryNotFound)
        return KeyStoreAnswer::absent();
    if (error == QKeychain::NoBackendAvailable)
        return KeyStoreAnswer::unavailable(QStringLiteral("no secret service: ") + errorString);
    return KeyStoreAnswer::failed(QStringLiteral("secret service: ") + errorString);
}

QString KeychainKeyStore::entryName(const QString& key, const QString& group)
{
    // Key "token" in group "shared" becomes "shared/token"; without a group it stays "token".
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

KeyStoreAnswer KeychainKeyStore::find(const QString& key, const QString& group) const
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(entryName(key, group));
    job->setInsecureFallback(false);
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
    QString errorString;
    const bool finished = runJob(job, m_timeoutMs, [&error, &text, &errorString, job] {
        error = job->error();
        text = job->textData();
        errorString = job->errorString();
    });
    return answerOf(finished, error, text, errorString);
}

bool KeychainKeyStore::setValue(const QString& key, const QString& value, const QString& group)
{
    QKeychain::Job* job = nullptr;
    // An empty value means removal, so no empty text is stored.
    if (value.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(m_service);
    } else {
        auto* write = new QKeychain::WritePasswordJob(m_service);
        write->setTextData(value);
        job = write;
    }
    job->setKey(entryName(key, group));
    job->setInsecureFallback(false);
    // Stays false after a time-out, which means unconfirmed: the job may still end later.
    bool written = false;
    const bool removing = value.isEmpty();
    // Removing an entry that is not there counts as done, since the result is the same.
    runJob(job, m_timeoutMs, [&written, job, removing] {
        written = job->error() == QKeychain::NoError ||
                  (removing && job->error() == QKeychain::EntryNotFound);
        if (!written)
            qWarning().noquote() << "KeychainKeyStore: not written:" << job->errorString();
    });
    return written;
}
