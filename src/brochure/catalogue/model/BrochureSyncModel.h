#pragma once

#include "Bean.h"

#include <QJsonArray>

class BrochureModel;

// The merge of a new brochure list into the stored one during a sync. Stands in until the
// merge is built: it hands the answer straight back to the brochure model's ordering step,
// the held list unchanged.
class BrochureSyncModel : public Bean {
    Q_OBJECT
public:
    using Bean::Bean;

    void wire(Context& context) override;

    void onSync(const QJsonArray& entries);

    // Fully downloaded brochures the merge re-reads, and how many of them are done.
    int totalDownloadedFull = 0;
    int counterDownloadedFull = 0;

private:
    BrochureModel* m_brochures = nullptr;
};
