// The market settings answer read both ways: whenever the flat reading takes a body, its result
// must be the full JSON document reading's, field by field (a null text apart from ""), with the
// same failure and key at fault; read into a fresh record and over one that holds a block.
#include "configuration/utils/AppConfigParser.h"
#include "fuzz/FuzzSupport.h"
#include "support/StrictCompare.h"

namespace {
void requireSame(const AppConfigParser::Result& flat, const AppConfigParser::Result& full)
{
    FuzzSupport::require(flat.failure == full.failure, "both readings fail alike");
    FuzzSupport::require(StrictCompare::textDifference(flat.key, full.key, {}).isEmpty(),
                         "both readings name the same key at fault");
    FuzzSupport::require(flat.supportFullRepOrd == full.supportFullRepOrd,
                         "both readings set the full-ordering switch alike");
    const QString difference = StrictCompare::difference(QVariant::fromValue(flat.settings),
                                                         QVariant::fromValue(full.settings));
    if (!difference.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(difference));
    FuzzSupport::require(difference.isEmpty(), "both readings give the same record");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = FuzzSupport::bytes(data, size);
    AppConfigVO before;
    before.fullRepOrdering = QVariant::fromValue(FullRepOrderingVO());
    before.showTotals = QStringLiteral("kept");
    const AppConfigVO* const currents[] = {nullptr, &before};
    for (const AppConfigVO* current : currents) {
        if (const auto flat = AppConfigParser::parseFlat(body, current, false))
            requireSame(*flat, AppConfigParser::parseDocument(body, current, false));
    }
    return 0;
}
