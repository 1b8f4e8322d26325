// The script bridge over any address a page may navigate to: read as a call, and handled by a
// bridge with one registered function, from the page's own origin.
#include "controls/utils/ScriptBridge.h"
#include "fuzz/FuzzSupport.h"

#include <QJsonArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString address = QString::fromUtf8(FuzzSupport::bytes(data, size));
    ScriptBridge::parse(address);
    ScriptBridge::isScriptName(address);
    ScriptBridge bridge;
    bridge.load(QStringLiteral("https://maps.example.com/page.html"));
    bridge.registerFunction(QStringLiteral("locationAddress"),
                            {QJsonValue::Object, QJsonValue::String},
                            [](const QJsonArray&) { return std::optional<QJsonValue>(); });
    bridge.handle(address, QStringLiteral("https://maps.example.com/page.html?country=1,2"));
    return 0;
}
