/*
 * Copies a month's values into editable members and writes the percentages and switches back into
 * the month held by the period state. Both load methods share one reader, but LoadStavMes also
 * keeps the period, by which Save finds the month again. The three dates are read and never
 * written back.
 */
#include "forms/CBoKStavMesWiz.h"

#include "common/Datum.h"
#include "common/Money.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/StringTable.h"

namespace {

constexpr int kStavMesKategorie[] = {5718, 5719, 5720, 5722};
constexpr int kStavMesKratkodobe = 28200;
constexpr int kStavMesMimomzdove = 28220;

bool stavMesJeProcento(double hodnota)
{
    // Both limits are allowed, and a NaN is refused because it fails the comparisons.
    return hodnota >= 0.0 && hodnota <= 100.0;
}

} // namespace

CBoKStavMesWiz::CBoKStavMesWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKStavMesWiz::SetDefaults();
}

void CBoKStavMesWiz::SetDefaults()
{
    m_vyuct = InitDatumNull();
    m_vyuctPred = InitDatumNull();
    m_vypZal = InitDatumNull();
    m_procNorm = m_procSml = 0.0;
    for (quint8& kategorie : m_kategorie)
        kategorie = 0;
    m_sleva = 0;
    m_obdobi = CAoObdobi();
}

int CBoKStavMesWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKStavMesWiz::nacist(const CAoStavMes& mesic)
{
    const CAoStavMes::Hodnoty h = mesic.GetHodnoty();
    m_vyuct = h.vyuct;
    m_vyuctPred = h.vyuctpred;
    m_vypZal = h.vypzal;
    // The row holds hundredths: 1250 becomes 12.5 here, and Save turns 12.5 back into 1250.
    m_procNorm = h.proczivnakl_norm / 100.0;
    m_procSml = h.proczivnakl_sml / 100.0;
    // Category i sits in bit 0x02 << i, so the four take 0x02, 0x04, 0x08 and 0x10, just below the
    // discount bit 0x20.
    for (int i = 0; i < kPocetKategorii; ++i)
        m_kategorie[i] = (h.informace & (kBitKategorie1 << i)) ? 1 : 0;
    m_sleva = (h.informace & kBitSleva) ? 1 : 0;
}

void CBoKStavMesWiz::LoadStavMes(const CAoObdobi& obdobi, const CAoStavMes& mesic)
{
    nacist(mesic);
    m_obdobi = obdobi;
    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    // Read-only is switched on here but not off: loading an open month later does not lift it.
    if (IsReadOnly() || (stav && stav->IsObdobiJenProCteni(obdobi)))
        SetReadOnly(true);
}

void CBoKStavMesWiz::LoadStavMesBezObdobi(const CAoStavMes& mesic)
{
    nacist(mesic);
    m_obdobi = CAoObdobi();
}

bool CBoKStavMesWiz::IsObdobiPlatne() const
{
    return m_obdobi.mesic >= 1 && m_obdobi.mesic <= 12 && m_obdobi.rok > 1990;
}

int CBoKStavMesWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (!stavMesJeProcento(m_procNorm) || !stavMesJeProcento(m_procSml))
        return kChybaProcento;
    return 0;
}

int CBoKStavMesWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    CAoStavMes* mesic = stav->FindStavMes(m_obdobi);
    if (!mesic)
        return 0;
    const qint32 masky[6] = {kBitKategorie1,      kBitKategorie1 << 1, kBitKategorie1 << 2,
                             kBitKategorie1 << 3, kBitSleva,           kBitNulovany};
    // Entry i belongs to mask i, so both arrays must keep one order. The closing false clears
    // kBitNulovany.
    const bool zapnuto[6] = {m_kategorie[0] != 0, m_kategorie[1] != 0, m_kategorie[2] != 0,
                             m_kategorie[3] != 0, m_sleva != 0,        false};
    const CAoStavMes puvodni = *mesic;
    ZapisVTransakci(*stav, [&] {
        try {
            mesic->SetProcAndBits(true, quint16(RoundTypedHundredths(m_procNorm)),
                                  quint16(RoundTypedHundredths(m_procSml)), masky, zapnuto);
        } catch (...) {
            // The month in memory keeps matching the row that stays stored.
            *mesic = puvodni;
            // Passing the exception on tells ZapisVTransakci of the failure; swallowing it would
            // let the lambda return true.
            throw;
        }
        return true;
    });
    SetModified(false);
    return 0;
}

int CBoKStavMesWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A filled combo is left alone, so a repeated call does not double its items.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    for (int id : kStavMesKategorie) {
        if (id != controlId)
            continue;
        prvek->m_polozky = {platform::tr(kStavMesKratkodobe), platform::tr(kStavMesMimomzdove)};
        // These values match m_kategorie, where 1 means that the category's bit is set.
        prvek->m_data = {0, 1};
        return 1;
    }
    return 0;
}
