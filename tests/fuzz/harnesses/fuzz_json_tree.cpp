// The JSON tree reader: any text it takes, QJsonDocument takes too (as the one value of a list)
// and reads to the same value, integers staying integers; every key of an object it takes is
// found again by lookup.
#include "core/utils/JsonTree.h"
#include "fuzz/FuzzSupport.h"
#include "support/StrictCompare.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = FuzzSupport::bytes(data, size);
    JsonTree json;
    if (!json.read(text))
        return 0;
    QJsonParseError error{};
    const QJsonArray list = QJsonDocument::fromJson('[' + text + ']', &error).array();
    FuzzSupport::require(error.error == QJsonParseError::NoError && list.size() == 1,
                         "a text the tree reader takes is JSON");
    const QJsonValue expected = list.first();
    const QJsonValue actual = json.root().toJsonValue();
    FuzzSupport::require(actual == expected, "the tree reader reads the same value");
    FuzzSupport::require(
        StrictCompare::difference(actual.toVariant(), expected.toVariant()).isEmpty(),
        "the tree reader reads the same types");
    const QJsonObject object = expected.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        FuzzSupport::require(json.root().value(it.key()).toJsonValue() == it.value(),
                             "every key is found by lookup");
    return 0;
}
