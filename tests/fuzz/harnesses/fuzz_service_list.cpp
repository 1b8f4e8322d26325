// The service URL list: the version's details, the outside addresses copied into the settings
// and the service map of a market, for the markets and versions the input names first.
//
// Input: "<version>\n<market>\n<XML>".
#include "AppConfigVO.h"
#include "FuzzSupport.h"
#include "ServiceListReader.h"

#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayList input = FuzzSupport::parts(FuzzSupport::bytes(data, size), 3);
    QDomDocument list;
    if (!list.setContent(input[2]))
        return 0;
    const QString version = QString::fromUtf8(input[0]);
    const QString market = QString::fromUtf8(input[1]);
    for (const QDomElement& details : ServiceListReader::detailsOfVersion(list, version)) {
        AppConfigVO settings;
        const AppConfigVO before = settings;
        if (!ServiceListReader::applyExternalURLs(details, settings))
            FuzzSupport::require(settings == before, "a list without addresses keeps the settings");
        ServiceListReader::buildMap(details, market);
    }
    return 0;
}
