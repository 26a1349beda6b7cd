#pragma once

// The keys and rows of the employer's annual tax settlements: one tax office (fuorg_id) and
// settlement group (vyuctgr), with a month or a correction's months where a row needs them.
// Month fields hold period keys (month + 100 x (year mod 100)). Amounts are hundredths of a
// crown, as the wage items carry them.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <compare>
#include <tuple>

namespace DpzvKlice {

// One tax office and settlement group.
struct keyDpzvG
{
    keyDpzvG() = default;
    explicit keyDpzvG(qint32 urad) : fuorg_id(urad) {}
    keyDpzvG(qint32 urad, quint8 skupina) : fuorg_id(urad), vyuctgr(skupina) {}
    bool operator==(const keyDpzvG&) const = default;
    auto operator<=>(const keyDpzvG& o) const
    {
        return std::tie(fuorg_id, vyuctgr) <=> std::tie(o.fuorg_id, o.vyuctgr);
    }

    qint32 fuorg_id = 0;
    quint8 vyuctgr = 0;
};

// One month of a tax office and group; ordered by office, group, then month, so that the
// months of one office and group lie together.
struct keyDpzvM
{
    keyDpzvM() = default;
    explicit keyDpzvM(qint32 urad) : fuorg_id(urad) {}
    keyDpzvM(qint16 m, qint32 urad, quint8 skupina) : mesic(m), fuorg_id(urad), vyuctgr(skupina) {}
    bool operator==(const keyDpzvM&) const = default;
    auto operator<=>(const keyDpzvM& o) const
    {
        return std::tie(fuorg_id, vyuctgr, mesic) <=> std::tie(o.fuorg_id, o.vyuctgr, o.mesic);
    }

    qint16 mesic = 0;
    qint32 fuorg_id = 0;
    quint8 vyuctgr = 0;
};

// One correction: the month whose withholding was wrong, the month that corrects it and the
// kind (1 additional withholding, 2 refund).
struct keyDpzvE
{
    keyDpzvE() = default;
    explicit keyDpzvE(qint32 urad) : fuorg_id(urad) {}
    keyDpzvE(qint16 nespr, qint16 opr, quint8 druh, qint32 urad, quint8 skupina)
        : mesic_nespr(nespr), mesic_opr(opr), pr_opr(druh), fuorg_id(urad), vyuctgr(skupina)
    {
    }
    bool operator==(const keyDpzvE&) const = default;
    auto operator<=>(const keyDpzvE& o) const
    {
        return std::tie(fuorg_id, vyuctgr, mesic_nespr, mesic_opr, pr_opr) <=>
               std::tie(o.fuorg_id, o.vyuctgr, o.mesic_nespr, o.mesic_opr, o.pr_opr);
    }

    qint16 mesic_nespr = 0;
    qint16 mesic_opr = 0;
    quint8 pr_opr = 0;
    qint32 fuorg_id = 0;
    quint8 vyuctgr = 0;
};

} // namespace DpzvKlice

// The valid zero date the rows start with.
COleDateTime DpzvNulovyDatum();

// A correction's date: a valid stored date takes the new one (an empty one too); an empty
// stored date stays, since no date is later than the open end.
void DpzvOpravDatum(COleDateTime& ulozeny, const COleDateTime& novy);

// A month of the settlement of tax withheld at the special rate (ZSEST_DPZVS2_VETAO).
struct CAoDpzvS2VetaO
{
    CAoDpzvS2VetaO() = default;
    explicit CAoDpzvS2VetaO(const DpzvKlice::keyDpzvM& k)
        : fuorg_id(k.fuorg_id), vyuctgr(k.vyuctgr), mesic(k.mesic)
    {
    }
    bool MaData() const
    {
        return kc_dpzi01 != 0 || kc_dpzi04 != 0 || kc_dpzi05 != 0 || kc_dpzi07 != 0;
    }
    // Column 8 of the form: what is to be paid over.
    qint64 GetOdvod() const;

    qint32 fuorg_id = 0;
    quint8 vyuctgr = 0;
    qint16 mesic = 0;
    qint32 kc_dpzi01 = 0, kc_dpzi02 = 0, kc_dpzi03 = 0, kc_dpzi04 = 0, kc_dpzi05 = 0, kc_dpzi06 = 0,
           kc_dpzi07 = 0, kc_dpzi08 = 0, kc_dpzi09 = 0;
};

