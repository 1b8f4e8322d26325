#pragma once

#include "core/context/PresentationModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class LanguageModel;

// The quantity and choice of one variations group. Every change of the box's text sets the
// quantity, checks it against the limit and reports that one group's text on the bus
// (DemoItemsViewEvents::QUANTITY_CHANGE); the users sum the groups themselves. Gets the text
// table and the bus from the container when its group is added.
class VariationsGroupRule : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList data MEMBER data NOTIFY changed)
    Q_PROPERTY(QString prodLimit MEMBER prodLimit NOTIFY changed)
    Q_PROPERTY(bool visibility MEMBER visibility NOTIFY changed)
    Q_PROPERTY(double scrollPos MEMBER scrollPos NOTIFY changed)
    Q_PROPERTY(QString qtyInfo MEMBER qtyInfo NOTIFY changed)
    Q_PROPERTY(QString identifier MEMBER identifier NOTIFY changed)
    Q_PROPERTY(int quantity READ quantity NOTIFY changed)
    Q_PROPERTY(QVariantMap selectedItem READ selectedItem NOTIFY changed)
    Q_PROPERTY(QString boxText READ boxText NOTIFY boxTextChanged)
    Q_PROPERTY(bool errorShown READ isErrorShown NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // Every change of the box's text, each key of the keypad included.
    Q_INVOKABLE void quantityTextChanged(const QString& text);
    // The keypad closed: nothing or 0 puts qtyInfo back into the box, which is a change.
    Q_INVOKABLE void keypadClosed();
    // The drop-down's pick.
    Q_INVOKABLE void select(const QVariantMap& record);
    Q_INVOKABLE void removeTapped();

    int quantity() const { return m_quantity; }
    QVariantMap selectedItem() const { return m_selectedItem; }
    // What the box shows; it starts at "0", which is no change.
    QString boxText() const { return m_boxText; }
    bool isErrorShown() const { return m_errorShown; }
    // The limit text: the error text, ":" and the limit.
    QString errorText() const { return m_errorText; }

    QVariantList data;
    QString prodLimit;
    // Whether the remove icon is shown.
    bool visibility = false;
    double scrollPos = 0;
    QString qtyInfo = QStringLiteral("0");
    // Set by the user, which finds the group by it on removeComp.
    QString identifier;

Q_SIGNALS:
    void changed();
    void boxTextChanged();
    void removeComp();

private:
    LanguageModel* m_language = nullptr;
    int m_quantity = 0;
    QVariantMap m_selectedItem;
    QString m_boxText = QStringLiteral("0");
    bool m_errorShown = false;
    QString m_errorText;
};
