/*
 * Finds beans by id and reaches their members by name through Qt's meta-object system, so no
 * feature type is needed at compile time. call() looks up an operation, converts the arguments and
 * invokes it; value() walks a dotted path one step at a time, and setValue() uses that same walk
 * to find the object that owns the last field. A bean that is absent ends each of them quietly,
 * while a missing member goes through reportMissing(), whose set of reported names is the only
 * state that grows.
 */
#include "FeatureBeans.h"

#include "Context.h"
#include "Utils.h"

#include <array>
#include <QDebug>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>

namespace {
constexpr int maxArguments = 10;

// Tells the two kinds of path step apart: a QObject pointer is read through its properties, while
// anything else gives null here and is treated as a record by value().
QObject* objectOf(const QVariant& value)
{
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject) ? value.value<QObject*>()
                                                                          : nullptr;
}

int propertyIndex(const QObject* object, const QString& name)
{
    return object->metaObject()->indexOfProperty(name.toUtf8().constData());
}

// Matches on name and parameter count only, so of two overloads with equal counts the one with the
// lower index wins, whatever the argument types. Signals are left out because invoking one would
// emit it. No match gives an invalid QMetaMethod, which call() tests for.
QMetaMethod findMethod(const QObject* object, const char* name, int parameterCount)
{
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == name && method.parameterCount() == parameterCount &&
            method.methodType() != QMetaMethod::Signal)
            return method;
    }
    return {};
}

// The argument as the parameter's type; a value that cannot be converted gives the type's
// default value.
QVariant converted(const QVariant& argument, QMetaType type)
{
    if (type == QMetaType::fromType<QVariant>())
        return QVariant::fromValue(argument);
    QVariant value = argument;
    if (value.metaType() != type && !value.convert(type))
        return QVariant(type);
    return value;
}
} // namespace

bool FeatureBeans::has(const QString& beanId) const
{
    return bean(beanId) != nullptr;
}

QObject* FeatureBeans::bean(const QString& beanId) const
{
    // Before attach() there is no context, and every bean counts as absent.
    return m_context ? m_context->byId(beanId) : nullptr;
}

QVariant FeatureBeans::call(const QString& beanId, const char* method,
                            const QVariantList& arguments)
{
    QObject* target = bean(beanId);
    if (!target || arguments.size() > maxArguments)
        return {};
    const QMetaMethod found = findMethod(target, method, int(arguments.size()));
    if (!found.isValid()) {
        reportMissing(beanId, QString::fromLatin1(method));
        return {};
    }
    // The passed arguments only point into these values, so the array must stay alive and unmoved
    // until invoke() has returned.
    std::array<QVariant, maxArguments> values;
    std::array<QGenericArgument, maxArguments> passed;
    for (int i = 0; i < arguments.size(); ++i) {
        const QMetaType type = found.parameterMetaType(i);
        values[i] = converted(arguments.at(i), type);
        passed[i] = QGenericArgument(type.name(), values[i].constData());
    }
    const QMetaType returnType = found.returnMetaType();
    QVariant result = returnType.id() == QMetaType::Void ? QVariant() : QVariant(returnType);
    const QGenericReturnArgument returned =
        result.isValid() ? QGenericReturnArgument(returnType.name(), result.data())
                         : QGenericReturnArgument();
    // The direct connection runs the operation before invoke() returns, so the result can be read
    // right after. Slots beyond the given arguments stay empty, which ends the argument list.
    found.invoke(target, Qt::DirectConnection, returned, passed[0], passed[1], passed[2], passed[3],
                 passed[4], passed[5], passed[6], passed[7], passed[8], passed[9]);
    // An operation that returns a QVariant has it wrapped in a second one here; unwrapping gives
    // the caller the inner value.
    return returnType == QMetaType::fromType<QVariant>() ? result.value<QVariant>() : result;
}

QVariant FeatureBeans::value(const QString& path, const QVariant& fallback)
{
    const QStringList steps = path.split(u'.');
    QObject* start = bean(steps.constFirst());
    if (!start)
        return fallback;
    QVariant current = QVariant::fromValue(start);
    for (qsizetype i = 1; i < steps.size(); ++i) {
        const QString& step = steps.at(i);
        if (QObject* object = objectOf(current)) {
            if (propertyIndex(object, step) < 0) {
                // Names the path up to the missing step: for "a.b.c.d" with c missing, i is 2 and
                // "b.c" is reported for bean "a".
                reportMissing(steps.constFirst(), steps.mid(1, i).join(u'.'));
                return fallback;
            }
            current = object->property(step.toUtf8().constData());
        } else {
            current = Utils::fieldOf(current, step);
        }
        // Only an invalid value gives the fallback; a valid false, 0 or empty text is returned as
        // it is.
        if (!current.isValid())
            return fallback;
    }
    return current;
}

bool FeatureBeans::setValue(const QString& path, const QVariant& newValue)
{
    // For "appUpgradeModel.errorStage" the owner is looked up as "appUpgradeModel" and the field
    // is "errorStage". A path without a dot names a bean, which cannot be assigned.
    const qsizetype split = path.lastIndexOf(u'.');
    if (split < 0)
        return false;
    const QString field = path.mid(split + 1);
    // Only an object's field can be written in place; a record is held by value.
    QObject* owner = objectOf(value(path.left(split)));
    if (!owner)
        return false;
    const int index = propertyIndex(owner, field);
    if (index < 0 || !owner->metaObject()->property(index).isWritable()) {
        reportMissing(path.section(u'.', 0, 0), path.section(u'.', 1));
        return false;
    }
    return owner->metaObject()->property(index).write(owner, newValue);
}

void FeatureBeans::reportMissing(const QString& beanId, const QString& member)
{
    const QString key = beanId + u'.' + member;
    if (m_reported.contains(key))
        return;
    m_reported.insert(key);
    qWarning().noquote() << "FeatureBeans: bean" << beanId << "offers no" << member;
}