// A correction of withholding (ZSEST_DPZVS2_VETAE and ZSEST_DPZVD2_VETAE share the layout).
struct CAoDpzvVetaOpravy
{
    CAoDpzvVetaOpravy() = default;
    explicit CAoDpzvVetaOpravy(const DpzvKlice::keyDpzvE& k)
        : fuorg_id(k.fuorg_id), vyuctgr(k.vyuctgr), pr_opr(k.pr_opr), mesic_nespr(k.mesic_nespr),
          mesic_opr(k.mesic_opr)
    {
    }
    // Adds a non-zero amount with the dates of the corrected and the correcting withholding.
    void PridejOpravu(const COleDateTime& puvodni, const COleDateTime& dodatecne, qint32 castka);

    qint32 fuorg_id = 0;
    quint8 vyuctgr = 0;
    quint8 pr_opr = 0;
    qint16 mesic_nespr = 0;
    COleDateTime d_puvsraz = DpzvNulovyDatum();
    qint16 mesic_opr = 0;
    COleDateTime d_dodsraz = DpzvNulovyDatum();
    qint32 kc_castka = 0;
};

struct CAoDpzvS2VetaE : CAoDpzvVetaOpravy
{
    using CAoDpzvVetaOpravy::CAoDpzvVetaOpravy;
};
struct CAoDpzv2VetaE : CAoDpzvVetaOpravy
{
    using CAoDpzvVetaOpravy::CAoDpzvVetaOpravy;
};

// A correction of tax bonuses (ZSEST_DPZVD2_VETAF): the same with the date of the request.
struct CAoDpzv2VetaF : CAoDpzvVetaOpravy
{
    using CAoDpzvVetaOpravy::CAoDpzvVetaOpravy;
    COleDateTime b_d_zadosti = DpzvNulovyDatum();
};

// A month of the settlement of tax on employment income (ZSEST_DPZVD2_VETAO). Column 8 is
// always written as GetOdvod, never as the row's own ninth amount.
struct CAoDpzv2VetaO
{
    CAoDpzv2VetaO() = default;
    explicit CAoDpzv2VetaO(const DpzvKlice::keyDpzvM& k)
        : fuorg_id(k.fuorg_id), vyuctgr(k.vyuctgr), mesic(k.mesic)
    {
    }
    qint64 GetOdvod() const;

    qint32 fuorg_id = 0;
    quint8 vyuctgr = 0;
    qint16 mesic = 0;
    COleDateTime d_srazeno = DpzvNulovyDatum();
    qint32 kc_dpzi02 = 0, kc_dpzi03 = 0, kc_dpzi04 = 0, kc_dpzi05 = 0, kc_dpzi05a = 0,
           kc_dpzi05b = 0, kc_dpzi06 = 0, kc_dpzi07 = 0, kc_dpzi08 = 0;
    COleDateTime d_odvedeno = DpzvNulovyDatum();
    qint32 kc_odvedeno = 0;
};

// The header of one tax office and group (ZSEST_DPZVD2_VETAD).
struct CAoDpzv2VetaD
{
    CAoDpzv2VetaD() = default;
    explicit CAoDpzv2VetaD(const DpzvKlice::keyDpzvG& k);
    // Widens the period to the month and counts the employee in it when either amount is
    // positive.
    void PridejMesic(quint16 mesic, qint32 castka0, qint32 castka1);
    void PridejCastky(quint16 mesic, qint32 castka0, qint32 castka1);

    qint32 fuorg_id = 0;
    quint8 vyuctgr = 0;
    COleDateTime zdobd_od;
    COleDateTime zdobd_do;
    std::array<qint16, 12> poc_zam{};
    qint32 kc_dpzi04 = 0;
    qint32 kc_dpzi4a = 0;
};

// An attachment row: a place of work and its employees (ZSEST_DPZVD2_VETAB). The texts are
// cut to their columns when written.
struct CAoDpzv2VetaB
{
    CAoDpzv2VetaB() = default;
    explicit CAoDpzv2VetaB(const DpzvKlice::keyDpzvG& k) : fuorg_id(k.fuorg_id), vyuctgr(k.vyuctgr)
    {
    }

