// The JSON-to-record mapping every answer goes through, over records with texts, numbers,
// flags, dates, lists and nested records; then the mapped records written back out, and the
// stored text form read back.
#include "configuration/model/vo/AppConfigVO.h"
#include "core/records/Records.h"
#include "fuzz/FuzzSupport.h"
#include "launch/model/vo/MarketVO.h"
#include "launch/model/vo/OutageVO.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
template <class T>
void roundTrip(const QJsonObject& object)
{
    const T record = Records::fromJson<T>(object);
    Records::toMap(record);
    const QJsonObject written = Records::toJson(record);
    Records::fromJson<T>(written);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    const QJsonDocument document = QJsonDocument::fromJson(input);
    if (document.isObject()) {
        roundTrip<AppConfigVO>(document.object());
        roundTrip<MarketVO>(document.object());
        roundTrip<OutageVO>(document.object());
    }
    if (document.isArray())
        Records::listFromJson<MarketVO>(document.array());
    const QString text = QString::fromUtf8(input);
    Records::fromStoredText(text, QMetaType::fromType<QList<MarketVO>>());
    Records::fromStoredText(text, QMetaType::fromType<QVariantMap>());
    return 0;
}
