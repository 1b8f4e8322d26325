// The app's cold start: a fresh process on a fresh app storage in demonstration mode, offscreen,
// until the market and language screen is shown and the scene has settled (no frame for
// QUIET_MS), against a bare Qt Quick window (a minimal QML scene) started the same way plus
// the 1200 ms splash minimum the app must wait anyway. Both run in child processes of this
// binary (the modes below are this benchmark's own, the app has no such option), interleaved;
// prints both medians and the median ratio of the runs.

#include "app/Beans.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
constexpr int RUNS = 7;
constexpr int QUIET_MS = 300;
constexpr int SPLASH_MINIMUM_MS = BexaMobileApp::LAUNCH_SPLASH_MINIMUM_MS;
constexpr int CHILD_TIMEOUT_MS = 60000;
const char* const BARE = "--bare-window";
const char* const APP = "--app";
const char* const READY = "ready ";

// One clock for parent and child: CLOCK_MONOTONIC counts from boot in every process.
qint64 monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

const QByteArray bareScene = R"(
import QtQuick
import QtQuick.Window
Window {
    width: 360
    height: 640
    visible: true
    color: "#f4f4f4"
    Text { anchors.centerIn: parent; text: "Bexa Mobile" }
}
)";

// Reports the time of the last frame once `ready` holds and no frame has come for QUIET_MS,
// then ends the process at once: tearing down is no part of a start.
class SettleWatch : public QObject {
public:
    SettleWatch(QQuickWindow* window, std::function<bool()> ready)
        : m_ready(std::move(ready))
    {
        m_lastFrame = monotonicMs();
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            m_lastFrame = monotonicMs();
            m_quiet.start();
        });
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(QUIET_MS);
        connect(&m_quiet, &QTimer::timeout, this, &SettleWatch::check);
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, &SettleWatch::check);
        m_poll.start();
    }

private:
    void check()
    {
        if (!m_ready() || monotonicMs() - m_lastFrame < QUIET_MS)
            return;
        std::printf("%s%lld\n", READY, static_cast<long long>(m_lastFrame));
        std::fflush(stdout);
        _exit(0);
    }

    std::function<bool()> m_ready;
    qint64 m_lastFrame = 0;
    QTimer m_quiet;
    QTimer m_poll;
};

// Any request gets an empty 200, so the network probe finds a network without leaving the host.
void serveProbe(QTcpServer& server)
{
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    server.listen(QHostAddress::LocalHost);
}

int runBareWindow(QGuiApplication& app)
{
    QQmlApplicationEngine engine;
    engine.loadData(bareScene);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    SettleWatch watch(window, [] { return true; });
    return app.exec();
}

int runApp(QGuiApplication& app)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Bexa"));
    QCoreApplication::setApplicationName(QStringLiteral("BexaMobile"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QTcpServer probe;
    serveProbe(probe);
    Settings::setOverride(QStringLiteral("networkProbeUrl"),
                          QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort()));

    EventBus bus;
    Context context(bus);
    Beans::populate(context);
    BexaMobileApp* application = context.add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
    context.start();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    context.attach(&engine);
    engine.load(QUrl::fromLocalFile(QStringLiteral(BEXA_SOURCE_DIR "/src/app/Main.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    QQuickItem* root = window ? window->findChild<QQuickItem*>("applicationRoot") : nullptr;
    if (!root)
        return 1;
    application->attachDisplay(root);
    application->start();
    const QPointer<QQuickItem> splash = window->findChild<QQuickItem*>("launchSplash");
    ViewNavigator* navigator = application->viewNavigator();
    SettleWatch watch(window, [=] {
        QQuickItem* view = navigator->activeView();
        if (navigator->activeViewClass() != QLatin1String("LaunchView") || !view ||
            application->landingSplashScreen() || (splash && splash->isVisible()))
            return false;
        auto* country = view->findChild<QQuickItem*>("countryDropdown");
        return country && country->isVisible();
    });
    return app.exec();
}

// Milliseconds from starting the child to its settled frame; below 0 when it failed.
double timeChild(const QString& mode)
{
    QTemporaryDir storage;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QML_IMPORT_PATH"), QStringLiteral(BEXA_BINARY_DIR "/qml"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), storage.path());
    environment.insert(QStringLiteral("BEXA_APP_STORAGE"), storage.filePath("storage"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = monotonicMs();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    QElapsedTimer deadline;
    deadline.start();
    while (deadline.elapsed() < CHILD_TIMEOUT_MS && child.waitForReadyRead(CHILD_TIMEOUT_MS)) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith(READY)) {
                child.waitForFinished(5000);
                return double(line.mid(int(qstrlen(READY))).toLongLong() - started);
            }
        }
    }
    child.kill();
    child.waitForFinished(5000);
    return -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int measure()
{
    std::vector<double> apps;
    std::vector<double> bares;
    std::vector<double> ratios;
    for (int run = 0; run < RUNS; ++run) {
        const double bare = timeChild(QString::fromLatin1(BARE));
        const double app = timeChild(QString::fromLatin1(APP));
        if (bare < 0 || app < 0) {
            std::fprintf(stderr, "run %d: a child did not settle\n", run + 1);
            return 1;
        }
        std::printf("run %d: app %.0f ms, bare window %.0f ms + %d ms\n", run + 1, app, bare,
                    SPLASH_MINIMUM_MS);
        std::fflush(stdout);
        apps.push_back(app);
        bares.push_back(bare + SPLASH_MINIMUM_MS);
        ratios.push_back(app / (bare + SPLASH_MINIMUM_MS));
    }
    std::printf("cold start to the settled market and language screen: %.0f ms vs baseline %.0f ms "
                "(bare Qt Quick window %.0f ms + %d ms splash minimum), ratio %.2f x (median of "
                "%d runs; the splash's own %d ms fade after its minimum alone makes %.2f x)\n",
                median(apps), median(bares), median(bares) - SPLASH_MINIMUM_MS, SPLASH_MINIMUM_MS,
                median(ratios), RUNS, BexaMobileApp::SPLASH_FADE_MS,
                double(SPLASH_MINIMUM_MS + BexaMobileApp::SPLASH_FADE_MS) / median(bares));
    // The fade is a timed step of the launch like the minimum; against both, the ratio is the
    // app's own start-up work beside a bare window's.
    const double baseline = median(bares) + BexaMobileApp::SPLASH_FADE_MS;
    std::printf("cold start against the bare window plus both timed launch steps (%d ms minimum + "
                "%d ms fade): %.0f ms vs baseline %.0f ms, ratio %.2f x\n",
                SPLASH_MINIMUM_MS, BexaMobileApp::SPLASH_FADE_MS, median(apps), baseline,
                median(apps) / baseline);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == BARE || mode == APP) {
        QGuiApplication app(argc, argv);
        return mode == BARE ? runBareWindow(app) : runApp(app);
    }
    QCoreApplication app(argc, argv);
    return measure();
}
