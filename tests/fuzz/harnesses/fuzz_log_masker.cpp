// The log masker over any answer or request text: as JSON (or text scanned for pairs), as a
// query and as an address, and its parsed value as a record built in memory.
#include "core/utils/LogMasker.h"
#include "fuzz/FuzzSupport.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    const QString text = QString::fromUtf8(input);
    LogMasker::maskJsonText(text);
    LogMasker::maskQuery(text);
    LogMasker::maskUrl(text);
    const QJsonDocument document = QJsonDocument::fromJson(input);
    if (!document.isNull())
        LogMasker::maskValue(document.toVariant());
    return 0;
}
