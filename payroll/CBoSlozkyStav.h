#pragma once

#include "common/CAoUcet.h"
#include "db/CDaoSlozkyCil.h"
#include "payroll/CAoPopisSlozka.h"
#include "payroll/CAoPopisSlozkaText.h"
#include "payroll/CAoRozlozeni.h"

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <map>
#include <utility>

class CAoObdobi;
class CBoObdobiVUziti;
class CDaoZulpasData;
struct CAoStavKonfigHodnoty;

// The wage-component catalogue of the open firm: every defined component's definition and its
// texts in the user's language, the chart of accounts split into debit and credit accounts, the
// built-in value-field layouts of the calculation methods and the index of shortcut letters.
// It has no database access and no built-in fallback: the data services fill it (through the
// data layer's interface of the catalogue), and a code the firm has not defined answers 0,
// false or an empty text.
class CBoSlozkyStav : public CDaoSlozkyCil
{
public:
    CBoSlozkyStav() = default;
    CBoSlozkyStav(const CBoSlozkyStav&) = default;
    CBoSlozkyStav& operator=(const CBoSlozkyStav&) = default;
    ~CBoSlozkyStav() override = default;

    // ---- what the catalogue reads of the period state that holds it ----
    // The firm configuration, whose option `slozka_mkod` makes display names begin with the
    // mnemonic code; none shows names alone.
    void SetKonfig(const CAoStavKonfigHodnoty* konfig) { m_pKonfig = konfig; }
    // The period in use; none (no period state) answers the period tests with false.
    void SetObdobiVUziti(const CBoObdobiVUziti* obdobi) { m_pObdobi = obdobi; }

    // Empties the accounts, texts, definitions, layouts and shortcut letters.
    void Clear();
    // Empties the catalogue and fills it for the firm in the loading order: the texts of the
    // language with the built-in layouts, the definitions by code, the chart of accounts.
    void Load(CDaoZulpasData& data, qint32 firma, quint8 jazyk);

    // ---- definitions ----
    bool ExistsSlozka(quint16 kod) const;
    // Copies the definition; false and the record unchanged when the code has none.
    bool FindPopis(quint16 kod, CAoPopisSlozka& popis) const;
    // Creates the code's definition or overwrites it in place.
    void SetPopis(quint16 kod, quint8 vypocet, quint8 danzapocet, qint16 sazbaproc,
                  quint16 informace, quint32 infsumace, quint32 infkategor, quint32 infstatist,
                  quint32 infstat104, qint32 dat_ucet_kod, qint32 dal_ucet_kod, qint32 default_info,
                  qint32 default_sazba, qint32 default_pocjed, qint32 default_str,
                  qint32 default_cin, qint32 default_zak, qint32 default_org,
                  const QString& rozp_kapitola, const QString& rozp_kompetent,
                  const QString& rozp_paragraf, const QString& rozp_podpoloz,
                  const QString& rozp_polozka, const QString& rozp_ucelzdroj,
                  const QString& rozp_zazpoloz, const QString& rozp_akce);
    void SetPopis(quint16 kod, const CAoPopisSlozka& popis);
    void SetPopis(quint16 kod, const CDaoPopisSlozkaHodnoty& popis) override;
    // Removes the code's texts and definition; its shortcut letter stays in the index.
    void RemoveSlozka(quint16 kod);
    // The first code from `prvni` to `posledni` without a definition; false and 0 when none.
    bool NextFreeKod(quint16 prvni, quint16 posledni, quint16& kod) const;
    // Rewrites every defined code from `prvni` to `posledni` with the settings of the definition
    // pages ("Nastavit v celé skupině"); codes without definition are skipped.
    void SetSkupina(bool sUcty, bool sRozpoctem, bool sInfStatist, bool sInfStat104, bool sSumaci,
                    bool sDefaulty, quint16 prvni, quint16 posledni, quint16 maskaInformace,
                    quint16 hodnotyInformace, quint16 maskaInformace2, quint16 hodnotyInformace2,
                    quint32 sumaceVymazat, quint32 sumaceNastavit, quint32 infkategor,
                    quint32 infstatist, quint32 infstat104, qint32 dat_ucet_kod,
                    qint32 dal_ucet_kod, qint32 default_info, qint32 default_sazba,
                    qint32 default_pocjed, qint32 default_str, qint32 default_cin,
                    qint32 default_zak, qint32 default_org, const QString& rozp_kapitola,
                    const QString& rozp_kompetent, const QString& rozp_paragraf,
                    const QString& rozp_podpoloz, const QString& rozp_polozka,
                    const QString& rozp_ucelzdroj, const QString& rozp_zazpoloz,
                    const QString& rozp_akce);
    // Bit operations on a stored definition; the new mask, or 0 and no change without one.
    quint32 SetInfStatist(quint16 kod, quint32 bits);
    quint32 ClearInfStatist(quint16 kod, quint32 bits);
    quint32 ToggleInfStatist(quint16 kod, quint32 bits);
    quint32 SetInfStat104(quint16 kod, quint32 bits);
    quint32 ClearInfStat104(quint16 kod, quint32 bits);
    quint32 ToggleInfStat104(quint16 kod, quint32 bits);
    void SetInformace01(quint16 kod, bool on);
    void SetInformace20(quint16 kod, bool on);
    void SetInformaceLow(quint16 kod, quint16 value);

