#pragma once

#include "AlertElement.h"
#include "AlertPopup.h"
#include "AlertPopupNew.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

class QQmlEngine;
class QJSEngine;

// Every message box of the app: at most one alert at a time over the whole app, either the
// standard alert (title, message, buttons, close icon; presses reach the caller's listeners as
// AlertPopupEvent) or the built alert (a card the caller fills element by element). Every show
// closes the open alert first without calling its listeners. The manager shows no text of its
// own; callers pass translated texts, and only the button labels have defaults.
// The views are drawn above the app by whoever listens to alertShown and alertClosed.
// C++: AlertManager::showAlert(message, title, AlertManager::DEFAULT_BUTTON_LABEL, listener);
// QML: AlertManager.isOpen
class AlertManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool isBackActive READ isBackActive NOTIFY isBackActiveChanged)
    Q_PROPERTY(AlertPopup* alertPopup READ alertPopup NOTIFY alertChanged)
    Q_PROPERTY(AlertPopupNew* alertPopupNew READ alertPopupNew NOTIFY alertChanged)
public:
    static inline const QString DEFAULT_BUTTON_LABEL = QStringLiteral("Ok");
    static inline const QString DEFAULT_AUX_BUTTON_LABEL = QStringLiteral("Cancel");
    static inline const QString TITLE_STYLE = QStringLiteral("text16HelveticaNormal");
    static inline const QString MESSAGE_STYLE = QStringLiteral("text12HelveticaNormal");
    static inline const QString CLOSE_ICON_STYLE = QStringLiteral("iconCloseButton");
    static inline const QString ACTION_BUTTON_STYLE = QStringLiteral("greyStylableButton");
    static inline const QString LINK_ICON_NEXT = QStringLiteral("arrow_icon_next");
    static inline const QString LINK_THEME_BLACK = QStringLiteral("black");

    // The standard alert. isModal: no closing by a tap outside the card or by the back key.
    static void showAlert(const QString& message, const QString& title = {},
                          const QString& alertButtonText = DEFAULT_BUTTON_LABEL,
                          AlertListener listener = {}, bool showCloseButton = true,
                          AlertListener closeListener = {}, bool showAuxButton = false,
                          const QString& alertAuxButtonText = DEFAULT_AUX_BUTTON_LABEL,
                          AlertListener auxListener = {}, bool isModal = false);
    // Closes the open alert, if any; its listeners are not called.
    static void closeAlert();

    static bool isOpen();
    // Whether the back key may close the open alert: the opposite of the last show's modal
    // argument, kept after closing.
    static bool isBackActive();
    static AlertPopup* alertPopup();
    static AlertPopupNew* alertPopupNew();
    // The error line of the built alert last given one, for the caller to fill and show; null
    // once that alert is gone.
    static AlertElement* _errorMessage();

    // The built alert: a card of width by height units.
    static void showAlertNew(double popupWidth, double popupHeight, bool isModal = false);
    static void updateShowAlertNew(double popupWidth, double popupHeight);
    // Builder operations add to the open built alert and return the element; with none open
    // they add nothing and return null. Arguments marked unused are kept for their position.
    static AlertElement* createTitle(const QString& text = {}, const QString& style = TITLE_STYLE);
    static AlertElement* createTitleUnderLine(const QColor& color = QColor(Qt::black));
    static AlertElement* createErrorMessage(const QString& style = MESSAGE_STYLE,
                                            bool visible = false);
    static AlertElement* createCloseIcon(const QString& style = CLOSE_ICON_STYLE,
                                         WeakHandler<> listener = {});
    static AlertElement* createMessage(const QString& text = {},
                                       const QString& style = MESSAGE_STYLE,
                                       const QString& alignment = QStringLiteral("start"));
    static AlertElement* createLabel(const QString& text = {}, int unused = 0,
                                     const QString& style = MESSAGE_STYLE);
    // listener: the field's focus-out. The returned element carries the text entered.
    static AlertElement* createInputBox(QObject* unusedItem = nullptr, int unused = 0,
                                        bool isPassword = false, int maxChars = 0,
                                        WeakHandler<> listener = {}, const QString& prompt = {});
    static AlertElement* createLinkButton(const QString& label = {}, int unused = 0,
                                          bool isCentered = false,
                                          const QString& iconType = LINK_ICON_NEXT,
                                          const QString& themeColor = LINK_THEME_BLACK,
                                          WeakHandler<> listener = {});
    // object: its "label" member is the label. An empty style gives the button's default look.
    static AlertElement* createActionButton(const QVariantMap& object, int unused = 0,
                                            WeakHandler<> listener = {},
                                            const QString& style = ACTION_BUTTON_STYLE);

    // The device back key, as the navigation manager hands it on: consumed while an alert is
    // open (closing it when isBackActive), left to the platform while a busy overlay is shown.
    static bool handleBackKey();

    // The standard alert's view reports: a press runs its listener, then closes the alert only
    // if it is still the one shown, so a listener that opens another alert keeps that one.
    static void press(AlertPopup* alert, const EventKey& type);
    static void tapOutside(AlertPopup* alert);

    static AlertManager* instance();
    static AlertManager* create(QQmlEngine*, QJSEngine*);

Q_SIGNALS:
    void isOpenChanged();
    void isBackActiveChanged();
    void alertChanged();
    // alert is an AlertPopup or an AlertPopupNew; it is deleted soon after alertClosed.
    void alertShown(QObject* alert);
    void alertClosed(QObject* alert);

private:
    AlertManager() = default;
    void setOpen(bool open);
    void setBackActive(bool active);
    // Removes the open alert without touching isOpen.
    void removeCurrent();
    AlertElement* add(AlertElement::Kind kind, AlertElement::Look look, WeakHandler<> handler = {});

    bool m_isOpen = false;
    bool m_isBackActive = false;
    QPointer<AlertPopup> m_standard;
    QPointer<AlertPopupNew> m_built;
    QPointer<AlertElement> m_errorMessage;
};
