#pragma once

#include "brochure/catalogue/model/vo/ProductVO.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

#include <optional>

struct EventKey;
class SpreadProductListSettings;

// The rules of a customer's product row: what it shows of a product, the quantity and the
// state of Add, expanding frozen while the keypad is open, the item Add hands on, the collapse
// after an add and the row's heights. The list reuses rows for other products, so the
// quantity, the state of Add and the keypad belong to the row and stay when it is given another
// product; the highlight is taken anew from each product.
class ProductListRowRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The row item the row's events are raised on.
    Q_PROPERTY(QObject* eventSource MEMBER m_source)
    Q_PROPERTY(SpreadProductListSettings* list READ list WRITE setList NOTIFY dataChanged)
    Q_PROPERTY(QString itemText MEMBER itemText NOTIFY dataChanged)
    Q_PROPERTY(double scaleFactor MEMBER scaleFactor NOTIFY dataChanged)
    Q_PROPERTY(QVariantMap data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(bool hasProduct READ hasProduct NOTIFY dataChanged)
    Q_PROPERTY(QString itemLabel READ itemLabel NOTIFY dataChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY dataChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY dataChanged)
    Q_PROPERTY(bool showPrice READ showPrice NOTIFY dataChanged)
    Q_PROPERTY(QString quantityCaption READ quantityCaption NOTIFY dataChanged)
    Q_PROPERTY(QString addCaption READ addCaption NOTIFY dataChanged)
    Q_PROPERTY(bool defaultSelected MEMBER m_defaultSelected NOTIFY dataChanged)
    Q_PROPERTY(QString quantityText READ quantityText WRITE setQuantityText NOTIFY stateChanged)
    Q_PROPERTY(QString quantityPrompt READ quantityPrompt NOTIFY stateChanged)
    Q_PROPERTY(bool addEnabled READ addEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool keypadOpen READ keypadOpen WRITE setKeypadOpen NOTIFY stateChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
public:
    static inline const QString FIRST_QUANTITY = QStringLiteral("1");

    using QObject::QObject;

    SpreadProductListSettings* list() const { return m_list; }
    void setList(SpreadProductListSettings* list);

    QVariantMap data() const;
    void setData(const QVariantMap& product);
    // A missing product changes nothing.
    void setProduct(const std::optional<ProductVO>& product);
    const std::optional<ProductVO>& product() const { return m_product; }
    bool hasProduct() const { return m_product.has_value(); }

    QString itemLabel() const;
    QString nameText() const;
    QString priceText() const;
    bool showPrice() const;
    QString quantityCaption() const;
    QString addCaption() const;
    bool defaultSelected() const { return m_defaultSelected; }

    QString quantityText() const { return m_quantityText; }
    // TEXT_CHANGE of the quantity field.
    void setQuantityText(const QString& text);
    QString quantityPrompt() const { return m_quantityPrompt; }
    // The integer of the quantity text; empty text or text that is no number counts as 0.
    int quantity() const;
    bool addEnabled() const { return m_addEnabled; }
    bool keypadOpen() const { return m_keypadOpen; }
    void setKeypadOpen(bool open);
    bool selected() const { return m_selected; }
    // Ignored while the keypad is open, whoever asks.
    void setSelected(bool selected);
    // A tap on the row's background, texts or plus icon.
    Q_INVOKABLE void toggle() { setSelected(!m_selected); }

    Q_INVOKABLE virtual void onAddClicked();
    // COLLAPSE_PRODUCT_LIST: whether this row clears its list's selection.
    Q_INVOKABLE bool collapsesList() const { return quantity() != 0; }

    // Heights from the measured heights of the item text, the name and the price (0 when
    // prices are hidden), the quantity field, the Add button, the customer picker and the
    // personal-use check box.
    Q_INVOKABLE virtual double collapsedHeight(double texts) const;
    Q_INVOKABLE virtual double expandedHeight(double texts, double field, double add, double picker,
                                              double check) const;

    QString itemText = QStringLiteral("[Item #]");
    double scaleFactor = 1;

Q_SIGNALS:
    void dataChanged();
    void stateChanged();
    void selectedChanged();

protected:
    // The steps of showing a product that differ by row kind.
    virtual void showProduct() {}
    virtual void updateAddState();
    void setAddEnabled(bool enabled);
    // The fields of the item that both row kinds send.
    QVariantMap baseItem() const;
    void raise(const EventKey& key, const QVariant& data = {});

    std::optional<ProductVO> m_product;
    QPointer<SpreadProductListSettings> m_list;
    QString m_quantityText = FIRST_QUANTITY;
    QString m_quantityPrompt = FIRST_QUANTITY;

private:
    QPointer<QObject> m_source;
    bool m_defaultSelected = false;
    bool m_addEnabled = true;
    bool m_keypadOpen = false;
    bool m_selected = false;
};