    // ---- texts and display ----
    bool FindText(quint16 kod, CAoPopisSlozkaText& text) const;
    // Creates or overwrites the code's texts; a letter not yet in the index is added for it.
    void SetText(quint16 kod, const QString& mnemo, const QString& nazev, const QString& zkratka,
                 QChar zkrklav) override;
    // The smallest code whose mnemonic code equals the text exactly; 0 for an empty text.
    quint16 FindKodByMnemo(const QString& mnemo) const;
    QString GetMnemo(quint16 kod) const;
    // The name, after the mnemonic code and a blank when the firm shows mnemonic codes.
    QString GetNazev(quint16 kod) const;
    QString GetZkratka(quint16 kod) const;
    // The menu text: mnemonic code and a tab (when shown), the name, with "&" before the first
    // occurrence of the shortcut letter, or at the front.
    QString GetMenuText(quint16 kod) const;
    // The group title (string 27100 + (code - 1000) / 10) and the sub-group title (28100 + ...);
    // empty when the string table has no such entry.
    static QString GetSkupinaText(quint16 kod);
    static QString GetPodskupinaText(quint16 kod);
    // The shortcut letters with the code of the first component that brought each, in letter
    // order (the lists build their Ctrl+letter shortcuts from them).
    const std::map<QChar, quint16>& GetPismena() const { return m_pismena; }

