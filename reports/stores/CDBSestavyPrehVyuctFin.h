#pragma once

// The store of the financial-settlement overview (ZSEST_PREHVYUCTFIN): the printed lines, texts
// and values of the last run per firm, report user and data code.

#include "db/recordsets/ZsestPrehVyuctFin.h"
#include "reports/stores/CAoPrehVyuctFinHodnota.h"
#include "reports/stores/CAoPrehVyuctFinRadek.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <memory>
#include <utility>
#include <vector>

template <class Vazba> class CDaoSestTabulka;

class CDBSestavyPrehVyuctFin
{
public:
    explicit CDBSestavyPrehVyuctFin(CDBSestavy& rozsah);
    ~CDBSestavyPrehVyuctFin();

    // One row as the three inserts below write it.
    using PrehVyuctFinZapis = ::PrehVyuctFinZapis;
    void CreatePrehVyuctFin();
    void BeginPrehVyuctFin(quint16 kodData);
    void EndPrehVyuctFin(quint16 kodData) { Q_UNUSED(kodData); }
    void ClosePrehVyuctFin();
    // A printed line (firm level, month 0).
    void InsertPrehVyuctFinRadek(quint16 kodData, qint32 firmaId, qint32 poradi, qint32 kod,
                                 const QString& popis, qint16 formatRad, qint16 formatHod);
    // A firm-level value with a text.
    void InsertPrehVyuctFinText(quint16 kodData, qint32 firmaId, qint32 poradi, qint32 kod,
                                qint16 skupina, const QString& text, qint32 hodnota);
    // A value of an employee (0: the firm) and month (0: the period).
    void InsertPrehVyuctFinHodnota(quint16 kodData, qint32 firmaId, qint32 pracovnik, qint16 mesic,
                                   qint32 kod, qint16 skupina, qint32 hodnota);
    // Firm-level lines of the code range (bounds included) by order number: those of line
    // format 200, and those of every other format. The list is appended to.
    void ReadPrehVyuctFinRadky200(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                  std::vector<CAoPrehVyuctFinRadek>& radky) const;
    void ReadPrehVyuctFinRadky(quint16 kodData, qint32 kodOd, qint32 kodDo,
                               std::vector<CAoPrehVyuctFinRadek>& radky) const;
    // Firm-level rows of the other line formats by group and code; the first row of a code in
    // a group wins.
    using PrehVyuctFinSkupiny = std::map<qint16, std::map<qint32, CAoPrehVyuctFinHodnota>>;
    void ReadPrehVyuctFinSkupiny(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                 PrehVyuctFinSkupiny& skupiny) const;
    // The month values added up per code (of one group); an existing key keeps its value.
    void ReadHodnVyuctFin(quint16 kodData, qint16 skupina, qint32 kodOd, qint32 kodDo,
                          std::map<qint32, qint32>& hodnoty) const;
    void ReadCelkVyuctFin(quint16 kodData, qint32 kodOd, qint32 kodDo,
                          std::map<qint32, qint32>& hodnoty) const;

private:
    void vlozPrehVyuctFin(quint16 kodData, const PrehVyuctFinZapis& zapis);
    void ctiPrehVyuctFinRadky(quint16 kodData, qint32 kodOd, qint32 kodDo, const char* format,
                              std::vector<CAoPrehVyuctFinRadek>& radky) const;
    CDaoSqlText prehVyuctFinFiltr(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                  const char* format) const;
    std::unique_ptr<CDaoSestTabulka<VazbaPrehVyuctFin>> m_prehVyuctFin;

    SestavyUlozisteZaklad m_zaklad;
};
