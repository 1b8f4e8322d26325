#pragma once

#include "ILoader.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

// The sync overlay: a wider box with a spinner, the progress count in the market's language
// ("3 of 12"), a header and a sub-text. The count line is empty until the first progress event;
// header and sub-text default to the texts loader_text and loader_subtext.
class SyncLoader : public QObject, public ILoader {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by LoadingManager.showBusyLoader")
    Q_PROPERTY(QString headerText READ headerText NOTIFY textsChanged)
    Q_PROPERTY(QString bodyText READ bodyText NOTIFY textsChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY textsChanged)
public:
    static inline const QString HEADER_KEY = QStringLiteral("loader_text");
    static inline const QString HEADER_DEFAULT = QStringLiteral("Please wait.");
    static inline const QString BODY_KEY = QStringLiteral("loader_subtext");
    static inline const QString BODY_DEFAULT = QStringLiteral("Loading content.");
    static inline const QString OF_KEY = QStringLiteral("brochures_footer_subtext");
    static inline const QString OF_DEFAULT = QStringLiteral("of");

    explicit SyncLoader(QObject* parent = nullptr);

    QString headerText() const { return m_headerText; }
    QString bodyText() const { return m_bodyText; }
    QString progressText() const { return m_progressText; }

    void setHeaderText(const QString& text) override;
    void setBodyText(const QString& text) override;

    // The handler of a progress event's data ({downloaded, total}, decimal texts).
    Q_INVOKABLE void changeValue(const QVariant& data);

Q_SIGNALS:
    void textsChanged();

private:
    QString m_headerText;
    QString m_bodyText;
    QString m_progressText;
};
