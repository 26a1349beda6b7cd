#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoROPOParam.h"
#include "common/CAoUcet.h"
#include "common/CAoUcetniMedium.h"
#include "payroll/rules/CAoNakladyInfo.h"
#include "platform/COleDateTime.h"
#include "reports/CBoUcetniDavka.h"
#include "reports/CBoZdroj.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <map>
#include <memory>

class CAoPlatbaKonfig;
class CAoSestParam;
class CBoMzdaS;
class CBoPomerMes;
class CBoSrazkaS;
class CBoZdrojeTovarna;

// The payroll accounting postings of a run (report definitions of list type 1): every wage
// item of the selected employees' computed months is posted by the medium's rules to the
// accounts of its component, postings with equal keys are summed, and the source's end (after
// a complete or a cancelled run) writes the firm-level corrections and the summed postings to
// ZSEST_DAVKA_UCETNI after the rows of itemised accounts, which are written as they are made.
// The medium's previous batch goes when the source opens.
class CBoZdrojUcetnictvi : public CBoZdroj
{
public:
    static constexpr quint8 kTypLst = 1;

    // Cost source, cost centre, activity, job order; 0 for none.
    using KlicNakladu = std::array<qint32, 4>;

    // An office's sums for the firm-level corrections of the write-out.
    struct CAoUradSoucty
    {
        qint32 zaklad = 0;
        qint32 zauctovano = 0;
        qint32 uprava = 0;
    };
    using UradMapa = std::map<qint32, CAoUradSoucty>;

    // What every posting of one employee month (or of the write-out) shares.
    struct Kontext
    {
        const QStringList* pracovnik = nullptr; // [0] personal number, [1] register, [4] name
        const QStringList* pomer = nullptr;     // [0] relation-kind text, [1] function text
        KlicNakladu klicPracovnika{};
        KlicNakladu klicPomeru{};
        qint32 utvar = 0;
        qint32 financniUrad1 = 0;
        qint32 financniUrad2 = 0;
        qint32 socSprava = 0;
        qint32 zdrPojistovna = 0;
        qint32 pojKooper = 0;
        qint32 zpsOdvody = 0;
        qint32 orgFksp = 0;
    };

    CBoZdrojUcetnictvi(CDBSestavy* sestavy, const CAoZdrojParam& param,
                       const CAoSestParam* definice);
    ~CBoZdrojUcetnictvi() override;

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

    // ---- the posting road: routine, medium settings, sign and distribution, builder ----
    void PostMzda(const Kontext& k, const CBoMzdaS& polozka, const CBoSrazkaS* prijemce);
    void PostPodleMedia(const Kontext& k, qint32 castka, const CAoUcet* md, const CAoUcet* dal,
                        const CBoMzdaS& polozka, const COleDateTime& datum1,
                        const COleDateTime& datum2, const CBoSrazkaS* prijemce,
                        const CAoPlatbaKonfig* konfig, const QString& banka);
    void PostCastka(const Kontext& k, bool negovat, qint32 castka, const CAoUcet* md,
                    const CAoUcet* dal, const CBoMzdaS& polozka, const COleDateTime& datum1,
                    const COleDateTime& datum2, const CBoSrazkaS* prijemce,
                    const CAoPlatbaKonfig* konfig, const QString& banka, bool v, bool w,
                    bool strana, int druh);
    void BuildZapis(const Kontext& k, qint32 castka1, qint32 castka2, const CAoUcet* md,
                    const CAoUcet* dal, const CBoMzdaS& polozka, const KlicNakladu& explicitni,
                    const COleDateTime& datum1, const COleDateTime& datum2,
                    const CBoSrazkaS* prijemce, const CAoPlatbaKonfig* konfig, const QString& banka,
                    bool v, bool w, bool strana, int druh);
    // The 29 texts of a posting key. `ucetMd` and `ucetDal` are each the group, the synthetic
    // part and its expansion, the analytic part and its expansion; `rozpocet` chapter, item,
    // paragraph, sub-item, record item, purpose source, competent person, action; `naklady`
    // source, centre, activity, job order.
    static QStringList MakeKlic(const COleDateTime& datum1, const COleDateTime& datum2,
                                const std::array<QString, 5>& ucetMd,
                                const std::array<QString, 5>& ucetDal,
                                const std::array<QString, 8>& rozpocet, const QString& divize,
                                const std::array<QString, 4>& naklady, const QString& banka,
                                bool strana, int druh);

