/*
 * Answers key store reads and writes from the maps of a FakeSecretService. The stores that
 * factory() makes share its entries, mode and call log, so two opened under one name see the same
 * values.
 */
#include "FakeSecretService.h"

#include "platform/device/KeychainKeyStore.h"

namespace {
// Key "pin" in group "app" becomes "app/pin"; without a group it stays "pin".
QString entryName(const QString& key, const QString& group)
{
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

class FakeServiceStore : public KeyStore {
public:
    FakeServiceStore(FakeSecretService& service, QString name)
        : m_service(service)
        , m_name(std::move(name))
    {}

    KeyStoreAnswer find(const QString& key, const QString& group) const override
    {
        m_service.calls.append(QStringLiteral("find ") + m_name);
        const QString entry = entryName(key, group);
        // value() gives an empty map for an unknown service name and, unlike operator[], adds
        // nothing to entries.
        const QMap<QString, QString> held = m_service.entries.value(m_name);
        return KeychainKeyStore::answerOf(m_service.mode != FakeSecretService::Mode::TimesOut,
                                          error(held.contains(entry)), held.value(entry),
                                          QStringLiteral("fake secret service"));
    }

    bool setValue(const QString& key, const QString& value, const QString& group) override
    {
        m_service.calls.append(QStringLiteral("set ") + m_name);
        // A failing mode leaves the entries as they were, though the call is already logged.
        if (m_service.mode != FakeSecretService::Mode::Answers)
            return false;
        // An empty value deletes the entry, so a later find() reports EntryNotFound.
        if (value.isEmpty())
            m_service.entries[m_name].remove(entryName(key, group));
        else
            m_service.entries[m_name][entryName(key, group)] = value;
        return true;
    }

private:
    QKeychain::Error error(bool held) const
    {
        switch (m_service.mode) {
        case FakeSecretService::Mode::Answers:
            return held ? QKeychain::NoError : QKeychain::EntryNotFound;
        case FakeSecretService::Mode::Refuses:
            return QKeychain::AccessDenied;
        case FakeSecretService::Mode::Missing:
            return QKeychain::NoBackendAvailable;
        // The timeout itself reaches answerOf() through its first argument, which is false in this
        // mode alone.
        case FakeSecretService::Mode::TimesOut:
            break;
        }
        return QKeychain::OtherError;
    }

    // A reference, so the service must outlive its stores.
    FakeSecretService& m_service;
    QString m_name;
};
} // namespace

KeyStoreChoice::SecretServiceFactory FakeSecretService::factory()
{
    return [this](const QString& name, int) {
        return std::make_unique<FakeServiceStore>(*this, name);
    };
}
