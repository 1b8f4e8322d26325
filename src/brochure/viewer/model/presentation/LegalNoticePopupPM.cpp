#include "LegalNoticePopupPM.h"

#include "brochure/catalogue/model/IViewedBrochure.h"
#include "controls/utils/RichTextFilter.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "shell/events/AppEvent.h"

#include <QTextDocumentFragment>

void LegalNoticePopupPM::wire(Context& context)
{
    m_brochures = context.get<IViewedBrochure>();
}

QString LegalNoticePopupPM::legalNotice() const
{
    const auto brochure = m_brochures ? m_brochures->viewedBrochure() : nullptr;
    return brochure ? plainText(brochure->legalNotice) : QString();
}

void LegalNoticePopupPM::openPrivacyStatements()
{
    bus()->raise(AppEvent::OPEN_PRIVACY_STATEMENTS);
}

// The notice comes from the service: it passes the filter first, so the text layout reads no
// more than its length and depth caps. Pictures leave an object mark in the text; they are
// dropped with it.
QString LegalNoticePopupPM::plainText(const QString& notice)
{
    QString text = QTextDocumentFragment::fromHtml(RichTextFilter::clean(notice)).toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text.trimmed();
}