    // ---- attributes of the definition (0 or false for a code without one) ----
    quint8 GetVypocet(quint16 kod) const;
    bool IsDanZapocet08(quint16 kod) const { return pole(kod, &CAoPopisSlozka::danzapocet) & 0x08; }
    bool IsDanZapocet10(quint16 kod) const { return pole(kod, &CAoPopisSlozka::danzapocet) & 0x10; }
    // Average earnings; never for the methods KCS_CTVRTL and KCS_RDALSIPL.
    bool IsDanZapocet20(quint16 kod) const;
    bool IsDanZapocet40(quint16 kod) const { return pole(kod, &CAoPopisSlozka::danzapocet) & 0x40; }
    quint8 GetDanTrida(quint16 kod) const;
    bool IsDanTrida(quint16 kod, quint8 trida) const;
    // The tax percentage of the classes 2, 4 and 6; else 0.
    qint16 GetSazbaProc(quint16 kod) const;
    bool IsInformace01(quint16 kod) const { return GetInformace(kod) & 0x01; }
    bool IsInformace02(quint16 kod) const { return GetInformace(kod) & 0x02; }
    bool IsInformace04(quint16 kod) const { return GetInformace(kod) & 0x04; }
    bool IsInformace08(quint16 kod) const { return GetInformace(kod) & 0x08; }
    bool IsInformace10(quint16 kod) const { return GetInformace(kod) & 0x10; }
    bool IsInformace20(quint16 kod) const { return GetInformace(kod) & 0x20; }
    bool IsInformace80(quint16 kod) const { return GetInformace(kod) & 0x80; }
    quint16 GetInformace(quint16 kod) const override
    {
        return pole(kod, &CAoPopisSlozka::informace);
    }
    quint32 GetInfSumace(quint16 kod) const { return pole(kod, &CAoPopisSlozka::infsumace); }
    quint32 TestInfSumace(quint16 kod, quint32 maska) const;
    // The period is not looked at.
    bool IsInfSumace2000(const CAoObdobi& obdobi, quint16 kod) const;
    bool IsInfSumace4000(const CAoObdobi& obdobi, quint16 kod) const;
    // Bit 0x80 of the built-in period-dependent summation part of a defined code.
    bool IsVychoziSumaceObdobi80(const CAoObdobi& obdobi, quint16 kod) const;
    quint32 GetInfKategor(quint16 kod) const { return pole(kod, &CAoPopisSlozka::infkategor); }
    bool IsInfKategor02(quint16 kod) const;
    // 0, 1 or 3 for the listed absence codes, else the excused-absence bit of the summation.
    quint8 GetDruhAbsence(quint16 kod) const;
    quint32 GetInfStatist(quint16 kod) const { return pole(kod, &CAoPopisSlozka::infstatist); }
    quint32 GetInfStat104(quint16 kod) const { return pole(kod, &CAoPopisSlozka::infstat104); }
    qint32 GetUcetMd(quint16 kod) const { return pole(kod, &CAoPopisSlozka::dat_ucet_kod); }
    qint32 GetUcetDal(quint16 kod) const { return pole(kod, &CAoPopisSlozka::dal_ucet_kod); }

    // ---- built-in defaults of a code ----
    // The information word written for a component nobody typed.
    quint16 GetDefaultInformace(quint16 kod) const override;
    // The summation bit 0x80 of a code by its method and the period's year: 0 outside 1000 to
    // 1999.
    quint32 GetDefaultInfSumaceObdobi(const CAoObdobi& obdobi, quint16 kod) const;

    // ---- accounts ----
    // Kind 1 is a debit account, every other kind a credit account; an account code already
    // held in that map takes all values of the record.
    void SetUcet(qint32 ucet_kod, quint8 druh_uctu, const CAoUcet& ucet);
    // From the debit map when it is there, else from the credit map.
    void RemoveUcet(qint32 ucet_kod);
    const CAoUcet* FindUcetMd(qint32 ucet_kod) const;
    const CAoUcet* FindUcetDal(qint32 ucet_kod) const;

    // ---- value-field layouts of the calculation methods ----
    // The layouts by method, in ascending method order (the definition form offers from them
    // the methods whose kind has the bit of the component's group).
    const std::map<quint8, CAoRozlozeni>& GetRozlozeni() const { return m_rozlozeni; }
    // Registers the built-in layouts; a method that has one keeps it.
    void AddVestaveneRozlozeni() override;
    // Adds the layout of a method (at most eight mask and role pairs) unless it has one.
    void AddRozlozeni(quint8 vypocet, quint8 druh,
                      std::initializer_list<std::pair<quint32, quint32>> pary);
    // The role of the first (or the n-th, from 0) pair with the mask; 0 when none.
    quint32 GetDruhPole(quint8 vypocet, quint32 maska) const;
    quint32 GetDruhPoleN(quint8 vypocet, quint32 maska, int n) const;
    // The mask of the first pair with the role (role 0x10 also takes role 0x400000); 0 when none.
    quint32 GetPoleDruhu(quint8 vypocet, quint32 druhPole) const;
    quint32 GetPoleDruhu2(quint8 vypocet) const;
    // Which value field of the component's items a report variable reads: the role, and the
    // mask tried last.
    quint32 GetDruhNavesti(quint16 kod, int navesti) const;
    quint32 GetPoleNavesti(quint16 kod, int navesti) const;
    // Both at once: the role, with `maska` set to the mask tried last.
    quint32 FindPoleNavesti(quint16 kod, int navesti, quint32& maska) const;

