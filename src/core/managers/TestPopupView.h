#pragma once

#include "ILoader.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The developer text overlay: lines of text on red across the top of the screen, in the order
// added. Independent of the busy overlays and the sync lock.
class TestPopupView : public QObject, public ILoader {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by LoadingManager.addTestPopup")
    Q_PROPERTY(QStringList lines READ lines NOTIFY linesChanged)
public:
    explicit TestPopupView(QObject* parent = nullptr);

    QStringList lines() const { return m_lines; }
    void addText(const QString& text);

    void setHeaderText(const QString&) override {}
    void setBodyText(const QString&) override {}

Q_SIGNALS:
    void linesChanged();

private:
    QStringList m_lines;
};
