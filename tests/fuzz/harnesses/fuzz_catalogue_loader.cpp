// The item catalogue answer as the native loader writes it: the statements it runs on the
// answer's lines, in a file the app keeps closed meanwhile. A finished job leaves exactly the
// answer's lines; a failed one leaves the table of the job before.
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SqlNativeDbLoader.h"
#include "fuzz/FuzzSupport.h"
#include "offers/model/RepItemRow.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString TABLE = QStringLiteral("RepItemVO_Tbl");

// The rows of the catalogue table, -1 without the table.
qsizetype rowCount(const QString& dbPath)
{
    SqlConnection db;
    if (!db.open(dbPath))
        return -1;
    const SqlResult result = db.query(QStringLiteral("SELECT count(*) AS n FROM RepItemVO_Tbl;"));
    return result.hasData() ? result.data.first().toMap().value(QStringLiteral("n")).toLongLong()
                            : -1;
}

qsizetype answerLines(const QByteArray& body)
{
    return QJsonDocument::fromJson(body)
        .object()
        .value(SqlNativeDbLoader::ANSWER_ENVELOPE)
        .toObject()
        .value(SqlNativeDbLoader::ANSWER_ROWS)
        .toArray()
        .size();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::ensureApplication();
    static const QString root = FuzzSupport::scratchRoot();
    static const bool assets = qputenv("BEXA_ASSETS_DIR", root.toUtf8());
    static const std::unique_ptr<SqlNativeDbLoader> loader = RepItemRow::nativeLoader();
    Q_UNUSED(assets);
    const QByteArray body = FuzzSupport::bytes(data, size);
    QFile answer(root + QStringLiteral("/answer.json"));
    FuzzSupport::require(answer.open(QIODevice::WriteOnly) && answer.write(body) == body.size(),
                         "the answer file is written");
    answer.close();
    const QString dbPath = root + QStringLiteral("/native.db");
    const qsizetype before = rowCount(dbPath);
    QString status;
    QEventLoop loop;
    const auto connection = QObject::connect(loader.get(), &NativeDbLoader::notified, &loop,
                                             [&](const QString& outcome, const QString&) {
                                                 status = outcome;
                                                 loop.quit();
                                             });
    loader->loadAndParseRepData(dbPath, TABLE, QStringLiteral("assets/answer.json"),
                                QStringLiteral("{}"));
    loop.exec();
    QObject::disconnect(connection);
    const qsizetype after = rowCount(dbPath);
    if (status == NativeDbLoader::ACTION_SUCCESS)
        FuzzSupport::require(after == answerLines(body), "a finished job holds the answer's lines");
    else
        FuzzSupport::require(after == before, "a failed job keeps the table before it");
    return 0;
}
