#pragma once

#include "common/CAoMesCitace.h"
#include "common/CAoObdobi.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPomerDovS.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerOzpS.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPomerSumS.h"
#include "common/Datum.h"
#include "common/PoradiKlicu.h"
#include "common/VazbaZaznamu.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <list>
#include <map>

class CAoDataCache;
class CAoObdobi;
class CBoMzdyStroj;
class CBoPomerMes;

// One employment relation of the open employee (table PPOMER) with the relation's month rows,
// yearly holiday rows and previous-practice periods. The firm and employee keys come from the
// open employee; the record holds the relation number.
class CAoPracPomerS
{
public:
    CAoPracPomerS() = default;
    explicit CAoPracPomerS(quint16 cislo_pp) : cislo_pp(cislo_pp) {}
    // A relation known by its number, flags and kinds alone; every other field empty.
    CAoPracPomerS(quint16 cislo_pp, qint16 logicky_neuplny, quint16 priorit, quint8 druh,
                  quint8 druh07)
        : cislo_pp(cislo_pp), priorit(priorit), logicky_neuplny(logicky_neuplny), druh(druh),
          druh07(druh07)
    {
    }

    // The record's own fields (the PPOMER columns) equal; the row collections are saved
    // against their reference copies one by one.
    bool IsStejnyZaznam(const CAoPracPomerS& other) const;

    // The kind code of the code table valid for the month (from 2009 `druh07`, else `druh`),
    // modulo 50.
    quint8 GetDruhKod(const CAoObdobi& obdobi) const;
    // The text of that code from the table valid for the month.
    QString FormatDruh(const CAoObdobi& obdobi) const;
    // Where the relation from `praczac` to `prackon` stands against the month, by months:
    // -2 not yet begun, -1 ended, 0 the whole month, 1 begins in it, 2 ends in it, 3 begins and
    // ends in it. An empty start counts as earlier than any month, an empty end as open.
    // Inline: the computation asks for it at every step.
    qint8 GetStavObdobi(const CAoObdobi& obdobi) const
    {
        const bool maZacatek = praczac.GetStatus() == COleDateTime::valid;
        const bool maKonec = prackon.GetStatus() == COleDateTime::valid;
        return StavMesicu(obdobi, maZacatek, maZacatek ? m_mesicZacatku.Mesic(praczac) : 0, maKonec,
                          maKonec ? m_mesicKonce.Mesic(prackon) : 0);
    }
    // The month position of an interval whose start and end have the months `mesicOd` and
    // `mesicDo` (year times 256 plus month), where they are valid. The end is tested first, so
    // an interval ending before its start counts as ended; an empty start is earlier than any
    // month.
    static qint8 StavMesicu(const CAoObdobi& obdobi, bool maZacatek, int mesicOd, bool maKonec,
                            int mesicDo)
    {
        const int mesic = obdobi.rok * 256 + obdobi.mesic;
        const bool zacinaVMesici = maZacatek && mesic == mesicOd;
        if (maKonec) {
            if (mesic > mesicDo)
                return -1;
            if (mesic == mesicDo)
                return zacinaVMesici ? 3 : 2;
        }
        if (maZacatek && mesic < mesicOd)
            return -2;
        return zacinaVMesici ? 1 : 0;
    }

    // The persisted fields as the PPOMER writer takes them, named after their columns. The two
    // kind codes are written modulo 50; every other getter gives the field as it is held.
    quint8 GetDruh() const { return quint8(druh % 50); }
    quint8 GetDruh07() const { return quint8(druh07 % 50); }
    quint16 GetZapocTrvale() const { return zapoc_trvale; }
    quint16 GetFlgDovolena() const { return flg_dovolena; }
    quint16 GetProcMm() const { return proc_mm; }
    quint16 GetPredpom() const { return predpom; }
    const COleDateTime& GetNastzac() const { return nastzac; }
    const COleDateTime& GetNastzam() const { return nastzam; }
    const COleDateTime& GetEvidzac() const { return evidzac; }
    const COleDateTime& GetPraczac() const { return praczac; }
    const COleDateTime& GetNempzac() const { return nempzac; }
    const COleDateTime& GetDuchzac() const { return duchzac; }
    const COleDateTime& GetZdrpzac() const { return zdrpzac; }
    const COleDateTime& GetPracvyp() const { return pracvyp; }
    quint16 GetNastupKod() const { return nastup_kod; }
    quint16 GetCiziPojistId() const { return cizi_pojist_id; }
    quint16 GetPpracKod() const { return pprac_kod; }
    // The relation kind "dohoda o provedení práce" (item 6 of the relation kinds' list 4).
    static constexpr quint16 kDruhVztahuDpp = 4 * 256 + 6;
    bool IsDruhVztahuDpp() const { return pprac_kod == kDruhVztahuDpp; }
    // The relation kind "dohoda o pracovní činnosti" (item 5 of the same list).
    static constexpr quint16 kDruhVztahuDpc = 4 * 256 + 5;
    // An agreement to complete a job by its kind or by the month's activity code (40).
    bool IsDpp(const CAoObdobi& obdobi) const
    {
        return IsDruhVztahuDpp() || IsDohodaProvedeni(obdobi);
    }
    quint16 GetTdobaKod() const { return tdoba_kod; }
    quint16 GetKvalifKod() const { return kvalif_kod; }
    quint16 GetPrcinKod() const { return prcin_kod; }
    quint8 GetPraxeRoku() const { return praxe_roku; }
    qint16 GetPraxeDnu() const { return qint16(praxe_dnu); }
    quint8 GetPlatovaTrtyp() const { return platova_trtyp; }
    quint16 GetPlatovaTrida() const { return platova_trida; }
    quint8 GetPlatovyStupen() const { return platovy_stupen; }
    quint16 GetPlzakKod() const { return plzak_kod; }
    // The pay law: the number of the relation's entry in the pay-law code list (the code's low
    // byte; its high byte is the list's kind, 11), which the law-dependent rules go by.
    quint8 GetPlatovyZakon() const { return quint8(plzak_kod & 0xFF); }
    quint16 GetTarzvKod() const { return tarzv_kod; }
    const QString& GetPompopis() const { return pompopis; }
    const QString& GetPpomerCislo() const { return ppomer_cislo; }
    const QString& GetFunkce() const { return funkce; }
    const QString& GetKzam() const { return kzam; }
    qint32 GetIcse() const { return icse; }
    quint16 GetNarokdovol() const { return narokdovol; }
    quint16 GetNarokzakld() const { return narokzakld; }
    quint16 GetNarokdodat() const { return narokdodat; }
    // The running holiday figures: the current year's, then last year's leave.
    qint16 GetVycerppocmes() const { return qint16(vycerppocmes); }
    qint16 GetProplpocmes() const { return qint16(proplpocmes); }
    qint16 GetVracpocmes() const { return qint16(vracpocmes); }
    qint16 GetKracpocmes() const { return qint16(kracpocmes); }
    qint16 GetLVycerppocmes() const { return qint16(l_vycerppocmes); }
    qint16 GetLProplpocmes() const { return qint16(l_proplpocmes); }
    qint16 GetLVracpocmes() const { return qint16(l_vracpocmes); }
    qint16 GetLKracpocmes() const { return qint16(l_kracpocmes); }
    quint16 GetVycerpbudouc() const { return vycerpbudouc; }

