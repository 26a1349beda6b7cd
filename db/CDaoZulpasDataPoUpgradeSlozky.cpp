// The wage components a firm of an older version lacks, created at its first login after the
// upgrade from the catalogue's built-in defaults; a component the firm has is never changed.

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoSberneMedium.h"
#include "common/TextUtils.h"
#include "db/CDaoPoUpgrade.h"
#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoPopisSlozkaTexty.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "platform/StringTable.h"

#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>

namespace {

// One created definition: the method, the bits added to the built-in tax byte and information
// word, the codes whose debit and credit accounts it takes (0: none), and its two texts.
struct PoUpgradeSlozka
{
    // The key for all lookups of a row: poUpgradePridatSlozky asks with it whether the firm has
    // the component, fetches the built-in defaults by it and stores the new definition under it.
    quint16 kod;
    // Replaces the built-in method, while the tax byte and the information word are merged. A 0
    // here is therefore stored as 0 and does not mean "keep the default".
    quint8 vypocet;
    // Merged by OR, so a row can add tax bits but never take a built-in one away; 0 leaves the
    // built-in byte as it is.
    quint8 dan;
    // Also merged by OR: 0x81 over a built-in 0x02 gives 0x83, and 0 changes nothing.
    quint16 informace;
    // The code of the component whose debit account is borrowed, not an account number. It often
    // differs from the row's own code: 2031 names 2030. With 0 the new definition gets account 0,
    // even if the built-in defaults hold another.
    quint16 uctyMd;
    // Works as the debit code does but is looked up separately, so one row may name two
    // components: 2211 takes the debit account of 2000 and the credit account of 2400.
    quint16 uctyDal;
    // Both texts are read with QString::fromUtf8, so the literals have to reach the program as
    // UTF-8 or the Czech letters come out damaged.
    const char* nazev;
    const char* zkratka;
};

constexpr int kPoUpgradeCPZP = 5923;          // the code-list text of the insurer of 9.10
constexpr int kPoUpgradeMedia = 5918;         // the code-list text of the insurer of 9.02
// Also the state in the addresses of both new insurers, including the one of 9.02 whose
// organisation itself is created under 513.
constexpr quint16 kPoUpgradeStatCR = 512;     // the state code the organisations get
constexpr quint16 kPoUpgradeStat902 = 513;    // the state code of the insurer of 9.02
constexpr qint16 kPoUpgradeOkres = 4608;      // the district code beside the new insurer
constexpr qint16 kPoUpgradeZamekSestav = 400; // the lock of the work with reports
// The bits of the month states' information word that hold the categories of the four
// compensations during incapacity.
constexpr qint32 kPoUpgradeKategorieNahrad = 0x02 | 0x04 | 0x08 | 0x10;

// A new health insurer of the firm from its code-list text (code, cancellation date, short
// name, name) with its address and bank connection, made after the firm's own organisation:
// its place, and its number (with the workplace number where that leaves room) as the
// variable symbol.
void poUpgradePridatPojistovnu(CDaoZulpasData& data, CDaoPoUpgrade& sluzby, int textId,
                               quint16 stat, const CAoAdresa& adresa, const QString& ucet)
{
    const QStringList radky = platform::tr(textId).split(u'\n');
    // Opens no transaction scope of its own; both callers hold one around this call. Only the
    // first three characters of the code line are passed on, so anything after them in that line
    // is dropped.
    data.CreateOrganizace(sluzby.GetOrganizaceFirmy(), CAoOrganizace::kZdravotniPojistovna, stat,
                          QString(), radky.value(3), QString(), radky.value(0).left(3),
                          radky.value(2), adresa, ucet, QStringLiteral("0300"),
                          QStringLiteral("0558"));
}

// Both account codes are 0, so no account is looked up and the component starts with account 0 on
// each side.
constexpr PoUpgradeSlozka kSlozky806[] = {
    {2504, 199, 0, 0x81, 0, 0, "Rodičovská dovolená otce - po dobu Mateřské dovolené",
     "Rodičovská dov.otce"},
};

// The compensations and their settlements come in two groups. Rows with tax bits 0 take both
// accounts from 2030, while the rows with 0x19 take the debit account of 2000 and the credit
// account of 2400. A new row should follow the group its tax bits put it in.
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

// The four discounts 3100 to 3106 share method 172 and the accounts of 6006. 6126 takes the
// accounts of 6123, a component that kSlozky600Naklady creates for firms that lacked it. The
// settled bases 6015 to 6019 have no accounts.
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

// 1520 has one more value that this table can't hold: its default rate is set by a special case in
// poUpgradePridatSlozky, found by the code. Changing the code here means changing
// kPoUpgradePedagogNadRozsah too.
constexpr PoUpgradeSlozka kSlozky910[] = {
    {1023, 1, 0x39, 0x01, 1506, 1506, "Specializační příplatek pedagog. pracovníka",
     "Spec.přípl.pedag.pracov."},
    {1520, 15, 0x39, 0x01, 1506, 1506,
     "Příplatek za přímou pedagogickou činnost nad stanovený rozsah",
     "Přípl.přím.pedag.č.nad stan.rozs."},
    {2034, 198, 0, 0x01, 0, 0, "Studijní volno - samostudium", "Studijní volno - samostudium"},
};

// The holidays and obstacles of the agreements outside employment.
constexpr PoUpgradeSlozka kSlozky1000[] = {
    {2900, 64, 0x19, 0x81, 2900, 2900, "Dovolená (OON)", "Dovolená (OON)"},
    {2904, 73, 0x19, 0x81, 2904, 2904, "Překážka z důvodu osobního zájmu (OON)",
     "Přek.os.zájem (OON)"},
    {2910, 35, 0x19, 0x01, 2910, 2910, "Proplacená dovolená (OON)", "Propl.dovolená (OON)"},
    {2911, 37, 0x19, 0x01, 2911, 2911, "Vrácená dovolená (OON)", "Vrácená dovolená (OON)"},
    {2912, 36, 0x19, 0x01, 2912, 2912, "Proplacená dovolená (OON) v Kč",
     "Propl.dovolená (OON) v Kč"},
    {2914, 137, 0x19, 0x03, 2914, 2914, "Proplacená dovolená (OON) - loňská",
     "Propl.dov.(OON) - loňská"},
    {2915, 144, 0x19, 0, 2915, 2915, "Proplacená dovolená (OON) - předloňská",
     "Propl.dov.(OON)- předloňská"},
};

// Several rows differ from another one only in the code: 2232 repeats 2032, 2711 repeats 2611 and
// 2713 repeats 2613, while 2707 and 2709 repeat 2607 and 2609 of kSlozky900. The equal texts are
// no duplicates to be merged, since each code is checked and stored by itself.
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

// Used through FixDataBefore504Slozky, because FixDataBefore504 is in another source file and
// can't reach a table in this unnamed namespace.
constexpr PoUpgradeSlozka kSlozky504[] = {
    {1120, 4, 0x18, 0x82, 0, 0, "Odměna pěstouna ve zvláštním případě", "Odměna pěstouna zvl.p."},
};

// 3005 and 3007 share method 119 with 3006 of kSlozky900; the three hold the amounts for social,
// health and pension insurance. This table too is reached from the other source file, through
// FixDataBefore800Slozky.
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

// Serves two purposes in FixDataBefore700: it lists the components to create, and its rows 4020,
// 4021, 4025 and 4026 supply the texts for renaming those the firm already has. Editing the texts
// of these four therefore changes existing definitions as well.
constexpr PoUpgradeSlozka kSlozky700[] = {
    {1021, 136, 0x39, 0x81, 0, 0, "Příplatek za vedení (% z Tarifního platu)",
     "Příp.vedení(proc.z tar.)"},
    {1022, 150, 0x39, 0x81, 0, 0, "Doplatek do zaručené mzdy", "Dopl.do zaručené mzdy"},
    {1115, 4, 0, 0x01, 0, 0, "Příjem z nem.pojištění", "Příjem z nem.pojištění"},
    {1517, 149, 0x39, 0x81, 0, 0, "Příplatek (%PV) za prac. pohot. mimo pracoviště",
     "Přípl(%PV).za pohot"},
    {1518, 149, 0x39, 0x81, 0, 0,
     "Příplatek (%PV) za prac. pohot. mimo pracoviště v den prac. klidu", "Přípl(%PV).pohot(klid)"},
    {1715, 4, 0x19, 0x01, 0, 0, "Odměny při výročích 50 let a odchod do důchodu s pojištěním",
     "Odměny 50,důch.s pojišt."},
    {1519, 148, 0x39, 0x81, 0, 0, "Příplatek (%PV) za rozdělenou směnu",
     "Přípl(%PV).za rozd.směnu"},
    {5097, 91, 0, 0x81, 0, 0, "Srážka k výplatě", "Srážka k výplatě"},
    {4020, 85, 0, 0x82, 0, 0, "Penzijní připojištění", "Penzijní připojištění"},
    {4021, 87, 0, 0x81, 0, 0, "Příspěvek na penzijní připojištění", "Přísp.na penzijní přip."},
    {4025, 86, 0, 0x82, 0, 0, "Životní pojištění", "Životní pojištění"},
    {4026, 88, 0, 0x81, 0, 0, "Příspěvek na životní pojištění", "Přísp.na životní poj."},
    {2705, 28, 0x19, 0x03, 0, 0, "Vyrovnání mim.náhrady průměrným výdělkem",
     "Vyrovnání mim.náhrady"},
    {3000, 109, 0, 0x80, 0, 0, "Zdanitelná část příspěvku zaměst.na penzijní připojištění",
     "Zdanit.přísp.penz.poj."},
    {3001, 109, 0, 0x80, 0, 0, "Zdanitelná část příspěvku zaměst.na životní pojištění",
     "Zdanit.přísp.živ.poj."},
    {3002, 109, 0, 0x80, 0, 0, "Zdanitelné zvýhodnění půjček", "Zdanit.zvýhodnění půjček"},
    {3003, 110, 0, 0x82, 0, 0, "Nepodepsal prohlášení k dani", "Nepodepsal prohl.daň"},
    {3004, 111, 0, 0x80, 0, 0, "Zdanitelný příjem", "Zdanitelný příjem"},
    {3008, 100, 0, 0x81, 0, 0, "Daň zálohová (Záloha na daň ze závislé činnosti)", "Daň zálohová"},
    {3024, 112, 0, 0x81, 0, 0, "Vyměř.základ pro zdravotní poj.(platí stát)",
     "Vyměř.zákl.zdr.p.(stát)"},
    {3015, 106, 0, 0x83, 0, 0, "Vyměřovací základ pro sociální pojištění",
     "Vyměř.základ pro soc.poj."},
    {3016, 101, 0, 0x81, 0, 0, "Sociální pojištění", "Sociální pojištění"},
    {3017, 113, 0, 0x80, 0, 0, "Přeplatek soc.pojištění z minulosti", "Přeplatek soc.poj.z min."},
    {3021, 106, 0, 0x83, 0, 0, "Vyměřovací základ pro zdravotní pojištění",
     "Vyměř.základ pro zdr.p."},
    {3022, 106, 0, 0x81, 0, 0, "Vyměř.základ pro zdravotní poj.(13,5% pracovník)",
     "Vyměř.zákl.zdr.p.(prac.)"},
    {3023, 106, 0, 0x81, 0, 0, "Vyměř.základ pro zdravotní poj.(13,5% zaměstnavatel)",
     "Vyměř.zákl.zdr.p.(zam.)"},
    {3025, 101, 0, 0x81, 0, 0, "Zdravotní pojištění", "Zdravotní pojištění"},
    {3026, 113, 0, 0x80, 0, 0, "Přeplatek zdr.pojištění z minulosti", "Přeplatek zdr.poj.z min."},
    {3027, 134, 0, 0, 0, 0, "Zdravotní pojištění - Minimální vyměřovací základ",
     "Minimální základ ZP"},
};

// The tax and insurance components whose information word takes the built-in low bits in 7.00.
constexpr quint16 kInformace700[] = {
    3000, 3001, 3002, 3003, 3004, 3008, 3009, 3010, 3011, 3012, 3013, 3015, 3016, 3017,
    3021, 3022, 3023, 3024, 3025, 3026, 3027, 3035, 3036, 3037, 3038, 3039, 3045, 3046,
    3047, 3048, 3049, 3050, 3051, 3052, 3053, 3054, 3055, 3056, 3060, 3062, 3063, 3065,
    3070, 3075, 3076, 3080, 3081, 3082, 3083, 3085, 3090, 3095, 3096};

// 3026 is also in kSlozky700, there with the information bit 0x80 added. Whichever table is
// applied first creates it; the later one finds the code and skips its row.
constexpr PoUpgradeSlozka kSlozky600[] = {
    {3026, 113, 0, 0, 0, 0, "Přeplatek zdr.pojištění z minulosti", "Přeplatek zdr.poj.z min."},
    {3060, 116, 0, 0, 0, 0, "Měsíční snížení daně na poplatníka", "Sníž.daně -poplatník"},
    {3062, 116, 0, 0, 0, 0, "Měsíční snížení daně na invaliditu", "Sníž.daně -invalidita"},
    {3063, 117, 0, 0, 0, 0, "Měsíční snížení daně u studenta", "Sníž.daně -student"},
    {3070, 118, 0, 0, 0, 0, "Měsíční sleva na dani (ze snížení)", "Měs.sleva na dani (sníž.)"},
    {3080, 116, 0, 0, 0, 0, "Roční snížení daně na poplatníka", "R.zúčt.-sníž.(poplatník)"},
    {3081, 116, 0, 0, 0, 0, "Roční snížení daně na manžela(ku)", "R.zúčt.-sníž.(manžel(ka))"},
    {3082, 116, 0, 0, 0, 0, "Roční snížení daně na invaliditu", "R.zúčt.-sníž.(invalidita)"},
    {3083, 117, 0, 0, 0, 0, "Roční snížení daně u studenta", "R.zúčt.-sníž.(student)"},
    {3090, 118, 0, 0, 0, 0, "Roční sleva na dani (ze snížení)", "R.zúčt.-Sleva (sníž.)"},
    {1809, 4, 0x39, 0x81, 0, 0, "Dohody-prum.v. (Kč, daň,poj.)", "Dohody-PV.(poj.)"},
    {1810, 8, 0x39, 0x81, 0, 0, "Dohody-prum.v. (Kč/h, daň,poj.)", "Dohody-PV.(hod,poj.)"},
    {1811, 4, 0x21, 0x81, 0, 0, "Dohody-prum.v. (Kč)", "Dohody-PV."},
    {1812, 8, 0x21, 0x81, 0, 0, "Dohody-prum.v. (Kč/h)", "Dohody-PV.(hod)"},
    {1813, 138, 0x39, 0x81, 0, 0, "Dohody-prum.v. (Kč,hod,daň,poj.)", "Dohody-PV.(odpr.h.,poj.)"},
    {1814, 138, 0x21, 0x81, 0, 0, "Dohody-prum.v. (Kč,odprac.h)", "Dohody-PV.(odpr.h.)"},
};

// Method 0 is written over the built-in one in all four rows. The accounts stored for 6123 start
// at 0, and later tables name 6123 as the source of the accounts for 6124 and 6126.
constexpr PoUpgradeSlozka kSlozky600Naklady[] = {
    {6110, 0, 0, 0x80, 0, 0, "Náklady zaměstnavatele na zákonné pojištění zaměstnanců",
     "Náklady zam/tele-zák.poj."},
    {6111, 0, 0, 0x80, 0, 0, "Náklady zaměstnavatele na odvod za nezaměstnávání občanů OZP",
     "Náklady zam/tele-OZP"},
    {6112, 0, 0, 0x80, 0, 0, "Náklady zaměstnavatele na odvod do fondu FKSP",
     "Náklady zam/tele-FKSP"},
    {6123, 0, 0, 0x80, 0, 0, "Čerpání nem.dávek z odvodu na soc.pojištění", "Čerpání nem.dávek"},
};

// Each new component gets one text record, in this language only. Renaming an existing one goes
// through UpdatePopisSlozkaTexty instead.
constexpr quint8 kPoUpgradeCestina = 1;
constexpr quint16 kPoUpgradePedagogNadRozsah = 1520;
// In hundredths of a percent: 20000 / 100 = 200.00 %. It replaces the built-in default rate of
// that one component, and the others keep theirs.
constexpr qint32 kPoUpgradePedagogNadRozsahSazba = 20000;
constexpr quint16 kPoUpgradeSestava80 = 80;

// Creates the rows of one table that the firm lacks. Each new definition starts from the built-in
// defaults, is adjusted by the row and is stored with its Czech texts. N is deduced from the
// array, so a table can grow or shrink without a length to keep in step; a pointer to a table
// would not compile here.
template <std::size_t N>
void poUpgradePridatSlozky(CDaoZulpasData& data, const PoUpgradeSlozka (&slozky)[N],
                           CDaoPoUpgrade& sluzby)
{
    const qint32 firma = sluzby.GetFirma();
    // One scope spans the whole table, not one per row, so the new components are committed
    // together. Some callers already hold a scope of their own when they come here.
    CDaoTransScopeGuard scope(data.GetTransScope());
    // Rows are handled in table order and independently of each other; a code already present
    // skips only its own row.
    for (const PoUpgradeSlozka& slozka : slozky) {
        const PoUpgradeSlozka* s = &slozka;
        // Makes applying a table again harmless and keeps definitions the firm has adapted. It
        // also settles codes listed in two tables, such as 3026. The check is on code and firm
        // alone, so a component with different content still counts as present.
        if (data.ExistsPopisSlozka(s->kod, firma))
            continue;
        // A local copy to work on: whatever is not assigned below reaches the firm with its
        // built-in value.
        CDaoPopisSlozkaHodnoty h = sluzby.GetVychoziPopis(s->kod);
        h.vypocet = s->vypocet;
        // The OR is computed as int, hence the cast back to eight bits. For example, a built-in
        // 0x20 with a row's 0x19 is stored as 0x39.
        h.danzapocet = quint8(h.danzapocet | s->dan);
        h.informace = quint16(h.informace | s->informace);
        // The accounts come from the services object by the code named in the row. The test for 0
        // avoids a lookup with a code that stands for no component, and the 0 then overwrites the
        // built-in account.
        h.dat_ucet_kod = s->uctyMd ? sluzby.GetUcetMd(s->uctyMd) : 0;
        h.dal_ucet_kod = s->uctyDal ? sluzby.GetUcetDal(s->uctyDal) : 0;
        // The teaching beyond the set extent starts with its rate of 200 % (in hundredths).
        if (s->kod == kPoUpgradePedagogNadRozsah)
            h.default_sazba = kPoUpgradePedagogNadRozsahSazba;
        CDaoPopisSlozkaTexty t;
        t.jazyk = kPoUpgradeCestina;
        t.nazev = QString::fromUtf8(s->nazev);
        t.zkratka = QString::fromUtf8(s->zkratka);
        // Definition and text go in with one call, after all adjustments to h; a change to h below
        // this line would not be stored.
        data.InsertPopisSlozka(firma, s->kod, h, t);
    }
    // Reached only when every row was skipped or inserted. An exception from a lookup or an insert
    // leaves the function before this commit.
    scope.Commit();
}

} // namespace

