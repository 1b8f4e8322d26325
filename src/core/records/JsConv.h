#pragma once

#include <QJsonValue>
#include <QMetaType>
#include <QString>

// The value conversions of the script runtime the services were written for, applied whenever
// outside JSON lands in a typed field: numbers cut toward zero and wrapped to 32 bits, texts read
// as numbers, numbers written as their shortest text, and so on.
class JsConv {
public:
    // The number a value reads as: true 1, false/null/"" 0, a numeric text its number (decimal,
    // "0x" hexadecimal, "Infinity"), any other text, object or list NaN.
    static double toNumber(const QJsonValue& value);
    static double toNumber(const QString& text);
    // The same read in place from an object's or array's element (as an iterator gives it),
    // without taking a copy of the value first.
    static double toNumber(QJsonValueConstRef value);

    // The number cut toward zero and wrapped modulo 2^32; NaN and infinities give 0.
    static qint32 toInt32(double number);
    static quint32 toUInt32(double number);
    static qint32 toInt32(const QJsonValue& value) { return toInt32(toNumber(value)); }
    static quint32 toUInt32(const QJsonValue& value) { return toUInt32(toNumber(value)); }
    static qint32 toInt32(QJsonValueConstRef value) { return toInt32(toNumber(value)); }

    // The text form of a value: texts as they are, numbers in their shortest form ("5", "1.5",
    // "1e+21"), true/false as "true"/"false", lists joined with ",", objects as
    // "[object Object]". Null gives a null text, which differs from "".
    static QString toText(const QJsonValue& value);
    static QString toText(QJsonValueConstRef value);
    static QString numberToText(double number);
    // Whether values of the type are numbers (integers of any width, reals).
    static bool isNumberType(QMetaType type);

    // Truthiness: false, 0, NaN, "" and null are false; everything else is true.
    static bool toFlag(const QJsonValue& value);
    static bool toFlag(QJsonValueConstRef value);
};
