#pragma once

#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>

class Context;
class QObject;

// How the shell reaches the beans of the features built on top of it (launch, brochures,
// sign-in, profiles, orders, offers, messages, push, analytics ...), whose headers it may not
// include. Beans of the shell and of the layers below it, and interfaces defined there, are
// taken by type as usual; every bean above the shell is reached only through this class:
//
//     features.call("launchModel", "loadCountryList");          // a Q_INVOKABLE operation
//     features.value("offersModel.isRepItemDataLoadAndParsed", -1);   // a Q_PROPERTY
//     features.setValue("appUpgradeModel.errorStage", "Checking version");
//     features.value("repProfileModel.repProfileVO.isZantREP");  // a field of a record or object
//
// A path starts with the bean id of the bean list; each further step is a Q_PROPERTY of the
// object reached so far, or a field of the record (Q_GADGET or map) it holds. So a feature
// offers the shell its operations as Q_INVOKABLE methods and its fields as Q_PROPERTYs, under
// the names the shell calls them by. Events travel on the bus as everywhere else.
//
// A bean that is not in the bean list (its feature is not built yet) is skipped: calls do
// nothing and reads give the fallback. A bean that is there but lacks the operation or field is
// a wiring fault: it is logged once and treated the same way.
class FeatureBeans {
public:
    void attach(const Context& context) { m_context = &context; }

    bool has(const QString& beanId) const;
    QObject* bean(const QString& beanId) const;

    // Runs the operation with the arguments, converted to its parameter types; the result is
    // the operation's return value, invalid when it returns nothing or did not run.
    QVariant call(const QString& beanId, const char* method, const QVariantList& arguments = {});
    QVariant value(const QString& path, const QVariant& fallback = {});
    // False when the field could not be written.
    bool setValue(const QString& path, const QVariant& newValue);

private:
    void reportMissing(const QString& beanId, const QString& member);

    const Context* m_context = nullptr;
    QSet<QString> m_reported;
};
