// An in-box answer of 1,000 messages read as the in-box model reads it (through the gateway's
// reading of the answer, UTC texts to dates, records, newest first) and stored whole under
// "messageCollection", against a bare QJsonDocument parse of the same answer plus one atomic
// file write of the same bytes. Prints the CPU time and disk syncs of each and their ratios.

#include "content/model/MyMessagesModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/PersistenceModel.h"
#include "core/service/ServiceResult.h"
#include "core/storage/AppStorage.h"
#include "support/AppLog.h"
#include "support/DiskSyncs.h"
#include "support/RatioReporter.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
struct InboxProbe : MyMessagesModel {
    using MyMessagesModel::onResult;
};

// Written out as the gateway writes its answer (and the packaged one): each message's members
// in the order the in-box reads them.
const QByteArray& answer()
{
    static const QByteArray body = [] {
        QByteArray entries;
        for (int i = 0; i < 1000; ++i) {
            const QDateTime sent = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC)
                                       .addSecs(qint64(i) * 7919 % (300 * 86400));
            const QString entry =
                QStringLiteral(
                    R"({"success":true,"fromUserDetlTxt":"Bexa Customer Care",)"
                    R"("sbjctTxt":"Subject %1","msgId":%2,"fromDt":"%3","msgVwdInd":%4,)"
                    R"("msgTxt":"Message %1: your order was accepted and is on its way to your )"
                    R"(customer.","toDt":"2027-06-30T00:00:00","metaDataTxt":"%5",)"
                    R"("priorityNr":%6,"msgTyp":"INFO"})")
                    .arg(i)
                    .arg(1000 + i)
                    .arg(sent.toString(Qt::ISODate).chopped(1))
                    .arg(i % 3 == 0 ? 0 : 1)
                    .arg(i % 5 == 0 ? QStringLiteral(R"({\"msgType\":\"custOrderAccepted\"})")
                                    : QString())
                    .arg(i % 4);
            entries += (i == 0 ? "" : ",") + entry.toUtf8();
        }
        return R"({"messageResp":{"success":true,"msgList":[)" + entries + "]}}";
    }();
    return body;
}

void BM_InboxAnswerReadAndStored(benchmark::State& state)
{
    EventBus bus;
    Context context(bus);
    auto* model = context.add<InboxProbe>(QStringLiteral("myMessagesModel"));
    context.start();
    const QByteArray& body = answer();
    const DiskSyncs::Meter syncs(state);
    for (auto _ : state) {
        // The call goes nowhere (no address here); the answer comes as the transport hands it.
        model->getMessageList();
        ServiceResult result;
        result.request = model->currentRequest();
        result.status = 200;
        result.body = body;
        model->onResult(result);
        QCoreApplication::processEvents();
        if (model->messageCollection().size() != 1000)
            state.SkipWithError("the answer was not read whole");
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

void BM_BareParseAndWrite(benchmark::State& state)
{
    const QByteArray& body = answer();
    const QString path = PersistenceModel::filePath() + QStringLiteral(".baseline");
    const DiskSyncs::Meter syncs(state);
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(body);
        benchmark::DoNotOptimize(document);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit())
            state.SkipWithError("the baseline file is not written");
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

BENCHMARK(BM_InboxAnswerReadAndStored)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParseAndWrite)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir storage;
    AppStorage::setRoot(storage.path());
    AppLog appLog;
    if (!appLog.isReady()) {
        std::printf("no ratio: the app's log set-up could not be read\n");
        return 1;
    }
    std::printf("with the app's log set-up: report level %s\n", qPrintable(appLog.reportLevel()));
    RatioReporter reporter;
    reporter.run(argc, argv);
    return reporter.printIngestRatios("in-box answer of 1,000 messages read and stored vs bare "
                                      "QJsonDocument parse plus one atomic write",
                                      "BM_InboxAnswerReadAndStored", "BM_BareParseAndWrite", "ms",
                                      1.3)
               ? 0
               : 1;
}
