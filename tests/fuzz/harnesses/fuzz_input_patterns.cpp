// The input patterns the market settings give form fields: the client pattern (a regular
// expression) and the character restriction, each against a typed text.
//
// Input: "<pattern>\n<text>".
#include "controls/utils/RestrictValidator.h"
#include "forms/utils/ClientPattern.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayList input = FuzzSupport::parts(FuzzSupport::bytes(data, size), 2);
    const QString pattern = QString::fromUtf8(input[0]);
    const QString text = QString::fromUtf8(input[1]);
    ClientPattern(pattern, QStringLiteral("field")).accepts(text);

    RestrictValidator validator;
    validator.setRestrict(pattern);
    const QString kept = validator.filtered(text);
    FuzzSupport::require(kept.size() <= text.size(), "filtering never adds characters");
    for (const QChar c : kept)
        FuzzSupport::require(validator.accepts(c), "filtering keeps only accepted characters");
    QString typed = text;
    int position = int(typed.size());
    validator.validate(typed, position);
    FuzzSupport::require(position >= 0 && position <= typed.size(), "the cursor stays inside");
    return 0;
}
