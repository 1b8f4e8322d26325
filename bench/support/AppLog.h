#pragma once

#include "core/context/Context.h"
#include "core/events/EventBus.h"

#include <QString>

#include <memory>

// The log set-up the shipped app runs every request and answer through once its first screen is
// open, for the whole benchmark process, so a benchmark's figure includes what the app pays for
// it: the application controller (whose error-alert part makes the request and answer records
// by the report level) and the log model in a context of their own; the remote log's report
// level and the debug log switch as the packaged configuration gives them for the market; and
// the service client's announcements of every model on that context's bus, as the first screen
// sets them. Made in main() before the benchmarks run.
class AppLog {
public:
    explicit AppLog(const QString& marketCode = QStringLiteral("UK"));
    ~AppLog();
    AppLog(const AppLog&) = delete;
    AppLog& operator=(const AppLog&) = delete;

    // False when the packaged configuration could not be read: the figures would not be the
    // app's.
    bool isReady() const { return m_ready; }
    // The report level taken from the packaged configuration, for the benchmark's output.
    QString reportLevel() const;

private:
    bool configure(const QString& marketCode);

    EventBus m_bus;
    std::unique_ptr<Context> m_context;
    bool m_ready = false;
};
