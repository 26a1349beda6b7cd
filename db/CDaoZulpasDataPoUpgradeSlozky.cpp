// The wage components a firm of an older version lacks, created at its first login after the
// upgrade from the catalogue's built-in defaults; a component the firm has is never changed.

#include "db/CDaoPoUpgrade.h"
#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoPopisSlozkaTexty.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"

#include <cstddef>

namespace {

// One created definition: the method, the bits added to the built-in tax byte and information
// word, the codes whose debit and credit accounts it takes (0: none), and its two texts.
struct PoUpgradeSlozka
{
    quint16 kod;
    quint8 vypocet;
    quint8 dan;
    quint16 informace;
    quint16 uctyMd;
    quint16 uctyDal;
    const char* nazev;
    const char* zkratka;
};

constexpr PoUpgradeSlozka kSlozky806[] = {
    {2504, 199, 0, 0x81, 0, 0, "Rodičovská dovolená otce - po dobu Mateřské dovolené",
     "Rodičovská dov.otce"},
};

constexpr PoUpgradeSlozka kSlozky900[] = {
    {3006, 119, 0, 0x01, 0, 0,
     "Částka odpovídající pojistnému zaměstnavatele na důchodové pojištění",
     "Částka odp.důch.pojist."},
    {2030, 190, 0, 0x80, 2030, 2030, "Náhrada mzdy za dobu prac.nesch.",
     "Náhr.mzdy za prac.nesch."},
    {2031, 190, 0, 0x80, 2030, 2030, "Náhrada odměny z dohody za dobu prac.nesch.",
     "Náhr.odměny.d.prac.nesch."},
    {2211, 196, 0x01, 0x80, 2000, 2400, "Náhrada za ztrátu na výdělku", "Náhr.za ztrátu výdělku"},
    {2300, 191, 0, 0x81, 2400, 2400, "Nemoc - 187/2006 Sb.", "Nemoc"},
    {2301, 191, 0, 0x81, 2400, 2400, "Nepracovní úraz - 187/2006 Sb.", "Nepracovní úraz"},
    {2302, 195, 0, 0x81, 2400, 2400, "Pracovní úraz - 187/2006 Sb.", "Pracovní úraz"},
    {2303, 191, 0, 0x81, 2400, 2400, "Jiný úraz - 187/2006 Sb.", "Jiný úraz"},
    {2304, 195, 0, 0x81, 2400, 2400, "Nemoc z povolání - 187/2006 Sb.", "Nemoc z povolání"},
    {2305, 193, 0, 0x81, 2400, 2400, "Karanténa - 187/2006 Sb.", "Karanténa"},
    {2306, 192, 0, 0x81, 2400, 2400, "Ošetřovné - 187/2006 Sb.", "Ošetřovné"},
    {2350, 194, 0, 0x81, 2400, 2400,
     "Mateřská dovolená - Peněžitá pomoc v mateřství - 187/2006 Sb.", "Mateřská dovolená"},
    {2607, 28, 0, 0x03, 2030, 2030, "Vyrovnání náhrady mzdy za dobu prac.nesch.(osv.daň,poj.)",
     "Vyr.náhr.m.p.n(osv.daň)"},
    {2608, 28, 0x19, 0x01, 2000, 2400, "Vyrovnání náhrady mzdy za dobu prac.nesch.(daň,poj.)",
     "Vyr.náhr.m.p.n(daň,poj.)"},
    {2609, 28, 0, 0x01, 2030, 2030,
     "Vyrovnání náhrady odměny z dohody za dobu prac.nesch.(osv.daň,poj.)",
     "Vyr.náhr.doh.p.n(osv.daň)"},
    {2610, 28, 0x19, 0x01, 2000, 2400,
     "Vyrovnání náhrady odměny z dohody za dobu prac.nesch.(daň,poj.)",
     "Vyr.náhr.doh.p.n(daň,poj.)"},
    {2620, 28, 0x19, 0, 2000, 2400, "Náhrada mzdy za dobu prac.nesch.(daň,poj.)",
     "N.mzdy.pr.nesch(daň,poj)"},
    {2621, 28, 0x19, 0, 2000, 2400, "Náhrada odměny z dohody za dobu prac.nesch.(daň,poj.)",
     "N.doh.pr.nesch(daň,poj)"},
    {3018, 106, 0, 0x83, 0, 0, "Vyměřovací základ pro důchodové pojištění",
     "Vyměř.základ pro důch.p."},
    {3019, 101, 0, 0x81, 3008, 3016, "Důchodové pojištění", "Důchodové pojištění"},
    {3020, 113, 0, 0x80, 0, 0, "Přeplatek důch.pojištění z minulosti", "Přeplatek důch.poj.z min."},
    {6007, 0, 0, 0x80, 0, 0, "Důchodové pojištění organizace", "Důchodové pojištění"},
    {6124, 0, 0, 0x80, 6123, 6123, "Čerpání náhrady za prac.neschopnost z odvodu na soc.pojištění",
     "Čerpání náhr.neschop."},
};

constexpr PoUpgradeSlozka kSlozky908[] = {
    {3100, 172, 0, 0, 6006, 6006, "Sleva na pojistném - Sociální", "Sleva na pojistném-soc."},
    {3101, 172, 0, 0, 6006, 6006, "Oprava slevy na pojistném - Sociální",
     "Oprava slevy na poj.-soc."},
    {3105, 172, 0, 0, 6006, 6006, "Mimořádná sleva na pojistném - Sociální",
     "Mimořádná sl.na poj.-soc."},
    {3106, 172, 0, 0, 6006, 6006, "Oprava mimořádné slevy sleva na pojistném - Sociální",
     "Oprava mimoř.sl.poj.-soc."},
    {6126, 0, 0, 0x80, 6123, 6123, "Čerpání slevy na pojistném z odvodu na soc.pojištění",
     "Čerpání slevy na poj."},
    {6015, 0, 0, 0x80, 0, 0, "Zúčtovaný základ pro sociální pojištění", "Zúčt.základ pro soc.poj."},
    {6016, 0, 0, 0x80, 0, 0, "Zúčtovaný základ pro důchodové pojištění", "Zúčt.základ pro důch.p."},
    {6017, 0, 0, 0x80, 0, 0, "Zúčtovaný základ pro zdravotní pojištění", "Zúčt.základ pro zdr.p."},
    {6018, 0, 0, 0x80, 0, 0, "Zúčtovaný základ pro zdravotní poj.(13,5% pracovník)",
     "Zúčt.zákl.zdr.p.(prac.)"},
    {6019, 0, 0, 0x80, 0, 0, "Zúčtovaný základ pro zdravotní poj.(13,5% zaměstnavatel)",
     "Zúčt.zákl.zdr.p.(zam.)"},
};

constexpr PoUpgradeSlozka kSlozky902[] = {
    {6125, 0, 0, 0x80, 2002, 2002, "Refundovaná část náhrady za prac.neschopnost",
     "Náhr.neschop.refund.část"},
    {2032, 190, 0, 0x80, 2030, 2030, "Snížený plat po dobu prac.nesch.", "Sníž.plat.prac.nesch."},
    {2033, 190, 0, 0x80, 2030, 2030, "Odměna ve snížené výši po dobu prac.nesch.",
     "Sníž.odměna.prac.nesch."},
    {2230, 190, 0, 0x80, 2030, 2030, "Náhrada mzdy za dobu prac.nesch.",
     "Náhr.mzdy za prac.nesch."},
    {2231, 190, 0, 0x80, 2030, 2030, "Náhrada odměny z dohody za dobu prac.nesch.",
     "Náhr.odměny.d.prac.nesch."},
    {2232, 190, 0, 0x80, 2030, 2030, "Snížený plat po dobu prac.nesch.", "Sníž.plat.prac.nesch."},
    {2233, 190, 0, 0x80, 2030, 2030, "Odměna ve snížené výši po dobu prac.nesch.",
     "Sníž.odměna.prac.nesch."},
    {2707, 28, 0, 0x03, 2030, 2030, "Vyrovnání náhrady mzdy za dobu prac.nesch.(osv.daň,poj.)",
     "Vyr.náhr.m.p.n(osv.daň)"},
    {2709, 28, 0, 0x01, 2030, 2030,
     "Vyrovnání náhrady odměny z dohody za dobu prac.nesch.(osv.daň,poj.)",
     "Vyr.náhr.doh.p.n(osv.daň)"},
    {2711, 28, 0, 0x01, 2030, 2030, "Vyrovnání sníženého platu po dobu prac.nesch.(osv.daň,poj.)",
     "Vyr.sníž.plat.p.n(osv.daň)"},
    {2713, 28, 0, 0x01, 2030, 2030,
     "Vyrovnání odměny ve snížené výši po dobu prac.nesch.(osv.daň,poj.)",
     "Vyr.sníž.odm.p.n(osv.daň)"},
    {2611, 28, 0, 0x01, 2030, 2030, "Vyrovnání sníženého platu po dobu prac.nesch.(osv.daň,poj.)",
     "Vyr.sníž.plat.p.n(osv.daň)"},
    {2612, 28, 0x19, 0x01, 2000, 2400, "Vyrovnání sníženého platu po dobu prac.nesch.(daň,poj.)",
     "Vyr.sníž.plat.p.n(daň,poj.)"},
    {2613, 28, 0, 0x01, 2030, 2030,
     "Vyrovnání odměny ve snížené výši po dobu prac.nesch.(osv.daň,poj.)",
     "Vyr.sníž.odm.p.n(osv.daň)"},
    {2614, 28, 0x19, 0x01, 2000, 2400,
     "Vyrovnání odměny ve snížené výši po dobu prac.nesch.(daň,poj.)",
     "Vyr.sníž.odm.p.n(daň,poj.)"},
    {2622, 28, 0x19, 0, 2000, 2400, "Snížený plat po dobu prac.nesch.(daň,poj.)",
     "Sníž.plat.pr.n.(daň,poj)"},
    {2623, 28, 0x19, 0, 2000, 2400, "Odměna ve snížené výši po dobu prac.nesch.(daň,poj.)",
     "Sníž.odm.pr.n.(daň,poj)"},
};

constexpr PoUpgradeSlozka kSlozky504[] = {
    {1120, 4, 0x18, 0x82, 0, 0, "Odměna pěstouna ve zvláštním případě", "Odměna pěstouna zvl.p."},
};

constexpr PoUpgradeSlozka kSlozky800[] = {
    {1108, 4, 0x19, 0x81, 0, 0, "Natural. požitek ke zdanění a pojištění-1% auta",
     "Nat.pož.1% auta(daň,poj.)"},
    {3005, 119, 0, 0x01, 0, 0,
     "Částka odpovídající pojistnému zaměstnavatele na sociální pojištění",
     "Částka odp.social.pojist."},
    {3007, 119, 0, 0x01, 0, 0,
     "Částka odpovídající pojistnému zaměstnavatele na zdravotní pojištění",
     "Částka odp.zdrav.pojist."},
    {3056, 102, 0, 0, 0, 0, "Nezdanitelná část úhrady za zkoušky ověřující výsl.dalšího vzdělávání",
     "R.zúčt.-Zkoušky"},
};

constexpr quint8 kPoUpgradeCestina = 1;
constexpr quint16 kPoUpgradeSestava80 = 80;

template <std::size_t N>
void poUpgradePridatSlozky(CDaoZulpasData& data, const PoUpgradeSlozka (&slozky)[N],
                           CDaoPoUpgrade& sluzby)
{
    const qint32 firma = sluzby.GetFirma();
    CDaoTransScopeGuard scope(data.GetTransScope());
    for (const PoUpgradeSlozka& slozka : slozky) {
        const PoUpgradeSlozka* s = &slozka;
        if (data.ExistsPopisSlozka(s->kod, firma))
            continue;
        CDaoPopisSlozkaHodnoty h = sluzby.GetVychoziPopis(s->kod);
        h.vypocet = s->vypocet;
        h.danzapocet = quint8(h.danzapocet | s->dan);
        h.informace = quint16(h.informace | s->informace);
        h.dat_ucet_kod = s->uctyMd ? sluzby.GetUcetMd(s->uctyMd) : 0;
        h.dal_ucet_kod = s->uctyDal ? sluzby.GetUcetDal(s->uctyDal) : 0;
        CDaoPopisSlozkaTexty t;
        t.jazyk = kPoUpgradeCestina;
        t.nazev = QString::fromUtf8(s->nazev);
        t.zkratka = QString::fromUtf8(s->zkratka);
        data.InsertPopisSlozka(firma, s->kod, h, t);
    }
    scope.Commit();
}

} // namespace

