/*
 * Runs a Context with small beans and models that record what happens to them, then checks the
 * order of the start, the lookups and the lifetime of presentation models. The singletons are
 * added first and start() wires them; models come later, through create() or from a QML
 * declaration, and are wired to those singletons. A ping raised on the bus then shows by the
 * counters who is still subscribed. The beans write to one shared list, phases, which init()
 * empties before each test.
 */
#include "core/context/Context.h"
#include "core/context/PresentationModel.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QTimer>

namespace {
const EventKey ping{QStringLiteral("TestEvent"), QStringLiteral("ping")};

// Has no tie to Bean, so finding a FirstBean through it shows that lookup works by interface and
// not just by bean class.
class Greeter {
public:
    virtual ~Greeter() = default;
    virtual QString greet() const = 0;
};

QStringList phases;

class FirstBean : public Bean, public Greeter {
public:
    int pings = 0;
    // The inline "class" declares SecondBean ahead of its definition. wire() is defined further
    // down because get<SecondBean>() is called there with the complete type.
    class SecondBean* second = nullptr;
    void wire(Context& context) override;
    void subscribe(EventBus& bus) override
    {
        phases << "subscribe first";
        bus.on(ping, this, [this] { ++pings; });
    }
    void setUp() override { phases << "setUp first"; }
    QString greet() const override { return QStringLiteral("hello"); }
};

class SecondBean : public Bean {
public:
    FirstBean* first = nullptr;
    void wire(Context& context) override
    {
        phases << "wire second";
        first = context.get<FirstBean>();
    }
    // Logs the phase but registers no handler. There is no setUp() here either, which is why the
    // expected phase list ends with "setUp first".
    void subscribe(EventBus&) override { phases << "subscribe second"; }
};

void FirstBean::wire(Context& context)
{
    phases << "wire first";
    second = context.get<SecondBean>();
}

class CounterModel : public PresentationModel {
    Q_OBJECT
    Q_PROPERTY(int pings READ pings NOTIFY pingsChanged)
    Q_PROPERTY(QString greeting READ greeting CONSTANT)
public:
    // The default parent also makes this the default constructor that qmlRegisterType() needs.
    explicit CounterModel(QObject* parent = nullptr)
        : PresentationModel(parent)
    {}
    int pings() const { return m_pings; }
    QString greeting() const { return m_greeting; }
    // The greeting is fetched once, during wiring, which suits a property marked CONSTANT: it has
    // no change signal to announce a later value.
    void wire(Context& context) override { m_greeting = context.require<Greeter>().greet(); }
    void subscribe(EventBus& bus) override
    {
        bus.on(ping, this, [this] {
            ++m_pings;
            Q_EMIT pingsChanged();
        });
    }
Q_SIGNALS:
    void pingsChanged();

private:
    int m_pings = 0;
    QString m_greeting;
};

// Asks for a type that no test adds to the context, so wiring it has to fail.
class NeedsMissing : public PresentationModel {
public:
    using PresentationModel::PresentationModel;
    void wire(Context& context) override { context.require<QTimer>(); }
};
} // namespace

class tst_Context : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { phases.clear(); }
    void createsEachSingletonOnceInFourPhases();
    void findsBeansByIdTypeAndInterface();
    void rejectsDuplicateIds();
    void ownersGetTheirOwnPresentationModels();
    void destroyRemovesOnlyThatInstancesHandlers();
    void requiredBeanMissingIsAConfigurationError();
    void qmlDeclaredModelsAreWiredPerDeclaration();
};

void tst_Context::createsEachSingletonOnceInFourPhases()
{
    EventBus bus;
    Context context(bus);
    context.add<FirstBean>("firstBean");
    context.add<SecondBean>("secondBean");
    context.start();
    // Each phase runs through all beans before the next begins: both are wired before the first
    // subscribes, and both subscribe before the first is set up. The fourth phase, creation,
    // leaves no entry in the list.
    QCOMPARE(phases, QStringList({"wire first", "wire second", "subscribe first",
                                  "subscribe second", "setUp first"}));
    // Wiring before any bean was set up lets beans depend on each other both ways.
    QCOMPARE(context.get<FirstBean>()->second, context.get<SecondBean>());
    QCOMPARE(context.get<SecondBean>()->first, context.get<FirstBean>());
}