// The check is on the version the data come from: 805 runs the step, 806 and later return at once.
// The second number is not used.
void CDaoZulpasDataPrihlaseni::FixDataBefore806Components(qint32 stara, qint32,
                                                          CDaoPoUpgrade& sluzby)
{
    if (stara >= 806)
        return;
    // The object must have a name: it then lives until the function returns and covers the whole
    // insertion, while an unnamed temporary would be gone at the end of this statement.
    const PoUpgradeKurzor kurzor(sluzby);
    poUpgradePridatSlozky(celek(), kSlozky806, sluzby);
}

// Two independent corrections: the old definition of report 80 is removed, then the missing
// components of 9.00 are created. Data from 900 on return before either, so a report definition
// made later is not deleted here.
void CDaoZulpasDataPrihlaseni::FixDataBefore900Components(qint32 stara, qint32,
                                                          CDaoPoUpgrade& sluzby)
{
    if (stara >= 900)
        return;
    // The premium overview's report definition of the older layout goes; the firm gets the
    // built-in one of this version when the reports are registered after the updates.
    // A firm without that definition deletes nothing; a failing delete is not the clerk's.
    const PoUpgradeKurzor kurzor(sluzby);
    // Runs outside the scope that poUpgradePridatSlozky opens, and its outcome is not looked at,
    // so the components are created whether or not there was a definition to delete.
    DeleteSestava(kPoUpgradeSestava80);
    poUpgradePridatSlozky(celek(), kSlozky900, sluzby);
}

