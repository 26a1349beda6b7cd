#pragma once

#include "db/recordsets/CAoP313Nesch.h"
#include "db/recordsets/CAoP313Pohl.h"
#include "db/recordsets/CAoP313Vedl.h"
#include "reports/CBoZdrojPotvrzObdobi.h"

#include <QtGlobal>
#include <map>
#include <tuple>
#include <vector>

class CAoPracNepritS;
class CBoSlozkyStav;
class CBoSrazkaS;
class CBoZdrojeTovarna;

// The employment certificate handed over when an employment ends (data code 76): per covered
// relation its data, the incapacity periods of the last 380 days before its end and the
// deductions running in its last month, with their payees and what was deducted so far.
class CBoZdrojPotvrz313 : public CBoZdrojPotvrzObdobi
{
public:
    static constexpr quint16 kKodData = 76;
    // The ending reason "serious breach of duty" of the firm's code list of ending reasons.
    static constexpr quint16 kKonecPorusenim = 1563;

    CBoZdrojPotvrz313(CDBSestavy* sestavy, const CAoZdrojParam& param,
                      const std::set<qint32>& pracovnici, IVolbyZapList* volby);

    void BeginPracovnik(qint32 argument) override;
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

    // The incapacity periods within 380 days before `konec`, from the absences newest first:
    // pieces of one incapacity are joined, a period reaching further back starts 379 days
    // before the end.
    static std::vector<CAoP313Nesch> NajitNeschopnosti(const std::vector<CAoPracNepritS>& absence,
                                                       const COleDateTime& konec,
                                                       const CBoSlozkyStav& slozky);

    // The certificate's row of a month's deduction item (payee aside); false for an item the
    // certificate leaves out.
    static bool SestavitRadek(const CBoSrazkaS& srazka, const CBoSlozkyStav& slozky,
                              const CAoObdobi& mesic, bool hlaseni, CAoP313Pohl& radek);
    // The month's row into the relation's rows: it updates the same deduction of an earlier
    // month, else it is added unless it has nothing to show. `srazenoDrive` is what the run's
    // earlier months deducted of the deduction: a row added only now (a deduction whose
    // earlier months had nothing to show, or whose previous deduction the engine does not
    // carry) counts it among what was deducted so far.
    static void ZaraditRadek(const CAoP313Pohl& radek, bool soudni, std::vector<CAoP313Pohl>& radky,
                             qint32 srazenoDrive = 0);

protected:
    void ParseParams(const CAoSestParam* definice) override;
    void DoplnitZapis(CAoPotvrz313Zapis& zapis) override;

private:
    void zpracovatSrazku(const CBoSrazkaS& srazka, const CAoObdobi& mesic, bool hlaseni,
                         quint16 pomer, std::vector<CAoP313Pohl>& radky);
    QString textPrijemce(quint8 zpusob, qint32 cil) const;

    std::vector<CAoP313Vedl> m_vedlejsi;
    std::map<quint16, std::vector<CAoP313Pohl>> m_pohledavky;
    // What the months walked so far deducted, per relation and deduction (code, kind and
    // sequence number).
    std::map<std::tuple<quint16, qint16, qint16, qint16>, qint64> m_srazenoVBehu;
    bool m_klasifikace = true;
};

// Registers the employment certificate's source with the provider of its options (null for the
// defaults).
void RegisterZdrojePotvrz313(CBoZdrojeTovarna& tovarna, IVolbyZapList* volby);
