#pragma once

#include "configuration/model/vo/FieldItemVO.h"
#include "core/context/Context.h"
#include "core/context/PresentationModel.h"
#include "forms/utils/FormItemFactory.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class AddressCascade;
class AddressCSVModel;
class AppConfigModel;
class ICameraManager;
class CodeLookupConfigModel;
class LanguageModel;
class MobileFormItemBase;

// The engine of a configurable form (the QML look MobileForm.qml shows its items): given a
// field list (dataProvider) and a fill object (data), it orders the fields by field group and
// display order, creates one item per field through the item factory, puts separators between
// groups when asked, fills the items, and later validates them and reads their values back
// into data.
//
// The build runs at the next turn of the event loop after dataProvider was given, so a data
// given in the same turn, before or after the list, fills the items; it ends with
// formCreationComplete. Each form works on its own copy of the field records: what the build
// writes into them (input types, labels, codes) never reaches the stored market settings or
// another form.
//
//     MobileFormEngine* form = context.create<MobileFormEngine>(screen);
//     form->setDataProvider(settings->socialProfileFieldList);
//     form->setData(profile);
//     ... formCreationComplete ...
//     if (form->validateAll() && form->isFormEdited())
//         send(form->data());
class MobileFormEngine : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariant dataProvider READ dataProviderValue WRITE setDataProvider NOTIFY itemsChanged)
    Q_PROPERTY(QVariantMap data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(bool showGroupSeperator MEMBER m_showGroupSeperator NOTIFY settingsChanged)
    Q_PROPERTY(QString groupSeperatorLbl MEMBER m_groupSeperatorLbl NOTIFY settingsChanged)
    Q_PROPERTY(QString splitCombineSocialPhoneField READ splitCombineSocialPhoneField WRITE
                   setSplitCombineSocialPhoneField NOTIFY settingsChanged)
    Q_PROPERTY(bool sendOnlyUpdatedData MEMBER m_sendOnlyUpdatedData NOTIFY settingsChanged)
    Q_PROPERTY(QVariant addrFilterData MEMBER m_addrFilterData NOTIFY settingsChanged)
    Q_PROPERTY(QList<QObject*> items READ itemObjects NOTIFY itemsChanged)
public:
    // The input types of the field records.
    static inline const QString TYPE_TEXT = QStringLiteral("text");
    static inline const QString TYPE_TEXTAREA = QStringLiteral("textarea");
    static inline const QString TYPE_TOGGLE = QStringLiteral("toggle");
    static inline const QString TYPE_CHECKBOX = QStringLiteral("checkbox");
    static inline const QString TYPE_LIST_IN = QStringLiteral("listIN");
    static inline const QString TYPE_LIST = QStringLiteral("list");
    static inline const QString TYPE_TOGGLE_LABEL = QStringLiteral("togglewithlabel");
    static inline const QString TYPE_LABEL = QStringLiteral("label");
    static inline const QString TYPE_DATE = QStringLiteral("date");
    static inline const QString TYPE_HTML_CHECKBOX = QStringLiteral("checkboxhtml");
    static inline const QString TYPE_BUTTON = QStringLiteral("button");
    static inline const QString FORM_CREATION_COMPLETE = QStringLiteral("formCreationComplete");
    static inline const QString SEPARATOR_NAME = QStringLiteral("seperator_");
    static inline const QString DEFAULT_SEPARATOR_LABEL = QStringLiteral("Or");

    explicit MobileFormEngine(QObject* parent = nullptr);
    ~MobileFormEngine() override;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // ---- Before the build ------------------------------------------------------------------
    // A list of field records (FieldItemVO, or objects with the same members); anything that
    // is no list is ignored.
    void setDataProvider(const QVariant& fields);
    void setDataProvider(const QList<FieldItemVO>& fields);
    // The sorted list last given; nullopt before any.
    std::optional<QList<FieldItemVO>> getDataProvider() const { return m_fields; }
    QVariant dataProviderValue() const;
    // Before the build the fill object, after a validation the read-back object.
    QVariantMap data() const { return m_data; }
    void setData(const QVariantMap& data);
    QString splitCombineSocialPhoneField() const { return m_splitCombineSocialPhoneField; }
    void setSplitCombineSocialPhoneField(const QString& on);
    void setShowGroupSeperator(bool on) { m_showGroupSeperator = on; }
    void setGroupSeperatorLbl(const QString& caption) { m_groupSeperatorLbl = caption; }
    void setSendOnlyUpdatedData(bool on) { m_sendOnlyUpdatedData = on; }
    // The kinds the form can make; the app's standard kinds unless a caller gives others.
    void setItemFactory(const FormItemFactory& factory);

    // ---- After the build -------------------------------------------------------------------
    // The items in display order.
    const QList<MobileFormItemBase*>& items() const { return m_items; }
    QList<QObject*> itemObjects() const;
    Q_INVOKABLE QObject* itemByName(const QString& name) const;
    MobileFormItemBase* item(const QString& name) const;
    // The address lists' host: the pick list they share and the cascade between levels.
    AddressCascade* cascade() const { return m_cascade; }

    // Checks every item and reads the values into a new data object, also when it fails. Only
    // the field group that last held a value shows the errors of its text items.
    Q_INVOKABLE bool validateAll();
    // Whether any item other than a label reports a value other than its fill value.
    Q_INVOKABLE bool isFormEdited() const;
    // The message on the item of that name; as an alert when the form holds no such item (or
    // for the photo of an appointment).
    Q_INVOKABLE void showErrorByName(const QString& name, const QString& message);
    // Clears the errors of the "other" city and postal code entries (market IN).
    Q_INVOKABLE void hideErrorIn();
    // The three password texts; an empty map, with mismatchMessage shown on the second field,
    // when both new passwords are filled and differ.
    Q_INVOKABLE QVariantMap validateChangePasswordValue(const QString& mismatchMessage);

Q_SIGNALS:
    void itemsChanged();
    void dataChanged();
    void settingsChanged();
    // "formCreationComplete": every item of a build exists.
    void formCreationComplete();
    // A yes/no item was changed by the user ("check_item_click").
    void checkItemClicked(const QString& itemName, bool selected);

protected:
    void tearDown() override;

private:
    void scheduleBuild();
    void build();
    void loadAddressData();
    void clearItems();
    void addItem(const QString& kind, FieldItemVO& record, const QString& fillValue);
    void addSeparator(const FieldItemVO& record, int endedGroup);
    void addHiddenPostalItem();
    QString chooseKind(FieldItemVO& record) const;
    std::optional<QVariantList> lookupRows(const FieldItemVO& record) const;
    bool checkOtherAddress(const MobileFormItemBase& child);
    QSet<int> groupsToMarkWhenEmpty() const;
    void markErrors(const QSet<int>& groupsWithData);
    void splitPhoneOnce();
    QString text(const QString& key) const;
    QString marketCode() const;
    QString languageCode() const;
    bool isRep() const;
    void showAlert(const QString& message) const;

    QPointer<AppConfigModel> m_appConfig;
    QPointer<CodeLookupConfigModel> m_codeLookup;
    QPointer<LanguageModel> m_language;
    QPointer<AddressCSVModel> m_address;
    ICameraManager* m_camera = nullptr;
    AddressCascade* m_cascade = nullptr;
    const FormItemFactory* m_factory = nullptr;
    std::optional<FormItemFactory> m_ownFactory;

    std::optional<QList<FieldItemVO>> m_fields;
    QVariantMap m_data;
    bool m_hasData = false;
    bool m_dataSplit = false;
    bool m_showGroupSeperator = false;
    QString m_groupSeperatorLbl = DEFAULT_SEPARATOR_LABEL;
    QString m_splitCombineSocialPhoneField = QStringLiteral("0");
    bool m_sendOnlyUpdatedData = false;
    QVariant m_addrFilterData;
    bool m_grouping = false;
    int m_groupWithData = 0;
    bool m_buildPending = false;
    QList<MobileFormItemBase*> m_items;
};
