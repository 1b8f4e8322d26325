#pragma once

#include "FormItemSetup.h"

class MobileFormItemBase;
class QObject;

// The creators of the item kinds, each making its item and setting on it what the form engine
// sets for that kind, in the engine's order.
class FormItemKinds {
public:
    static MobileFormItemBase* text(FormItemSetup& setup, QObject* parent);
    static MobileFormItemBase* dropDown(FormItemSetup& setup, QObject* parent);
    static MobileFormItemBase* separator(FormItemSetup& setup, QObject* parent);
    static MobileFormItemBase* label(FormItemSetup& setup, QObject* parent);
    static MobileFormItemBase* toggle(FormItemSetup& setup, QObject* parent);
    // Only for a field whose attribute_name names a non-empty top-level value of the fill
    // object: that value becomes the field's label and, laid into the market's telephone
    // pattern for the telephone members, the item's prompt.
    static MobileFormItemBase* toggleWithLabel(FormItemSetup& setup, QObject* parent);
    static MobileFormItemBase* checkBox(FormItemSetup& setup, QObject* parent);
    // An address level of a "list" or "listIN" field, made by the form's cascade.
    static MobileFormItemBase* addressList(FormItemSetup& setup, QObject* parent);
    static MobileFormItemBase* areaCode(FormItemSetup& setup, QObject* parent);
    static MobileFormItemBase* textArea(FormItemSetup& setup, QObject* parent);
    static MobileFormItemBase* date(FormItemSetup& setup, QObject* parent);
    static MobileFormItemBase* htmlCheckBox(FormItemSetup& setup, QObject* parent);
    static MobileFormItemBase* photoButton(FormItemSetup& setup, QObject* parent);

    // The settings most kinds take: grouping flag, required-field message, record, name,
    // restrict, required, editable, prompt and the fill value. prompt: the prompt to show.
    static void applyUsualSettings(MobileFormItemBase& item, FormItemSetup& setup,
                                   const QString& prompt);
    static void applyFill(MobileFormItemBase& item, const QString& fillValue);

    static inline const QString REQUIRED_FIELD_KEY = QStringLiteral("error_10101");
    static inline const QString OPTIONAL_KEY = QStringLiteral("ff_optional_label");
    static inline const QString SALES_LEADER_KEY = QStringLiteral("self_appointment_SalesLeader");
    static inline const QString ABOUT_ME = QStringLiteral("aboutMe");
    static inline const QString LIST_VIEW = QStringLiteral("ui/comp/MobileFormListItem.qml");
};
