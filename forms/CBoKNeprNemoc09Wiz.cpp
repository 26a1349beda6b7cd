/*
 * Extends the shared absence controller with the employer's compensation, the average earnings and
 * the assessment base of a sickness absence. AfterLoad copies the interval, lets NactiVydelek find
 * where the earnings come from and passes them to VymerovaciZaklad09. On the way back, negative
 * amounts and hours mean "not given" and reach the interval as a false flag beside the value. The
 * interval holds money in hundredths and both compensation times in one 32-bit word, so values are
 * converted in each direction.
 */
#include "forms/CBoKNeprNemoc09Wiz.h"

#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/VetaPole.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/ImportDnu09.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/KontrolaText.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <cmath>

namespace {

constexpr int kText09ZadanyPrimo = 5554;
constexpr int kText09ZMesice = 5555;
constexpr int kText09ZMesiceHodnota = 5556;
constexpr int kTextCtvrtletiHodnota = 5551;
constexpr int kTextCtvrtleti = 5550;
constexpr int kTextNespecifikovano = 9530;
constexpr int kTextNahrada14 = 9531;
constexpr int kTextDavkyNemoc = 9532;
constexpr int kTextDavkyKarantena = 9534;
constexpr int kTextDavkyUraz = 9535;
QString text09(int id, const platform::PrintfArg& a)
{
    return platform::formatPrintf(platform::tr(id), {a});
}

QString text09(int id, const platform::PrintfArg& a, const platform::PrintfArg& b)
{
    return platform::formatPrintf(platform::tr(id), {a, b});
}

// Null and invalid dates both fail this test.
bool isPlatne09(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// A 16-bit half of the compensation-hours word, sign-extended.
qint32 polovina(qint32 slovo, int posun)
{
    // The cast to qint16 restores the sign: from the word 0x01E0FFFF, shift 16 gives 480 and shift
    // 0 gives -1, a half that was not given.
    return qint32(qint16(quint16((quint32(slovo) >> posun) & 0xFFFF)));
}

// Rounds instead of cutting off: 0.29 * 100 is slightly below 29 in binary and would otherwise
// become 28.
qint32 naSetiny(double castka)
{
    return qint32(std::llround(castka * 100.0));
}

} // namespace

double VymerovaciZaklad09(quint8 druhMzdy, const CAoObdobi& obdobi, double vydelek)
{
    // Before 2009 pay kinds 6 and 10 pass their earnings through unrounded and other kinds have no
    // base.
    if (obdobi.rok < 2009)
        return druhMzdy == 6 || druhMzdy == 10 ? vydelek : 0.0;
    switch (druhMzdy) {
    // Rounded to four decimal places: 812.34567 becomes 812.3457.
    case 6:
    case 10:
        // A daily wage is no average: no reduction.
        return double(std::llround(vydelek * 10000.0)) / 10000.0;
    // The earnings go in as whole ten-thousandths, 812.5 as 8125000, and the result is used
    // without scaling back.
    case 9: {
        // The reduced daily base, whole crowns.
        return double(
            ComputeRedukovanyDenniZaklad90(obdobi, qint64(std::llround(vydelek * 10000.0))));
    }
    // Other kinds work in hundredths both ways: 180.50 goes in as 18050, and the reduced rate is
    // divided by 100 again.
    default:
        return double(ComputeRedukovanaHodSazba(obdobi, naSetiny(vydelek))) / 100.0;
    }
}

CBoKNeprNemoc09Wiz::CBoKNeprNemoc09Wiz(CAoKontrolaData* vlastnik, qint32 id,
                                       const CAoParamDDX& param)
    : CBoKNepr09Zaklad(vlastnik, id, param)
{
    CBoKNeprNemoc09Wiz::SetDefaults();
}

void CBoKNeprNemoc09Wiz::SetDefaults()
{
    ResetSpolecne();
    m_pracovniDny = m_kalendarniDnyPred = m_pracovniDnyPred = 0;
    // Matches the value of the unspecified item that SetupControl offers.
    m_typDavky = -1;
    m_vymerovaciZaklad = m_vydelekZadany = m_vydelekMesice = 0.0;
    m_vydelekText.clear();
    m_hodinyNahrady1 = m_hodinyNahrady2 = -1;
    // 0 would count as an entered amount, because the change operations treat anything from 0 up
    // as given; hence -1.
    m_nahrada = m_nahradaJed = -1.0;
    m_neplatit = m_nevylouceno = m_novyPripad = 0;
    m_ucastText.clear();
}

void CBoKNeprNemoc09Wiz::SetInterval(CBoInterval09* interval)
{
    // Stored before the tests, so that passing null detaches the interval. Without an interval or
    // its relation month the insurance text stays as it was.
    m_interval = interval;
    if (!interval || !interval->m_pomerMes)
        return;
    // Whether the relation takes part in sickness insurance in the interval's month.
    const bool ucast =
        interval->m_pomerMes->IsUcastNemocPomeru(interval->GetMesic(), interval->m_pracMes);
    m_ucastText = ucast ? QStringLiteral("ANO, účast na nemocenském pojištění")
                        : QStringLiteral("není účast na nemocenském pojištění");
}

void CBoKNeprNemoc09Wiz::AfterLoad()
{
    if (!m_interval)
        return;
    // Has to come first: the period used for the earnings below is taken from the m_datumOd it
    // loads.
    NactiSpolecne();
    CBoInterval09& i = *m_interval;
    // The interval's count is signed and the form's is not; without the lower bound -1 would show
    // as 65535.
    m_pracovniDny = quint16(std::max<qint16>(i.m_pracDny, 0));
    m_kalendarniDnyPred = i.m_predKalDny;
    m_pracovniDnyPred = i.m_predPracDny;
    // When no kind was entered, the field keeps its value, -1 after SetDefaults.
    if (i.m_druhZadan)
        m_typDavky = i.m_druh;
    m_vymerovaciZaklad = 0.0;
    // An entered 12345 shows as 123.45. An entered 0 stays 0, distinct from the -1 of an amount
    // not given.
    m_nahrada = i.m_nahradaCelkemZadana ? double(i.m_nahradaCelkem) / 100.0 : -1.0;
    m_nahradaJed = i.m_nahradaHodZadana ? double(i.m_nahradaHod) / 100.0 : -1.0;
    // The upper half of the word is the first time, the lower half the second, as
    // PredejHodinyNahrady packs them.
    m_hodinyNahrady1 = i.m_hodinyZadany ? polovina(i.m_hodinyNahrady, 16) : -1;
    m_hodinyNahrady2 = i.m_hodinyZadany ? polovina(i.m_hodinyNahrady, 0) : -1;

    // Set to "not given" before NactiVydelek, which writes this field only when the earnings were
    // entered directly.
    m_vydelekZadany = -1.0;
    m_vydelekText.clear();
    // The period follows the absence's own start, and the open period steps in when there is no
    // usable start.
    const CAoObdobi obdobi =
        isPlatne09(m_datumOd) ? CAoObdobi::InitFromDatum(m_datumOd) : GetKontext().GetObdobi();
    NactiVydelek(obdobi);

    // An interval that cannot continue another cannot be a new case either, so the flag is
    // withdrawn in the interval itself. Loading the form can therefore change the interval, and
    // this must happen before the flag is copied below.
    if (!i.IsNavazujeMozne() && i.m_novyPripad)
        i.SetNovyPripad(false);
    m_novyPripad = i.m_novyPripad ? 1 : 0;
    m_neplatit = i.m_neplatitNahradu ? 1 : 0;
    m_nevylouceno = i.m_nevylouceno ? 1 : 0;

    // Entered earnings win over the quarter's average, and 0 is used when neither is known. With
    // -1.0 entered and an average of 185.30 the base is computed from 185.30. The exact comparison
    // works because -1.0 is assigned as a literal.
    const double v = m_vydelekZadany != -1.0   ? m_vydelekZadany
                     : m_vydelekMesice != -1.0 ? m_vydelekMesice
                                               : 0.0;
    // Which field of the relation holds its pay kind (6 and 10 salaries by the day, 9 a daily
    // remuneration) is named nowhere: every relation is taken as paid by the month, whose base
    // is the reduced average earnings.
    m_vymerovaciZaklad = VymerovaciZaklad09(0, obdobi, v);
}

// Tries three sources in order: earnings entered by hand, those of an earlier month, then the
// quarter's average. The caller must have checked the interval.
void CBoKNeprNemoc09Wiz::NactiVydelek(const CAoObdobi& obdobi)
{
    const CBoInterval09& i = *m_interval;
    if (i.m_vydelekZadan) {
        m_vydelekText = GetKodText(kText09ZadanyPrimo);
        // -1 is carried over as it stands, since dividing it would give -0.01 and lose the "not
        // given" mark. An entered 18550 becomes 185.50.
        m_vydelekZadany = i.m_vydelek == -1 ? -1.0 : double(i.m_vydelek) / 100.0;
        return;
    }
    if (i.m_neprit && i.m_neprit->odkud != 0) {
        const QString mesic = GetKontext().GetSlozkyStav().FormatMesicZpet(i.m_neprit->odkud);
        // The amount joins the month's name only when the interval has one.
        m_vydelekText = i.m_vydelek == -1
                            ? GetKodText(kText09ZMesice, mesic)
                            : text09(kText09ZMesiceHodnota, mesic, i.m_vydelek / 100.0);
        return;
    }
    // The quarter's average earnings of the relation month (item 6002).
    qint32 prumer = -1;
    const CBoMzdaS* polozka =
        i.m_pomerMes ? i.m_pomerMes->FindMzdaPlat(false, &prumer, obdobi, false) : nullptr;
    // Both tests are needed: an item may be found while the average keeps its preset -1.
    if (polozka && prumer != -1) {
        m_vydelekMesice = double(prumer) / 100.0;
        m_vydelekText = text09(kTextCtvrtletiHodnota, m_vydelekMesice);
    } else {
        m_vydelekMesice = -1.0;
        m_vydelekText = GetKodText(kTextCtvrtleti);
    }
}

int CBoKNeprNemoc09Wiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (nepr09::NaplnNaklady(GetKontext(), okno, controlId, m_zdroj, m_stredisko, m_cinnost,
                             m_zakazka))
        return 1;
    // The interval is required as well, because its method decides the wording of the third item.
    if (controlId != nepr09::kIdTyp || !IsWindowValid(okno) || !m_interval)
        return 0;
    // The benefit drawn after the employer's period, by the kind of incapacity.
    int davky = 0;
    switch (m_interval->GetMetoda()) {
    case Vypocet::INT_DAV07_MINZK:
        davky = kTextDavkyNemoc;
        break;
    case Vypocet::INT_KAR07_MINZK:
        davky = kTextDavkyKarantena;
        break;
    case Vypocet::INT_NUR07_MINZK:
        davky = kTextDavkyUraz;
        break;
    default:
        // For other methods the list is left unfilled.
        return 0;
    }
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    // The unsigned -1 becomes -1 again when narrowed to the qint16 of m_typDavky.
    sink.AddText(kTextNespecifikovano, quint32(-1));
    sink.AddText(kTextNahrada14, 1);
    sink.AddText(davky, 2);
    return 1;
}

