#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class AppConfigModel;
class IPageLoadTracker;
class LanguageModel;
class NetworkManager;

// The opt-in to the find-a-representative listing: accepting opens the public profile editor
// with the listing switched on (the editor's save sends it); declining only closes the
// question, so it comes back at the next occasion. Leaving either way shows the web ordering
// view that waited for it.
class RepOptInPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString SECTION = QStringLiteral("Launch");
    static inline const QString VIEW = QStringLiteral("RepOptInView");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // 1 accepts, 0 declines.
    Q_INVOKABLE void doOptIn(int choice);
    // The header's cancel button, after the overlay has started to close.
    Q_INVOKABLE void cancelled();
    Q_INVOKABLE void onPrivacyStatementHandler();

private:
    void waitingViewCheck();
    QString text(const QString& key) const;

    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
};
