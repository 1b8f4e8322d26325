#pragma once

#include <QString>
#include <QTest>

// CTest counts a skip as a pass: a check of safety that cannot run here is skipped on a
// developer's machine but fails in CI (CI=true), where it must have run.
inline bool inCi()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

#define SAFETY_CHECK_CANNOT_RUN(why)                                                               \
    do {                                                                                           \
        const QString reason_ = (why);                                                             \
        if (inCi())                                                                                \
            QFAIL(qPrintable(QStringLiteral("in CI this check must run: ") + reason_));            \
        QSKIP(qPrintable(reason_));                                                                \
    } while (false)
