// The gateway configuration file: the version's blocks, the remote log's levels, the access
// rule and the lookups to ask for, for the market and version the input names first.
//
// Input: "<version>\n<market>\n<XML>".
#include "configuration/utils/GatewayConfigReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzSupport::VersionedXml xml = FuzzSupport::versionedXml(data, size);
    if (!xml.readable)
        return 0;
    const QString& market = xml.market;
    for (const QDomElement& block : GatewayConfigReader::blocksOfVersion(xml.file, xml.version)) {
        GatewayConfigReader::crashLevels(block.firstChildElement(QStringLiteral("crashReports")),
                                         market);
        GatewayConfigReader::accessRule(block.firstChildElement(QStringLiteral("accessLocalCodes")),
                                        market);
        GatewayConfigReader::lookupRequestList(
            block.firstChildElement(QStringLiteral("codeLookupDetails")), market);
    }
    return 0;
}
