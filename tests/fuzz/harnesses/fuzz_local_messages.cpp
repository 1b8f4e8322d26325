// What a second start ("bexa --push", or arguments) sends over the local socket: each input is
// read as one whole message, and what it yields is read on as the app reads it.
#include "fuzz/FuzzSupport.h"
#include "platform/system/AppInvocations.h"
#include "push/utils/PushPayloadReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::ensureApplication();
    static AppInvocations invocations(QStringLiteral("bexa-fuzz-unused"));
    static const bool connected = [] {
        QObject::connect(&invocations, &AppInvocations::invoked, [](const QVariantList& args) {
            for (const QVariant& argument : args) {
                const QString text = argument.toString();
                if (const auto payload = PushPayloadReader::readAndroidInvoke(text)) {
                    for (const QVariant& value : *payload)
                        PushPayloadReader::valueText(value);
                }
                PushPayloadReader::readHandOff(text);
            }
        });
        QObject::connect(&invocations, &AppInvocations::pushReceived,
                         [](const QVariantMap& payload, const QString&) {
                             for (const QVariant& value : payload)
                                 PushPayloadReader::valueText(value);
                         });
        return true;
    }();
    Q_UNUSED(connected);
    invocations.read(FuzzSupport::bytes(data, size));
    return 0;
}
