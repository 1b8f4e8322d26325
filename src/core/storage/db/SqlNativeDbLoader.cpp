/*
 * Replaces one table of a database file with the rows of a JSON answer, fetched by HTTP POST or
 * read from the app's assets. loadAndParseRepData queues a job and startNext takes the first one;
 * its body goes through write to a worker thread, where writeAnswer checks it and writeRows fills
 * the table. The outcome returns to the loader's thread, where finish emits notified. A job stays
 * first in m_jobs until finish removes it, so the steps in between read it from there.
 */
#include "SqlNativeDbLoader.h"

#include "core/config/Settings.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/service/HttpCall.h"
#include "core/storage/Assets.h"
#include "core/time/Scheduler.h"
#include "platform/images/DownloadedFile.h"
#include "SqlConnection.h"
#include "SqlRecordBinding.h"
#include "SQLUtils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QThread>

#include <memory>

namespace {
// Filled on the worker thread and read once that thread has finished; code is empty on success.
struct Outcome {
    bool ok = false;
    QString code;
};

// createSql and insertSql both build on this list, so the table's columns and the insert's
// parameters agree. The id is left out because createSql defines it itself and SQLite numbers the
// rows.
QList<RecordField> rowFields(const RecordType& type)
{
    QList<RecordField> fields;
    for (const RecordField& field : type.fields()) {
        if (field.name != QLatin1String("id") && field.name != QLatin1String("uid"))
            fields.append(field);
    }
    return fields;
}

// Each column takes the row's member of the same name by the typing rule.
bool bindRow(SqlStatement& insert, const SqlRecordBinding& binding, const RecordType& type,
             const QJsonObject& row)
{
    // A new record for each row, so nothing of the row before carries over.
    QVariant record = type.create();
    Records::assign(record.data(), type, row);
    return binding.bind(insert, record.constData());
}

// For a table t and a type with the fields id, uid and name, the columns are id integer PRIMARY
// KEY AUTOINCREMENT and "name" with its SQL type; uid gets no column.
QString createSql(const RecordType& type, const QString& table)
{
    QStringList definitions{QStringLiteral("id integer PRIMARY KEY AUTOINCREMENT")};
    for (const RecordField& field : rowFields(type))
        definitions.append(SqlConnection::quote(field.name) + QLatin1Char(' ') +
                           SQLUtils::datatypeConversionToSQL(field.type));
    return QStringLiteral("CREATE TABLE %1 (%2);")
        .arg(SqlConnection::quote(table), definitions.join(QLatin1Char(',')));
}

// With the same type this gives INSERT INTO "t" ("name") VALUES (@name); the parameter bears the
// bare field name, which is how SqlRecordBinding and a mapper's keys find it.
QString insertSql(const RecordType& type, const QString& table)
{
    QStringList names;
    QStringList parameters;
    for (const RecordField& field : rowFields(type)) {
        names.append(SqlConnection::quote(field.name));
        parameters.append(QLatin1Char('@') + field.name);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
        .arg(SqlConnection::quote(table), names.join(QLatin1Char(',')),
             parameters.join(QLatin1Char(',')));
}

bool writeRows(SqlConnection& db, const RecordType& type, const QString& table,
               const QJsonArray& rows, const SqlNativeDbLoader::RowMapper& mapper)
{
    // SQLite's DROP and CREATE belong to the transaction, so a rollback brings the old table back
    // with its rows.
    if (!db.begin())
        return false;
    const bool created =
        db.execute(QStringLiteral("DROP TABLE IF EXISTS %1;").arg(SqlConnection::quote(table))) &&
        db.execute(createSql(type, table));
    // Prepared only after the table exists, since SQLite resolves table and column names while
    // preparing.
    SqlStatement insert = created ? db.prepare(insertSql(type, table)) : SqlStatement();
    const SqlRecordBinding binding(insert, type);
    bool written = insert.isValid();
    for (qsizetype i = 0; written && i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        // A mapper key that matches no parameter makes bindAll fail, and with it the whole job.
        const bool bound =
            mapper ? insert.bindAll(mapper(row)) : bindRow(insert, binding, type, row);
        written = bound && insert.exec();
        insert.reset();
        // A mapper may leave out a column; cleared bindings make it NULL instead of the value of
        // the previous row.
        insert.clearBindings();
    }
    if (written && db.commit())
        return true;
    db.rollback();
    return false;
}

// The service's error code as text, "" when the answer has none.
QString codeOf(const QJsonObject& object)
{
    const QString code = JsConv::toText(object.value(QStringLiteral("code")));
    return code.isNull() ? QStringLiteral("") : code;
}

// A gateway fault is looked for first, then the envelope. A body that is not a JSON object gives
// an empty answer, so it fails at the success check with an empty code.
Outcome writeAnswer(const QByteArray& body, const QString& dbPath, const QString& table,
                    const RecordType& type, const SqlNativeDbLoader::RowMapper& mapper)
{
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QJsonObject fault = answer.value(QStringLiteral("QVSFault")).toObject();
    if (!fault.isEmpty())
        return {false, codeOf(fault)};
    const QJsonObject envelope = answer.value(SqlNativeDbLoader::ANSWER_ENVELOPE).toObject();
    const QJsonArray rows = envelope.value(SqlNativeDbLoader::ANSWER_ROWS).toArray();
    // An answer without rows counts as failed before the database is opened, so the existing table
    // is kept.
    if (!JsConv::toFlag(envelope.value(QStringLiteral("success"))) || rows.isEmpty())
        return {false, codeOf(envelope)};
    // Opened here because a connection belongs to one thread, and this runs on the worker.
    SqlConnection db;
    if (!db.open(dbPath) || !writeRows(db, type, table, rows, mapper))
        return {false, codeOf(envelope)};
    return {true, {}};
}
} // namespace

// rowType is held by reference and must outlive the loader.
SqlNativeDbLoader::SqlNativeDbLoader(const RecordType& rowType, RowMapper mapper, QObject* parent)
    : NativeDbLoader(parent)
    , m_rowType(rowType)
    , m_mapper(std::move(mapper))
{}

SqlNativeDbLoader::~SqlNativeDbLoader()
{
    // A job still writing finishes its transaction; its notice has nobody left to hear it.
    if (m_worker) {
        // Blocks the calling thread until the write has ended; the worker uses m_rowType, which
        // its owner may release afterwards.
        m_worker->wait();
        delete m_worker;
    }
}

// Returns an empty string at once; the result arrives later through notified. A job added while
// another runs just waits in the list.
QString SqlNativeDbLoader::loadAndParseRepData(const QString& dbPath, const QString& tableName,
                                               const QString& url, const QString& request)
{
    m_jobs.append({dbPath, tableName, url, request});
    if (!m_running)
        startNext();
    return {};
}

void SqlNativeDbLoader::startNext()
{
    if (m_jobs.isEmpty())
        return;
    m_running = true;
    if (Assets::isPackagedPath(m_jobs.first().url)) {
        startPackaged();
        return;
    }
    QNetworkRequest request{QUrl(m_jobs.first().url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Aborts a transfer in which no bytes move for this long; onAnswer then sees
    // OperationCanceledError.
    request.setTransferTimeout(Settings::integer(QStringLiteral("httpIdleTimeoutMs"), 60000));
    QNetworkReply* reply = m_network.post(request, m_jobs.first().request.toUtf8());
    // The item catalogue is the largest answer the app reads: it is held to the file limit.
    DownloadedFile::limitSize(*reply, HttpCall::maxBytes(HttpCall::Kind::Download));
    DownloadedFile::limitTime(*reply, HttpCall::deadlineMs(HttpCall::Kind::Download));
    QObject::connect(reply, &QNetworkReply::downloadProgress, this, &NativeDbLoader::progress);
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply]() { onAnswer(reply); });
}

void SqlNativeDbLoader::onAnswer(QNetworkReply* reply)
{
    reply->deleteLater();
    // No status means no HTTP answer came, and a cancelled transfer may have left a partial body.
    // An error status such as 500 still goes on to write, since its body can carry a fault code.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() ||
        reply->error() == QNetworkReply::OperationCanceledError) {
        finish(ACTION_FAILED, QStringLiteral(""));
        return;
    }
    write(reply->readAll());
}

