#pragma once

#include "common/CAoSestParam.h"
#include "common/UserPrompt.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CAoPlatbaInfo.h"

#include <QString>
#include <map>
#include <memory>

class CAoPlatba;
class CAoSberneMedium;
class CBoSrazkaS;
class CDBSestavyPlatby;

// The source of the deductions overview, the collective payment orders and their control list
// (data code 7): every advance, deduction and payout of a processed month that is to be paid
// becomes a payment row of ZSEST_PLATBY_CR at once; when the run is saved the rows are
// numbered and grouped into collective orders. A bank transfer that cannot be paid (an invalid
// account or symbol) is told to the error sink with the employee's name; the source then takes
// no further part and makes no firm payments, and the rows it wrote before are numbered.
class CBoZdrojSrazky : public CBoZdroj
{
public:
    static constexpr quint16 kKod = 7;

    // Empties the report user's payments. Without a sink the failure goes to the program's
    // error box.
    CBoZdrojSrazky(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice,
                   ShowMessage chyby = {});
    ~CBoZdrojSrazky() override;

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    bool IsActive() const override;
    // Numbers the rows and cuts the collective orders.
    void FlushData() override;

    void SetChyby(ShowMessage chyby) { m_chyby = std::move(chyby); }
    bool IsSelhal() const { return m_selhal; }
    // The most payments one collective order holds: line 1 of the list parameters, capped at
    // the form's capacity (line 2: 0 gives 10, 1 gives 17, 2 gives 40, others 10).
    static qint32 PrikazuNaFormular(const QString& parametry);
    qint32 GetPrikazuNaFormular() const { return m_prikazu; }
    // The amount above which an order is cut (line 3 of the list parameters; 0 no limit).
    qint32 GetLimitPrikazu() const { return m_limit; }

    // The firm's own payments the run has summed so far, in crowns, by payment key with the
    // payment code of the firm payment (500 to 503 taxes, 504 statutory insurance, 505 the
    // levy for not employing disabled persons, 506 the FKSP contribution, 3016 social and 3025
    // health insurance); filled when the run is saved.
    const std::map<CAoPlatbaInfo, qint64>& GetPlatbyFirmy() const { return m_platbyFirmy; }

    // The item's accounting key: twenty lines, each ended by a line feed. The accounts of the
    // item's component (a firm payment's pseudo-code books as its tax, levy or fund
    // component), or of the collecting medium that pays it, with their masks expanded for the
    // department and the cost objects; the cost objects' names the accounts ask for, every
    // cost object's name, and the component's budget classification.
    QString MakeUcetniKlic(const CAoPlatba& platba, qint32 utvar, const CAoZarazeniUcet& naklady,
                           const CAoSberneMedium* medium) const;

private:
    // The sums of one employee month for the firm's own payments.
    void secist(const class CBoPracMes& mesic, bool platit, bool pojistit, bool vybrane);
    CAoPlatbaInfo klic(quint16 kod, qint32 utvar, qint32 prijemce) const;
    void AddPlatbaFirmy(CAoPlatbaInfo klic, quint16 kod, qint64 castka);
    // Turns the sums into the firm's payments and writes them; false when one could not be
    // paid (the source has then failed).
    // The advance tax and withholding tax that the month's tax state holds as overpaid to
    // each tax office lower what this run pays it.
    void odecistPreplatkyDane();
    bool VytvoritPlatbyFirmy();
    void vyprazdnitSouhrny();
    // Builds and writes the payment of one advance, deduction or payout; false when it
    // cannot be paid (the source has then failed).
    bool AddSrazkaPlatba(const CBoSrazkaS& polozka, qint32 utvar);
    // The name of a payee organisation; empty when there is none.
    QString nazevPrijemce(qint32 org) const;
    // Puts the item on its collecting or payment medium and writes it.
    bool ZapisPlatbu(CAoPlatba& platba, qint32 utvar, const CAoZarazeniUcet& naklady);
    // Writes the item as it stands after the account and symbol check; false when the check
    // failed (the source has then failed).
    bool zapsatRadek(const CAoPlatba& platba);
    // One payment per collecting medium that took items, of their total, and one of their fees
    // where the medium pays them apart; false when one could not be paid.
    bool VytvoritPlatbySberMedii();
    void selhat(const QString& zprava);
    // Numbers the written rows into the overview and the collective orders, and marks the
    // collecting media's files to be made anew.
    void ocislovat();

    // The run's payments, written through this source's own store of them.
    std::unique_ptr<CDBSestavyPlatby> m_platby;
    CAoSestParam m_parametry;
    ShowMessage m_chyby;
    bool m_selhal = false;
    bool m_ocislovano = false;
    qint32 m_prikazu = 10;
    qint32 m_limit = 0;
    // The cost objects of the employee month being paid.
    CAoZarazeniUcet m_naklady;
    // Sums by payment key, in crowns: taxes of the employees the run selects by the payout
    // flag and of the others, health insurance, the employees' social and pension insurance
    // and the employer's assessment bases.
    std::map<CAoPlatbaInfo, qint64> m_zalohovaDanVyb;
    std::map<CAoPlatbaInfo, qint64> m_zalohovaDan;
    std::map<CAoPlatbaInfo, qint64> m_srazkovaDanVyb;
    std::map<CAoPlatbaInfo, qint64> m_srazkovaDan;
    std::map<CAoPlatbaInfo, qint64> m_zdravotni;
    std::map<CAoPlatbaInfo, qint64> m_socialniZamestnanec;
    std::map<CAoPlatbaInfo, qint64> m_socialniZaklad;
    std::map<CAoPlatbaInfo, qint64> m_duchodoveZaklad;
    // The sickness wage compensations the employer paid, half of which the premium is lowered
    // by.
    std::map<CAoPlatbaInfo, qint64> m_nahradyMzdy;
    // The employer's premium supplements of the employees' social premiums, the sickness
    // benefits the employer paid, and the premium discounts with their corrections (hundredths).
    std::map<CAoPlatbaInfo, qint64> m_socialniNavic;
    std::map<CAoPlatbaInfo, qint64> m_davky;
    std::map<CAoPlatbaInfo, qint64> m_slevy;
    std::map<CAoPlatbaInfo, qint64> m_opravySlev;
    // The quarter's statutory-insurance bases by payee, kept in the quarter's last month.
    std::map<CAoPlatbaInfo, qint64> m_zakonneZaklad;
    // The bases of the contribution to the cultural and social needs fund by payee.
    std::map<CAoPlatbaInfo, qint64> m_fkspZaklad;
    std::map<CAoPlatbaInfo, qint64> m_platbyFirmy;
};
