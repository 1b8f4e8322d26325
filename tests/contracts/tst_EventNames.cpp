/*
 * Checks that the event names QML uses match the constants declared in C++. Some tests load small
 * QML snippets in a throwaway engine, then look at the warnings it gathered and at the events its
 * recorder saw on the bus. The others run EventConstants::misspelt over text: first over table
 * rows with known answers, then over the QML files in the resources.
 */
#include "contracts/EventConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "shell/events/ViewEvent.h"
#include "support/BusRecorder.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QTest>

namespace {
const QByteArray IMPORTS = "import QtQuick\nimport Bexa.Core\nimport Bexa.Contracts\n";

// A throwaway engine on its own bus that keeps the QML warnings it reports.
class Engine {
public:
    Engine()
        : context(bus)
        , recorder(bus)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.setOutputWarningsToStandardError(false);
        context.attach(&engine);
        // Connected before anything is loaded, so warnings raised during creation are kept along
        // with those from later calls.
        QObject::connect(&engine, &QQmlEngine::warnings, &engine,
                         [this](const QList<QQmlError>& list) {
                             for (const QQmlError& warning : list)
                                 warnings.append(warning.toString());
                         });
    }

    // Gives null when the snippet can't be created; the reason is then in warnings. The caller
    // owns the object and should declare it after the Engine, so that it is destroyed first.
    std::unique_ptr<QObject> load(const QByteArray& body)
    {
        QQmlComponent component(&engine);
        component.setData(IMPORTS + body, QUrl(QStringLiteral("qrc:/throwaway.qml")));
        std::unique_ptr<QObject> created(component.create());
        // The component keeps its own list of compile and creation errors and dies with this call,
        // so they are copied out here.
        for (const QQmlError& error : component.errors())
            warnings.append(error.toString());
        return created;
    }

    // The order of these members matters: context and recorder take the bus in their constructors,
    // and destruction in reverse order ends the engine before the context and the bus.
    EventBus bus;
    Context context;
    BusRecorder recorder;
    QQmlEngine engine;
    QStringList warnings;
};
} // namespace

// QML names events only by the constants C++ exposes: a misspelt one is reported when the file
// loads, and the check the self-test runs over every QML file of the app finds it unrun.
class tst_EventNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyEventClassReachesQml();
    void listenerHearsTheConstantsEvent();
    void misspeltListenerFailsAtLoad();
    void raiseByConstantReachesTheBus();
    void misspeltRaiseRaisesNothing();
    void checkFindsWrongNames_data();
    void checkFindsWrongNames();
    void everyQmlFileOfTheAppNamesRealEvents();
};

void tst_EventNames::everyEventClassReachesQml()
{
    // An absent class yields an empty set from value(), so a missing class fails here just as a
    // missing constant does.
    const QHash<QString, QSet<QString>>& names = EventConstants::names();
    QVERIFY(names.value(QStringLiteral("ViewEvent")).contains(QStringLiteral("SHOW_USER_TYPE")));
    QVERIFY(names.value(QStringLiteral("OutageModelEvent"))
                .contains(QStringLiteral("CONTINUE_BROWSE")));
    QVERIFY(names.value(QStringLiteral("AppErrorEvent")).contains(QStringLiteral("APP_WARN")));
    Engine qml;
    const std::unique_ptr<QObject> item =
        qml.load("QtObject { property var key: ViewEvent.SHOW_USER_TYPE\n"
                 "property string type: key.type; property string eventClass: key.eventClass }");
    QVERIFY2(item, qPrintable(qml.warnings.join(u'\n')));
    QCOMPARE(item->property("type").toString(), ViewEvent::SHOW_USER_TYPE.type);
    QCOMPARE(item->property("eventClass").toString(), ViewEvent::CLASS);
}

void tst_EventNames::listenerHearsTheConstantsEvent()
{
    Engine qml;
    const std::unique_ptr<QObject> item =
        qml.load("Item { id: root; property var heard\n"
                 "BusListener { event: ViewEvent.SHOW_USER_TYPE; onReceived: (data) => "
                 "root.heard = data } }");
    QVERIFY(item);
    QVERIFY2(qml.warnings.isEmpty(), qPrintable(qml.warnings.join(u'\n')));
    // The result is read straight after this call with no event loop turn between, so the listener
    // has to run within raise. An unheard event would leave 0, not 7.
    qml.bus.raise(ViewEvent::SHOW_USER_TYPE, 7);
    QCOMPARE(item->property("heard").toInt(), 7);
}

