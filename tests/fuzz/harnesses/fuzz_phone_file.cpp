// The phone area code reference file, packed or not, as a download: its pairs, in code order.
#include "forms/model/PhoneCSVModel.h"
#include "forms/utils/ReferenceFile.h"
#include "fuzz/FuzzSupport.h"

#include <QVariantMap>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString text;
    if (!ReferenceFile::textOf(200, FuzzSupport::bytes(data, size), &text))
        return 0;
    const QVariantList pairs = PhoneCSVModel::parsePhoneData(text);
    for (const QVariant& pair : pairs)
        FuzzSupport::require(pair.toMap().contains(PhoneCSVModel::CODE), "every pair has a code");
    return 0;
}
