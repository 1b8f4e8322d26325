/*
 * Runs a text label that is edited through a number key pad laid over the app. A tap creates the
 * pad's logic object and its QML view; the logic's signals then drive the label's text until a
 * close or a commit removes both. A non-null m_keyPad is what marks the pad as open, and several
 * methods depend on it. Opening and closing are announced twice, by the controller's own signals
 * and by an event on the bus.
 */
#include "LabelInputController.h"

#include "controls/events/NumberKeyPadEvents.h"
#include "core/events/Bus.h"
#include "core/events/EventBus.h"
#include "NumberKeyPadLogic.h"
#include "shell/ui/comp/OverlayHost.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
const QByteArray keyPadSource = QByteArrayLiteral("import Bexa.Controls\nNumberKeyPad {}\n");
}

LabelInputController::LabelInputController(QObject* parent)
    : QObject(parent)
{}

LabelInputController::~LabelInputController()
{
    // A label that goes while its pad is up takes the pad with it, so no orphaned pad keeps
    // covering the app and holding the key-pad flag.
    delete m_keyPadView;
    // The view goes first because its logic property points at this object.
    delete m_keyPad;
}

void LabelInputController::setDisplayText(const QString& text)
{
    if (m_displayText == text)
        return;
    m_displayText = text;
    Q_EMIT displayTextChanged();
    setText(text);
    if (m_keyPad)
        m_keyPad->setDisplayText(text);
}

void LabelInputController::setPromptText(const QString& text)
{
    if (m_promptText == text)
        return;
    m_promptText = text;
    Q_EMIT promptTextChanged();
}

void LabelInputController::setMaxChars(int maxChars)
{
    if (m_maxChars == maxChars)
        return;
    m_maxChars = maxChars;
    Q_EMIT maxCharsChanged();
    if (m_keyPad)
        m_keyPad->setMaxChars(maxChars);
}

void LabelInputController::setLabel(QQuickItem* label)
{
    if (m_label == label)
        return;
    m_label = label;
    Q_EMIT labelChanged();
}

void LabelInputController::setStageWidth(double width)
{
    if (qFuzzyCompare(m_stageWidth, width))
        return;
    m_stageWidth = width;
    onStageChanged();
}

void LabelInputController::setStageHeight(double height)
{
    if (qFuzzyCompare(m_stageHeight, height))
        return;
    m_stageHeight = height;
    onStageChanged();
}

// Width and height arrive one at a time, so a turn from 400x800 to 800x400 passes through 800x800.
// A closed pad reports 1 (landscape) at that step already, an open one only once the height has
// followed.
void LabelInputController::onStageChanged()
{
    Q_EMIT stageChanged();
    // Before the pad opens a square stage counts as landscape; once open, only a wider one.
    const int orientation = m_keyPad ? stageOrientation() : (m_stageWidth >= m_stageHeight ? 1 : 0);
    if (m_keyPad)
        m_keyPad->setOrientation(orientation);
    if (m_orientation == orientation)
        return;
    m_orientation = orientation;
    Q_EMIT orientationChanged();
}

int LabelInputController::stageOrientation() const
{
    return m_stageWidth > m_stageHeight ? 1 : 0;
}

void LabelInputController::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void LabelInputController::tap()
{
    if (m_keyPad)
        return;
    openKeyPad();
}

// Only asks the pad to close; the clean-up runs in onKeyPadClose when the pad sends keypadClose.
void LabelInputController::hideKeyboard()
{
    if (m_keyPad)
        m_keyPad->close();
}

void LabelInputController::openKeyPad()
{
    m_keyPad = new NumberKeyPadLogic(this);
    m_orientation = stageOrientation();
    m_keyPad->setOrientation(m_orientation);
    m_keyPad->setMaxChars(m_maxChars);
    // Entry starts from an empty display while the prompt text is kept as the fallback. m_keyPad
    // is already set, so a change reaches the pad too, and the signals are connected afterwards,
    // so clearing does not count as user input.
    setDisplayText(QString());
    connect(m_keyPad, &NumberKeyPadLogic::updateInput, this, &LabelInputController::onKeyPadUpdate);
    connect(m_keyPad, &NumberKeyPadLogic::keypadClose, this, &LabelInputController::onKeyPadClose);
    connect(m_keyPad, &NumberKeyPadLogic::valueCommit, this, &LabelInputController::onKeyPadCommit);
    showKeyPadView();
    Q_EMIT orientationChanged();
    Q_EMIT keyPadOpenChanged();
    Q_EMIT keyboardActivate();
    raiseOnBus(true);
}

