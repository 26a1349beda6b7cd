#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

// The INSERT, UPDATE or DELETE of rows of a table whose columns are fixed: the row's values
// come per call as a list in statement order (INSERT: the columns; UPDATE: the set columns,
// then the key; DELETE: the key). A value is a number (whole or real), a text, a date (QDateTime)
// or NULL (an invalid QVariant); an empty text counts as NULL, as in every composed statement.
//
// The UPDATE of a row read before also compares columns with their values as read (after the
// key, a number or a text each, never NULL): an empty value (0, an empty text) also matches
// NULL, which a row read with NULL gave as that value. When no row matches (another run
// changed a compared column or deleted the row since), the write is refused with
// CDaoException::kRowChanged.
class CDaoZapisRadku
{
public:
    enum class Druh
    {
        Insert,
        Update,
        UpdatePrecteneho, // the UPDATE of a row read before: its key and the compared columns
        Delete,           // the rows whose key columns (all or the leading ones) hold the values
    };

    CDaoZapisRadku(Druh druh, QString tabulka, QStringList sloupce, QStringList klic = {},
                   QStringList porovnane = {});
    // The same whose conditions go on after the compared columns with `doplnky`: each a whole
    // condition of the table's own names, any "?" in them bound, in order, after the key's
    // values and the compared ones.
    CDaoZapisRadku(Druh druh, QString tabulka, QStringList sloupce, QStringList klic,
                   QStringList porovnane, const QStringList& doplnky);

    Druh GetDruh() const { return m_druh; }
    const QString& GetTabulka() const { return m_tabulka; }
    const QStringList& GetSloupce() const { return m_sloupce; }
    const QStringList& GetKlic() const { return m_klic; }
    const QStringList& GetPorovnane() const { return m_porovnane; }
    // The statement with "?" for every value, names without brackets. A compared column, one
    // value in the caller's list, binds two there: the empty value of its type, then the value
    // read ("COALESCE(c,?)=?").
    const QString& GetPripravenyText() const { return m_pripravenyText; }
    // An insert's statement of `radku` rows, their values one row after another in the order
    // of the single row's (VALUES (?,...),(?,...)). Made once for each count and kept, so that
    // the statement owner finds its statement by the text's characters, as the single row's.
    QString GetPripravenyTextRadku(qsizetype radku) const;

    // An employee column (its name in lower case) whose values in every row the statement
    // changes are values it binds: the positions of those among the bound values (an insert's
    // value; the key's value of an update or a delete, and an update's new value of a key
    // column it also sets). A column the statement neither writes nor chooses by, and one an
    // update sets without choosing by it, is not listed: its values are not known before.
    struct SloupecPracovnika
    {
        std::string nazev;
        std::vector<qsizetype> hodnoty;
    };
    const std::vector<SloupecPracovnika>& GetSloupcePracovnika() const
    {
        return m_sloupcePracovnika;
    }

private:
    Druh m_druh;
    QString m_tabulka;
    QStringList m_sloupce;
    QStringList m_klic;
    QStringList m_porovnane;
    QString m_pripravenyText;
    std::vector<SloupecPracovnika> m_sloupcePracovnika;
    // The texts of several rows made so far; shared by the copies.
    struct TextyRadku;
    std::shared_ptr<TextyRadku> m_textyRadku;
};
