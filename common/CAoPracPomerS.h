#pragma once

#include "common/CAoPomerDovRok.h"
#include "common/CAoPomerDovS.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerOzpS.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPomerSumS.h"
#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <list>
#include <map>

class CAoObdobi;

// One employment relation of the open employee (table PPOMER) with the relation's month rows,
// yearly holiday rows and previous-practice periods. The firm and employee keys come from the
// open employee; the record holds the relation number.
class CAoPracPomerS
{
public:
    CAoPracPomerS() = default;
    explicit CAoPracPomerS(quint16 cislo_pp) : cislo_pp(cislo_pp) {}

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
    qint8 GetStavObdobi(const CAoObdobi& obdobi) const;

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
    quint16 GetTdobaKod() const { return tdoba_kod; }
    quint16 GetKvalifKod() const { return kvalif_kod; }
    quint16 GetPrcinKod() const { return prcin_kod; }
    quint8 GetPraxeRoku() const { return praxe_roku; }
    qint16 GetPraxeDnu() const { return qint16(praxe_dnu); }
    quint8 GetPlatovaTrtyp() const { return platova_trtyp; }
    quint16 GetPlatovaTrida() const { return platova_trida; }
    quint8 GetPlatovyStupen() const { return platovy_stupen; }
    quint16 GetPlzakKod() const { return plzak_kod; }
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

    // ---- participation settings ----
    // The participation flags word lives in `zapoc_mesice`; bits 0x01 to 0x20 exclude (set =
    // does not take part): 0x01 social (pension from 2009), 0x02 health, 0x04 taxpayer, 0x08
    // minimum health base, 0x10 tax bonus, 0x20 sickness insurance; further bits 0x40 foreign
    // social, 0x80 foreign health, 0x100 no premium discount, 0x200 apply the discount, 0x400
    // and 0x800 no discount entitlement (notice or agreement, up to 3 months), 0x1000 automatic
    // wage compensation on a holiday shift.
    quint16 GetPriznakyUcasti() const { return zapoc_mesice; }
    // From 2009 the 3-bit participation type (bits 0 to 2 of `zapoc_mucast`); 0 before.
    quint8 GetTypUcasti(const CAoObdobi& obdobi) const;
    // False before 2009; else whether the participation kind of the type code is 1.
    bool IsDruhUcasti1(const CAoObdobi& obdobi) const;
    // The minimum-wage share per ten thousand: 10000 minus `proc_mm`, 0 when that exceeds
    // 10000.
    qint32 GetProcMinMzdy() const;
    // Foreign social (0x40 with 0x01 clear) and foreign health (0x80 with 0x02 clear) insurance.
    bool IsPriznak40() const;
    bool IsPriznak80() const;
    // Sickness insurance at home: 0x20 clear and not foreign social insurance.
    bool IsUcastNemDomaci() const;

    quint16 cislo_pp = 0;
    quint16 priorit = 0;
    qint16 logicky_neuplny = 0;
    std::map<quint16, CAoPomerMesS> mesRadky;  // PPOMER_MES by period key
    std::map<quint16, CAoPomerSumS> sumRadky;  // PPOMER_SUM
    std::map<quint16, CAoPomerDovS> dovRadky;  // PPOMER_DOV
    std::map<quint16, CAoPomerOzpS> ozpRadky;  // PPOMER_OZP
    std::list<CAoPomerPraxS> praxe;            // PPOMER_PRAXE by number
    std::map<quint16, CAoPomerDovRok> dovRoky; // PPOMER_DOV_ROK by year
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
    std::map<quint16, CAoPomerMesS>::iterator LowerBoundMes(const CAoObdobi& obdobi);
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
};

// The participation kind of a 3-bit participation type: bits 0 and 1 clear give 0, bit 0 alone
// 1, bits 0 and 1 3, bit 1 alone 2 with bit 2 set and 4 without.
quint8 MapTypUcastiKod(quint8 typ);
