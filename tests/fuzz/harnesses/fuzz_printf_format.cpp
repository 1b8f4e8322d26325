// The printf-style formatter with a format the server sends: the pattern, then arguments one
// a line (texts, read as numbers where a conversion wants one).
#include "core/utils/PrintfFormatter.h"
#include "fuzz/FuzzSupport.h"

#include <QVariantList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayList lines = FuzzSupport::bytes(data, size).split('\n');
    const QString pattern = QString::fromUtf8(lines.value(0));
    QVariantList texts;
    QVariantList numbers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString argument = QString::fromUtf8(lines.at(i));
        texts << argument;
        numbers << argument.toDouble();
    }
    PrintfFormatter::format(pattern, texts);
    PrintfFormatter::format(pattern, numbers, [](const QString& text) { return text.toUpper(); });
    return 0;
}