    // The loaders' inserts: a row whose key is present already is left unchanged.
    void AddMesRadek(const CAoPomerMesS& radek) { mesRadky.try_emplace(radek.mesic, radek); }
    void AddSumRadek(const CAoPomerSumS& radek) { sumRadky.try_emplace(radek.mesic, radek); }
    void AddDovRadek(const CAoPomerDovS& radek) { dovRadky.try_emplace(radek.mesic, radek); }
    void AddOzpRadek(const CAoPomerOzpS& radek) { ozpRadky.try_emplace(radek.mesic, radek); }
    void AddDovRok(const CAoPomerDovRok& radek) { dovRoky.try_emplace(radek.rok, radek); }
    // Inserts the period in number order; number 0 gets the highest number + 1 (1 for the
    // first). A number present already is not inserted again. Returns the period in the list.
    CAoPomerPraxS& AddPraxe(const CAoPomerPraxS& praxe);
    // The practice its previous-employment periods give up to the period (each credited by
    // its rule, up to the relation's end), less the years the education reduction the periods
    // carry takes off; years of 365 days. Nothing is stored.
    void GetVypoctenaPraxe(const CAoObdobi& obdobi, int& roky, int& dny) const;

    // ---- participation settings ----
    // The participation flags word lives in `zapoc_mesice`; bits 0x01 to 0x20 exclude (set =
    // does not take part): 0x01 social (pension from 2009), 0x02 health, 0x04 taxpayer, 0x08
    // minimum health base, 0x10 tax bonus, 0x20 sickness insurance; further bits 0x40 foreign
    // social, 0x80 foreign health, 0x100 no premium discount, 0x200 apply the discount, 0x400
    // and 0x800 no discount entitlement (notice or agreement, up to 3 months), 0x1000 automatic
    // wage compensation on a holiday shift.
    quint16 GetPriznakyUcasti() const { return zapoc_mesice; }
    // False before 2009; else whether the participation kind of the type code is 1 (the same
    // as IsMalyRozsah).
    bool IsDruhUcasti1(const CAoObdobi& obdobi) const;
    // The minimum-wage share per ten thousand: 10000 minus `proc_mm`, 0 when that exceeds
    // 10000.
    qint32 GetProcMinMzdy() const;
    // Foreign social (0x40 with 0x01 clear) and foreign health (0x80 with 0x02 clear) insurance.
    bool IsPriznak40() const;
    bool IsPriznak80() const;
    // Sickness insurance at home: 0x20 clear and not foreign social insurance.
    bool IsUcastNemDomaci() const;
    // The start date a notice reports for the relation in the month: none unless its start of
    // employment or of work falls in it; then the start of sickness insurance (of pension
    // insurance when 0x20 keeps the relation out of sickness insurance) when it falls in the
    // month and the work does not begin in a later one, else the start of employment, else the
    // start of work, when it falls in the month.
    COleDateTime GetDatumNastupu(const CAoObdobi& obdobi) const;

    quint16 cislo_pp = 0;
    quint16 priorit = 0;
    qint16 logicky_neuplny = 0;
    std::map<quint16, CAoPomerMesS, PoradiKlicu> mesRadky; // PPOMER_MES by period key
    std::map<quint16, CAoPomerSumS, PoradiKlicu> sumRadky; // PPOMER_SUM
    std::map<quint16, CAoPomerDovS, PoradiKlicu> dovRadky; // PPOMER_DOV
    std::map<quint16, CAoPomerOzpS, PoradiKlicu> ozpRadky; // PPOMER_OZP
    std::list<CAoPomerPraxS> praxe;                        // PPOMER_PRAXE by number
    CAoPomerDovRoky dovRoky;                               // PPOMER_DOV_ROK by year
    quint8 druh = 0;
    quint8 druh07 = 0;
    quint16 zapoc_mesice = 0;
    quint16 zapoc_mucast = 0;
    quint16 zapoc_trvale = 0;
    quint16 flg_dovolena = 0;
    quint16 proc_mm = 0;
    quint16 predpom = 0;
    COleDateTime nastzac = InitDatumNull();
    COleDateTime nastzam = InitDatumNull();
    COleDateTime evidzac = InitDatumNull();
    COleDateTime praczac = InitDatumNull();
    COleDateTime prackon = InitDatumNull();
    COleDateTime pracvyp = InitDatumNull();
    quint16 nastup_kod = 0;
    quint16 konec_kod = 0;
    COleDateTime nempzac = InitDatumNull();
    COleDateTime duchzac = InitDatumNull();
    quint16 cizi_pojist_id = 0;
    COleDateTime zdrpzac = InitDatumNull();
    quint16 pprac_kod = 0;
    quint16 tdoba_kod = 0;
    quint16 kvalif_kod = 0;
    quint16 prcin_kod = 0;
    quint8 praxe_roku = 0;
    quint16 praxe_dnu = 0;
    quint8 platova_trtyp = 0;
    quint16 platova_trida = 0;
    quint8 platovy_stupen = 0;
    quint16 plzak_kod = 0;
    quint16 tarzv_kod = 0;
    QString pompopis;
    QString ppomer_cislo;
    QString funkce;
    QString kzam;
    qint32 icse = 0;
    quint16 narokdovol = 0;
    quint16 narokzakld = 0;
    quint16 narokdodat = 0;
    qint32 stan_pdoba = 0;
    quint16 vycerppocmes = 0;
    quint16 proplpocmes = 0;
    quint16 vracpocmes = 0;
    quint16 kracpocmes = 0;
    quint16 l_vycerppocmes = 0;
    quint16 l_proplpocmes = 0;
    quint16 l_vracpocmes = 0;
    quint16 l_kracpocmes = 0;
    quint16 vycerpbudouc = 0;

