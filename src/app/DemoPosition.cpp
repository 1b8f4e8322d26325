#include "DemoPosition.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/utils/ConfigurationFileReader.h"
#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"

#include <QBuffer>
#include <QDomDocument>
#include <QNmeaPositionInfoSource>

namespace {
// The packaged fix, replayed from its start on every request: a second search near the device
// gets a position as the first did, at the place of the market chosen meanwhile.
class ReplayedPositionSource : public QNmeaPositionInfoSource {
public:
    ReplayedPositionSource(QObject* parent, DemoPosition::MarketOf market)
        : QNmeaPositionInfoSource(SimulationMode, parent)
        , m_market(std::move(market))
        , m_fix(new QBuffer(this))
    {
        m_fix->open(QIODevice::ReadOnly);
        setDevice(m_fix);
    }

    // Reads the fix of the market now, from its start; the fix read before stays when it can't
    // be read. False when there is none.
    bool load()
    {
        QByteArray contents;
        if (Assets::read(DemoPosition::fixFile(m_market ? m_market() : QString()), &contents))
            m_fix->buffer() = contents;
        m_fix->seek(0);
        return !m_fix->buffer().isEmpty();
    }

    void startUpdates() override
    {
        load();
        QNmeaPositionInfoSource::startUpdates();
    }

private:
    DemoPosition::MarketOf m_market;
    QBuffer* m_fix;
};
} // namespace

SystemController::SourceFactory DemoPosition::factory(MarketOf market)
{
    return [market](QObject* parent) -> QGeoPositionInfoSource* {
        if (isDemonstration())
            return replayedSource(parent, market);
        return QGeoPositionInfoSource::createDefaultSource(parent);
    };
}

QGeoPositionInfoSource* DemoPosition::replayedSource(QObject* parent, MarketOf market)
{
    auto* source = new ReplayedPositionSource(parent, std::move(market));
    if (!source->load()) {
        delete source;
        return nullptr;
    }
    return source;
}

QString DemoPosition::fixFile(const QString& market)
{
    if (market.isEmpty())
        return FIX_FILE;
    const QString ending = QStringLiteral(".nmea");
    const QString own =
        QString(FIX_FILE).replace(ending, u'_' + AppStorage::safeName(market.toUpper()) + ending);
    return Assets::exists(own) ? own : FIX_FILE;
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
