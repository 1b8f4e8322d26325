#pragma once

#include <QObject>
#include <QString>

#include <memory>

class NativeDbLoader;

// The one access point to the native database extension. The extension object is made with the
// instance (the desktop loader writing RepItemVO rows); tests install their own in its place.
class BexaANEDBSingleton : public QObject {
    Q_OBJECT
public:
    static BexaANEDBSingleton* getInstance();

    // Passes the four texts unchanged to the extension; its immediate answer means nothing.
    QString loadAndParseRepData(const QString& dbPath, const QString& tableName, const QString& url,
                                const QString& request);

    // Replaces the extension for the whole process (nullptr restores the built one); not owned.
    static void install(NativeDbLoader* loader);

Q_SIGNALS:
    // Every notification of the extension, raised again.
    void notified(const QString& status, const QString& result);

private:
    BexaANEDBSingleton();
    ~BexaANEDBSingleton() override;

    NativeDbLoader& loader();
    void listenTo(NativeDbLoader* loader);

    std::unique_ptr<NativeDbLoader> m_builtLoader;
    NativeDbLoader* m_installedLoader = nullptr;
};
