// A search keyword's LIKE pattern over any text: "<pattern>\n<text>". Its answer must be the
// database's own LIKE answer for the same pattern and text, NULs included.
#include "fuzz/FuzzSupport.h"
#include "search/model/KeywordPattern.h"

#include <sqlite3.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayList input = FuzzSupport::parts(FuzzSupport::bytes(data, size), 2);
    const QByteArray& pattern = input[0];
    const QByteArray& text = input[1];
    const KeywordPattern keyword(pattern.constData());
    const bool like = sqlite3_strlike(pattern.constData(), text.constData(), 0) == 0;
    FuzzSupport::require(keyword.matches(text.constData(), int(text.size())) == like,
                         "a keyword pattern matches as LIKE does");
    return 0;
}
