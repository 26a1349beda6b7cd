#pragma once

#include "common/UserPrompt.h"
#include "reports/CBoZdroj.h"

#include <QString>
#include <map>
#include <memory>

class CBoZdrojeTovarna;
class QSqlDatabase;

// The data source of a word-processor form report: for every employee month of the run it
// writes a row per employment relation valid in the month, with the firm's, the employee's and
// the relation's texts, into table PRAC_DATA of the report's own merge database, an SQLite
// file beside the report's documents made fresh at the start of the run. The mail-merge writer
// later merges the report's template with those rows.
class CBoZdrojWord : public CBoZdroj
{
public:
    // Makes the merge database; a failure is told through `chyby` and leaves the source inert.
    CBoZdrojWord(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice,
                 ShowMessage chyby = {});
    ~CBoZdrojWord() override;

    void Init(const CAoSestParam* definice) override;
    void BeginPracovnik(qint32 argument) override;
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

    bool IsChyba() const { return m_chyba; }
    const QString& GetCesta() const { return m_cesta; }

    // The merge database of a report: in the folder of the template text's second line, the
    // template's name, "-", the report id and ".mdb", the name cleaned.
    static QString GetCestaDatabaze(const QString& lstParam, quint16 kodLst);

private:
    void Selhani(const QString& pricina);

    QString m_cesta;
    QString m_spojeni;
    // The job classification names of the codes met so far in the run.
    std::map<QString, QString> m_kzamNazvy;
    ShowMessage m_chyby;
    bool m_chyba = false;
};

// Makes the source for the word-processor form reports (list type 8).
void RegisterZdrojWord(CBoZdrojeTovarna& tovarna);
