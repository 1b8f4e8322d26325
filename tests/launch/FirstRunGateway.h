#pragma once

#include "core/storage/Assets.h"
#include "support/FakeGateway.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

// The first run's services on two loopback gateways: every answer of a healthy gateway on api,
// and the one step under test addressed to faulty, which answers as the test makes it (or is
// stopped, and then refuses). Healing serves the healthy answer of that step on faulty too.
class FirstRunGateway {
public:
    enum Step { ServiceList, MarketList, Translations, MarketSettings };

    FirstRunGateway(FakeGateway& api, FakeGateway& faulty, Step step)
        : m_api(api)
        , m_faulty(faulty)
        , m_step(step)
    {
        for (Step each : {ServiceList, MarketList, Translations, MarketSettings})
            m_api.serve(path(each), healthy(each));
        m_api.serve(QStringLiteral("/qvsConfig.xml"),
                    FakeGateway::Response::text(
                        packaged(QStringLiteral("assets/xml/qvsConfig.xml")), 200, "text/xml"));
        m_api.serve(
            QStringLiteral("/config/v2/codelookup"),
            FakeGateway::Response::json(packaged(QStringLiteral("assets/json/codelookup.json"))));
    }

    static QString path(Step step)
    {
        switch (step) {
        case ServiceList:
            return QStringLiteral("/serviceURL.xml");
        case MarketList:
            return QStringLiteral("/markets");
        case Translations:
            return QStringLiteral("/config/v2/getMarketTranslations");
        case MarketSettings:
            return QStringLiteral("/config/v2/getAppConfig");
        }
        return {};
    }

    // Where the shipped settings file points the app.
    QString serviceListUrl() const { return hostOf(ServiceList) + path(ServiceList); }

    FakeGateway::Response healthy(Step step) const
    {
        switch (step) {
        case ServiceList:
            return FakeGateway::Response::text(serviceList(), 200, "text/xml");
        case MarketList:
            return FakeGateway::Response::json(
                packaged(QStringLiteral("assets/json/getMarketsList.json")));
        case Translations:
            return FakeGateway::Response::json(
                packaged(QStringLiteral("assets/json/getMarketTranslations.json")));
        case MarketSettings:
            return FakeGateway::Response::json(marketSettings());
        }
        return {};
    }

    // The step's own gateway answers like the healthy one from now on.
    void heal()
    {
        m_faulty.serve(path(m_step), healthy(m_step));
        QVERIFY(m_faulty.start());
    }

    static QByteArray packaged(const QString& path)
    {
        QByteArray contents;
        Assets::read(path, &contents);
        return contents;
    }

private:
    QString base(const FakeGateway& gateway) const
    {
        return gateway.url(QStringLiteral("/")).toString().chopped(1);
    }

    QString hostOf(Step step) const { return base(step == m_step ? m_faulty : m_api); }

    // The packaged list with the gateway's addresses; the step under test, when it is a
    // service of the map, in a group of its own whose endpoint is the faulty gateway.
    QByteArray serviceList() const
    {
        const QString api = base(m_api);
        QString list = QString::fromUtf8(packaged(QStringLiteral("assets/xml/serviceURL.xml")));
        list.replace(
            QRegularExpression(QStringLiteral("https://[a-z0-9]+\\.bexa-mobile\\.example")), api);
        list.replace(QStringLiteral("assets/xml/qvsConfig.xml"), api + "/qvsConfig.xml");
        list.replace(QStringLiteral("assets/json/getMarketList.json"),
                     hostOf(MarketList) + path(MarketList));
        list.replace(QStringLiteral("assets/csv/"), api + "/csv/");
        list.replace(QStringLiteral("assets/images/splash/"), api + "/splash");
        const QString service = m_step == Translations     ? QStringLiteral("getMarketTranslations")
                                : m_step == MarketSettings ? QStringLiteral("getAppConfig")
                                                           : QString();
        if (service.isEmpty())
            return list.toUtf8();
        list.replace(QStringLiteral("name=\"%1\" serviceGroup=\"CONF\"").arg(service),
                     QStringLiteral("name=\"%1\" serviceGroup=\"FAULT\"").arg(service));
        list.replace(QStringLiteral("<Endpoint type=\"BRWS\">"),
                     QStringLiteral("<Endpoint type=\"FAULTWS\">") + base(m_faulty) +
                         QStringLiteral("</Endpoint><Endpoint type=\"BRWS\">"));
        list.replace(QStringLiteral("<marketEndPoint market=\"UK\" serviceGroup=\"BWS\""),
                     QStringLiteral("<marketEndPoint market=\"UK\" serviceGroup=\"FAULT\" "
                                    "endPoint=\"FAULTWS\"/><marketEndPoint market=\"UK\" "
                                    "serviceGroup=\"BWS\""));
        return list.toUtf8();
    }

    // The packaged market settings without phone and address reference data.
    static QByteArray marketSettings()
    {
        QJsonObject answer =
            QJsonDocument::fromJson(packaged(QStringLiteral("assets/json/getAppConfig.json")))
                .object();
        QJsonObject resp = answer.value(QStringLiteral("getAppConfigResp")).toObject();
        QJsonObject settings = resp.value(QStringLiteral("appConfig")).toObject();
        settings.insert(QStringLiteral("useProvidedPhoneData"), QStringLiteral("0"));
        settings.insert(QStringLiteral("useProvidedAddressData"), QStringLiteral("0"));
        resp.insert(QStringLiteral("appConfig"), settings);
        answer.insert(QStringLiteral("getAppConfigResp"), resp);
        return QJsonDocument(answer).toJson(QJsonDocument::Compact);
    }

    FakeGateway& m_api;
    FakeGateway& m_faulty;
    Step m_step;
};
