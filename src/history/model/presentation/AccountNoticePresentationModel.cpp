/*
 * Supplies the account notice with its texts and carries out its two actions, calling and paying
 * online. One flag, m_noOrd, picks between two sets of text keys, while the market settings decide
 * which buttons show and where they lead. Settings are read afresh on each request, and a missing
 * model or block falls back to a default.
 */
#include "AccountNoticePresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/utils/Utils.h"
#include "platform/links/UrlOpener.h"

namespace {
const QString TEL = QStringLiteral("tel");
} // namespace

void AccountNoticePresentationModel::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
}

// The plus sign is left out of the encoding so that an international prefix survives, while spaces
// are encoded: "+1 800" becomes "tel:+1%20800".
QUrl AccountNoticePresentationModel::callAddress(const QString& contactNumber)
{
    return QUrl(TEL + QLatin1Char(':') +
                    QString::fromLatin1(QUrl::toPercentEncoding(contactNumber, "+")),
                QUrl::StrictMode);
}

// Surrounding blanks are dropped before the strict parse. An http address, a relative one or one
// without a host gives an empty QUrl, which callers take as "do not open".
QUrl AccountNoticePresentationModel::payOnlineAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") || url.host().isEmpty())
        return QUrl();
    return url;
}

// One signal serves all the properties, so title, heading and body are read again together.
void AccountNoticePresentationModel::setShowNoOrdNotice(bool noOrd)
{
    m_noOrd = noOrd;
    emit changed();
}

QString AccountNoticePresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

QString AccountNoticePresentationModel::title() const
{
    return text(m_noOrd ? QStringLiteral("noord_page_title") : QStringLiteral("oan_page_title"));
}

QString AccountNoticePresentationModel::heading() const
{
    return text(m_noOrd ? QStringLiteral("noord_header") : QStringLiteral("oan_header"));
}

QString AccountNoticePresentationModel::body() const
{
    return text(m_noOrd ? QStringLiteral("noord_body") : QStringLiteral("oan_body"));
}

// The call button is hidden only by an explicit 0 in the settings; while no settings are held it
// stays visible.
bool AccountNoticePresentationModel::callShown() const
{
    const FullRepOrderingVO* block = m_appConfig && m_appConfig->settings()
                                         ? m_appConfig->settings()->fullRepOrderingBlock()
                                         : nullptr;
    return !block || block->showBexaContactNo != 0;
}

QString AccountNoticePresentationModel::paymentProcessingURL() const
{
    const FullRepOrderingVO* block = m_appConfig && m_appConfig->settings()
                                         ? m_appConfig->settings()->fullRepOrderingBlock()
                                         : nullptr;
    return block ? block->paymentProcessingURL : QString();
}

// An address that would not be opened gets no button rather than one that does nothing.
bool AccountNoticePresentationModel::payOnlineShown() const
{
    return !payOnlineAddress(paymentProcessingURL()).isEmpty();
}

void AccountNoticePresentationModel::onCallBexaClick()
{
    const FullRepOrderingVO* block = m_appConfig && m_appConfig->settings()
                                         ? m_appConfig->settings()->fullRepOrderingBlock()
                                         : nullptr;
    UrlOpener& opener = UrlOpener::current();
    // The scheme has to be allowed before openUrl is asked to open an address that uses it.
    opener.allowScheme(TEL);
    opener.openUrl(callAddress(block ? block->contactNumber : QString()));
}

void AccountNoticePresentationModel::showOnlinePayment()
{
    // Checked again here, because this method can be invoked from QML whether or not the button is
    // shown.
    const QUrl address = payOnlineAddress(paymentProcessingURL());
    if (address.isEmpty()) {
        Utils::log(QStringLiteral("The payment page is not an https address; not opened"));
        return;
    }
    UrlOpener::current().openUrl(address);
}