void LabelInputController::showKeyPadView()
{
    QQmlEngine* engine = qmlEngine(this);
    if (!engine && m_label)
        engine = qmlEngine(m_label);
    // Without an engine the pad counts as open but has no view; removeKeyPad allows for that.
    if (!engine)
        return;
    QQmlComponent component(engine);
    component.setData(keyPadSource, QUrl());
    // The logic is handed over as an initial property, so the view's bindings find it from their
    // first evaluation.
    QObject* made = component.createWithInitialProperties(
        {{QStringLiteral("logic"), QVariant::fromValue(m_keyPad)}});
    auto* view = qobject_cast<QQuickItem*>(made);
    if (!view) {
        qWarning().noquote() << "LabelInput: cannot make the key pad:" << component.errorString();
        // The component may have made an object that is not a visual item; made is null when
        // creation itself failed, and deleting null does nothing.
        delete made;
        return;
    }
    // Keeps the script engine's garbage collector from deleting the view; removeKeyPad and the
    // destructor do that instead.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    m_keyPadView = view;
    if (OverlayHost* host = OverlayHost::of(engine)) {
        host->add(view);
        return;
    }
    // Without an overlay host (a control shown on its own) the pad covers the label's window.
    if (m_label && m_label->window())
        view->setParentItem(m_label->window()->contentItem());
}

// Needs a live m_keyPad, and callers must copy the entry first, as the pointer is null afterwards.
void LabelInputController::removeKeyPad()
{
    if (m_keyPadView) {
        // Deletion waits for the event loop, so the view is hidden and detached now to uncover the
        // app at once.
        m_keyPadView->setVisible(false);
        m_keyPadView->setParentItem(nullptr);
        m_keyPadView->deleteLater();
    }
    m_keyPadView = nullptr;
    // The pad is still sending the signal that led here.
    m_keyPad->dismiss();
    m_keyPad->disconnect(this);
    // Deleting the pad directly would destroy the sender in the middle of its own signal.
    m_keyPad->deleteLater();
    m_keyPad = nullptr;
    Q_EMIT keyPadOpenChanged();
}

void LabelInputController::onKeyPadUpdate()
{
    const QString entry = m_keyPad->displayText();
    // Written directly instead of through setDisplayText, which would push the same text back into
    // the pad.
    m_displayText = entry;
    Q_EMIT displayTextChanged();
    setText(entry);
    Q_EMIT updateInput();
}

void LabelInputController::onKeyPadClose()
{
    if (!m_keyPad)
        return;
    // The closing steps run in a fixed order: the pad goes first, listeners hear of it, then the
    // label gets its final text and updateInput reports that text.
    const QString entry = m_keyPad->displayText();
    removeKeyPad();
    Q_EMIT keyboardDeactivate();
    raiseOnBus(false);
    restorePromptOrKeepEntry(entry);
    Q_EMIT updateInput();
}

void LabelInputController::onKeyPadCommit()
{
    if (!m_keyPad)
        return;
    const QString entry = m_keyPad->displayText();
    removeKeyPad();
    // Sent before an empty entry is replaced by the prompt, so that a handler does not take the
    // prompt for typed input. Unlike a plain close, a commit sends no updateInput.
    Q_EMIT commitInput();
    Q_EMIT keyboardDeactivate();
    raiseOnBus(false);
    restorePromptOrKeepEntry(entry);
}

void LabelInputController::restorePromptOrKeepEntry(const QString& entry)
{
    if (!entry.isEmpty()) {
        // The entry becomes the next prompt: after "12" is entered, opening the pad clears the
        // display, and closing it with nothing typed brings "12" back.
        setPromptText(entry);
        return;
    }
    m_displayText = m_promptText;
    Q_EMIT displayTextChanged();
    setText(m_promptText);
}

void LabelInputController::raiseOnBus(bool activate)
{
    // An explicitly set bus wins, then the one found from this object, then the one found from the
    // label. With none of them the event is dropped and only the controller's own signals report
    // the change.
    EventBus* bus = m_bus ? m_bus.data() : Bus::busOf(this);
    if (!bus && m_label)
        bus = Bus::busOf(m_label.data());
    if (!bus)
        return;
    NumberKeyPadEvents event(activate ? NumberKeyPadEvents::KEYBOARD_ACTIVATE
                                      : NumberKeyPadEvents::KEYBOARD_DEACTIVATE,
                             true);
    // The label stands as the target where there is one, so listeners get the visible item and not
    // its controller.
    QObject* target = m_label ? static_cast<QObject*>(m_label.data()) : this;
    event.setField(NumberKeyPadEvents::TARGET, QVariant::fromValue(target));
    bus->dispatch(event);
}
