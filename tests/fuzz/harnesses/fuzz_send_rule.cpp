// The send rule over any request: "<address>\n<header names, one per space>\n<body>", read
// for secrets in every place, and the spans it hands the log masker always inside the text.
#include "fuzz/FuzzSupport.h"
#include "platform/network/SendRule.h"

namespace {
void checkSpans(QStringView text, const QList<SendRule::NamedValue>& values)
{
    for (const SendRule::NamedValue& value : values) {
        FuzzSupport::require(value.value.from >= 0 && value.value.length >= 0 &&
                                 value.value.from + value.value.length <= text.size(),
                             "a value's span lies inside its text");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayList input = FuzzSupport::parts(FuzzSupport::bytes(data, size), 3);
    const QString address = QString::fromUtf8(input[0]);
    const QList<QByteArray> headers = input[1].split(' ');
    const QString body = QString::fromUtf8(input[2]);
    checkSpans(address, SendRule::namedValuesOfAddress(address));
    checkSpans(body, SendRule::namedValuesOfPairs(body));
    SendRule::jsonNamesIn(body);
    const QUrl url(address);
    const bool carried = SendRule::carriesSecret(url, headers, input[2]);
    FuzzSupport::require(!carried || SendRule::staysPrivate(url) ||
                             !SendRule::allows(url, headers, input[2]),
                         "a secret never goes to plain http elsewhere");
    SendRule::allowsRedirect(url, url.resolved(QUrl(body)), carried);
    SendRule::allowsPageRequest(url, input[1]);
    return 0;
}
