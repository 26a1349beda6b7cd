#include "forms/CBoKSRozpocetWiz.h"

#include "common/CAoObdobi.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoZulpasData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CAoStavRozp.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavRozp.h"

#include <cmath>

namespace {

constexpr int kRozpocetTextNezadano = 6528;

} // namespace

CBoKSRozpocetWiz::CBoKSRozpocetWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param)
{
    CBoKSRozpocetWiz::SetDefaults();
}

void CBoKSRozpocetWiz::SetDefaults()
{
    m_id = 0;
    m_jednotka = 0;
    m_typ = 0;
    m_platiOd = m_platiDo = m_datum = InitDatumNull();
    m_rok = 0;
    m_druh = 0;
    m_druhZmeny = 0;
    m_desetinne.fill(0.0);
    m_cele.fill(0);
    m_poznamka.clear();
}

int CBoKSRozpocetWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKSRozpocetWiz::Odvodit()
{
    m_typ = 0;
    m_platiOd = m_platiDo = InitDatumNull();
    CDaoStredCinnZakHodnoty jednotka;
    CDaoZulpasData* data = CBoCasovyStav::GetData();
    if (data && m_jednotka != 0 &&
        data->LoadStredCinnZak(CBoCasovyStav::GetFirmaId(), m_jednotka, &jednotka) > 0) {
        m_typ = jednotka.druh;
        m_platiOd = jednotka.platnost_od;
        m_platiDo = jednotka.platnost_do;
    }
    m_druh = CBoCasovyStav::GetStavRozp().NoOtherRozp(m_rok, m_jednotka, m_id) ? 0 : 1;
}

void CBoKSRozpocetWiz::SetNovy(const CAoObdobi* obdobi, qint32 jednotka)
{
    SetDefaults();
    m_jednotka = jednotka;
    m_rok = obdobi ? obdobi->GetRok() : CBoCasovyStav::GetAktualniObdobi().GetRok();
    Odvodit();
}

void CBoKSRozpocetWiz::SetRozpocet(qint32 id, int)
{
    const CAoStavRozp* radek = CBoCasovyStav::GetStavRozp().Find(id);
    if (!radek)
        return;
    m_id = id;
    m_jednotka = radek->strcinzak_id;
    m_typ = radek->strcinzak_druh;
    m_platiOd = radek->platnost_od;
    m_platiDo = radek->platnost_do;
    m_rok = radek->rok;
    m_datum = radek->datum;
    m_druh = radek->druh;
    m_druhZmeny = radek->zmena_kod;
    for (int i = 0; i < kDesetinnych; ++i)
        m_desetinne[std::size_t(i)] = radek->rozp_data[std::size_t(i)] / 1000.0;
    for (int i = 0; i < kCelych; ++i)
        m_cele[std::size_t(i)] = radek->rozp_data[std::size_t(kDesetinnych + i)];
    m_poznamka = radek->poznamka;
}

int CBoKSRozpocetWiz::OnJednotka(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 && smer != kSmerLoad)
        Odvodit();
    return 0;
}

int CBoKSRozpocetWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_jednotka == 0)
        return kChybaJednotka;
    const CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    if (stav && m_rok < stav->GetObdobiDatZacatek().GetRok())
        return kChybaRok;
    return 0;
}

int CBoKSRozpocetWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CAoStavRozp::Hodnoty h;
    h.strcinzak_id = m_jednotka;
    h.rok = m_rok;
    h.datum = m_datum;
    h.druh = m_druh;
    h.zmena_kod = m_druhZmeny;
    // Thousandths, half away from zero.
    for (int i = 0; i < kDesetinnych; ++i)
        h.rozp_data[std::size_t(i)] = qint32(std::llround(m_desetinne[std::size_t(i)] * 1000.0));
    for (int i = 0; i < kCelych; ++i)
        h.rozp_data[std::size_t(kDesetinnych + i)] = m_cele[std::size_t(i)];
    h.poznamka = m_poznamka;
    if (const CAoStavRozp* radek = CBoCasovyStav::GetStavRozp().SetRozp(true, m_id, h))
        m_id = radek->key;
    return 0;
}

int CBoKSRozpocetWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink seznam(*prvek);
    CDaoZulpasData* data = CBoCasovyStav::GetData();
    const qint32 firma = CBoCasovyStav::GetCasovyStav() ? CBoCasovyStav::GetFirmaId() : 0;
    switch (controlId) {
    case kIdJednotka:
        seznam.AddText(kRozpocetTextNezadano, 0);
        if (data)
            data->FillComboStredCinnZak(&seznam, firma, m_jednotka);
        return 1;
    case kIdTyp:
        seznam.AddText(kRozpocetTextNezadano, 0);
        seznam.AddItem(QStringLiteral("Zdroj"), 110);
        seznam.AddItem(QStringLiteral("Středisko"), 100);
        seznam.AddItem(QStringLiteral("Činnost"), 101);
        seznam.AddItem(QStringLiteral("Zakázka"), 102);
        return 1;
    case kIdDruh:
        seznam.AddItem(QStringLiteral("schválený"), 0);
        seznam.AddItem(QStringLiteral("změna"), 1);
        return 1;
    case kIdDruhZmeny:
        if (data)
            data->FillComboUzivCiselnik(&seznam, firma, kCiselnikZmen);
        return 1;
    default:
        return 0;
    }
}
