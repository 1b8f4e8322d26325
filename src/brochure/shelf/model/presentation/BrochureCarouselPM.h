#pragma once

#include "PresentationModel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

class IPageLoadTracker;
class LanguageModel;

// The carousel's own model: its texts and the delete confirmation with its analytics. Declared
// inside the carousel, so the landing and the demo screens share it.
class BrochureCarouselPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString SECTION = QStringLiteral("Brochures");
    static inline const QString VIEW = QStringLiteral("BrochureView");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // The text of a key, its default until the market's translations have arrived.
    Q_INVOKABLE QString text(const QString& key) const;
    // Asks before a delete and records the page load; the delete button raises
    // DELETE_BROCHURE_IMAGE on carousel and records the click, "[No]" only closes.
    Q_INVOKABLE void confirmDelete(QObject* carousel, const QVariantMap& brochure,
                                   bool isRepresentative);

private:
    void onDelete(const QVariantMap& brochure, bool isRepresentative);

    IPageLoadTracker* m_tracker = nullptr;
    LanguageModel* m_language = nullptr;
    QPointer<QObject> m_carousel;
};
