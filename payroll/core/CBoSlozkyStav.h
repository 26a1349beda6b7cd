#pragma once

#include "common/CAoUcet.h"
#include "db/CDaoSlozkyCil.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/CAoPopisSlozkaText.h"
#include "payroll/base/CAoRozlozeni.h"

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class CAoObdobi;
class CAoParamDDX;
class CBoMzdaS;
class CBoNeprS;
class CBoObdobiVUziti;
class CBoUzivatel;
class CBoValutyStav;
class COleDateTime;
class CDaoZulpasDataPrihlaseni;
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
    // The number-exchange options (hours and minutes) and the currencies and countries that the
    // value texts show; none shows no currency or country and the default hour form.
    void SetParamDDX(const CAoParamDDX* param) { m_pParamDDX = param; }
    void SetValutyStav(const CBoValutyStav* valuty) { m_pValuty = valuty; }
    // The current period, the selected past period (year 0 while none is selected) and the
    // logged-in user, for the tests of what a clerk may enter; none answers as no past period
    // and a user without rights.
    void SetStavPrihlaseni(const CAoObdobi* aktualni, const CAoObdobi* minule,
                           const CBoUzivatel* uzivatel)
    {
        m_pAktualni = aktualni;
        m_pMinule = minule;
        m_pUzivatel = uzivatel;
    }

    // Empties the accounts, texts, definitions, layouts and shortcut letters.
    void Clear();
    // Empties the catalogue and fills it for the firm in the loading order: the texts of the
    // language with the built-in layouts, the definitions by code, the chart of accounts.
    void Load(CDaoZulpasDataPrihlaseni& data, qint32 firma, quint8 jazyk);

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
    // The long description of a calculation method, shown in the monthly forms' bar: the text
    // 500 after the method's name text (2000 + method, 2200 + method for 100 to 119); empty
    // for method 0 and a method without one.
    static void GetVypocetPopis(quint8 vypocet, QString& text);
    // The shortcut letters with the code of the first component that brought each, in letter
    // order (the lists build their Ctrl+letter shortcuts from them).
    const std::map<QChar, quint16>& GetPismena() const { return m_pismena; }
    // The components whose texts carry a shortcut letter, in the catalogue's order (the order
    // their texts came in), one pair (letter, code) each.
    const std::vector<std::pair<QChar, quint16>>& GetPismenaPoradi() const
    {
        return m_pismenaPoradi;
    }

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
    // The tax-treatment byte: income for sickness benefits (0x40) for the wages and absences.
    static quint8 GetDefaultDanZapocet(const CAoObdobi& obdobi, qint32 kod);
    static quint32 GetDefaultInfKategor(qint32 kod);
    // The summation parts of wages and absences; the second without the hourly-wage bit 0x40.
    static quint32 GetDefaultInfSumaceZaklad(qint32 kod);
    static quint32 GetDefaultInfSumaceNepr(qint32 kod);
    // Single base bits of the basic wages. The writers of built-in definitions OR together the
    // basic part, the period part and the parts 0x100, 0x200, 0x1000, 0x400 and Nula; 0x800 is
    // read alone.
    static quint32 GetDefaultInfSumace100(const CAoObdobi& obdobi, qint32 kod);
    static quint32 GetDefaultInfSumace200(const CAoObdobi& obdobi, qint32 kod);
    static quint32 GetDefaultInfSumace400(const CAoObdobi& obdobi, qint32 kod);
    static quint32 GetDefaultInfSumace800(const CAoObdobi& obdobi, qint32 kod);
    static quint32 GetDefaultInfSumace1000(const CAoObdobi& obdobi, qint32 kod);
    static quint32 GetDefaultInfSumaceNula(const CAoObdobi& obdobi, qint32 kod);
    // The whole built-in summation mask of a code in the period, in the writers' order.
    quint32 GetDefaultInfSumace(const CAoObdobi& obdobi, qint32 kod) const;

    // ---- what a clerk may do with a code ----
    static bool IsKodNevkladany(quint16 kod);
    bool IsSlozkaNevkladana(quint16 kod) const;
    bool IsSlozkaEvidencni(quint16 kod) const;
    // With rights bit 0x20 every code but 3014 and 10002 is read-only; otherwise the computed
    // tax and insurance codes only.
    bool IsKodPouzeCteni(quint16 kod) const;
    bool IsSlozkaPouzeCteni(quint16 kod) const;
    bool IsSlozkaNepritomnosti(quint16 kod) const;
    // Whether the component may be chosen for an employee's absence interval.
    bool IsPracNepritKod(quint16 kod) const;
    bool IsNemocSlozka(quint16 kod) const { return IsNemocenskaDavka23(kod); }
    bool IsNemocDavka(quint16 kod) const;
    bool IsOcrDavka(quint16 kod) const;
    bool IsMaterDavka(quint16 kod) const;
    static bool IsKod2800(quint16 kod) { return kod == 2800; }
    static bool IsKodVkladatelny(quint16 kod);
    bool IsSlozkaVkladatelna(quint16 kod) const;
    // Whether an item of the code may be entered in the selected past period.
    bool IsKodMinulehoObdobi(quint16 kod) const;
    bool IsSlozkaMinulehoObdobi(quint16 kod) const;
    // Whether the code, or the component with its method, exists in the period's year.
    static bool IsKodPlatnyVObdobi(quint16 kod, const CAoObdobi& obdobi);
    bool IsSlozkaPlatnaVObdobi(quint16 kod, const CAoObdobi& obdobi) const;

    // ---- walking the defined codes of a range ----
    using PoziceSlozky = std::map<quint16, CAoPopisSlozka>::const_iterator;
    // The first defined code from `od` to `do_` at or after the position (from the first
    // definition for FindPrvniPopis), written to `kod`; EndPopis() and `kod` unchanged when
    // there is none.
    PoziceSlozky FindPrvniPopis(quint16 od, quint16 do_, quint16& kod) const;
    PoziceSlozky FindDalsiPopis(PoziceSlozky pozice, quint16 od, quint16 do_, quint16& kod) const;
    PoziceSlozky EndPopis() const { return m_popisy.end(); }

    // ---- statistics categories ----
    // The string id of the category's name and its bit (0 to 31; else 4530 and 0).
    static qint32 GetStatKategorieText(int index);
    static quint32 GetStatKategorieBit(int index);
    // The mask with the bit added; a supplement or a compensation displaces the others of its
    // kind.
    static quint32 PridejStatKategorii(quint32 maska, quint32 bit);
    // The built-in category masks of the four statistics recalculations.
    static quint32 GetDefaultStatPAMID(qint32 kod);
    static quint32 GetDefaultStatROPO(qint32 kod);
    static quint32 GetDefaultStatISP(qint32 kod);
    static quint32 GetDefaultStatP104(qint32 kod);

    // ---- how much of a wage item enters a base ----
    // The values of a wage item that the bases read.
    struct HodnotyMzdy
    {
        quint16 kod = 0;
        qint32 hodnota = 0;
        qint32 sazba = 0;
        qint32 pocjed = 0;
        qint32 pocdal = 0;
    };
    // The item's share of the base of the summation bit, by the method of its component; a
    // monthly or annual amount is scaled by the coefficient unless it is 1 or the component has
    // a fixed amount (summation bit 0x2000). Koruny rounds to whole hundreds of units.
    qint64 GetZakladKoruny(const HodnotyMzdy& mzda, quint32 bit, double koeficient) const;
    qint64 GetZakladHodnota(const HodnotyMzdy& mzda, quint32 bit, double koeficient) const;
    qint64 GetZakladBezKoeficientu(const HodnotyMzdy& mzda, quint32 bit) const;
    // The amount, second value and count of an item of the monthly methods; the outputs stay
    // as passed for other methods. Always 0.
    int GetHodnotyMzdy(const HodnotyMzdy& mzda, qint64& castka, qint32& druha, qint32& pocet) const;
    // The same read from the item itself.
    qint64 GetZakladKoruny(const CBoMzdaS& mzda, quint32 bit, double koeficient) const;
    qint64 GetZakladHodnota(const CBoMzdaS& mzda, quint32 bit, double koeficient) const;
    qint64 GetZakladBezKoeficientu(const CBoMzdaS& mzda, quint32 bit) const;
    int GetHodnotyMzdy(const CBoMzdaS& mzda, qint64& castka, qint32& druha, qint32& pocet) const;

    // ---- accounts ----
    // Kind 1 is a debit account, every other kind a credit account; an account code already
    // held in that map takes all values of the record.
    void SetUcet(qint32 ucet_kod, quint8 druh_uctu, const CAoUcet& ucet);
    // From the debit map when it is there, else from the credit map.
    void RemoveUcet(qint32 ucet_kod);
    const CAoUcet* FindUcetMd(qint32 ucet_kod) const;
    const CAoUcet* FindUcetDal(qint32 ucet_kod) const;
    // The debit and credit account lists in ascending account code, as the definition
    // form offers them.
    const std::map<qint32, CAoUcet>& GetUctyMd() const { return m_uctyMd; }
    const std::map<qint32, CAoUcet>& GetUctyDal() const { return m_uctyDal; }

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

    // ---- value texts of wage items by the layout of their method ----
    // The lines of the method's explanation: unit, what is entered; and its long help. Empty
    // without a layout or text.
    QString GetRozlozeniJednotka(quint8 vypocet) const;
    void GetRozlozeniZadani(quint8 vypocet, QString& text) const;
    void GetRozlozeniNapoveda(quint8 vypocet, QString& text) const;
    // A value in the form of its one-bit field mask; `kratce` picks the compact form. Mask
    // 0x1000000 leaves the text as passed.
    void FormatHodnota(QString& text, quint32 maska, qint32 hodnota, bool kratce) const;
    // Amounts with hundredths always show two decimals in 2008, else only when not 0.
    void FormatHodnotaObdobi(QString& text, quint32 maska, qint32 hodnota, const CAoObdobi& obdobi,
                             bool kratce) const;
    static void FormatHodnotaDatum(QString& text, quint32 maska, const COleDateTime& datum);
    // Days and half days with partly worked first and last days (minutes; negative for none).
    void FormatHodnotaDny(QString& text, quint32 maska, qint32 hodnota, qint16 minuty1,
                          qint16 minuty2, bool kratce) const;
    QString FormatHodnotaPole(quint8 vypocet, qint32 hodnota, bool kratce) const;
    QString FormatHodnotaPoleNeskryte(quint8 vypocet, qint32 hodnota, bool skryt,
                                      bool kratce) const;
    QString FormatHodnotaSoucet(quint8 vypocet, qint32 hodnota1, qint32 hodnota2,
                                bool kratce) const;
    QString FormatHodnotaSoucetObdobi(quint8 vypocet, qint32 hodnota1, qint32 hodnota2,
                                      const CAoObdobi& obdobi, bool kratce) const;
    // The main value: the sum field, else the low or the high count, else the count.
    QString FormatHodnotaHlavni(quint8 vypocet, qint32 hodnota, bool kratce) const;
    QString FormatHodnotaHlavniObdobi(quint8 vypocet, qint32 hodnota, qint32 datum) const;
    QString FormatHodnotaHlavniNeskryte(quint8 vypocet, qint32 hodnota, bool skryt,
                                        bool kratce) const;
    // The units of an item (`pocjed`) through the method's count fields: the whole count, its
    // high half and its low half, each the layout has, appended; empty without such fields.
    // `kratce` picks the compact forms.
    QString FormatPocetJednotek(quint8 vypocet, qint32 pocjed, bool kratce = false) const;
    // The same with the amounts in the form of the period's year.
    QString FormatPocetJednotekObdobi(quint8 vypocet, qint32 pocjed, const CAoObdobi& obdobi) const;
    // The base of a tax or insurance item from its two values (`sazba`, `pocjed`): their sum in
    // the layout's sum field, else the second value in its base field; empty without either.
    QString FormatZaklad(quint8 vypocet, qint32 hodnota1, qint32 hodnota2) const;
    QString FormatHodnotaRole8000000(quint8 vypocet, qint32 hodnota, bool kratce) const;
    QString FormatHodnotaRole8000000Neskryte(quint8 vypocet, qint32 hodnota, bool skryt,
                                             bool kratce) const;
    QString FormatHodnotaRole10000000(quint8 vypocet, qint32 hodnota, bool kratce) const;
    // The high or low count of the value as days, with partial days when a minute count is
    // given.
    QString FormatDnyRole10(quint8 vypocet, qint32 hodnota, qint16 minuty1, qint16 minuty2,
                            bool kratce) const;
    QString FormatDnyRole8(quint8 vypocet, qint32 hodnota, qint16 minuty1, qint16 minuty2,
                           bool kratce) const;
    // The low count of the extra word (the minutes of the counted days or shifts), or of the
    // value as FormatDnyRole8 gives it when the extra word is 0.
    QString FormatDnyRole8Soucet(quint8 vypocet, qint32 hodnota, qint32 dalsi, qint16 minuty1,
                                 qint16 minuty2, bool kratce) const;
    // The days of an absence item from its value word and its second value word.
    void FormatHodnotaNepr(QString& text, quint8 vypocet, qint32 hodnota, qint32 hodnota2,
                           qint16 minuty1, qint16 minuty2, bool kratce) const;
    void FormatHodnotaNeprNeskryte(QString& text, quint8 vypocet, qint32 hodnota, qint32 hodnota2,
                                   qint16 minuty1, qint16 minuty2, bool skryt, bool kratce) const;
    // The same of the absence item: its days are held in `pocjed` (the low and the high half,
    // as the layouts' roles 8 and 16 read them), the second value word is `pocdal`.
    void FormatHodnotaNepr(QString& text, quint8 vypocet, const CBoNeprS& neprit, qint16 minuty1,
                           qint16 minuty2, bool kratce) const;
    void FormatHodnotaNeprNeskryte(QString& text, quint8 vypocet, const CBoNeprS& neprit,
                                   qint16 minuty1, qint16 minuty2, bool skryt, bool kratce) const;
    QString FormatHodnotaPole2(quint8 vypocet, qint32 hodnota, bool kratce) const;
    QString FormatDatumRole20(quint8 vypocet, const COleDateTime& datum, bool kratce) const;
    static QString FormatDnyHodiny(qint16 dny, qint16 minuty, bool kratce);
    static QString FormatDnyHodiny2(qint16 dny, qint16 minuty1, qint16 minuty2, bool plus,
                                    bool kratce);
    // Minutes in the form of the method's minute field (the low count), with the partly worked
    // first and last days (negative for none); empty when the method has no such field.
    QString FormatCasMetody(quint8 vypocet, qint32 minuty, qint16 minuty1, qint16 minuty2,
                            bool kratce = false) const;
    // A day count in the form of the method's day field (the high count); empty without one.
    QString FormatHodnotaMetody(quint8 vypocet, qint16 hodnota, bool kratce = false) const;
    // "month/year" of the twelve months that end with the month before the period in use;
    // empty for month 0.
    QString FormatMesicZpet(quint8 mesic) const;
    // The first day of that month; a null date for month 0.
    COleDateTime GetDatumMesicZpet(quint8 mesic) const;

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
    // The period in use; 0/0 without a period state.
    CAoObdobi obdobiVUziti() const;

    std::map<qint32, CAoUcet> m_uctyMd;
    std::map<qint32, CAoUcet> m_uctyDal;
    std::map<quint16, CAoPopisSlozkaText> m_texty;
    std::map<quint16, CAoPopisSlozka> m_popisy;
    std::map<quint8, CAoRozlozeni> m_rozlozeni;
    std::map<QChar, quint16> m_pismena;
    std::vector<std::pair<QChar, quint16>> m_pismenaPoradi;

    const CAoStavKonfigHodnoty* m_pKonfig = nullptr;
    const CBoObdobiVUziti* m_pObdobi = nullptr;
    const CAoObdobi* m_pAktualni = nullptr;
    const CAoObdobi* m_pMinule = nullptr;
    const CBoUzivatel* m_pUzivatel = nullptr;
    const CAoParamDDX* m_pParamDDX = nullptr;
    const CBoValutyStav* m_pValuty = nullptr;
};
