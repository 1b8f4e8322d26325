#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class AppConfigModel;
class LanguageModel;
class OutageModel;
struct OutageVO;

// The outage screen's rules. It reads the outage model's notice once, when the screen is
// built: title, message (cut to the market's outageMessageLimit when that is above 0),
// redirect text, and which buttons show with which labels:
// - a full outage on a device not set up: Retry and Close, labels falling back to the text
//   table; the third Retry press ends the app;
// - a full outage after set-up, or a partial one: Continue alone, labelled as the notice says;
// - a notice of another kind: all three, with the fallbacks.
// Continue closes the screen and, unless the outage is full after set-up, raises
// CONTINUE_BROWSE. When the check that follows a Retry finds no outage, or no check follows it
// (the check is switched off), the screen closes.
class OutageErrorPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY noticeRead)
    Q_PROPERTY(QString message READ message NOTIFY noticeRead)
    Q_PROPERTY(QString redirectText READ redirectText NOTIFY noticeRead)
    Q_PROPERTY(bool retryVisible READ retryVisible NOTIFY noticeRead)
    Q_PROPERTY(bool closeVisible READ closeVisible NOTIFY noticeRead)
    Q_PROPERTY(bool continueVisible READ continueVisible NOTIFY noticeRead)
    // Continue is the only button and spans the row.
    Q_PROPERTY(bool continueAlone READ continueAlone NOTIFY noticeRead)
    Q_PROPERTY(QString retryLabel READ retryLabel NOTIFY noticeRead)
    Q_PROPERTY(QString closeLabel READ closeLabel NOTIFY noticeRead)
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY noticeRead)
    Q_PROPERTY(int retryCount READ retryCount NOTIFY retryCountChanged)
public:
    static constexpr int RETRY_PRESSES_BEFORE_EXIT = 3;

    explicit OutageErrorPresentationModel(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    // Asks for the check again.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void continueBrowsing();
    // Ends the application.
    Q_INVOKABLE void closeApp();

    // The buttons. Retry counts the press; Continue asks the screen to close first.
    Q_INVOKABLE void retryPressed();
    Q_INVOKABLE void continuePressed();

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QString redirectText() const { return m_redirectText; }
    bool retryVisible() const { return m_retryVisible; }
    bool closeVisible() const { return m_closeVisible; }
    bool continueVisible() const { return m_continueVisible; }
    bool continueAlone() const { return m_continueVisible && !m_retryVisible; }
    QString retryLabel() const { return m_retryLabel; }
    QString closeLabel() const { return m_closeLabel; }
    QString continueLabel() const { return m_continueLabel; }
    int retryCount() const { return m_retryCount; }

Q_SIGNALS:
    void noticeRead();
    void retryCountChanged();
    // The screen marks itself not open and slides out.
    void closeRequested();

private:
    void readNotice(const OutageVO& notice);
    void chooseButtons(const OutageVO& notice);
    QString textOr(const QString& label, const QString& key) const;
    bool isSetupDone() const;
    int messageLimit() const;
    void retryFoundNoOutage();

    AppConfigModel* m_appConfig = nullptr;
    OutageModel* m_outageModel = nullptr;
    LanguageModel* m_language = nullptr;

    QString m_title;
    QString m_message;
    QString m_redirectText;
    bool m_retryVisible = true;
    bool m_closeVisible = true;
    bool m_continueVisible = true;
    QString m_retryLabel;
    QString m_closeLabel;
    QString m_continueLabel;
    bool m_fullAfterSetup = false;
    int m_retryCount = 0;
    bool m_awaitingRetryCheck = false;
};