// The dates, the length and the worked times are handed to the interval only when they
// differ from its own: refilling the form must not repeat the collision check nor queue its
// question again.

int CBoKNeprNemoc09Wiz::ZmenKalendarniDnyPred(quint16 dny)
{
    m_kalendarniDnyPred = dny;
    return m_interval ? m_interval->SetPredKalDny(dny) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenPracovniDnyPred(quint16 dny)
{
    m_pracovniDnyPred = dny;
    return m_interval ? m_interval->SetPredPracDny(dny) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenTypDavky(qint16 typ)
{
    m_typDavky = typ;
    return m_interval ? m_interval->SetDruh(typ) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenVydelek(double vydelek)
{
    m_vydelekZadany = vydelek;
    // -1.0 withdraws the earnings: the flag goes as false, and the -100 beside it is not an
    // amount.
    return m_interval ? m_interval->SetVydelek(vydelek >= 0, naSetiny(vydelek))
                      : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenHodinyNahrady1(qint32 minuty)
{
    // Only a given time is limited from above; a negative one must stay negative to mean "not
    // given".
    m_hodinyNahrady1 = minuty >= 0 ? std::min(minuty, kMaxHodinyNahrady) : minuty;
    return PredejHodinyNahrady();
}

int CBoKNeprNemoc09Wiz::ZmenHodinyNahrady2(qint32 minuty)
{
    m_hodinyNahrady2 = minuty >= 0 ? std::min(minuty, kMaxHodinyNahrady) : minuty;
    return PredejHodinyNahrady();
}

int CBoKNeprNemoc09Wiz::PredejHodinyNahrady()
{
    if (!m_interval)
        return kChybaBezIntervalu;
    // The interval has one flag for both times, so one of them is enough to set it, and a change
    // of either hands over both.
    const bool zadano = m_hodinyNahrady1 >= 0 || m_hodinyNahrady2 >= 0;
    // 480 and -1 pack into 0x01E0FFFF. Without the mask the sign bits of the second time would
    // overwrite the first.
    const qint32 slovo =
        qint32((quint32(m_hodinyNahrady1) & 0xFFFF) << 16 | (quint32(m_hodinyNahrady2) & 0xFFFF));
    const int vysledek = m_interval->SetHodinyNahrady(zadano, slovo);
    // On success the fields are read back, so the form shows what the interval holds. On any other
    // result they keep what was entered.
    if (vysledek == 0) {
        m_hodinyNahrady1 =
            m_interval->m_hodinyZadany ? polovina(m_interval->m_hodinyNahrady, 16) : -1;
        m_hodinyNahrady2 =
            m_interval->m_hodinyZadany ? polovina(m_interval->m_hodinyNahrady, 0) : -1;
    }
    return vysledek;
}

int CBoKNeprNemoc09Wiz::ZmenNahrada(double castka)
{
    m_nahrada = castka;
    return m_interval ? m_interval->SetNahradaCelkem(castka >= 0, naSetiny(castka))
                      : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenNahradaJed(double castka)
{
    m_nahradaJed = castka;
    return m_interval ? m_interval->SetNahradaHod(castka >= 0, naSetiny(castka))
                      : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenNeplatit(bool priznak)
{
    m_neplatit = priznak ? 1 : 0;
    return m_interval ? m_interval->SetNeplatitNahradu(priznak) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenNevylouceno(bool priznak)
{
    m_nevylouceno = priznak ? 1 : 0;
    return m_interval ? m_interval->SetNevylouceno(priznak) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenNovyPripad(bool priznak)
{
    m_novyPripad = priznak ? 1 : 0;
    return m_interval ? m_interval->SetNovyPripad(priznak) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ImportInterval(const CAoVeta& veta)
{
    // Results from this number up end the import; lower ones are let through and replaced by the
    // result of the next step.
    constexpr int kChyba = 15000;
    int vysledek = 0;
    if (!ImportZacatek(veta, vysledek))
        return vysledek;
    CBoInterval09* interval = m_interval;
    m_novyPripad = 0;
    // Cleared in the interval as well as in the form, so that the two agree.
    if (vysledek = interval->SetNovyPripad(false); vysledek >= kChyba)
        return vysledek;
    if (vysledek = ImportDoklad(veta); vysledek >= kChyba)
        return vysledek;
    quint8 neplatit = 0;
    GetVetaPoleByte(neplatit, veta, 14, nullptr, 0);
    // The form keeps the byte as read, while for the interval each nonzero value means true.
    m_neplatit = neplatit;
    if (vysledek = interval->SetNeplatitNahradu(neplatit != 0); vysledek >= kChyba)
        return vysledek;
    qint32 vydelek = 0;
    // When the read reports no value, the interval's earnings are left untouched. A field of 18550
    // shows as 185.50 but goes to the interval unchanged, as both count in hundredths.
    if (GetVetaPoleLong(vydelek, veta, 12, nullptr, -1)) {
        // The field holds hundredths of a crown.
        m_vydelekZadany = double(vydelek) / 100.0;
        if (vysledek = interval->SetVydelek(vydelek >= 0, vydelek); vysledek >= kChyba)
            return vysledek;
    }
    return ImportNaklady(veta);
}
