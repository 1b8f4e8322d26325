#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

// The value of a quantity box (the labelled quantity input, the number field with icon, the
// framed number input). Every write raises textChange, also of the value already held, whether
// it comes from the box's user or from the key pad; an unset value is ignored. A box may store
// the empty text as something else ("0"), and may have a maximum that the value is checked
// against whenever either changes.
class QuantityTextState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant displayText READ displayText WRITE setDisplayText NOTIFY textChange)
    Q_PROPERTY(QString emptyText READ emptyText WRITE setEmptyText NOTIFY emptyTextChanged)
    Q_PROPERTY(int maxQnty READ maxQnty WRITE setMaxQnty NOTIFY maxQntyChanged)
    Q_PROPERTY(int quantity READ quantity NOTIFY textChange)
    Q_PROPERTY(bool overMax READ isOverMax NOTIFY overMaxChanged)
public:
    static constexpr int NO_MAXIMUM = -1;

    // The text read as a whole number: "05" is 5; anything that is not a number is 0.
    static int quantityOf(const QString& text);

    explicit QuantityTextState(QObject* parent = nullptr);

    QVariant displayText() const { return m_text; }
    QString text() const { return m_text; }
    void setDisplayText(const QVariant& value);
    QString emptyText() const { return m_emptyText; }
    void setEmptyText(const QString& text);
    int maxQnty() const { return m_maxQnty; }
    void setMaxQnty(int maxQnty);
    int quantity() const { return quantityOf(m_text); }
    bool isOverMax() const { return m_overMax; }

Q_SIGNALS:
    void textChange();
    void emptyTextChanged();
    void maxQntyChanged();
    void overMaxChanged();

private:
    void updateOverMax();

    QString m_text;
    QString m_emptyText;
    int m_maxQnty = NO_MAXIMUM;
    bool m_overMax = false;
};
