// What other programs hand the app through its invoke: each input is read as an Android
// push-message text and as a sibling-app hand-off URL.
#include "fuzz/FuzzSupport.h"
#include "push/utils/PushPayloadReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));
    if (const auto payload = PushPayloadReader::readAndroidInvoke(text)) {
        for (const QVariant& value : *payload)
            PushPayloadReader::valueText(value);
    }
    PushPayloadReader::readHandOff(PushPayloadReader::GLIMRA_SCHEME + text);
    PushPayloadReader::readHandOff(text);
    return 0;
}
