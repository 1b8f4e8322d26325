#include "NumberKeyPadLogic.h"

#include "core/constants/AppConstants.h"

#include <QCoreApplication>
#include <QEvent>

QStringList NumberKeyPadLogic::keysFor(int orientation)
{
    if (orientation > 0)
        return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                QStringLiteral("5"), QStringLiteral("6"), DELETE_KEY,          QStringLiteral("7"),
                QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("0"), DONE_KEY};
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
            QStringLiteral("9"), DELETE_KEY,          QStringLiteral("0"), DONE_KEY};
}

NumberKeyPadLogic::NumberKeyPadLogic(QObject* parent)
    : QObject(parent)
{
    AppConstants::setIsNumKeyPadOpen(true);
    // Installed last, so the pad hears device keys before every other application filter.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    connect(AppConstants::instance(), &AppConstants::overlayFlagsChanged, this,
            &NumberKeyPadLogic::onOverlayFlagsChanged);
}

NumberKeyPadLogic::~NumberKeyPadLogic()
{
    markClosed();
}

void NumberKeyPadLogic::setDisplayText(const QString& text)
{
    if (m_displayText == text)
        return;
    m_displayText = text;
    Q_EMIT displayTextChanged();
}

void NumberKeyPadLogic::setMaxChars(int maxChars)
{
    if (m_maxChars == maxChars)
        return;
    m_maxChars = maxChars;
    Q_EMIT maxCharsChanged();
}

void NumberKeyPadLogic::setOrientation(int orientation)
{
    if (m_orientation == orientation)
        return;
    m_orientation = orientation;
    Q_EMIT orientationChanged();
}

void NumberKeyPadLogic::press(const QString& key)
{
    if (!m_open)
        return;
    const QString name = key.toLower();
    if (name == DELETE_KEY) {
        deleteLast();
        return;
    }
    if (name == DONE_KEY) {
        markClosed();
        Q_EMIT valueCommit();
        return;
    }
    if (name.size() == 1 && name.at(0).isDigit())
        typeDigit(name.at(0));
}

void NumberKeyPadLogic::typeDigit(QChar digit)
{
    if (m_displayText.size() >= m_maxChars)
        return;
    // The entry keeps Latin digits whichever system the key showed: owners read it as a number.
    setDisplayText(m_displayText + QChar(char16_t(u'0' + digit.digitValue())));
    Q_EMIT updateInput();
}

void NumberKeyPadLogic::deleteLast()
{
    setDisplayText(m_displayText.left(m_displayText.size() - 1));
    Q_EMIT updateInput();
}

void NumberKeyPadLogic::close()
{
    if (!m_open)
        return;
    markClosed();
    Q_EMIT keypadClose();
}

void NumberKeyPadLogic::dismiss()
{
    markClosed();
}

void NumberKeyPadLogic::markClosed()
{
    if (!m_open)
        return;
    m_open = false;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    AppConstants::setIsNumKeyPadOpen(false);
    Q_EMIT openChanged();
}

void NumberKeyPadLogic::onOverlayFlagsChanged()
{
    if (m_open && !AppConstants::isNumKeyPadOpen())
        close();
}

bool NumberKeyPadLogic::eventFilter(QObject* watched, QEvent* event)
{
    if (m_open && event->type() == QEvent::KeyPress) {
        close();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
