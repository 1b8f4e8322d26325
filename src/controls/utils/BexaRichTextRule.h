#pragma once

#include "BexaLabelRule.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The rich text's per-language font rule: the label's rule (BexaLabelRule), so labels and rich
// texts of one screen match, and for Ukrainian (market "UA", language "uk") the upright forms
// of the italic Times styles. Applied at each style-name change with the market, language and
// direction of that moment; a font once set stays, whatever later names say.
class BexaRichTextRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY styleNameChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY fontFamilyChanged)
public:
    static BexaLabelRule::Choice choose(const QString& styleName, const QString& marketCode,
                                        const QString& languageCode, bool rightToLeft);

    explicit BexaRichTextRule(QObject* parent = nullptr);

    QString styleName() const { return m_styleName; }
    void setStyleName(const QString& styleName);
    QString fontFamily() const { return m_fontFamily; }

Q_SIGNALS:
    void styleNameChanged();
    void fontFamilyChanged();

private:
    QString m_styleName;
    QString m_fontFamily;
};