    // ---- relation record ----
    // The participation flags of the relation forms, in the order the forms hand them over.
    struct PriznakyUcasti
    {
        bool poplatnik = true;          // taxpayer (0x0004 set when false)
        bool socialni = true;           // social, from 2009 pension insurance (0x0001 when false)
        bool nemocenske = true;         // sickness insurance (0x0020 when false)
        bool zahranicniSoc = false;     // foreign social insurance (0x0040)
        bool zdravotni = true;          // health insurance (0x0002 when false)
        bool minimalniZP = true;        // minimum health base applied (0x0008 when false)
        bool zahranicniZdr = false;     // foreign health insurance (0x0080)
        bool slevaNeuplatnit = false;   // discount not claimed (0x0100)
        bool slevaUplatnit = false;     // discount claimed (0x0200)
        bool bezNarokuVypoved = false;  // no right to the discount: notice given (0x0400)
        bool bezNarokuDelka = false;    // no right: up to three calendar months (0x0800)
        bool pracovniPomerBonus = true; // the relation counts for the tax bonus (0x0010 when false)
    };

    // Takes the relation number `cislo_pp` when the record has none: one more than the highest
    // number in use (given), 1 when none is given.
    void AssignCisloPP(const quint16* nejvyssi);
    // The list order: relation number ascending, the unnumbered (0) last.
    bool IsPredCislem(const CAoPracPomerS& other) const;
    // Negative when this relation comes before the other: relations with an end date first,
    // by end date ascending; then the later start first, then the higher number first.
    int CompareDatumy(const CAoPracPomerS& other) const;
    // Every field, every month and year row and the practice periods equal (two empty dates
    // are equal).
    bool IsEqual(const CAoPracPomerS& other) const;

    // Kind predicates by the code table valid for the month.
    bool IsPracPomer(const CAoObdobi& obdobi) const;
    bool IsDohoda(const CAoObdobi& obdobi) const;
    bool IsDohodaProvedeni(const CAoObdobi& obdobi) const;
    bool IsNepravidelnaVypomocObd(const CAoObdobi& obdobi) const;
    bool IsDohodaPracCinnostBezX(const CAoObdobi& obdobi) const;
    bool IsDohodaCiClen09(const CAoObdobi& obdobi) const;
    // Kind predicates of one table: `druh` (up to 2008) and `druh07` (from 2009).
    bool IsDohodaPracCinnost() const;
    bool IsDohodaNepravidelna() const;
    bool IsDohodaPracCinnost09() const;
    bool IsPracPomer09() const;
    bool IsPracPomerCislovany09() const;

    // Participation in insurance by the rules of the month.
    bool IsUcastSoc(const CAoObdobi& obdobi) const;
    bool IsUcastDuchBezNem(const CAoObdobi& obdobi) const;
    // The participation type bits 0x1 to 0x4 of `zapoc_mucast` from 2009, else 0.
    quint8 GetTypUcastiBity(const CAoObdobi& obdobi) const;
    // The participation type code 0 to 4 from 2009, else -1.
    int GetTypUcasti(const CAoObdobi& obdobi) const;
    bool IsMalyRozsah(const CAoObdobi& obdobi) const;
    bool IsKratkodobe(const CAoObdobi& obdobi) const;
    // Sickness insurance: type 2 decided by the start date, or counted as insured.
    bool IsUcastNemocDatum(const CAoObdobi& obdobi) const;
    bool IsUcastNemocTyp(const CAoObdobi& obdobi) const;

    // Positions against a month (-2 not yet begun, -1 ended, 0 whole month, 1 begins, 2 ends,
    // 3 begins and ends): from the registration start (the later of `evidzac` and `praczac`),
    // and from the starts of sickness, pension and health insurance (-2 without that date).
    qint8 GetStavEvidObdobi(const CAoObdobi& obdobi) const;
    qint8 GetStavNemPojObdobi(const CAoObdobi& obdobi) const;
    qint8 GetStavDuchPojObdobi(const CAoObdobi& obdobi) const;
    qint8 GetStavZdrPojObdobi(const CAoObdobi& obdobi) const;
    // The same six values for one day.
    qint8 GetStavDne(const COleDateTime& den) const;
    // The first and last day of the month inside the relation: `prvni` 32 and `posledni` 0
    // when the relation does not reach into the month from that side.
    void GetDnyObdobi(const CAoObdobi& obdobi, int& prvni, int& posledni) const;
    bool IsCelyMesic(const CAoObdobi& obdobi) const;
    bool IsOdZacatkuObdobi(const CAoObdobi& obdobi) const;
    bool IsDoKonceObdobi(const CAoObdobi& obdobi) const;
    bool IsMimoObdobi(const CAoObdobi& obdobi) const;
    bool IsTrval31082009() const;
    bool IsVypovedPodana(const CAoObdobi& obdobi) const;
    // The day on which participation in insurance begins in the entry month; empty in other
    // months and when none of the candidate dates lies in the month.
    COleDateTime GetZacatekUcastiVMesici(const CAoObdobi& obdobi) const;