void CDaoZulpasData::FixDataBefore806Components(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara < 806)
        poUpgradePridatSlozky(*this, kSlozky806, sluzby);
}

void CDaoZulpasData::FixDataBefore900Components(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara >= 900)
        return;
    // The premium overview's report definition of the older layout goes; the firm gets the
    // built-in one of this version when the reports are registered after the updates.
    // A firm without that definition deletes nothing; a failing delete is not the clerk's.
    DeleteSestava(kPoUpgradeSestava80);
    poUpgradePridatSlozky(*this, kSlozky900, sluzby);
}

void CDaoZulpasData::FixDataBefore908Components(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara < 908)
        poUpgradePridatSlozky(*this, kSlozky908, sluzby);
}

void CDaoZulpasData::FixDataBefore902(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara >= 902)
        return;
    poUpgradePridatSlozky(*this, kSlozky902, sluzby);
    AddDefaultTarify902(sluzby);
}

void CDaoZulpasData::FixDataBefore504Slozky(CDaoPoUpgrade& sluzby)
{
    poUpgradePridatSlozky(*this, kSlozky504, sluzby);
}

void CDaoZulpasData::FixDataBefore800Slozky(CDaoPoUpgrade& sluzby)
{
    poUpgradePridatSlozky(*this, kSlozky800, sluzby);
}
