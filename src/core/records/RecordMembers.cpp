/*
 * Keeps one process-wide table of the members, text comparisons and meta-objects that record
 * classes declare, keyed by class name. The private declare() fills it, and the three readers hand
 * out copies made under the same mutex, so a caller can walk its copy while another class is being
 * declared.
 */
#include "RecordMembers.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {
// By class name, as RecordRegistry knows the classes: a class's meta-object may be reached
// from more than one library.
struct Declarations {
    QMutex mutex;
    QHash<QByteArray, QList<RecordMembers::Declared>> byClass;
    QHash<QByteArray, std::shared_ptr<const RecordMembers::Texts>> texts;
    QList<const QMetaObject*> classes;
};

Declarations& declarations()
{
    // Built on the first call, so a declaration made during another file's static initialisation
    // finds it ready, whatever the order.
    static Declarations instance;
    return instance;
}
} // namespace

bool RecordMembers::declare(const QMetaObject* meta, const QList<Declared>& members,
                            std::shared_ptr<const Texts> texts)
{
    Declarations& d = declarations();
    const QMutexLocker locked(&d.mutex);
    const QByteArray name(meta->className());
    // A later declaration of the same name is dropped whole, so the three containers stay in step.
    if (!d.byClass.contains(name)) {
        d.byClass.insert(name, members);
        d.texts.insert(name, std::move(texts));
        d.classes.append(meta);
    }
    return true;
}

QList<RecordMembers::Declared> RecordMembers::of(const QMetaObject* meta)
{
    Declarations& d = declarations();
    const QMutexLocker locked(&d.mutex);
    return d.byClass.value(QByteArray(meta->className()));
}

QList<const QMetaObject*> RecordMembers::classes()
{
    Declarations& d = declarations();
    const QMutexLocker locked(&d.mutex);
    return d.classes;
}

std::shared_ptr<const RecordMembers::Texts> RecordMembers::textsOf(const QMetaObject* meta)
{
    Declarations& d = declarations();
    const QMutexLocker locked(&d.mutex);
    return d.texts.value(QByteArray(meta->className()));
}
