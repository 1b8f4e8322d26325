// The address reference file, packed or not, as a download: read into the model of a market
// that picks the top level by province (UK), by state (IN) or by order type (PL), then every
// level asked for under the codes the file itself holds.
#include "configuration/model/AppConfigModel.h"
#include "core/records/Records.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/utils/AddressCSVTable.h"
#include "forms/utils/ReferenceFile.h"
#include "fuzz/FuzzModelStage.h"

namespace {
// Two borrowed pointers into the one context that stage() builds, so they stay usable for the
// whole run and nothing here deletes them.
struct Stage {
    AppConfigModel* config = nullptr;
    AddressCSVModel* model = nullptr;
};

// Builds the context on the first call and returns the same stage afterwards, so whatever the
// models hold carries over from one input to the next.
Stage& stage()
{
    static FuzzModelStage models;
    // Both models are added before the context starts, and default settings are put in only after
    // that.
    static Stage stage = [] {
        Stage made;
        made.config = models.context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        made.model = models.context->add<AddressCSVModel>(QStringLiteral("addressCSVModel"));
        models.context->start();
        made.config->setSettings(AppConfigVO());
        return made;
    }();
    return stage;
}

// The order matters: the position i of a level also picks its columns in a row, 2 * i and 2 * i +
// 1. CITY at 4 thus reads columns 8 and 9.
const QStringList levels{AddressCSVModel::PRVNC,     AddressCSVModel::SB_PRVNC,
                         AddressCSVModel::NGHBRHD,   AddressCSVModel::STATE,
                         AddressCSVModel::CITY,      AddressCSVModel::PSTL,
                         AddressCSVModel::ADDR_LINE2};
const QStringList markets{QStringLiteral("UK"), QStringLiteral("IN"), QStringLiteral("PL")};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Stage& s = stage();
    const QByteArray body = FuzzSupport::bytes(data, size);
    QString text;
    // Input that gives no text ends here, before any model is touched, so there is nothing to
    // remove.
    if (!ReferenceFile::textOf(200, body, &text))
        return 0;
    // The length of the raw input picks the market, so no byte of the file is spent on the choice:
    // 7 bytes give 7 % 3 = 1, "IN". It is set before parsing because the model reads the file by
    // market.
    s.config->userVO().marketCode = markets.at(int(size % 3));
    FuzzModelStage::deliver([&] { s.model->parseAddresses(text); });
    s.model->getCSVContent();
    const AddressCSVTable table(text);
    // Without any row this is an empty list, and the loop still asks for every level.
    const QStringList first = table.rows().value(0);
    QVariantList path;
    for (int i = 0; i < levels.size(); ++i) {
        const QString parent = AddressCSVTable::at(first, 2 * i);
        for (const CSVAddressVO& entry : s.model->getDataForField(levels.at(i), parent))
            s.model->getFieldByCode(Records::toMap(entry)
                                        .value(AddressCSVModel::getDataFieldName(levels.at(i)))
                                        .toString(),
                                    levels.at(i));
        const QString label = AddressCSVTable::at(first, 2 * i + 1);
        s.model->getFieldCodeByLabel(label, levels.at(i));
        // Each level adds its label to the path, so the look-up after the loop gets all seven
        // levels in order.
        path << QVariantMap{{QStringLiteral("field"), levels.at(i)},
                            {QStringLiteral("value"), label}};
    }
    s.model->getCodeByLabel(path);
    s.model->removeCSVContent();
    return 0;
}