    // The six texts of the relation lists: start, end, job classification code, its name
    // (from the code list of the processed period, given by the caller), entry into the
    // organisation and job title.
    struct Udaje
    {
        QString praczac;
        QString prackon;
        QString kzam;
        QString kzamNazev;
        QString nastzam;
        QString funkce;
    };
    void FormatUdaje(Udaje& udaje, const QString& kzamNazev) const;

    // Setters; each writes the fields it names and nothing else. The two taking a record copy
    // those fields from it (the forms fill a record).
    // `priorit`, the dates, the codes, bits 0x02, 0x40 and 0x1000 of `zapoc_trvale`, the
    // practice and salary fields, the texts, `icse`, the entitlements, `stan_pdoba` and bits
    // 0x01, 0x02, 0x04 and 0x10 of `flg_dovolena`.
    void SetUdaje(const CAoPracPomerS& zdroj);
    // Bit 0x1000 of `zapoc_mesice`, `cizi_pojist_id`, `kvalif_kod`, `prcin_kod`, `tdoba_kod`,
    // bits 0x02 and 0x1000 of `zapoc_trvale`, the practice and salary fields, `funkce`, `kzam`
    // and `icse`.
    void SetPlatoveUdaje(const CAoPracPomerS& zdroj);
    void SetNarokDovolene(quint16 narokdovol, quint16 narokzakld, quint16 narokdodat,
                          bool dovolena01, bool dovolena02, bool dovolena04, bool dovolena10);
    // Bits 0x0001 to 0x0800 of `zapoc_mesice`; clears 0x1000, keeps 0x2000 to 0x8000.
    void SetPriznakyUcasti(const PriznakyUcasti& priznaky);
    void SetPriznakyUcastiMM(const PriznakyUcasti& priznaky, quint16 proc_mm);
    void SetNahradaSvatek(bool nahrada);
    void SetTypUcasti(bool bit1, bool bit2, bool bit4);
    // The kinds, the participation flags (the sickness bit from the sickness value when the
    // processed month is in 2009 or later, else from the social value), the type bits and
    // `proc_mm`.
    void SetDruhUcast(const CAoObdobi& zpracovane, quint8 druh, quint8 druh07,
                      const PriznakyUcasti& priznaky, bool typ1, bool typ2, bool typ4,
                      quint16 proc_mm);
    void SetDruhy(quint8 druh, quint8 druh07);
    // Ten bits of `zapoc_trvale` in the order 0x001 (set when false), 0x004, 0x008, 0x010,
    // 0x020, 0x080, 0x100, 0x200, 0x400, 0x800.
    void SetPriznakyTrvale(bool b001, bool b004, bool b008, bool b010, bool b020, bool b080,
                           bool b100, bool b200, bool b400, bool b800);
    // Six bits: 0x001 (set when false), 0x020, 0x080, 0x100, 0x200, 0x800.
    void SetPriznakyTrvale2(bool b001, bool b020, bool b080, bool b100, bool b200, bool b800);
    void SetPriznakyDovolene(bool b01, bool b02, bool b04, bool b10);
    void SetStanPDoba(qint32 doba) { stan_pdoba = doba; }
    void SetTarifZvyhodneni(quint16 kod) { tarzv_kod = kod; }
    void SetNemPojZac(const COleDateTime& datum) { nempzac = datum; }
    void SetDuchPojZac(const COleDateTime& datum) { duchzac = datum; }
    void SetZdrPojZac(const COleDateTime& datum) { zdrpzac = datum; }
    void SetNastupZam(const COleDateTime& datum) { nastzam = datum; }
    qint32 GetStanPDoba() const { return stan_pdoba; }
    // Five times a positive daily value; a value of 0 or below as it is.
    qint32 GetStanPDobaTyden() const { return stan_pdoba > 0 ? 5 * stan_pdoba : stan_pdoba; }

    // Decisive periods of the month `obdobi`: for average earnings (the calendar quarter
    // before it, or with `podlePoctu` the `pocetA` months ending `pocetB` months before it)
    // and, before 2009, for the daily base of sickness benefits. 1 with the two dates, 0 when
    // there is no period.
    int GetRozhodneObdobiPrumer(const CAoObdobi& obdobi, COleDateTime& prvni,
                                COleDateTime& posledni, bool podlePoctu, int pocetA,
                                int pocetB) const;
    int GetRozhodneObdobiNemoc(const CAoObdobi& obdobi, COleDateTime& prvni,
                               COleDateTime& posledni) const;

    // Previous practice. Years not credited for the employee's education (by the salary class
    // and the short name of the education item of the firm's user code list).
    quint8 GetKraceniVzdelani(const CAoDataCache& cache, qint32 vzdelKod) const;
    static quint8 GetKraceniVzdelaniZkratka(quint16 trida, const QString& zkratka);
    // Builds a period from the values and inserts it; a set mark flags the new entry with 1.
    CAoPomerPraxS* AddPraxe(bool znacka, quint16 cislo, const QString& zamestnavatel,
                            const QString& pozice, const QString& kzamPraxe, const COleDateTime& od,
                            const COleDateTime& do_, qint16 vzdel_kod, qint16 kraceni_kod,
                            quint16 delka_dny, quint8 kratit_vzdel);
    // Inserts a copy of the entry with the flag set to the given yes/no value.
    CAoPomerPraxS* InsertPraxe(bool priznak, const CAoPomerPraxS& zaznam);
    CAoPomerPraxS* FindPraxe(quint16 cislo);
    // The position of the entry with that number; the list's end when there is none.
    std::list<CAoPomerPraxS>::iterator FindPraxePos(quint16 cislo);
    const CAoPomerPraxS* FindPraxe(quint16 cislo) const;
    void RemovePraxe(quint16 cislo);
    // The total practice: the lengths of the periods in time order, less 365 days for each
    // year of `kratit_vzdel` of the last one; split into years of 365 days and days.
    void GetPraxeRokyDny(int& roky, int& dny) const;

