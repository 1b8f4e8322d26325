#pragma once

#include "core/utils/BoundedXml.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every harness shares: the input as bytes, cut into parts, and a check that stops the
// run loudly, so that a broken promise of a parser counts as a finding like a crash does.
namespace FuzzSupport {

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input cut at its first parts - 1 line breaks; missing parts are empty.
inline QByteArrayList parts(const QByteArray& input, int parts)
{
    QByteArrayList cut;
    qsizetype from = 0;
    for (int i = 0; i < parts - 1; ++i) {
        const qsizetype end = input.indexOf('\n', from);
        if (end < 0) {
            cut << input.mid(from);
            from = input.size();
            continue;
        }
        cut << input.mid(from, end - from);
        from = end + 1;
    }
    cut << input.mid(from);
    return cut;
}

// A configuration file for one version and market: "<version>\n<market>\n<XML>".
struct VersionedXml {
    QString version;
    QString market;
    QDomDocument file;
    bool readable = false;
};

inline VersionedXml versionedXml(const uint8_t* data, size_t size)
{
    const QByteArrayList input = parts(bytes(data, size), 3);
    VersionedXml xml;
    xml.version = QString::fromUtf8(input[0]);
    xml.market = QString::fromUtf8(input[1]);
    xml.readable = BoundedXml::setContent(&xml.file, input[2]);
    return xml;
}

inline void require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// One application object for the whole run, as models and their timers need one.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bexa-fuzz"));
}

// An app storage of the run's own, in memory where the machine offers it, since models write
// their stores on every answer.
inline QString scratchRoot()
{
    static const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir dir(base + QStringLiteral("/bexa-fuzz-XXXXXX"));
    return dir.path();
}

} // namespace FuzzSupport
