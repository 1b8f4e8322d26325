#include "KeychainKeyStore.h"

#include <functional>
#include <QCryptographicHash>
#include <QDebug>
#include <QEventLoop>
#include <qt6keychain/keychain.h>
#include <QTimer>

namespace {
const QString SERVICE_PREFIX = QStringLiteral("bexa-mobile-");
const QString PROBE_SERVICE = QStringLiteral("bexa-mobile-probe");
const QString PROBE_KEY = QStringLiteral("probe");
// A secret service may show an unlock prompt; the user gets that long to answer it.
constexpr int ANSWER_TIMEOUT_MS = 60000;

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
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}
} // namespace

KeychainKeyStore::KeychainKeyStore(const QString& storageFolder)
    : m_service(SERVICE_PREFIX +
                QString::fromLatin1(
                    QCryptographicHash::hash(storageFolder.toUtf8(), QCryptographicHash::Sha256)
                        .toHex()
                        .left(16)))
{}

bool KeychainKeyStore::answers(int timeoutMs)
{
    auto* job = new QKeychain::ReadPasswordJob(PROBE_SERVICE);
    job->setKey(PROBE_KEY);
    job->setInsecureFallback(false);
    QKeychain::Error error = QKeychain::OtherError;
    if (!runJob(job, timeoutMs, [&error, job] { error = job->error(); }))
        return false;
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

QString KeychainKeyStore::entryName(const QString& key, const QString& group) const
{
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

QString KeychainKeyStore::value(const QString& key, const QString& group) const
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(entryName(key, group));
    job->setInsecureFallback(false);
    QString text;
    runJob(job, ANSWER_TIMEOUT_MS, [&text, job] {
        if (job->error() == QKeychain::NoError)
            text = job->textData();
    });
    return text;
}

bool KeychainKeyStore::setValue(const QString& key, const QString& value, const QString& group)
{
    QKeychain::Job* job = nullptr;
    if (value.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(m_service);
    } else {
        auto* write = new QKeychain::WritePasswordJob(m_service);
        write->setTextData(value);
        job = write;
    }
    job->setKey(entryName(key, group));
    job->setInsecureFallback(false);
    bool written = false;
    const bool removing = value.isEmpty();
    runJob(job, ANSWER_TIMEOUT_MS, [&written, job, removing] {
        written = job->error() == QKeychain::NoError ||
                  (removing && job->error() == QKeychain::EntryNotFound);
        if (!written)
            qWarning().noquote() << "KeychainKeyStore: not written:" << job->errorString();
    });
    return written;
}
