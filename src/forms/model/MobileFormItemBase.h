#pragma once

#include "IMobileFormItem.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

// The state every item kind shares: the contract's values (name, record, previous value,
// validity) and the members the form engine sets on each item (grouping flag, required-field
// message, required, editable, prompt, restrict, text). Setting required or editable makes the
// item invalid until its next check.
//
// Like the toolkit's controls, an item records a property change at once and applies it to
// what it shows at its next property pass (commitProperties), one turn of the event loop
// later; several changes of one turn share one pass.
class MobileFormItemBase : public QObject, public IMobileFormItem {
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY settingsChanged)
    Q_PROPERTY(QString formType READ formType CONSTANT)
    Q_PROPERTY(QString kind READ kind NOTIFY settingsChanged)
    Q_PROPERTY(QUrl viewUrl READ viewUrl NOTIFY settingsChanged)
    Q_PROPERTY(bool valid READ getValid NOTIFY validChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY settingsChanged)
    Q_PROPERTY(bool required READ required WRITE setRequired NOTIFY settingsChanged)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY settingsChanged)
    Q_PROPERTY(QString restrict READ restrict WRITE setRestrict NOTIFY settingsChanged)
    Q_PROPERTY(QString errorMsg READ errorMsg WRITE setErrorMsg NOTIFY settingsChanged)
    Q_PROPERTY(bool enableGroping READ enableGroping WRITE setEnableGroping NOTIFY settingsChanged)
public:
    static inline const QString DEFAULT_ERROR_MSG = QStringLiteral("This field is required");

    explicit MobileFormItemBase(QObject* parent = nullptr);

    // ---- The item contract -----------------------------------------------------------------
    Q_INVOKABLE QString getPreVal() const override { return m_preVal; }
    Q_INVOKABLE void setPreVal(const QString& value) override { m_preVal = value; }
    const FieldItemVO* getItem() const override { return m_record ? &*m_record : nullptr; }
    void setItem(const FieldItemVO& record) override;
    Q_INVOKABLE bool getValid() const override { return m_valid; }
    Q_INVOKABLE QString getText() const override { return text(); }
    Q_INVOKABLE QString getName() const override { return m_name; }

    // ---- Members the engine sets -----------------------------------------------------------
    // The kind name the engine reads: "text", "toggle", "label", "date", "textarea",
    // "dropdown"; a null text for a kind that has none (the address list item).
    virtual QString formType() const = 0;
    void setName(const QString& name);
    virtual QString text() const { return m_text; }
    virtual void setText(const QString& text);
    QString prompt() const { return m_prompt; }
    virtual void setPrompt(const QString& prompt);
    bool required() const { return m_required; }
    virtual void setRequired(bool required);
    bool editable() const { return m_editable; }
    virtual void setEditable(bool editable);
    QString restrict() const { return m_restrict; }
    void setRestrict(const QString& restrict);
    QString errorMsg() const { return m_errorMsg; }
    void setErrorMsg(const QString& message);
    bool enableGroping() const { return m_enableGroping; }
    void setEnableGroping(bool on);

    // The factory's kind name and the QML look that shows the item.
    QString kind() const { return m_kind; }
    QUrl viewUrl() const { return m_viewUrl; }
    void setView(const QString& kind, const QUrl& viewUrl);

    // The cascade level ("CITY", "PSTL") of the record an address list item holds; "" for
    // every other kind.
    virtual QString listAttribute() const { return {}; }

Q_SIGNALS:
    void settingsChanged();
    void validChanged();
    void textChanged();
    // A yes/no item was changed by the user; raised before its own check runs.
    void checkItemClick(const QString& itemName, bool selected);

protected:
    void setValid(bool valid);
    // Stores the value without scheduling a pass (the user's own changes).
    void storeText(const QString& text);
    // Asks for one property pass at the next turn of the event loop.
    void invalidateProperties();
    // The pass: applies the changes recorded since the last one to what the item shows.
    virtual void commitProperties() {}

    std::optional<FieldItemVO> m_record;

private:
    void runPass();

    QString m_name;
    QString m_preVal;
    QString m_text;
    QString m_prompt;
    QString m_restrict;
    QString m_errorMsg = DEFAULT_ERROR_MSG;
    QString m_kind;
    QUrl m_viewUrl;
    bool m_valid = true;
    bool m_required = false;
    bool m_editable = true;
    bool m_enableGroping = false;
    bool m_passPending = false;
};