    // ---- code classifications ----
    // Insurance groups with their heads 3016 (social), 3019 (pension) and 3025 (health); head 0
    // accepts any of them.
    static bool IsDanovaSkupina(quint16 kod, quint16 hlava);
    static bool IsSamostatnaSlozka(quint16 kod);
    static bool IsSamostatnaVeSkupine(quint16 kod, quint16 hlava);
    static bool IsHlavaSkupiny(quint16 kod);
    static bool IsKodPojisteniOrganizace(quint16 kod);
    static quint16 GetHlavaSkupinyOrganizace(quint16 kod);
    // False for the computed tax, insurance and parameter codes.
    static bool IsBeznaSlozka(quint16 kod);

    bool IsVypocetZtr(quint16 kod) const;
    bool IsVypocetZtr06(quint16 kod) const;
    bool IsVypocetZtr07(quint16 kod) const;
    bool IsVypocetNes07(quint16 kod) const;
    bool IsVypocetKar07(quint16 kod) const;
    bool IsVypocetNur07(quint16 kod) const;
    bool IsVypocetDavKarNur07(quint16 kod) const;
    bool IsVypocetDavOcrKarNur07(quint16 kod) const;
    bool IsVypocetNesDavOcrKarNur07(quint16 kod) const;
    bool IsDavka07NeboRocniZuctovani(quint16 kod) const;
    bool IsNemocenskaDavka23(quint16 kod) const;
    bool IsDavMinzKraceni(quint16 kod) const;
    bool IsDavMinz24(quint16 kod) const;
    bool IsVypocetPul(quint16 kod) const;
    bool IsNahradaProDruhDne(quint8 druhDne, quint16 kod) const;
    bool IsDavkaProDruhDne(quint8 druhDne, quint16 kod) const;

    static bool IsPrijmovaSkupina(quint16 kod);
    static bool IsMimomzdovaNahrada(quint16 kod);
    // Benefits 2400 to 2407 and 2450 from 2011 on (by the period in use).
    bool IsDavka2011(quint16 kod) const;
    // The amount with which a wage item enters the financial settlement overview, from the
    // relation's position in the month (-2 not yet begun), the item's origin, code and amount
    // (its value for mask 0x20); items of other origins count only with `jinePuvody`.
    qint32 GetCastkaDoPrehledu(qint8 stavPomeru, quint8 odkud, quint16 kod, qint32 castka,
                               bool jinePuvody) const;
    // The same for an employment relation and a wage item of the month.
    template <class Pomer, class Mzda>
    qint32 GetCastkaDoPrehledu(const Pomer& pomer, const Mzda& mzda, const CAoObdobi& mesic,
                               bool jinePuvody) const
    {
        return GetCastkaDoPrehledu(pomer.GetStavObdobi(mesic), mzda.GetOdkud(), mzda.GetKod(),
                                   mzda.GetHodnota(0x20), jinePuvody);
    }

private:
    const CAoPopisSlozka* popis(quint16 kod) const;
    // A field of the code's definition; 0 without one.
    template <class T> T pole(quint16 kod, T CAoPopisSlozka::*clen) const
    {
        const CAoPopisSlozka* p = popis(kod);
        return p ? p->*clen : T(0);
    }
    const CAoPopisSlozkaText* text(quint16 kod) const;
    bool slozkaMkod() const;

    std::map<qint32, CAoUcet> m_uctyMd;
    std::map<qint32, CAoUcet> m_uctyDal;
    std::map<quint16, CAoPopisSlozkaText> m_texty;
    std::map<quint16, CAoPopisSlozka> m_popisy;
    std::map<quint8, CAoRozlozeni> m_rozlozeni;
    std::map<QChar, quint16> m_pismena;

    const CAoStavKonfigHodnoty* m_pKonfig = nullptr;
    const CBoObdobiVUziti* m_pObdobi = nullptr;
};
