// The map search's reading of the page's position report: any JSON the bridge may pass on as
// the call's arguments.
#include "findrep/model/presentation/FindARepByMapPresentationModel.h"
#include "fuzz/FuzzSupport.h"

#include <QJsonArray>
#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(FuzzSupport::bytes(data, size));
    FindARepByMapPresentationModel model;
    model.onLocationAddress(document.array());
    model.search();
    return 0;
}