    qint32 fuorg_id = 0;
    quint8 vyuctgr = 0;
    QString naz_vykonu;
    qint32 poc_zam = 0;
    QString naz_obce_zuj;
    QString c_obce_zuj;
    QString naz_zko;
    QString c_zko;
};

// An employee's identity and income of the year (ZSEST_DPZVD2_VETAC). A copy-constructed row
// keeps every text whole, as the work table is written; a row assigned from another keeps each
// text to its length on the settlement's forms: k_stat 20 characters, the names, the town and
// the street 50, the house number and the postcode 20, dic 50, rod_c 20 and c_pasu 50.
struct CAoDpzv2VetaC
{
    CAoDpzv2VetaC() = default;
    explicit CAoDpzv2VetaC(const DpzvKlice::keyDpzvG& k) : fuorg_id(k.fuorg_id), vyuctgr(k.vyuctgr)
    {
    }
    CAoDpzv2VetaC(const CAoDpzv2VetaC&) = default;
    CAoDpzv2VetaC& operator=(const CAoDpzv2VetaC& jina);

    qint32 fuorg_id = 0;
    quint8 vyuctgr = 0;
    QString k_stat, prijmeni, jmeno, naz_obce, ulice, c_pop_or, psc;
    COleDateTime d_naroz = DpzvNulovyDatum();
    QString dic, rod_c, c_pasu;
    std::array<quint8, 12> mes_zuct{};
    qint32 kc_prijmy = 0;
    qint32 kc_pojistne = 0;
    qint32 kc_zakldane = 0;
    qint32 kc_zalohy = 0;
};

// The overpayments of one month, tax office and group (ZSEST_DPZVD2_VETAG).
struct CAoDpzv2VetaG
{
    CAoDpzv2VetaG() = default;
    explicit CAoDpzv2VetaG(const DpzvKlice::keyDpzvM& k)
        : fuorg_id(k.fuorg_id), vyuctgr(k.vyuctgr), mesic(k.mesic)
    {
    }
    void PridejPreplatky(qint32 s, qint32 b)
    {
        uhrnprepl_s += s;
        uhrnprepl_b += b;
    }
    void PridejZ(qint32 castka) { uhrnprepl_z += castka; }
    // The two sums as written: a negative uhrnprepl_s and a positive uhrnprepl_b net.
    std::pair<qint32, qint32> GetZapisPreplatky() const;

    qint32 fuorg_id = 0;
    quint8 vyuctgr = 0;
    qint16 mesic = 0;
    qint32 uhrnprepl_s = 0;
    qint32 uhrnprepl_b = 0;
    qint32 uhrnprepl_z = 0;
    COleDateTime d_zadosti_06 = DpzvNulovyDatum();
};

// One month and tax office of the requests for the missing amounts paid out in tax bonuses
// (ZSEST_ZADOST_BONUSMR): the stored overpayments and returned amounts per category and the
// totals of the two requests, with the month's pay dates.
struct CAoZadostBonusMR
{
    CAoZadostBonusMR() = default;
    explicit CAoZadostBonusMR(const DpzvKlice::keyDpzvM& k) { Init(k); }
    // The key's month, office and group; every amount 0 and both dates the valid zero date.
    void Init(const DpzvKlice::keyDpzvM& k);

    qint32 fuorg_id = 0;
    quint8 vyuctgr = 0;
    qint16 mesic = 0;
    qint32 zal_prep_sl = 0, zal_preplat = 0, zal_prep_zc = 0, zal_prep_ms = 0, sra_preplat = 0;
    qint32 zal_vrac_sl = 0, zal_vraceno = 0, zal_vrac_zc = 0, zal_vrac_ms = 0, sra_vraceno = 0;
    qint32 zal_predb_r = 0, zal_bonus_r = 0, zal_predb_m = 0, zal_bonus_m = 0;
    COleDateTime zal_dat_vyp = DpzvNulovyDatum();
    COleDateTime sra_dat_vyp = DpzvNulovyDatum();
};

// The tax year of a period code, as the settlement rows keep it.
inline qint16 DpzvRok(qint16 mesic)
{
    return qint16(GetRokFromKod(quint16(mesic)));
}
