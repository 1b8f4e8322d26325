#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class IViewedBrochure;

// The legal notice pop-over's model: the selected brochure's notice as plain text (the text
// content of its markup: no links, no pictures fetched) and the privacy link.
class LegalNoticePopupPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString legalNotice READ legalNotice NOTIFY legalNoticeChanged)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    // Wired after the pop-over's bindings were first read.
    void setUp() override { Q_EMIT legalNoticeChanged(); }

    QString legalNotice() const;
    Q_INVOKABLE void openPrivacyStatements();

    // The text a reader sees of a notice's markup.
    static QString plainText(const QString& notice);

Q_SIGNALS:
    void legalNoticeChanged();

private:
    IViewedBrochure* m_brochures = nullptr;
};