// Only adds components; a firm that already has all codes of kSlozky908 comes out of it unchanged.
void CDaoZulpasDataPrihlaseni::FixDataBefore908Components(qint32 stara, qint32,
                                                          CDaoPoUpgrade& sluzby)
{
    if (stara >= 908)
        return;
    const PoUpgradeKurzor kurzor(sluzby);
    poUpgradePridatSlozky(celek(), kSlozky908, sluzby);
}

// Adds the insurer of 9.10 and the missing components, then sets the state code of the firm's
// health insurers. All three are held by one scope.
void CDaoZulpasDataPrihlaseni::FixDataBefore910(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara >= 910)
        return;
    const qint32 firma = sluzby.GetFirma();
    // Stays open until the last step, so a failure that throws while the components are inserted
    // also leaves the new insurer without this scope's commit.
    CDaoTransScopeGuard scope(GetTransScope());
    poUpgradePridatPojistovnu(
        celek(), sluzby, kPoUpgradeCPZP, kPoUpgradeStatCR,
        CAoAdresa(0, kPoUpgradeStatCR, QStringLiteral("Ostrava"), QStringLiteral("Vítkovice"), 11,
                  1, QStringLiteral("Jeremenkova"), 0, QChar(), QStringLiteral("70300"),
                  QStringLiteral("Ostrava"), false, 0),
        QStringLiteral("508090"));
    poUpgradePridatSlozky(celek(), kSlozky910, sluzby);
    // The call names the firm and the kind of organisation, not a single insurer. It is therefore
    // not limited to the one created above, which already has 512, but also concerns one that
    // FixDataBefore902 created with 513.
    SetOrganizaceStatKod(firma, CAoOrganizace::kZdravotniPojistovna, kPoUpgradeStatCR);
    scope.Commit();
}

