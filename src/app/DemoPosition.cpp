#include "DemoPosition.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/utils/ConfigurationFileReader.h"
#include "core/storage/Assets.h"

#include <QDomDocument>
#include <QFile>
#include <QNmeaPositionInfoSource>

namespace {
// The packaged fix, replayed from its start on every request: a second search near the device
// gets a position as the first did.
class ReplayedPositionSource : public QNmeaPositionInfoSource {
public:
    explicit ReplayedPositionSource(QObject* parent)
        : QNmeaPositionInfoSource(SimulationMode, parent)
    {}

    void startUpdates() override
    {
        if (device() && device()->atEnd())
            device()->seek(0);
        QNmeaPositionInfoSource::startUpdates();
    }
};
} // namespace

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
    auto* source = new ReplayedPositionSource(parent);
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
