#pragma once

#include <QString>
#include <QUtf8StringView>
#include <QVariant>
#include <QtGlobal>
#include <vector>

// The current row of a select read row by row: its values by column number.
class CDaoRadekSelectu
{
public:
    virtual ~CDaoRadekSelectu() = default;
    // The number of the row's columns.
    virtual int PocetSloupcu() const = 0;
    // The whole number of the column (0 for NULL).
    virtual qint64 Cislo(int sloupec) const = 0;
    // The stored value of the column where it is a whole number (as Hodnoty gives it in a
    // qlonglong); false for any other value (NULL, a real, a text, bytes).
    virtual bool CeleCislo(int sloupec, qint64& cislo) const = 0;
    // The text of the column (empty for NULL).
    virtual QString Text(int sloupec) const = 0;
    // The text of the column as its stored UTF-8 bytes, without a copy: valid only while the
    // row is the current one (empty for NULL).
    virtual QUtf8StringView TextUtf8(int sloupec) const = 0;
    // The column's value where it is stored as a text, as Hodnota gives it, or a null text for
    // NULL, into `text`; false for any other value (a whole number, a real, bytes), whose text
    // is Hodnota's to make (Text gives SQLite's own form of a real).
    virtual bool UlozenyText(int sloupec, QString& text) const = 0;
    // The value of the column as Hodnoty gives it, made alone.
    virtual QVariant Hodnota(int sloupec) const = 0;
    // Every value of the row in column order, each as a read of whole rows gives it
    // (CDaoODBCDatabase::RunRead), into `hodnoty`, which takes the row's number of columns.
    virtual void Hodnoty(std::vector<QVariant>& hodnoty) const = 0;
};