// Three stages in a row: the file names of the collecting media, the components for agreements
// outside employment, and the print option of two lists. None uses a result of another; what they
// share is the wait cursor, renewed between them.
void CDaoZulpasDataPrihlaseni::FixDataBefore1000Media(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara >= 1000)
        return;
    // From 10.00 a collecting medium keeps its file name and its report-list entry only the
    // extension; the folder of the old path goes (the export folder stays where it is).
    // Every medium of the firm, also one that only another user's report list shows.
    // Each of the three stages shows the wait cursor of its own span.
    std::optional<PoUpgradeKurzor> kurzor(std::in_place, sluzby);
    // Filled by the load below, keyed by number. For a firm without media it stays empty and the
    // loop does nothing.
    std::map<qint32, CAoSberneMedium> media;
    LoadSbernaMediaFirmy(media);
    // Taken by reference, so the changes are made in the map's own entry and that entry is what
    // gets written back.
    for (auto& [id, m] : media) {
        // The stored text may hold several parts separated by line breaks; only the first is the
        // path.
        const QString cesta = GetSubString(m.soubor, 0, u'\n');
        // Cuts after the last backslash, slash or colon, whichever comes latest. In
        // C:\out\data.txt these are at 6, -1 and 1, so the name starts at 7: data.txt. The colon
        // handles a drive without a folder, as in A:data.txt. With no separator all three are -1,
        // the start is 0 and the whole text is kept.
        const QString soubor =
            cesta.mid(std::max(cesta.lastIndexOf(u'\\'),
                               std::max(cesta.lastIndexOf(u'/'), cesta.lastIndexOf(u':'))) +
                      1);
        // The last dot decides, so data.01.txt splits into data.01 and txt. It is searched in the
        // name without the folder; a dot in a folder name can't be mistaken for the start of an
        // extension.
        const qsizetype tecka = soubor.lastIndexOf(u'.');
        // Still includes the dot, which the loop below takes off. A name without a dot gives an
        // empty extension, and so does one that ends with a dot.
        QString pripona = tecka < 0 ? QString() : soubor.mid(tecka);
        while (pripona.startsWith(u'.'))
            pripona.remove(0, 1);
        // Without a dot the whole name is kept. The negative position must not reach left(), which
        // would then return the whole string only by its own rule for negative lengths. A name
        // such as .txt gives an empty name and the extension txt.
        m.soub_txt1 = tecka < 0 ? soubor : soubor.left(tecka);
        // Written after the name was taken from the old path: soubor1 now holds the bare
        // extension, and soubor2 is emptied so that nothing of the former value remains beside it.
        m.soubor1 = pripona;
        m.soubor2.clear();
        UpdateSberneMedium(m);
    }
    // Ends the cursor of the first stage by destroying its object before the next one is built.
    // The optional exists for this: a plain local object would last until the function returns.
    kurzor.reset();
    kurzor.emplace(sluzby);
    // Each row of kSlozky1000 names its own code for both accounts, so the accounts are asked for
    // under the very code being created.
    poUpgradePridatSlozky(celek(), kSlozky1000, sluzby);
    kurzor.reset();
    kurzor.emplace(sluzby);
    // The lists of the discounts no longer print the option 0x02 for the user's selection.
    for (const quint16 seznam : {quint16(94), quint16(98)}) {
        // No value means there is no stored option to correct; the list is then skipped and
        // nothing is written for it.
        const std::optional<qint32> tisknout = sluzby.GetTisknoutUzivatele(seznam);
        if (!tisknout)
            continue;
        // The masks below are unsigned, so the value is made unsigned first; a set top bit is
        // carried through as an ordinary bit.
        const quint32 t = quint32(*tisknout);
        // Keeps the upper 16 bits and clears only 0x0002 in the lower ones: 0x00050007 becomes
        // 0x00050005. A value without that bit is written back unchanged.
        SetSestavaTisknout(seznam, qint32((t & 0xFFFF0000u) | (t & 0xFFFFu & ~0x0002u)));
    }
}

