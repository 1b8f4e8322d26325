#pragma once

#include <QPointer>
#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

class LanguageModel;
class QJSEngine;
class QQmlEngine;

// QML's view of the current text table: one property per named key, holding its text
// (Texts.loader_text, or Texts["KVE_rep_logon_error"] for keys that start with a capital).
// Bindings follow the table when a load, a restore or a reset replaces it. Read-only.
class Texts : public QQmlPropertyMap {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // Without a model, the default table.
    explicit Texts(const LanguageModel* model, QObject* parent = nullptr);

    // The texts of the LanguageModel of the engine's context.
    static Texts* create(QQmlEngine* engine, QJSEngine*);

protected:
    QVariant updateValue(const QString& key, const QVariant& input) override;

private:
    void refresh();

    QPointer<const LanguageModel> m_model;
};