    // ---- firm-level postings of the finishing step ----
    // The employer's premiums on each office's summed base less what the employees' months
    // posted, and the office's drawings of compensation and discounts.
    void WriteRozdilyPojistneho();
    // The net tax overpayments of the month (bank mode only).
    void WritePreplatkyDane();
    // The statutory liability insurance of a quarter's last month.
    void WriteZakonnePojisteni();
    // The yearly levy for not employing disabled persons, in December.
    void WriteOdvodOzp();
    void WriteFksp();
    // The bank mode's negative office balances.
    void WriteSaldaUradu();
    // ---- bank mode ----
    // A payee item addressed to the office that the item's payment kind is paid to.
    CBoSrazkaS MakePlatbaUradu(const CBoMzdaS& polozka, qint32 castka, const Kontext& k) const;
    void AddSaldoUradu(qint32 castka, quint16 kod, const Kontext& k);
    const std::map<qint32, qint32>& GetSaldoSoc() const { return m_saldoSoc; }
    const std::map<qint32, qint32>& GetSaldoZdr() const { return m_saldoZdr; }
    const std::map<qint32, qint32>& GetSaldoZalohy() const { return m_saldoZalohy; }
    const std::map<qint32, qint32>& GetSaldoSrazkova() const { return m_saldoSrazkova; }

    // ---- cost keys and account look-ups ----
    qint32 GetKlicNakladu(int druh, const CBoMzdaS& polozka, qint32 explicitni, qint32 utvar,
                          const KlicNakladu& pracovnik, const KlicNakladu& pomer) const;
    // Department, source, centre, activity, job-order and division codes of a posting.
    std::array<QString, 6> GetNakladoveTexty(const Kontext& k, const CAoUcet* prvni,
                                             const CAoUcet* druhy, const CBoMzdaS& polozka,
                                             const KlicNakladu& explicitni) const;
    const CAoUcet* GetBeznyUcetMdCinnosti(const Kontext& k, const CBoMzdaS& polozka) const;
    const CAoUcet* GetBeznyUcetDalCinnosti(const Kontext& k, const CBoMzdaS& polozka) const;
    const CAoUcet* GetUcetMd(qint32 id) const;
    const CAoUcet* GetUcetDal(qint32 id) const;
    // The credit account with the same group, synthetic and analytic parts.
    const CAoUcet* FindUcetDal(const CAoUcet* ucet) const;
    static bool CanPostUcty(const CAoUcet* prvni, const CAoUcet* druhy, const CBoSrazkaS* prijemce,
                            const CAoPlatbaKonfig* konfig);

    // ---- dates of the period in use ----
    COleDateTime GetDatumVyuctovani() const;
    COleDateTime GetKonecObdobi() const;
    COleDateTime GetDatumPlatby(const CBoMzdaS& polozka, const COleDateTime& vychozi) const;