void tst_EventNames::misspeltListenerFailsAtLoad()
{
    Engine qml;
    // The item is left unchecked: what counts is the report, whether or not an object was created.
    const std::unique_ptr<QObject> item =
        qml.load("Item { BusListener { event: ViewEvent.SHOW_USR_TYPE } }");
    QVERIFY(!qml.warnings.isEmpty());
    // Naming the listener in the message rules out a pass caused by some unrelated warning.
    QVERIFY2(qml.warnings.join(u'\n').contains(QStringLiteral("BusListener")),
             qPrintable(qml.warnings.join(u'\n')));
}

void tst_EventNames::raiseByConstantReachesTheBus()
{
    Engine qml;
    const std::unique_ptr<QObject> item =
        qml.load("Item { function send() { Bus.raise(ViewEvent.IMAGE_CROPPED, 3) } }");
    QVERIFY(item);
    QMetaObject::invokeMethod(item.get(), "send");
    QVERIFY2(qml.warnings.isEmpty(), qPrintable(qml.warnings.join(u'\n')));
    QCOMPARE(qml.recorder.count(ViewEvent::IMAGE_CROPPED), 1);
    QCOMPARE(qml.recorder.last(ViewEvent::IMAGE_CROPPED).data().toInt(), 3);
}

void tst_EventNames::misspeltRaiseRaisesNothing()
{
    Engine qml;
    const std::unique_ptr<QObject> item =
        qml.load("Item { function send() { Bus.raise(ViewEvent.IMAGE_CROPED, 3) } }");
    // Loading still succeeds, because the constant is looked up only when send() runs. That is why
    // a misspelt raise needs the text check as well.
    QVERIFY(item);
    QMetaObject::invokeMethod(item.get(), "send");
    QVERIFY(!qml.warnings.isEmpty());
    // Looks at the whole record, so an event raised under any other name would fail too.
    QVERIFY(qml.recorder.events().isEmpty());
}

void tst_EventNames::checkFindsWrongNames_data()
{
    QTest::addColumn<QString>("qml");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("constants") << "BusListener { event: ViewEvent.SHOW_USER_TYPE }\n"
                                  "onClicked: Bus.raise(OutageModelEvent.CONTINUE_BROWSE)"
                               << QStringList();
    QTest::newRow("misspelt constant") << "BusListener { event: ViewEvent.SHOW_USR_TYPE }"
                                       << QStringList{"ViewEvent.SHOW_USR_TYPE"};
    QTest::newRow("misspelt raise") << "onClicked: Bus.raise(ViewEvent.IMAGE_CROPED, x)"
                                    << QStringList{"ViewEvent.IMAGE_CROPED"};
    // With an unknown class the expected finding starts at "event:", whereas an unknown constant
    // of a known class is reported by its dotted name alone.
    QTest::newRow("misspelt class") << "BusListener { event: ViewEvnt.SHOW_USER_TYPE }"
                                    << QStringList{"event: ViewEvnt.SHOW_USER_TYPE"};
    QTest::newRow("string raise") << "Bus.raise(\"ViewEvent\", \"retake_camera\")"
                                  << QStringList{"Bus.raise(\""};
    QTest::newRow("string listener")
        << "BusListener { eventClass: \"ViewEvent\" }" << QStringList{"eventClass:"};
    // Ordinary dotted names must yield nothing, or the scan of the app's files would fail on valid
    // QML.
    QTest::newRow("other dotted names")
        << "width: AppConstants.appWidth; x: Easing.OutCubic" << QStringList();
}

void tst_EventNames::checkFindsWrongNames()
{
    QFETCH(QString, qml);
    QFETCH(QStringList, found);
    QCOMPARE(EventConstants::misspelt(qml), found);
}

void tst_EventNames::everyQmlFileOfTheAppNamesRealEvents()
{
    int files = 0;
    QDirIterator it(QStringLiteral(":/qt/qml"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList wrong = EventConstants::misspelt(QString::fromUtf8(file.readAll()));
        // Stops at the first file with a finding; the message lists all the wrong names of that
        // file, but later files stay unread until it passes.
        QVERIFY2(wrong.isEmpty(), qPrintable(file.fileName() + QStringLiteral(": ") +
                                             wrong.join(QStringLiteral(", "))));
        ++files;
    }
    // Without a minimum count, a wrong resource path would give an empty walk and a pass. At least
    // 51 files must have been read.
    QVERIFY(files > 50);
}

QTEST_MAIN(tst_EventNames)
#include "tst_EventNames.moc"