    // Job-classification groups of `kzam` (read as a number like strtol).
    bool IsKzamSkupina1() const;
    bool IsKzamSkupina2() const;
    bool IsKzamSkupina3() const;
    bool IsKzamSkupina4() const;
    bool IsKzamSkupina5() const;
    bool IsKzamSkupina6() const;
    bool IsKzamSkupina7() const;
    bool IsKzamSkupina8() const;
    // ---- holiday account ----
    // The yearly holiday rows answer for the year of the period given; a year without a row
    // gives 0, false or an empty date. The open period's movements (the counters above, the
    // current year's and the previous year's, and the days taken later in the current year)
    // are not yet posted into the rows. The current period is that of the computation of the
    // engine that holds the relation (GetObdobiPohybu). Counts are signed 16-bit half days;
    // sums wrap and overflow is not checked.
    //
    // The engine whose employee the relation is; the engine binds the relations it holds, and
    // copies keep it. A relation no engine holds has no open period (year 0): its movements
    // count for no year and the by-period variants give what the rows hold.
    void SetStroj(CBoMzdyStroj* stroj) { m_stroj = stroj; }
    CBoMzdyStroj* GetStroj() const { return m_stroj; }
    // The current period of that engine's computation (a running job's, or the month the clerk
    // works in); empty without one.
    CAoObdobi GetObdobiPohybu() const;
    bool IsDovRokUzavreno(const CAoObdobi& obdobi) const;
    bool IsDovRokOon(const CAoObdobi& obdobi) const;
    bool IsDovRokBezNaroku(const CAoObdobi& obdobi) const;
    bool IsDovRokBezNarokuLoni(const CAoObdobi& obdobi) const;
    bool IsDovRokPevneDvanactiny(const CAoObdobi& obdobi) const;
    bool IsDovRokDoKonceObdobi(const CAoObdobi& obdobi) const;
    bool IsDovRokPevneDvanactinyDod(const CAoObdobi& obdobi) const;
    quint16 GetDovRokFlags(const CAoObdobi& obdobi) const;
    quint8 GetDovRokDvanact(const CAoObdobi& obdobi) const;
    quint8 GetDovRokDdvanact(const CAoObdobi& obdobi) const;
    void GetDovRokPdovzac(const CAoObdobi& obdobi, COleDateTime& datum) const;
    void GetDovRokPdovkon(const CAoObdobi& obdobi, COleDateTime& datum) const;
    void GetDovRokPdodzac(const CAoObdobi& obdobi, COleDateTime& datum) const;
    void GetDovRokPdodkon(const CAoObdobi& obdobi, COleDateTime& datum) const;
    qint16 GetDovRokUvsmrok(const CAoObdobi& obdobi) const;
    qint16 GetDovRokLetosni(const CAoObdobi& obdobi) const;
    qint16 GetDovRokLetuvaz(const CAoObdobi& obdobi) const;
    qint16 GetDovRokLetzakl(const CAoObdobi& obdobi) const;
    qint16 GetDovRokDletuvaz(const CAoObdobi& obdobi) const;
    qint16 GetDovRokJina(const CAoObdobi& obdobi) const;
    qint16 GetDovRokLonska(const CAoObdobi& obdobi) const;
    qint16 GetDovRokKraceno(const CAoObdobi& obdobi) const;
    qint16 GetDovRokDkraceno(const CAoObdobi& obdobi) const;
    qint16 GetDovRokKracnep(const CAoObdobi& obdobi) const;
    qint16 GetDovRokNekrnep(const CAoObdobi& obdobi) const;
    qint16 GetDovRokLLonspreved(const CAoObdobi& obdobi) const;
    qint16 GetDovRokLLonsuznana(const CAoObdobi& obdobi) const;
    // Last year's leave recognised and transferred in the row of the period's year.
    void SetDovRokHodnoty(const CAoObdobi& obdobi, qint16 uznana, qint16 prevedena);
    // `letzakl` of the current year's row.
    void SetDovRokLetzakl(qint16 hodnota);

    // Movements of the open period. Taken days dated before the current year count for the
    // previous year, in a month after the current month (whatever its year) as taken later,
    // otherwise for the current year; the period-keyed movements count for the previous year
    // when the period's year lies before the current year.
    CAoMesCitace GetDovCitace() const;
    void AddDovCerpano(qint16 pocet, const COleDateTime& datum);
    void SubDovCerpano(qint16 pocet, const COleDateTime& datum);
    void AddDovProplaceno(qint16 pocet, const CAoObdobi& obdobi);
    void SubDovProplaceno(qint16 pocet, const CAoObdobi& obdobi);
    void AddDovVraceno(qint16 pocet, const CAoObdobi& obdobi);
    void SubDovVraceno(qint16 pocet, const CAoObdobi& obdobi);
    void AddDovKraceno(qint16 pocet, const CAoObdobi& obdobi);
    void SubDovKraceno(qint16 pocet, const CAoObdobi& obdobi);
    void SetDovPohybyLetos(qint16 cerpano, qint16 proplaceno, qint16 vraceno, qint16 kraceno,
                           qint16 pozdeji);
    void SetDovPohybyLoni(qint16 cerpano, qint16 proplaceno, qint16 vraceno, qint16 kraceno);
    void SetDovCerpanoLetos(qint16 hodnota) { vycerppocmes = quint16(hodnota); }
    void SetDovCerpanoLoni(qint16 hodnota) { l_vycerppocmes = quint16(hodnota); }
    void SetDovCerpanoPozdeji(qint16 hodnota) { vycerpbudouc = quint16(hodnota); }

