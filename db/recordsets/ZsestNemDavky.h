#pragma once

// The work tables of the sickness-benefit lists, before 2009 and from 2009, each described once.

#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <type_traits>

// One sickness-benefit item of the lists before 2009 (ZSEST_NEM_DAVKY): what a source writes
// and what the reader gives back. Amounts as the items carry them; a daily base is crowns
// (-1 none) and ten-thousandths.
struct CAoNemDavkaRadek
{
    qint32 pracovnik_id = 0;
    qint32 utvar_id = 0;
    qint32 doklad = 0;
    QString klic;
    QString osobni_cislo;
    QString rodne_cislo;
    COleDateTime nepr_od = COleDateTime(0.0);
    COleDateTime nepr_do = COleDateTime(0.0);
    qint16 dny = 0;
    qint16 dny2 = 0;
    qint32 minuty = 0;
    qint32 zap_vyd = 0;
    qint32 zap_des = 0;
    qint16 cast14 = 0;
    qint16 redu90 = 0;
    qint32 sazba = 0;
    qint32 castka = 0;
    qint32 kod = 0;
    // The chain of continuing absences the item belongs to.
    qint32 vazba = 0;
};

// One sickness-benefit item of the lists from 2009 (ZSEST_NEM_DAVKY_09).
struct CAoNemDavkaRadek09
{
    qint32 pracovnik_id = 0;
    qint32 utvar_id = 0;
    qint32 stred_id = 0;
    qint32 doklad = 0;
    QString text;
    QString klic;
    QString nazev_utvaru;
    QString osobni_cislo;
    QString rodne_cislo;
    QString varsymb;
    COleDateTime nepr_od = COleDateTime(0.0);
    COleDateTime nepr_do = COleDateTime(0.0);
    qint16 dny = 0;
    qint16 dny_prac = 0;
    qint16 dny2 = 0;
    qint32 minzac = 0;
    qint32 minkon = 0;
    qint32 minuty = 0;
    qint32 zap_vyd = 0;
    qint16 zap_des = 0;
    qint32 vym_zaklad = 0;
    // 0 sickness and the others, 1 care allowance, 2 maternity.
    quint8 skupina = 0;
    qint32 sazba = 0;
    qint32 castka = 0;
    quint16 kod = 0;
    quint16 vazba = 0;
    quint8 odkud = 0;
};

// One benefit period: consecutive rows of one person, certificate and chain of absences.
struct CAoNemDavkaSkupina
{
    qint32 prvni = -1;
    qint32 pocet = 0;
    COleDateTime od;
    COleDateTime po;
    qint32 dny = 0;
    qint32 zap_vyd = 0;
    qint16 zap_des = 0;
    qint32 castka = 0;
};

// A row as it is written: the item with what the engine's open employee gives it (ids, names,
// birth number, department, sort key).
struct NemDavkaZapis
{
    qint32 pracovnik = 0;
    qint32 sprava = 0;
    qint32 utvar = 0;
    QString osobniCislo;
    QString rodneCislo;
    QString klic;
    CAoNemDavkaRadek radek;
};

struct NemDavka09Zapis
{
    qint32 pracovnik = 0;
    qint32 sprava = 0;
    qint32 utvar = 0;
    qint32 stred = 0;
    QString nazevUtvaru;
    QString osobniCislo;
    QString rodneCislo;
    QString klic;
    CAoNemDavkaRadek09 radek;
};

