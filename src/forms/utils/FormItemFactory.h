#pragma once

#include "FormItemSetup.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class MobileFormItemBase;

// The one place where the form engine's item kinds are made: each kind name has a creator,
// which makes the item and applies what the engine sets on it, and the QML look (a file of the
// forms module) that shows it. The engine decides the kind of each field; the factory only
// creates. A kind the factory does not hold is made as a text item.
//
// Every kind of the app is registered in standard(); a new kind is a creator plus one line
// there.
class FormItemFactory {
public:
    // nullptr: the field gets no item.
    using Creator = std::function<MobileFormItemBase*(FormItemSetup&, QObject* parent)>;

    static inline const QString TEXT = QStringLiteral("text");
    static inline const QString DROPDOWN = QStringLiteral("dropdown");
    static inline const QString AREA_CODE = QStringLiteral("area_code");
    static inline const QString SEPARATOR = QStringLiteral("separator");
    static inline const QString LABEL = QStringLiteral("label");
    static inline const QString LIST = QStringLiteral("list");
    static inline const QString LIST_IN = QStringLiteral("listIN");
    static inline const QString TEXTAREA = QStringLiteral("textarea");
    static inline const QString TOGGLE = QStringLiteral("toggle");
    static inline const QString TOGGLE_LABEL = QStringLiteral("togglewithlabel");
    static inline const QString BUTTON = QStringLiteral("button");
    static inline const QString CHECKBOX = QStringLiteral("checkbox");
    static inline const QString DATE = QStringLiteral("date");
    static inline const QString HTML_CHECKBOX = QStringLiteral("checkboxhtml");

    static const FormItemFactory& standard();

    // view: the look's path inside the forms module ("ui/comp/MobileFormItem.qml").
    void add(const QString& kind, Creator creator, const QString& view);
    bool has(const QString& kind) const { return m_kinds.contains(kind); }
    // The item of the kind (a text item for an unknown kind), its look set; nullptr when the
    // kind makes no item for this field.
    MobileFormItemBase* create(const QString& kind, FormItemSetup& setup, QObject* parent) const;

    static QUrl viewUrl(const QString& view);

private:
    struct Kind {
        Creator create;
        QString view;
    };
    QHash<QString, Kind> m_kinds;
};