// The categories arrive as an optional because an answer may be missing: without one the stored
// categories stay untouched, while an answer of 0 is still saved. The answer is cut to the four
// category bits first, so 0x23 is saved as 0x02 and foreign bits can't get into the word.
void CDaoZulpasDataPrihlaseni::FixDataBefore902(qint32 stara, qint32, CDaoPoUpgrade& sluzby,
                                                std::optional<qint32> kategorieNahrad)
{
    if (stara >= 902)
        return;
    {
        // The insurer and the components are written under the wait cursor; the pay-scale
        // tables show their own window.
        const PoUpgradeKurzor kurzor(sluzby);
        CDaoTransScopeGuard scope(GetTransScope());
        // Two state codes are used on purpose of the call: the organisation gets 513, its address
        // 512. They are separate arguments, so changing one does not change the other.
        poUpgradePridatPojistovnu(
            celek(), sluzby, kPoUpgradeMedia, kPoUpgradeStat902,
            CAoAdresa(0, kPoUpgradeStatCR, QStringLiteral("Praha 1"), QStringLiteral("Nové Město"),
                      1079, 1, QStringLiteral("Na Poříčí"), 3, QChar(u'a'), QStringLiteral("11000"),
                      QStringLiteral("Praha 1"), false, 0),
            QStringLiteral("227830092"));
        // The insurer is committed before the components, which follow in a scope of their own.
        // Unlike in FixDataBefore910, the two are separate units here.
        scope.Commit();
        poUpgradePridatSlozky(celek(), kSlozky902, sluzby);
    }
    // The clerk's categories, asked before the run's transaction opened.
    if (kategorieNahrad)
        sluzby.UlozitKategorieNahrad(*kategorieNahrad & kPoUpgradeKategorieNahrad);
    // Placed after the block so that the cursor object is already destroyed when the tables' own
    // window may appear.
    AddDefaultTarify902(sluzby);
}