namespace ZsestNemDavky {

// The two day counts of a row, written packed into one column (days in the low byte, the
// second count in the high byte) and read back apart.
template <class Pruchod, class Radek> void Dny(Pruchod& p, Radek& r)
{
    const CDaoSloupec sloupec = Zsest::Short("dny");
    if constexpr (std::is_const_v<Radek>) {
        p(sloupec, static_cast<qint16>((r.dny & 0xFF) | ((r.dny2 & 0xFF) << 8)));
    } else {
        qint16 dny = 0;
        p(sloupec, dny);
        r.dny = static_cast<qint8>(dny & 0xFF);
        r.dny2 = static_cast<qint8>((dny >> 8) & 0xFF);
    }
}

// The firm, the user, the employee and the sort key every row leads with.
template <class Pruchod, class Z, class K> void Hlava(Pruchod& p, Z& z, K& k)
{
    p(Zsest::Long("firma_id"), k.firmaId);
    p(Zsest::Long("uzivatel_id"), k.uzivatelId);
    p(Zsest::Long("pracovnik_id"), z.pracovnik);
    p(Zsest::Text("rodne_cislo", 12), z.rodneCislo);
    Zsest::Zkraceny(p, Zsest::Text("uplne_jmeno", 255), z.klic);
}

// The certificate, the period and its day counts of a row.
template <class Pruchod, class Radek> void Doklad(Pruchod& p, Radek& r)
{
    p(Zsest::Long("doklad"), r.doklad);
    p(Zsest::Datum("nepr_od"), r.nepr_od);
    p(Zsest::Datum("nepr_do"), r.nepr_do);
    Dny(p, r);
}

inline qint16 KratkyKod(quint16 kod)
{
    return static_cast<qint16>(kod);
}

} // namespace ZsestNemDavky

struct VazbaNemDavky
{
    static constexpr const char* kTabulka = "ZSEST_NEM_DAVKY";
    using Zapis = NemDavkaZapis;
    // Writes a row and reads one back.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        using Zsest::Upraveny;
        auto& r = z.radek;
        ZsestNemDavky::Hlava(p, z, k);
        p(Zsest::Long("socsprava_id"), z.sprava);
        p(Zsest::Long("utvar_id"), z.utvar);
        ZsestNemDavky::Doklad(p, r);
        // The working days are counted on the lists from 2009 only.
        qint16 dnyPrac = 0;
        p(Zsest::Short("dny_prac").BezZapisu(), dnyPrac);
        p(Zsest::Long("minuty"), r.minuty);
        p(Zsest::Long("zap_vyd"), r.zap_vyd);
        Upraveny(p, Zsest::Short("zap_des"), r.zap_des,
                 [](auto des) { return static_cast<qint16>(des); });
        p(Zsest::Long("sazba"), r.sazba);
        p(Zsest::Long("castka"), r.castka);
        p(Zsest::Short("cast14"), r.cast14);
        p(Zsest::Short("redu90"), r.redu90);
        Upraveny(p, Zsest::Short("kod"), r.kod, ZsestNemDavky::KratkyKod);
        p(Zsest::Text("osobni_cislo", 12), z.osobniCislo);
    }
};

struct VazbaNemDavky09
{
    static constexpr const char* kTabulka = "ZSEST_NEM_DAVKY_09";
    using Zapis = NemDavka09Zapis;
    // Writes a row and reads one back.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        auto& r = z.radek;
        ZsestNemDavky::Hlava(p, z, k);
        Zsest::Zkraceny(p, Zsest::Text("nazev_utvaru", 255), z.nazevUtvaru);
        p(Zsest::Long("socsprava_id"), z.sprava);
        p(Zsest::Long("utvar_id"), z.utvar);
        p(Zsest::Long("stred_id"), z.stred);
        ZsestNemDavky::Doklad(p, r);
        p(Zsest::Short("dny_prac"), r.dny_prac);
        p(Zsest::Long("minuty"), r.minuty);
        p(Zsest::Long("minzac"), r.minzac);
        p(Zsest::Long("minkon"), r.minkon);
        p(Zsest::Long("zap_vyd"), r.zap_vyd);
        p(Zsest::Short("zap_des"), r.zap_des);
        p(Zsest::Long("sazba"), r.sazba);
        p(Zsest::Long("castka"), r.castka);
        p(Zsest::Long("vym_zaklad"), r.vym_zaklad);
        Zsest::Upraveny(p, Zsest::Short("kod"), r.kod, ZsestNemDavky::KratkyKod);
        p(Zsest::Text("osobni_cislo", 12), z.osobniCislo);
        p(Zsest::Text("varsymb", 12), r.varsymb);
        p(Zsest::Byte("skupina"), r.skupina);
    }
};