// A packaged answer (demonstration mode) is read from the app's assets and arrives later, on
// the event loop, as a downloaded one does.
void SqlNativeDbLoader::startPackaged()
{
    Scheduler::current().after(0, this, [this] {
        QByteArray contents;
        if (!Assets::read(m_jobs.first().url, &contents)) {
            finish(ACTION_FAILED, QStringLiteral(""));
            return;
        }
        write(contents);
    });
}

void SqlNativeDbLoader::write(const QByteArray& body)
{
    // A copy for the worker, because m_jobs can grow on the loader's thread meanwhile.
    const Job job = m_jobs.first();
    auto outcome = std::make_shared<Outcome>();
    QThread* worker = QThread::create([outcome, job, body, type = &m_rowType, mapper = m_mapper]() {
        *outcome = writeAnswer(body, job.dbPath, job.tableName, *type, mapper);
    });
    // With this as context the handler runs on the loader's thread. It clears m_worker so that the
    // destructor does not delete the thread a second time.
    QObject::connect(worker, &QThread::finished, this, [this, worker, outcome]() {
        worker->deleteLater();
        m_worker = nullptr;
        finish(outcome->ok ? ACTION_SUCCESS : ACTION_FAILED, outcome->code);
    });
    m_worker = worker;
    worker->start();
}

void SqlNativeDbLoader::finish(const QString& status, const QString& result)
{
    m_jobs.removeFirst();
    m_running = false;
    Q_EMIT notified(status, result);
    startNext();
}