    // Derived quantities in four variants: stored (what the rows hold), Mes (with the open
    // period's movements carried back to the row's year), Vse (also the days taken later in
    // the current year, for a row of the current year or later) and Obd (Mes for the current
    // period, stored for any other).
    using DovRokGetter = qint16 (CAoPomerDovRok::*)(const CAoPomerDovRoky&, const CAoMesCitace&,
                                                    qint16) const;
    enum class DovVarianta
    {
        Ulozena,
        Mes,
        Vse,
        Obd
    };
    qint16 GetDovHodnota(const CAoObdobi& obdobi, DovRokGetter getter, DovVarianta varianta) const;

#define ZULPAS_DOV_VARIANTA(nazev, getter, varianta)                                               \
    qint16 nazev(const CAoObdobi& obdobi) const                                                    \
    {                                                                                              \
        return GetDovHodnota(obdobi, &CAoPomerDovRok::getter, DovVarianta::varianta);              \
    }
#define ZULPAS_DOV_CTYRI(nazev, getter)                                                            \
    ZULPAS_DOV_VARIANTA(GetDov##nazev, getter, Ulozena)                                            \
    ZULPAS_DOV_VARIANTA(GetDov##nazev##Mes, getter, Mes)                                           \
    ZULPAS_DOV_VARIANTA(GetDov##nazev##Vse, getter, Vse)                                           \
    ZULPAS_DOV_VARIANTA(GetDov##nazev##Obd, getter, Obd)
    ZULPAS_DOV_CTYRI(Cerpano, GetVycerpanoCelkem)
    ZULPAS_DOV_VARIANTA(GetDovProplaceno, GetProplacenoCelkem, Ulozena)
    ZULPAS_DOV_VARIANTA(GetDovProplacenoMes, GetProplacenoCelkem, Mes)
    ZULPAS_DOV_VARIANTA(GetDovProplacenoObd, GetProplacenoCelkem, Obd)
    ZULPAS_DOV_VARIANTA(GetDovVraceno, GetVracenoCelkem, Ulozena)
    ZULPAS_DOV_VARIANTA(GetDovVracenoMes, GetVracenoCelkem, Mes)
    ZULPAS_DOV_VARIANTA(GetDovKracenoZuct, GetKracenoCelkem, Ulozena)
    ZULPAS_DOV_VARIANTA(GetDovKracenoZuctMes, GetKracenoCelkem, Mes)
    ZULPAS_DOV_VARIANTA(GetDovKracenoZuctObd, GetKracenoCelkem, Obd)
    ZULPAS_DOV_CTYRI(NarokLetos, GetNarokLetos)
    ZULPAS_DOV_CTYRI(NarokDodat, GetNarokDodatkovy)
    ZULPAS_DOV_CTYRI(Lonska, GetLonska)
    ZULPAS_DOV_CTYRI(Predlonska, GetPrevodPredloni)
    ZULPAS_DOV_VARIANTA(GetDovPredlonskaObd2, GetPrevodPredloni, Obd)
    ZULPAS_DOV_CTYRI(ZbyvaLetos, GetZustatekLetos)
    ZULPAS_DOV_CTYRI(ZbyvaLoni, GetZustatekLonsky)
    ZULPAS_DOV_CTYRI(ZbyvaPredloni, GetZustatekUznany)
    ZULPAS_DOV_CTYRI(ZbyvaDodat, GetZustatekDodatkovy)
    ZULPAS_DOV_CTYRI(ZbyvaCelkem, GetZustatekCelkem)
    ZULPAS_DOV_VARIANTA(GetDovZbyvaBezDodatMes, GetZustatekBezDod, Mes)
    ZULPAS_DOV_VARIANTA(GetDovZbyvaBezDodatVse, GetZustatekBezDod, Vse)
    ZULPAS_DOV_CTYRI(NekrNep, GetNekrNep)
    ZULPAS_DOV_CTYRI(KracNep, GetKracNepZbytek)
    ZULPAS_DOV_VARIANTA(GetDovKracNepPovol, GetZustatekStav, Ulozena)
    ZULPAS_DOV_VARIANTA(GetDovKracNepPovolMes, GetZustatekStav, Mes)
    ZULPAS_DOV_VARIANTA(GetDovKracNepPovolVse, GetZustatekStav, Vse)
#undef ZULPAS_DOV_CTYRI
#undef ZULPAS_DOV_VARIANTA

    // Sums of the above in 16 bits: the reductions (for a partial year, with the reduction
    // for absences, each with the reduced days of the by-period variant) and the whole
    // entitlement (this year's, last year's, the recognised and the additional).
    qint16 GetDovKracenoCelkem(const CAoObdobi& obdobi) const;
    qint16 GetDovKracenoCelkemNep(const CAoObdobi& obdobi) const;
    qint16 GetDovNarokCelkem(const CAoObdobi& obdobi) const;
    qint16 GetDovNarokCelkemMes(const CAoObdobi& obdobi) const;
    qint16 GetDovNarokCelkemVse(const CAoObdobi& obdobi) const;
    qint16 GetDovNarokCelkemObd(const CAoObdobi& obdobi) const;

    // ---- holiday entitlement by twelfths ----
    // The entitlement of the period's year for the row: twelfths earned (a hand-entered
    // count of 100 and more is kept with its stored reductions), the reduction for a partial
    // year, the reduction for absences and the days of absence that do not reduce it. A
    // twelfth for each whole calendar month of the relation in the year, or for each 21 days
    // worked (22 before 2007) below 60 days; a twelfth lost for the first 100 reducing days
    // and one more for each further 21 (22). `pomerMes` gives the working-time kind (none:
    // kind 0). Changes nothing.
    // The worked days (and the reducing days) that the later months of the year are expected
    // to bring, each month asked of the relation month once: the basic and the additional
    // entitlement worked out one after the other walk the same months, and storing the first
    // changes nothing the estimate reads. It answers only for the relation month, current period
    // and year it was first asked with; anything else is asked anew.
    class OdhadOdpracovanych
    {
    public:
        quint8 Get(const CBoPomerMes& pomerMes, const CAoObdobi& aktualni, const CAoObdobi& mesic);
        // The days of the month that reduce the leave, found by the same walk as its days
        // worked.
        quint8 GetKratit(const CBoPomerMes& pomerMes, const CAoObdobi& aktualni,
                         const CAoObdobi& mesic);

    private:
        // The month's place in the answers, found when missing; -1 for a question this
        // estimate does not answer.
        int Mesic(const CBoPomerMes& pomerMes, const CAoObdobi& aktualni, const CAoObdobi& mesic);

        const CBoPomerMes* m_pomerMes = nullptr;
        CAoObdobi m_aktualni;
        quint16 m_rok = 0;
        std::array<quint8, 12> m_dny{};
        std::array<quint8, 12> m_kratit{};
        std::array<bool, 12> m_znamy{};
    };
    void ComputeDovNarok(const CAoPomerDovRok& radek, const CBoPomerMes* pomerMes,
                         const COleDateTime& zacatek, const COleDateTime& konec, qint16 narok,
                         const CAoObdobi& obdobi, quint8& dvanactiny, qint16& narokVysledek,
                         qint16& kracenoDoba, qint16& kracenoNepritomnost, qint16& nekraceno,
                         OdhadOdpracovanych* odhad = nullptr) const;
    // The same for the additional holiday: twelfths, entitlement and reduction.
    void ComputeDovNarokDod(const CAoPomerDovRok& radek, const CBoPomerMes* pomerMes,
                            const COleDateTime& zacatek, const COleDateTime& konec, qint16 narok,
                            const CAoObdobi& obdobi, quint8& dvanactiny, qint16& narokVysledek,
                            qint16& kraceno, OdhadOdpracovanych* odhad = nullptr) const;
    // The relation's processing start when the relation ran in months of the year before it,
    // which the holiday entitlement counts as worked; else null.
    COleDateTime GetDovZpracovaniOd(quint16 rok) const;
    // Recomputes and stores the entitlement of the period's year in its row (created when
    // missing); a closed row is left alone. The two of one computation may share an estimate.
    void UpdateDovNarok(const CBoPomerMes* pomerMes, qint16 narok, const CAoObdobi& obdobi,
                        OdhadOdpracovanych* odhad = nullptr);
    void UpdateDovNarokDod(const CBoPomerMes* pomerMes, qint16 narok, const CAoObdobi& obdobi,
                           OdhadOdpracovanych* odhad = nullptr);
    // What-if: the reductions (partial year plus absences; additional) of the period's year
    // were the relation to end on `konec`. Nothing computed is stored.
    qint16 GetDovKraceniKeDni(const CAoObdobi& obdobi, const COleDateTime& konec);
    qint16 GetDovKraceniDodKeDni(const CAoObdobi& obdobi, const COleDateTime& konec);
    // ---- keyed row collections: ordered insert, look-up, setting and saving ----
    // The ordered inserts: a row whose key is 0 gets the key after the last row's (a period
    // key after December rolls to January of the next year, 912 gives 1001; a year or a number
    // adds 1; without a row the key is 1). A row whose key is present already is not inserted:
    // the present row is returned and keeps its values.
    CAoPomerMesS& InsertMesRadek(const CAoPomerMesS& radek);
    CAoPomerSumS& InsertSumRadek(const CAoPomerSumS& radek);
    CAoPomerDovS& InsertDovRadek(const CAoPomerDovS& radek);
    CAoPomerOzpS& InsertOzpRadek(const CAoPomerOzpS& radek);
    CAoPomerDovRok& InsertDovRok(const CAoPomerDovRok& radek);
    // The period key after `posledni` (0: no key yet gives 1; a month above 12 gives 1).
    static quint16 GetDalsiKlicMesice(quint16 posledni);

    // The row of the period key (year); null when there is none.
    CAoPomerMesS* FindMesRadek(quint16 mesic);
    const CAoPomerMesS* FindMesRadek(quint16 mesic) const;
    CAoPomerSumS* FindSumRadek(quint16 mesic);
    const CAoPomerSumS* FindSumRadek(quint16 mesic) const;
    CAoPomerDovS* FindDovRadek(quint16 mesic);
    const CAoPomerDovS* FindDovRadek(quint16 mesic) const;
    CAoPomerOzpS* FindOzpRadek(quint16 mesic);
    const CAoPomerOzpS* FindOzpRadek(quint16 mesic) const;
    // The first PPOMER_MES row whose key is not below the month's key.
    std::map<quint16, CAoPomerMesS, PoradiKlicu>::iterator LowerBoundMes(const CAoObdobi& obdobi);
    CAoPomerDovRok* FindDovRok(quint16 rok);
    const CAoPomerDovRok* FindDovRok(quint16 rok) const;
    // The year's row, an empty one of that year inserted first when there is none.
    CAoPomerDovRok& GetDovRok(quint16 rok);
    // The year's row, or an empty row of that year that is not inserted (a copy either way,
    // so that it stays valid whatever happens to the record).
    CAoPomerDovRok GetDovRokNeboPrazdny(quint16 rok) const;

    // The row of the key in `radek`: set to the row when any value is not 0, removed when
    // every value is 0 (nothing when there is none).
    void SetSumRadek(const CAoPomerSumS& radek);
    void SetDovRadek(const CAoPomerDovS& radek);
    void SetOzpRadek(const CAoPomerOzpS& radek);
    // The groups of a PPOMER_MES row: a value not 0 finds or inserts the month's row; all
    // values 0 only overwrite a present row (a row is never removed here).
    void SetMesSumyVZ(quint16 mesic, qint32 spoj, qint32 dpoj, qint32 zpoj);
    void SetMesVZ(quint16 mesic, qint32 spoj, qint32 dpoj, qint32 zpoj);
    void SetMesSumySuper(quint16 mesic, qint32 spoj, qint32 dpoj, qint32 zpoj);
    // The fifteen values prum_rozhodzac to prum_plusq4, taken from `hodnoty`.
    void SetMesPrumer(quint16 mesic, const CAoPomerMesS& hodnoty);
    void SetMesZapVydelek(quint16 mesic, quint8 rozhoddny, quint8 rozsobned, qint32 vydelek);
    void SetMesRodd(quint16 mesic, qint64 zapocvyd, quint8 posledden);
    void SetMesPlusQ(quint16 mesic, qint32 q1, qint32 q2, qint32 q3, qint32 q4);
    void RemoveMesRadek(quint16 mesic);
    void RemoveSumRadek(quint16 mesic);
    void RemoveDovRadek(quint16 mesic);
    void RemoveDovRok(quint16 rok);

    // Saving with the open employee: Vlozit inserts the PPOMER row and then every row;
    // Ulozit writes the rows that differ from the reference copy `puvodni` (inserts, updates,
    // deletes) and then updates the PPOMER row when the record's own fields changed; Smazat
    // deletes every row of the record's collections and the PPOMER row last.
    void Vlozit(class CAoPracPomerZapis& zapis) const;
    void Ulozit(const CAoPracPomerS& puvodni, CAoPracPomerZapis& zapis) const;
    void Smazat(CAoPracPomerZapis& zapis) const;
    // The six collections against those of `puvodni`: mode 0 all changes, 1 no deletions,
    // 2 deletions only.
    void UlozitRadky(const CAoPracPomerS& puvodni, CAoPracPomerZapis& zapis, int rezim) const;

    // ---- sums of the month rows by selector ----
    // A range is the closed interval of period keys [od, do], given as two keys, two months,
    // or a year with a first and a last month. Selectors 1 to 29 name the PPOMER_MES values,
    // 30 to 49 those of PPOMER_SUM, 65 to 82 those of PPOMER_OZP; a row answers 0 for another
    // table's selector. SumMesRadky: selector 13 gives the assessable amount / 10000 of the
    // range's last row (-1 when it is negative, 0 for an empty range), selector 14 the date
    // YYYYMMDD of the range's last row with a day (0 for none), any other selector the sum.
    qint32 SumMesRadky(int vyber, quint16 od, quint16 doKlic) const;
    qint32 SumMesRadky(int vyber, const CAoObdobi& od, const CAoObdobi& doObdobi) const;
    qint32 SumMesRadky(int vyber, quint16 rok, int odMesice, int doMesice) const;
    // The 64-bit assessable amount of the range's last PPOMER_MES row for selector 13, else 0.
    qint64 GetMesCastka64(int vyber, quint16 od, quint16 doKlic) const;
    // The sum over the PPOMER_SUM rows; selector 49 counts 2 for each day of `denOd` to
    // `denDo` marked in mzvd_kratitnh and 1 for each marked in mzvp_kratitnh.
    qint32 SumMesSouhrn(int vyber, quint16 od, quint16 doKlic, int denOd = 1, int denDo = 31) const;
    // The sum over the PPOMER_OZP rows; selector 65 gives the last positive value. Selectors
    // 68 to 70 (shares of the month's working-time fund) need the firm's calendar and give 0
    // here.
    qint32 SumOzpRadky(int vyber, quint16 od, quint16 doKlic) const;
    // prum_plusq1 to prum_plusq4 of the rows from the month a year earlier up to the month,
    // each by its distance in quarters (0 to 3) from the month.
    qint32 SumPrumPlusCtvrtleti(const CAoObdobi& mesic) const;
    // In the last month of a quarter, unless `zapoc_trvale` has bit 0x001: the social and
    // pension assessment bases of the quarter's PPOMER_MES rows (only the rows whose month
    // modulo 3 is `pozice` for the second form); else 0.
    qint32 GetVZCtvrtleti(const CAoObdobi& mesic) const;
    qint32 GetVZCtvrtletiMesic(const CAoObdobi& mesic, int pozice) const;

    // ---- absence engines ----
    // The day within the month from which the relation counts: its start (the start of its
    // sickness insurance when that is later) when it begins in the month, the month's first
    // day when it began earlier; empty when it has no start, begins later or ended before the
    // month.
    COleDateTime GetZacatekVObdobi(const CAoObdobi& obdobi) const;
    // ---- month write-back ----
    // Clears the accumulator and adds every PPOMER_MES row of the range to it.
    void SumMesRadkyDo(class CAoPomerMesSuma& suma, quint16 od, quint16 doKlic) const;
    void SumMesRadkyDo(CAoPomerMesSuma& suma, const CAoObdobi& od, const CAoObdobi& doObdobi) const;
    void SumMesRadkyDo(CAoPomerMesSuma& suma, quint16 rok, int odMesice, int doMesice) const;
    // SumOzpRadky with selectors 68 to 70 answered: the hours in total, of persons with
    // changed working capacity and with a severe disability as a share of each row's
    // working-time fund, which `pracovniDny` gives the firm's working days of the row's month
    // for.
    qint32 SumOzpRadky(int vyber, quint16 od, quint16 doKlic,
                       const std::function<int(const CAoObdobi&)>& pracovniDny) const;
    // ---- month summaries ----
    // Last year's leave still to be taken in the period's year, in half days, with the open
    // period's movements counted (the items of the month paid out already included).
    qint16 ComputeDovRok(const CAoObdobi& obdobi) const;
    // Words 44, 43 and 33 of the yearly holiday row of the period's year: the recognised leave
    // of the year before last, the part of it transferred, the other leave; 0 without a row.
    qint16 GetDovRokPole44(const CAoObdobi& obdobi) const;
    qint16 GetDovRokPole43(const CAoObdobi& obdobi) const;
    qint16 GetDovRokPole33(const CAoObdobi& obdobi) const;

    // The relation months refer to the record through its life, so that a month whose record
    // was dropped from the list finds no record rather than freed memory.
    const ZivotZaznamu& GetZivot() const
    {
        return m_zivot;
    }

private:
    ZivotZaznamu m_zivot;
    CBoMzdyStroj* m_stroj = nullptr;

    // The month of a date as GetStavObdobi compares it, with the value and status it was worked
    // out from: the computation asks for the relation's position at every step, and a date set
    // since (by any means) no longer matches, so its month is worked out again.
    class MesicDatumu
    {
    public:
        int Mesic(const COleDateTime& datum)
        {
            if (datum.GetValue() != m_hodnota || datum.GetStatus() != m_stav)
                Prepocitat(datum);
            return m_mesic;
        }

    private:
        void Prepocitat(const COleDateTime& datum);

        DATE m_hodnota = 0.0;
        int m_stav = -1; // no status: nothing worked out yet
        int m_mesic = 0;
    };
    mutable MesicDatumu m_mesicZacatku;
    mutable MesicDatumu m_mesicKonce;
};

// The participation kind of a 3-bit participation type: bits 0 and 1 clear give 0, bit 0 alone
// 1, bits 0 and 1 3, bit 1 alone 2 with bit 2 set and 4 without.
quint8 MapTypUcastiKod(quint8 typ);
// The type bits of a participation code: 0x1 for 1, 0x6 for 2, 0x7 for 3, 0x2 for 4, else 0.
quint8 MapKodTypUcasti(int kod);
