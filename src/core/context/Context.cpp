/*
 * Takes the beans through their common start and keeps a weak list of presentation models, which
 * may join at any time and pass through the same three steps on their own. A model leaves by its
 * tear-down event or by its destruction, and both paths end in forget. The QML engine carries the
 * context in a dynamic property, by which a QML object finds its way back here.
 */
#include "Context.h"

#include "BeanEvent.h"
#include "core/events/Bus.h"
#include "core/events/EventBus.h"
#include "PresentationModel.h"

#include <QQmlEngine>

namespace {
const char* const contextProperty = "bexaContext";
}

Context::Context(EventBus& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    m_bus.on(BeanEvent::TEAR_DOWN_BEAN, this,
             [this](const Event& e) { forget(e.data().value<QObject*>()); });
}

Context::~Context()
{
    // Beans may reach each other while they go; destroy them in reverse order of creation.
    while (!m_beans.empty())
        m_beans.pop_back();
}

void Context::addBean(const QString& id, std::unique_ptr<Bean> bean)
{
    Q_ASSERT(!m_started);
    if (byId(id))
        throw ConfigurationError(QStringLiteral("bean id %1 given twice").arg(id));
    bean->setObjectName(id);
    m_beans.push_back(Entry{id, std::move(bean)});
}

void Context::start()
{
    Q_ASSERT(!m_started);
    // Set before the phases, so that adding a bean from inside one trips the assertion in addBean;
    // growing m_beans would invalidate the loops below.
    m_started = true;
    for (Entry& entry : m_beans)
        entry.bean->wire(*this);
    for (Entry& entry : m_beans)
        entry.bean->subscribe(m_bus);
    for (Entry& entry : m_beans)
        entry.bean->setUp();
}

Bean* Context::byId(const QString& id) const
{
    for (const Entry& entry : m_beans) {
        if (entry.id == id)
            return entry.bean.get();
    }
    return nullptr;
}

QStringList Context::ids() const
{
    QStringList ids;
    for (const Entry& entry : m_beans)
        ids << entry.id;
    return ids;
}

void Context::adopt(PresentationModel* model)
{
    m_models.removeAll(nullptr);
    m_models.append(model);
    // Must precede the hooks, since context() and bus() of the model read it.
    model->m_context = this;
    connect(model, &QObject::destroyed, this, [this](QObject* gone) { forget(gone); });
    model->wire(*this);
    model->subscribe(m_bus);
    model->setUp();
}

void Context::forget(QObject* model)
{
    if (!model)
        return;
    // On destruction the QPointers to the model are already null, so the !m test drops its entry;
    // the address comparison serves a model that is still alive.
    m_bus.off(model);
    m_models.removeIf(
        [model](const QPointer<PresentationModel>& m) { return !m || m.data() == model; });
}

int Context::livePresentationModels() const
{
    int count = 0;
    for (const auto& model : m_models)
        count += model ? 1 : 0;
    return count;
}

bool Context::isLive(const PresentationModel* model) const
{
    for (const auto& live : m_models) {
        if (live.data() == model)
            return true;
    }
    return false;
}

void Context::attach(QQmlEngine* engine)
{
    engine->setProperty(contextProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    Bus::attach(engine, &m_bus);
}

Context* Context::of(const QQmlEngine* engine)
{
    return engine ? qobject_cast<Context*>(engine->property(contextProperty).value<QObject*>())
                  : nullptr;
}

Context* Context::of(const QObject* qmlObject)
{
    return of(qmlEngine(qmlObject));
}