// Has no version check; FixDataBefore504 calls it after its own check, between the shift of the
// relation kinds and the setting of the state codes.
void CDaoZulpasDataPrihlaseni::FixDataBefore504Slozky(CDaoPoUpgrade& sluzby)
{
    poUpgradePridatSlozky(celek(), kSlozky504, sluzby);
}

// Relies on FixDataBefore800Config for the version check and the surrounding scope. That method
// calls it before it sets and clears information bits of 3014 and 3024.
void CDaoZulpasDataPrihlaseni::FixDataBefore800Slozky(CDaoPoUpgrade& sluzby)
{
    poUpgradePridatSlozky(celek(), kSlozky800, sluzby);
}

// The order is rename, create, reset the information words, then add the pay-scale tables.
// Renaming concerns the insurance components the firm has; one it lacks gets the same texts a
// moment later, when it is created from the same table.
void CDaoZulpasDataPrihlaseni::FixDataBefore700(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara >= 700)
        return;
    const qint32 firma = sluzby.GetFirma();
    // The pension and life insurance components are named as this version names them, in
    // every language the firm keeps.
    for (const quint16 kod : {4020, 4025, 4021, 4026})
        for (const PoUpgradeSlozka& s : kSlozky700)
            if (s.kod == kod)
                UpdatePopisSlozkaTexty(firma, kod, QString::fromUtf8(s.nazev),
                                       QString::fromUtf8(s.zkratka), QChar());
    // Has to come before the loop over kInformace700: codes such as 3000 to 3004 are in both
    // lists, and the reset can only reach a component that already exists.
    poUpgradePridatSlozky(celek(), kSlozky700, sluzby);
    // The catalogue is the one read at the login: a component created just now counts as
    // holding no word, so it takes the built-in word alone.
    for (const quint16 kod : kInformace700)
        ResetPopisSlozkaInformace(kod, firma, sluzby.GetKatalog());
    AddDefaultTarify700(sluzby);
}

