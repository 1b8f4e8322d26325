/*
 * Creates the location source at set-up, through the given factory or Qt's default; a repeated
 * setUp keeps an existing source.
 */
#include "SystemController.h"

#include <QGeoPositionInfoSource>

SystemController::SystemController(SourceFactory factory)
    : m_factory(std::move(factory))
{
    if (!m_factory)
        m_factory = [](QObject* parent) {
            return QGeoPositionInfoSource::createDefaultSource(parent);
        };
}

void SystemController::setUp()
{
    if (!m_geoLocation)
        m_geoLocation = m_factory(this);
}
