#pragma once

// Reading a batch file of monthly data from another personnel system into a new import batch
// of the firm. Records of the exchange format (fields ended by "|") are staged as they came;
// between a line "sof" and a line "eof" the lines are the other system's rows, split at tabs,
// which the row converter turns into staging rows. A second file of salary rows is read after
// a main file that opened such a block. The whole reading is one transaction: the batch and
// its rows are stored together, or not at all.

#include "common/CAoVeta.h"
#include "db/CDaoImpZpracovane.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>

class CDaoProgress;
class CDaoZulpasDataPracovnik;

class CBoImpDavkaSoubor
{
public:
    // The other system's row converter: the row's fields and the run's state of the two
    // numbers it carries from row to row and the pairs of personal numbers it collects; the
    // answer is whether it staged anything.
    struct SapStav
    {
        qint32 konec = 0;
        qint32 posledniCislo = 0;
        std::map<QString, QString> pary;
    };
    using SapPrevod = std::function<int(qint32 davka, const CAoVeta& pole, SapStav& stav)>;

    struct Vysledek
    {
        qint32 davka = 0; // the new batch; 0 when nothing was staged or the reading failed
        qint32 sap = 0;   // 1 when the main file opened a block of the other system's rows
        QString chyba;    // why the reading failed; empty when it did not
        int radek = 0;    // the line of the failure, 0 for none
    };

    // The other system's rows go to the data-access object's converters, with the firm's
    // remuneration kind and weekly working time of `vychozi`.
    CBoImpDavkaSoubor(CDaoZulpasDataPracovnik& data, qint32 firma, QString firmaNazev,
                      const CDaoImpVychozi& vychozi = {});

    void SetSapPrevod(SapPrevod prevod) { m_sapPrevod = std::move(prevod); }
    void SetProgress(CDaoProgress* progress) { m_progress = progress; }

    // Reads the main file (may be empty) and, after a block of the other system, the second
    // one (may be empty) into a new batch. `utf8` decodes the files as UTF-8; a first line
    // with the byte-order mark switches to it as well.
    Vysledek ReadImpDavkaFile(const QString& hlavni, const QString& druhy, bool utf8);

    // A line cut into its trimmed fields at `oddelovac`: each separator ends a field, text after
    // the last one is a field when it is not empty.
    static CAoVeta RozdelitRadek(const QString& radek, QChar oddelovac);

private:
    bool cist(const QString& cesta, bool druhy, qint32 davka, bool& utf8, Vysledek& vysledek,
              bool& ulozeno);

    CDaoZulpasDataPracovnik& m_data;
    qint32 m_firma;
    QString m_firmaNazev;
    SapPrevod m_sapPrevod;
    CDaoProgress* m_progress = nullptr;
    SapStav m_stav;
};
