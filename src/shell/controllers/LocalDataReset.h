#pragma once

#include "ControllerPart.h"

class CodeLookupConfigModel;
class CounterModel;
class ErrorModel;
class GlimraHandOff;
class LocalDataModel;
class ServiceURLModel;

// What every reset of local data shares: the models' stored data deleted (the configuration
// group kept or not), the downloaded images, and the start values put back to those of a
// first run. The hand-off record of the sibling app is withdrawn with the data, and the web
// pages' cookies are cleared.
class LocalDataReset : public ControllerPart {
    Q_OBJECT
public:
    static inline const QString BROCHURE_TABLE = QStringLiteral("BrochureVO_Tbl");

    using ControllerPart::ControllerPart;

    void wire(Context& context) override;

    // keepConfiguration keeps the user record, translations, error texts, market list, sign-in
    // answer, code look-ups and service URL list.
    void deleteAllLocalData(bool keepConfiguration);
    // The folder "images" with its content; errors are ignored.
    static void deleteAllImages();
    // keepMarket keeps the market and language choice and the layout direction.
    void resetAppInitValues(bool keepMarket = false);
    // Empties the brochure table, if there is one.
    void deleteStoredBrochures();

Q_SIGNALS:
    // A model's data were deleted, in the fixed order (bean ids; the brochure rows as their
    // table's name).
    void modelReset(const QString& beanId);

private:
    template <class Model>
    void resetFeature(const QString& beanId);
    void deleteBrochureRows();

    ErrorModel* m_errors = nullptr;
    CodeLookupConfigModel* m_lookups = nullptr;
    ServiceURLModel* m_services = nullptr;
    CounterModel* m_counters = nullptr;
    LocalDataModel* m_plain = nullptr;
    GlimraHandOff* m_glimra = nullptr;
};
