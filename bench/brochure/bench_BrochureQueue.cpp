// A full brochure download through the queue and the spread image downloader, from a loopback
// gateway on virtual time, for brochures of 30, 60 and 120 spreads: the time per spread with
// the queue's own handling, beside the same with the whole-brochure save of every notice, and
// a bare loop that fetches and writes the same two files per spread. Pacing is checked on the
// fake clock: every spread's fetch starts exactly 500 ms after the notice of the one before.
// Memory is the heap a finished download holds beyond what was in use before its set-up; it
// has to grow linearly with the spreads, the same per spread from 30 to 60 as from 60 to 120.
#include "brochure/catalogue/events/DownloadEvent.h"
#include "brochure/catalogue/managers/BrochureDownloadManager.h"
#include "brochure/catalogue/model/BrochureModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/storage/AppStorage.h"
#include "core/time/Clock.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/RatioReporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <map>
#include <vector>

namespace {
const QByteArray LARGE_IMAGE(24 * 1024, 'L');
const QByteArray SMALL_IMAGE(3 * 1024, 'S');

FakeGateway& gateway()
{
    static FakeGateway* served = [] {
        auto* fake = new FakeGateway;
        fake->start();
        fake->setFallback(FakeGateway::Response::text(LARGE_IMAGE, 200, "image/jpeg"));
        return fake;
    }();
    return *served;
}

QString imageUrl(int spread, const char* size)
{
    return gateway().url(QStringLiteral("/img/%1-%2.jpg").arg(spread).arg(size)).toString();
}

BrochureModel::Brochure brochureOf(int spreads)
{
    auto brochure = BrochureModel::Brochure::create();
    brochure->brochureID = QStringLiteral("bench");
    brochure->totalSpread = spreads;
    for (int i = 0; i < spreads; ++i) {
        SpreadVO spread;
        spread.spreadID = QString::number(i);
        spread.pageIndex = i;
        spread.mediumImagePath = imageUrl(i, "l");
        spread.largeImagePath = spread.mediumImagePath;
        spread.smallImagePath = imageUrl(i, "s");
        brochure->pagesCollection.append(spread);
    }
    return brochure;
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

bool g_pacingHeld = true;
// The heap growth of every finished download without the save, by its number of spreads.
std::map<int, std::vector<double>> g_heapGrowthKb;

double heapInUseKb()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1024;
}

// One download of a brochure of n spreads, the set-up left out of the time; false when it did
// not finish.
bool downloadThroughQueue(benchmark::State& state, int spreads, bool withSave)
{
    state.PauseTiming();
    const double heapBefore = heapInUseKb();
    QTemporaryDir root;
    AppStorage::setRoot(root.path());
    FakeTime time;
    EventBus bus;
    Context context(bus);
    auto* local = context.add<LocalDataModel>(QStringLiteral("localModel"));
    context.add<AppConfigModel>(QStringLiteral("appConfigModel"));
    context.add<BrochureDownloadManager>(QStringLiteral("downloadManager"));
    auto* model = context.add<BrochureModel>(QStringLiteral("brochureModel"));
    context.start();
    if (withSave && !local->connect()) {
        state.ResumeTiming();
        return false;
    }
    const BrochureModel::Brochure brochure = brochureOf(spreads);
    model->brochuresCollection = {brochure};
    model->brochureIdMap.insert(brochure->brochureID, brochure);
    model->isInitialLoadComplete = true;
    model->inState = 1;

    int notices = 0;
    qint64 lastNotice = -1;
    bus.on(DownloadEvent::DOWNLOAD_PROGRESS, &context, [&] {
        ++notices;
        lastNotice = Clock::current().nowMs();
    });
    const QMetaObject::Connection paced = QObject::connect(
        &gateway(), &FakeGateway::requestReceived, &context, [&](const FakeGateway::Request& r) {
            if (r.path.endsWith(QLatin1String("-l.jpg")) && lastNotice >= 0 &&
                Clock::current().nowMs() !=
                    lastNotice + BrochureDownloadManager::NEXT_SPREAD_DELAY_MS)
                g_pacingHeld = false;
        });
    state.ResumeTiming();
    model->addDownloadRequest(brochure, 0, true);
    int advancedFor = 0;
    QElapsedTimer limit;
    limit.start();
    while (brochure->isDownloadedFull != 1 && limit.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
        if (notices > advancedFor) {
            advancedFor = notices;
            time.advance(BrochureDownloadManager::NEXT_SPREAD_DELAY_MS);
        }
    }
    state.PauseTiming();
    QObject::disconnect(paced);
    const bool done = brochure->isDownloadedFull == 1 && brochure->spreadLoaded == spreads;
    if (done && !withSave)
        g_heapGrowthKb[spreads].push_back(heapInUseKb() - heapBefore);
    state.ResumeTiming();
    return done;
}

void queueRun(benchmark::State& state, int spreads, bool withSave)
{
    for (auto _ : state) {
        if (!downloadThroughQueue(state, spreads, withSave))
            state.SkipWithError("the download did not finish");
    }
    state.counters["rss_kb"] = double(residentKb());
    state.counters["spreads"] = spreads;
}

// Fetches the same two files per spread one after the other and writes each, no queue.
void bareGetAndWrite(benchmark::State& state, int spreads)
{
    QNetworkAccessManager http;
    for (auto _ : state) {
        QTemporaryDir root;
        for (int i = 0; i < spreads; ++i) {
            for (const char* size : {"l", "s"}) {
                QNetworkReply* reply = http.get(QNetworkRequest(QUrl(imageUrl(i, size))));
                while (!reply->isFinished())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
                QFile file(QDir(root.path()).filePath(QStringLiteral("%1-%2").arg(i).arg(size)));
                file.open(QIODevice::WriteOnly);
                file.write(reply->readAll());
                reply->deleteLater();
            }
        }
    }
}

void registerAll()
{
    for (int n : {30, 60, 120}) {
        benchmark::RegisterBenchmark(("BM_Queue" + std::to_string(n)).c_str(),
                                     [n](benchmark::State& s) { queueRun(s, n, false); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_QueueWithSave" + std::to_string(n)).c_str(),
                                     [n](benchmark::State& s) { queueRun(s, n, true); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_BareGetAndWrite120",
                                 [](benchmark::State& s) { bareGetAndWrite(s, 120); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

double perSpread(const RatioReporter& reporter, const std::string& name, int spreads)
{
    return reporter.median(name) / spreads;
}

double medianGrowthKb(int spreads)
{
    std::vector<double> growth = g_heapGrowthKb[spreads];
    if (growth.empty())
        return 0;
    std::sort(growth.begin(), growth.end());
    const size_t middle = growth.size() / 2;
    return growth.size() % 2 ? growth[middle] : (growth[middle - 1] + growth[middle]) / 2;
}

// Linear when the growth per added spread from 60 to 120 is within half (or 1 KB) of the one
// from 30 to 60; growth with the square of the spreads doubles it.
bool printMemoryGrowth()
{
    const double at30 = medianGrowthKb(30);
    const double at60 = medianGrowthKb(60);
    const double at120 = medianGrowthKb(120);
    const double first = (at60 - at30) / 30;
    const double second = (at120 - at60) / 60;
    const bool linear = g_heapGrowthKb[30].size() > 0 && g_heapGrowthKb[60].size() > 0 &&
                        g_heapGrowthKb[120].size() > 0 &&
                        std::abs(second - first) <= std::max(0.5 * std::abs(first), 1.0);
    std::printf("heap held after the download: %.1f KB at 30, %.1f KB at 60, %.1f KB at 120; "
                "per added spread %.2f KB (30 to 60), %.2f KB (60 to 120): %s\n",
                at30, at60, at120, first, second, linear ? "linear" : "NOT LINEAR");
    return linear;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The HTTP branch of the downloader, as on devices without the native image extension.
    Settings::setOverride(QStringLiteral("osText"), QStringLiteral("Windows 10"));
    gateway();
    registerAll();
    RatioReporter reporter;
    reporter.run(argc, argv);
    const double at30 = perSpread(reporter, "BM_Queue30", 30);
    const double at60 = perSpread(reporter, "BM_Queue60", 60);
    const double at120 = perSpread(reporter, "BM_Queue120", 120);
    const double bare = perSpread(reporter, "BM_BareGetAndWrite120", 120);
    std::printf("per spread: %.3f ms at 30, %.3f ms at 60, %.3f ms at 120; ratio 120 / 30 %.2f x\n",
                at30, at60, at120, at120 / at30);
    std::printf("per spread at 120 / bare GET-and-write loop (%.3f ms): ratio %.2f x\n", bare,
                at120 / bare);
    std::printf("with the whole-brochure save of every notice: %.3f ms at 30, %.3f ms at 120 per "
                "spread\n",
                perSpread(reporter, "BM_QueueWithSave30", 30),
                perSpread(reporter, "BM_QueueWithSave120", 120));
    std::printf("pacing on the fake clock: %s\n", g_pacingHeld
                                                      ? "every fetch 500 ms after the notice before"
                                                      : "NOT HELD: a fetch started off its 500 ms");
    const bool linear = printMemoryGrowth();
    return g_pacingHeld && linear ? 0 : 1;
}