    // ---- what the run collected ----
    const CBoUcetniDavka& GetDavka() const { return *m_davka; }
    const CAoUcetniMedium& GetMedium() const { return m_medium; }
    bool IsPoPomerech() const { return m_poPomerech; }
    bool IsBankovniRezim() const { return m_medium.IsBeznyUcetProBanku(); }
    const UradMapa& GetSocOrg() const { return m_socOrg; }
    const UradMapa& GetDuchOrg() const { return m_duchOrg; }
    const UradMapa& GetNahradaCerpani() const { return m_nahradaCerpani; }
    const UradMapa& GetNahradaRefundace() const { return m_nahradaRefundace; }
    const UradMapa& GetSlevaCerpani() const { return m_slevaCerpani; }
    const UradMapa& GetKooperZaklady() const { return m_kooper; }
    const UradMapa& GetFkspZaklady() const { return m_fksp; }

private:
    struct Mesic;
    // The write-out of the run's end: the firm-level corrections, the bank mode's office
    // balances and the postings' rows.
    void zapsatDavku();
    void passZamestnavatelPrispevky(Mesic& m);
    void passKlice2007(Mesic& m);
    void passUprava2008(Mesic& m);
    void passZamestnavatel2008(Mesic& m);
    void passDane(Mesic& m);
    void passZalohy(Mesic& m);
    void passSrazky(Mesic& m);
    void passPomer(Mesic& m, quint16 cisloPp, CBoPomerMes& mes);
    void passCerpani(Mesic& m, quint16 cisloPp, CBoPomerMes& mes, const Kontext& kp);
    void nahrada(Mesic& m, const Kontext& kp, const CBoMzdaS& polozka, quint8 druhPomeru,
                 qint32 castka);
    void rozdelit(Mesic& m, quint16 kod, qint32 castka, bool zdravotni, bool zamestnanec,
                  const KlicNakladu& klicPojisteni);
    Kontext pomerKontext(const Mesic& m, quint16 cisloPp, CBoPomerMes& mes) const;
    void postPostavena(const Kontext& k, quint16 kod, qint32 castka, const KlicNakladu& naklady);
    bool isPolozkovy(const CAoUcet* ucet) const;
    // What the firm-level postings share: no employee, the firm's default offices.
    Kontext firmaKontext() const;
    // A firm-level item on the medium's correction cost objects.
    void postFirma(const Kontext& k, quint16 kod, qint32 castka);
    qint32 platbaOrg(quint16 druh, qint32 org, qint32 vychozi) const;
    // An account extension's text of kind 3 (the organisation's accounting code) or 4 to 6
    // (the variable, constant or specific symbol of the payee's bank connection).
    QString udajOrganizace(int druh, qint32 organizace, qint32 spojeni) const;
    qint32 platbaUtvar(quint16 druh, qint32 utvar, qint32 vychozi) const;
    // The source, centre, activity, job-order and division codes (places 1 to 5) of the ids as
    // the account flags `f` and `g` ask for them.
    std::array<QString, 6> kodyNakladu(const std::array<qint32, 4>& ids, qint32 stred, quint16 f,
                                       quint16 g) const;
    const CAoUcet* ucetPodleId(const std::map<qint32, CAoUcet>& ucty, qint32 id) const;
    // The payment configuration of the class for the department, or none.
    const CAoPlatbaKonfig* konfigPlatby(quint16 trida, qint32 utvar) const;

    CAoUcetniMedium m_medium;
    CAoNakladyInfo m_naklady;
    CAoROPOParam m_rozpocet;
    COleDateTime m_datumZalohy;
    CAoObdobi m_obdobiVUziti;
    bool m_poPomerech = false;
    std::unique_ptr<CBoUcetniDavka> m_davka;
    UradMapa m_socOrg;
    UradMapa m_duchOrg;
    UradMapa m_nahradaCerpani;
    UradMapa m_nahradaRefundace;
    UradMapa m_slevaCerpani;
    std::map<qint32, qint32> m_saldoZalohy;
    std::map<qint32, qint32> m_saldoSrazkova;
    std::map<qint32, qint32> m_saldoSoc;
    std::map<qint32, qint32> m_saldoZdr;
    UradMapa m_kooper;
    UradMapa m_fksp;
};

// Appends the three texts in their order at the end of the list.
void AppendTexts(QStringList& texty, const QString& a, const QString& b, const QString& c);

// Registers the accounting postings source for the report definitions of list type 1.
void RegisterZdrojUcetnictvi(CBoZdrojeTovarna& tovarna);
