/*
 * Passes catalogue loads to the loader in force, an installed one or else the built one, and
 * raises that loader's notifications again as its own signal. Both loaders can stay connected at
 * once, so each notification is checked against the loader in force when it arrives.
 */
#include "BexaANEDBSingleton.h"

#include "core/storage/db/SqlNativeDbLoader.h"
#include "offers/model/RepItemRow.h"

BexaANEDBSingleton::BexaANEDBSingleton()
    : m_builtLoader(RepItemRow::nativeLoader())
{
    listenTo(m_builtLoader.get());
}

// Defaulted here because the header only forward-declares NativeDbLoader, which unique_ptr must
// see complete to delete.
BexaANEDBSingleton::~BexaANEDBSingleton() = default;

BexaANEDBSingleton* BexaANEDBSingleton::getInstance()
{
    // Never destroyed: a job's notification may arrive while the app is torn down.
    static BexaANEDBSingleton* const instance = new BexaANEDBSingleton;
    return instance;
}

QString BexaANEDBSingleton::loadAndParseRepData(const QString& dbPath, const QString& tableName,
                                                const QString& url, const QString& request)
{
    return loader().loadAndParseRepData(dbPath, tableName, url, request);
}

void BexaANEDBSingleton::install(NativeDbLoader* loader)
{
    BexaANEDBSingleton* instance = getInstance();
    // Without this, installing the same loader twice would raise each of its notifications twice.
    if (instance->m_installedLoader)
        QObject::disconnect(instance->m_installedLoader, nullptr, instance, nullptr);
    instance->m_installedLoader = loader;
    if (loader)
        instance->listenTo(loader);
}

NativeDbLoader& BexaANEDBSingleton::loader()
{
    return m_installedLoader ? *m_installedLoader : *m_builtLoader;
}

void BexaANEDBSingleton::listenTo(NativeDbLoader* loader)
{
    connect(loader, &NativeDbLoader::notified, this,
            [this, loader](const QString& status, const QString& result) {
                // The built loader's job may still end after a test loader was installed.
                if (loader == &this->loader())
                    Q_EMIT notified(status, result);
            });
}
