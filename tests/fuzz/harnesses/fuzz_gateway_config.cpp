// The gateway configuration file: the version's blocks, the remote log's levels, the access
// rule and the lookups to ask for, for the market and version the input names first.
//
// Input: "<version>\n<market>\n<XML>".
#include "FuzzSupport.h"
#include "GatewayConfigReader.h"

#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayList input = FuzzSupport::parts(FuzzSupport::bytes(data, size), 3);
    QDomDocument file;
    if (!file.setContent(input[2]))
        return 0;
    const QString version = QString::fromUtf8(input[0]);
    const QString market = QString::fromUtf8(input[1]);
    for (const QDomElement& block : GatewayConfigReader::blocksOfVersion(file, version)) {
        GatewayConfigReader::crashLevels(block.firstChildElement(QStringLiteral("crashReports")),
                                         market);
        GatewayConfigReader::accessRule(block.firstChildElement(QStringLiteral("accessLocalCodes")),
                                        market);
        GatewayConfigReader::lookupRequestList(
            block.firstChildElement(QStringLiteral("codeLookupDetails")), market);
    }
    return 0;
}