// Goes from the lock rows over the texts and methods of existing components to the creation of
// missing ones, and ends with the pay-scale tables. Changes made before the creation do not touch
// components that are created later in the same run of this method.
void CDaoZulpasDataPrihlaseni::FixDataBefore600(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara >= 600)
        return;
    const qint32 firma = sluzby.GetFirma();
    {
        // Every user of the firm gets the lock row of the work with reports.
        CDaoTransScopeGuard scope(GetTransScope());
        // The braces end this scope before the components are touched, so the lock rows are a unit
        // of their own and don't depend on the corrections that follow.
        InsertSemaforAllUsers(firma, kPoUpgradeZamekSestav, kSerialNum);
        scope.Commit();
    }
    // Texts for components the firm already has. A missing 3026 is created further down with the
    // same texts from kSlozky600; 3000, 3001 and 3017 are created only by kSlozky700.
    static const std::pair<quint16, std::pair<const char*, const char*>> texty[] = {
        {3000,
         {"Zdanitelná část příspěvku zaměst.na penzijní připojištění", "Zdanit.přísp.penz.poj."}},
        {3001, {"Zdanitelná část příspěvku zaměst.na životní pojištění", "Zdanit.přísp.živ.poj."}},
        {3017, {"Přeplatek soc.pojištění z minulosti", "Přeplatek soc.poj.z min."}},
        {3026, {"Přeplatek zdr.pojištění z minulosti", "Přeplatek zdr.poj.z min."}},
        {3049, {"Nezdanitelná částka na invaliditu v úhrnné výši", "R.zúčt.-invalidita"}}};
    for (const auto& [kod, t] : texty)
        UpdatePopisSlozkaTexty(firma, kod, QString::fromUtf8(t.first), QString::fromUtf8(t.second),
                               QChar());
    // Here the code comes before the firm, while UpdatePopisSlozkaTexty above takes the firm
    // first. Both are integers, so the compiler may well accept them swapped.
    for (const quint16 kod : {3037, 3049})
        SetPopisSlozkaVypocet(kod, firma, 102);
    // Creates the discount components and the agreement components 1809 to 1814. Neither 3037 nor
    // 3049 is in this table, so the method set above is not affected by it.
    poUpgradePridatSlozky(celek(), kSlozky600, sluzby);
    // The employer's payment components count as payments (bit 8).
    for (const quint16 kod : {6120, 6121, 6122})
        SetPopisSlozkaInfoBit(kod, firma, 8);
    // 6120 to 6122 are not in this table, so the bit set above concerns only those the firm
    // already had. The cost components created here take the bits of their own rows.
    poUpgradePridatSlozky(celek(), kSlozky600Naklady, sluzby);
    AddDefaultTarify600(sluzby);
}
