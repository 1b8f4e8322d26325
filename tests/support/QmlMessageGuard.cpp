#include "QmlMessageGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QThread>

namespace {

struct Allowed {
    QRegularExpression pattern;
    const char* reason;
};

// Printed by Qt itself whatever the app does; each with why it cannot be avoided.
const QList<Allowed>& allowed()
{
    static const QList<Allowed> list = {
        {QRegularExpression(QStringLiteral("QML (QQuick)?Image\\*?: (Connection refused|Error "
                                           "transferring |Host .* not found|Cannot open: file:///|"
                                           "Error decoding: file:///)")),
         "a picture from the network or from storage can fail to load; Qt's Image prints that "
         "(naming an Image with properties of its own 'QQuickImage*') and the app shows its "
         "fallback on the Error status"},
    };
    return list;
}

QMutex mutex;
QStringList recorded;
QtMessageHandler previous = nullptr;
QPointer<QObject> pendingCheck;

bool fromEngine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray category(context.category ? context.category : "");
    if (category == "qml" || category == "js")
        return true;
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg)
        return false;
    // The engine's own classes name no file when, say, a component is created while it is
    // still being completed.
    if (message.startsWith(QLatin1String("QQml")))
        return true;
    return message.contains(QLatin1String(".qml")) ||
           QByteArray(context.file ? context.file : "").endsWith(".qml");
}

bool isAllowed(const QString& message)
{
    for (const Allowed& entry : allowed()) {
        if (entry.pattern.match(message).hasMatch())
            return true;
    }
    return false;
}

QString where()
{
    const char* function = QTest::currentTestFunction();
    if (!function)
        return QStringLiteral("outside the test functions");
    const char* tag = QTest::currentDataTag();
    return QString::fromLatin1(function) +
           (tag ? QStringLiteral("(%1)").arg(QString::fromLatin1(tag)) : QString());
}

// The check runs when the event loop lets go of a deleted object: at the next wait in the test
// function, or at the latest when the test framework ends the function and deletes what is left.
void scheduleCheck()
{
    if (pendingCheck)
        return;
    pendingCheck = new QObject;
    QObject::connect(pendingCheck, &QObject::destroyed, [] { QmlMessageGuard::check(); });
    pendingCheck->deleteLater();
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (fromEngine(type, context, message) && !isAllowed(message)) {
        {
            QMutexLocker lock(&mutex);
            recorded.append(where() + QStringLiteral(": ") + message);
        }
        QMetaObject::invokeMethod(QCoreApplication::instance(), scheduleCheck, Qt::AutoConnection);
    }
    if (previous)
        previous(type, context, message);
}

// The test framework installs its own message handler when it starts running the test
// functions, so this one goes on top of it at the first event of a test function.
class Installer : public QObject {
public:
    bool eventFilter(QObject*, QEvent*) override
    {
        if (!QTest::currentTestFunction() || QThread::currentThread() != thread())
            return false;
        previous = qInstallMessageHandler(handler);
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

void installOnStart()
{
    QCoreApplication::instance()->installEventFilter(new Installer);
}

} // namespace

bool QmlMessageGuard::arm()
{
    static const bool armed = [] {
        qAddPreRoutine(installOnStart);
        return true;
    }();
    return armed;
}

void QmlMessageGuard::check()
{
    QStringList found;
    {
        QMutexLocker lock(&mutex);
        found.swap(recorded);
    }
    if (found.isEmpty())
        return;
    const QString text =
        QStringLiteral("the QML engine printed %1 message(s):\n  ").arg(found.size()) +
        found.join(QStringLiteral("\n  "));
    if (!QTest::currentTestFunction()) {
        qWarning().noquote() << text;
        return;
    }
    QTest::qFail(qPrintable(text), __FILE__, __LINE__);
}
