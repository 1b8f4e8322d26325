#include "DemoPosition.h"

#include "AppConfigModel.h"
#include "AppConfigVO.h"
#include "Assets.h"
#include "ConfigurationFileReader.h"

#include <QDomDocument>
#include <QFile>
#include <QNmeaPositionInfoSource>

SystemController::SourceFactory DemoPosition::factory()
{
    return [](QObject* parent) -> QGeoPositionInfoSource* {
        if (isDemonstration())
            return replayedSource(parent);
        return QGeoPositionInfoSource::createDefaultSource(parent);
    };
}

QGeoPositionInfoSource* DemoPosition::replayedSource(QObject* parent)
{
    auto* fix = new QFile(Assets::location(FIX_FILE));
    if (!fix->open(QIODevice::ReadOnly)) {
        delete fix;
        return nullptr;
    }
    auto* source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
    fix->setParent(source);
    source->setDevice(fix);
    return source;
}

bool DemoPosition::isDemonstration()
{
    QByteArray contents;
    QDomDocument file;
    if (!Assets::read(SETTINGS_FILE, &contents) || !file.setContent(contents))
        return true;
    AppConfigVO settings;
    ConfigurationFileReader::apply(file, settings);
    return settings.serviceMode != AppConfigModel::SERVICE_MODE_LIVE;
}
