// The market settings answer ("getAppConfig"): read into a fresh record and over a record held
// before, inside and outside a sync. A failed load must hand back the record it was given.
#include "configuration/utils/AppConfigParser.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = FuzzSupport::bytes(data, size);
    const AppConfigVO before;
    const AppConfigParser::Result fresh = AppConfigParser::parse(body, nullptr, false);
    const AppConfigParser::Result over = AppConfigParser::parse(body, &before, true);
    FuzzSupport::require(fresh.ok() == over.ok(), "a body loads alike with or without a record");
    if (!over.ok()) {
        FuzzSupport::require(over.settings == before, "a failed load keeps the record");
        FuzzSupport::require(!AppConfigParser::failureName(over.failure).isEmpty(),
                             "a failure has a name");
    }
    return 0;
}
