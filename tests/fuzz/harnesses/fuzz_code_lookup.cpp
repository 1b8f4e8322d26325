// The "codelookup" answer: every list under its lookup key, sorted by sequence.
#include "configuration/utils/CodeLookupAnswerReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CodeLookupAnswerReader::Result result =
        CodeLookupAnswerReader::read(FuzzSupport::bytes(data, size));
    if (!result.ok())
        FuzzSupport::require(result.lookups.isEmpty(), "an unreadable answer gives no lookups");
    return 0;
}