void tst_Context::findsBeansByIdTypeAndInterface()
{
    EventBus bus;
    Context context(bus);
    auto* first = context.add<FirstBean>("firstBean");
    context.add<SecondBean>("secondBean");
    context.start();
    QCOMPARE(context.byId("firstBean"), first);
    QCOMPARE(context.get<FirstBean>(), first);
    // Casting back from the interface compares the whole object, since the Greeter part of a
    // FirstBean need not lie at the same address as the bean.
    QCOMPARE(dynamic_cast<FirstBean*>(&context.require<Greeter>()), first);
    QCOMPARE(context.ids(), QStringList({"firstBean", "secondBean"}));
    // byId() answers an unknown id with null, unlike require(), which throws.
    QVERIFY(!context.byId("nobody"));
    QCOMPARE(first->objectName(), QStringLiteral("firstBean"));
}

void tst_Context::rejectsDuplicateIds()
{
    EventBus bus;
    Context context(bus);
    context.add<FirstBean>("bean");
    // The id alone decides: the second bean has another class and is still refused, already in
    // add() and not first in start().
    QVERIFY_THROWS_EXCEPTION(ConfigurationError, context.add<SecondBean>("bean"));
}

void tst_Context::ownersGetTheirOwnPresentationModels()
{
    EventBus bus;
    Context context(bus);
    context.add<FirstBean>("firstBean");
    context.start();
    // Declared after bus and context, so the owners are destroyed before them when the test ends.
    QObject ownerA, ownerB;
    auto* a = context.create<CounterModel>(&ownerA);
    auto* b = context.create<CounterModel>(&ownerB);
    QVERIFY(a != b);
    QCOMPARE(a->greeting(), QStringLiteral("hello"));
    bus.raise(ping);
    QCOMPARE(a->pings(), 1);
    QCOMPARE(b->pings(), 1);
    QCOMPARE(context.livePresentationModels(), 2);
}

void tst_Context::destroyRemovesOnlyThatInstancesHandlers()
{
    EventBus bus;
    Context context(bus);
    auto* singleton = context.add<FirstBean>("firstBean");
    context.start();
    QObject ownerA, ownerB;
    auto* a = context.create<CounterModel>(&ownerA);
    auto* b = context.create<CounterModel>(&ownerB);
    a->destroy();
    bus.raise(ping);
    // The object has to outlive destroy() for this read. Its count stays 0 because the handler was
    // gone before the ping, while the other model and the singleton each count 1.
    QCOMPARE(a->pings(), 0);
    QCOMPARE(b->pings(), 1);
    QCOMPARE(singleton->pings, 1);
    QVERIFY(!context.isLive(a));
    QVERIFY(context.isLive(b));
    QCOMPARE(bus.handlerCount(a), 0);
}

void tst_Context::requiredBeanMissingIsAConfigurationError()
{
    EventBus bus;
    Context context(bus);
    context.start();
    QObject owner;
    // The exception thrown inside wire() has to pass through create() to the caller.
    QVERIFY_THROWS_EXCEPTION(ConfigurationError, context.create<NeedsMissing>(&owner));
}

void tst_Context::qmlDeclaredModelsAreWiredPerDeclaration()
{
    qmlRegisterType<CounterModel>("Bexa.ContextTest", 1, 0, "CounterModel");
    EventBus bus;
    Context context(bus);
    context.add<FirstBean>("firstBean");
    context.start();
    QQmlEngine engine;
    // Nothing below calls context.create(), so the attached engine is what leads the declared
    // models to the context. It must be attached before component.create().
    context.attach(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Bexa.ContextTest\n"
                      "QtObject {\n"
                      "  property CounterModel one: CounterModel {}\n"
                      "  property CounterModel two: CounterModel {}\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto* one = root->property("one").value<CounterModel*>();
    auto* two = root->property("two").value<CounterModel*>();
    QVERIFY(one && two && one != two);
    QCOMPARE(one->greeting(), QStringLiteral("hello"));
    QCOMPARE(context.livePresentationModels(), 2);
    one->destroy();
    bus.raise(ping);
    QCOMPARE(one->pings(), 0);
    QCOMPARE(two->pings(), 1);
    // Deleting the root takes its declared models along. The second one never had destroy()
    // called, yet it must leave the live count too.
    root.reset();
    QCOMPARE(context.livePresentationModels(), 0);
}

QTEST_GUILESS_MAIN(tst_Context)
#include "tst_Context.moc"
