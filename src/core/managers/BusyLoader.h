#pragma once

#include "ILoader.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

// The plain busy overlay: a spinner in a small square over the dimmed app, blocking touches.
// In its start-up form it also shows how many steps of a chain are done ("3 - 12"). Header and
// body texts are not shown.
class BusyLoader : public QObject, public ILoader {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by LoadingManager.showBusyLoader")
    Q_PROPERTY(bool showProgress READ showProgress CONSTANT)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressTextChanged)
public:
    explicit BusyLoader(bool showProgress, QObject* parent = nullptr);

    bool showProgress() const { return m_showProgress; }
    QString progressText() const { return m_progressText; }

    void setHeaderText(const QString&) override {}
    void setBodyText(const QString&) override {}

    // The handler of a progress event's data ({downloaded, total}, decimal texts); without the
    // progress line it changes nothing.
    Q_INVOKABLE void changeValue(const QVariant& data);

Q_SIGNALS:
    void progressTextChanged();

private:
    bool m_showProgress;
    QString m_progressText;
};
