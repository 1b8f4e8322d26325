// Amounts from outside: the first line is the market's format (decimal point, thousands
// separator, decimals, one a line), the rest the text a user typed; the same bytes are also
// read as a gateway's decimal text. Whatever is accepted must format and read back exactly.
#include "core/utils/Money.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayList lines = FuzzSupport::bytes(data, size).split('\n');
    Money::Format format;
    format.decPoint = QString::fromUtf8(lines.value(0));
    format.thousandSeparator = QString::fromUtf8(lines.value(1));
    format.decimals = lines.value(2).toInt() % 5;
    const QString typed = QString::fromUtf8(lines.mid(3).join('\n'));

    const Money amount = Money::fromTypedText(typed, format);
    const Money decimal = Money::fromDecimalText(typed);
    for (const Money& money : {amount, decimal}) {
        if (!money.isValid())
            continue;
        const Money back = Money::fromDecimalText(money.toText());
        if (!(back == money))
            std::abort();
        (void)(money + money);
        (void)(money * 1000);
        (void)money.rounded(format.decimals);
    }
    return 0;
}
