// The service URL list: the version's details, the outside addresses copied into the settings
// and the service map of a market, for the markets and versions the input names first.
//
// Input: "<version>\n<market>\n<XML>".
#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/utils/ServiceListReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzSupport::VersionedXml list = FuzzSupport::versionedXml(data, size);
    if (!list.readable)
        return 0;
    for (const QDomElement& details :
         ServiceListReader::detailsOfVersion(list.file, list.version)) {
        AppConfigVO settings;
        const AppConfigVO before = settings;
        if (!ServiceListReader::applyExternalURLs(details, settings))
            FuzzSupport::require(settings == before, "a list without addresses keeps the settings");
        ServiceListReader::buildMap(details, list.market);
    }
    return 0;
}
