/*
 * Moves one division between the form, the exchange record and the database row. InitEdit loads a
 * stored row, LoadFromVeta lays a record over a row of the same name, and Save writes the result
 * in a transaction. m_id ties these steps together: 0 means a division not yet stored. The
 * database service is reached only while a time state is open, and the LAU1 code is derived from
 * the NUTS code rather than saved.
 */
#include "forms/CBoKDivizeStredWiz.h"

#include "common/Datum.h"
#include "common/VetaPole.h"
#include "db/CDaoDivizeHodnoty.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/rules/KodyKlasifikace.h"

namespace {

// Returns null when no time state is open, so callers test the result before use.
CDaoZulpasDataFirma* divizeSluzby(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataFirma>() : nullptr;
}

} // namespace

CBoKDivizeStredWiz::CBoKDivizeStredWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKDivizeStredWiz::SetDefaults();
}

void CBoKDivizeStredWiz::SetDefaults()
{
    m_id = 0;
    // The kind is the list number times 256 plus the item, so "not entered" is 21 * 256 + 0 =
    // 5376.
    m_druhZar = kDruhZarNezadano;
    m_nazev.clear();
    m_poznamka.clear();
    m_ucetniKod.clear();
    m_nuts.clear();
    m_lau1.clear();
    m_platnostOd = InitDatumNull();
    m_platnostDo = InitDatumNull();
}

int CBoKDivizeStredWiz::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    SetDefaults();
    return vysledek;
}

void CBoKDivizeStredWiz::InitEdit(qint32 id)
{
    // The id is kept even if no row is found.
    m_id = id;
    CDaoZulpasDataFirma* sluzby = divizeSluzby(GetKontext());
    CDaoDivizeHodnoty h;
    if (sluzby && sluzby->LoadDivizeStred(GetKontext().GetFirmaId(), id, &h) > 0) {
        m_nazev = h.diviznazev;
        m_ucetniKod = h.ucetni_kod;
        m_nuts = h.stat_nuts;
        m_druhZar = quint16(h.druh_zar);
        m_platnostOd = h.platnost_od;
        m_platnostDo = h.platnost_do;
        m_poznamka = h.poznamka;
    }
    // Runs after the load, and also without one, so that the derived code matches whatever m_nuts
    // now holds.
    m_lau1 = PrevedKodOkresu(m_nuts);
}

void CBoKDivizeStredWiz::LoadFromVeta(const CAoVeta& veta)
{
    CAoVeta pole = veta;
    const QString nazev = GetVetaPole(pole, 2);
    m_id = 0;
    if (CDaoZulpasDataFirma* sluzby = divizeSluzby(GetKontext())) {
        // The cache for the firm is loaded before the search by name. A result of 0 means no
        // match, and Save then treats the division as new.
        sluzby->LoadDivizeCache(GetKontext().GetFirmaId());
        m_id = sluzby->FindDivizeId(nazev);
        if (m_id != 0)
            InitEdit(m_id);
    }
    m_nazev = nazev;
    m_poznamka = GetVetaPole(pole, 4);
    m_ucetniKod = GetVetaPole(pole, 3);
    // An empty field empties the date, also a stored one; "#" keeps it.
    GetVetaPoleDatum(m_platnostOd, pole, 5, nullptr, InitDatumNull());
    GetVetaPoleDatum(m_platnostDo, pole, 6, nullptr, InitDatumNull());
}

bool CBoKDivizeStredWiz::IsPoradiDatChybne() const
{
    // Equal dates count as wrong too: a validity from 1 January to 1 January is refused. If either
    // date is missing or invalid, there is nothing to compare.
    return m_platnostOd.GetStatus() == COleDateTime::valid &&
           m_platnostDo.GetStatus() == COleDateTime::valid && !(m_platnostOd < m_platnostDo);
}

int CBoKDivizeStredWiz::OnNuts(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    // m_lau1 is recomputed at each exchange, changed or not, so it cannot lag behind m_nuts.
    m_lau1 = PrevedKodOkresu(m_nuts);
    return 0;
}

int CBoKDivizeStredWiz::OnPlatnost(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    // Checked when this date changes: an unchanged date read back before its partner would be
    // compared with the partner's old value. Validate checks the pair once both are read.
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    return IsPoradiDatChybne() ? kChybaDatumy : 0;
}

int CBoKDivizeStredWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // The name is tested first, so an empty name is reported even when the dates are wrong as
    // well.
    if (m_nazev.isEmpty())
        return kChybaNazev;
    return IsPoradiDatChybne() ? kChybaDatumy : 0;
}

int CBoKDivizeStredWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    // This test also guards the service fetched below, which is used without a null check of its
    // own.
    if (!stav)
        return kKodBezZpravy;
    CDaoDivizeHodnoty h;
    h.diviznazev = m_nazev;
    h.ucetni_kod = m_ucetniKod;
    h.stat_nuts = m_nuts;
    h.druh_zar = qint16(m_druhZar);
    h.platnost_od = m_platnostOd;
    h.platnost_do = m_platnostDo;
    h.poznamka = m_poznamka;
    CDaoZulpasDataFirma* sluzby = GetKontext().GetData<CDaoZulpasDataFirma>();
    const qint32 firma = GetKontext().GetFirmaId();
    // The list selects a new division by the id it keeps.
    const bool zapsano = ZapisRadekVTransakci(
        *stav, m_id, [&] { sluzby->UpdateDivizeStred(true, firma, m_id, h); },
        [&] { return sluzby->InsertDivizeStred(true, firma, h); });
    if (!zapsano)
        return kKodBezZpravy; // the data layer has shown why the row was not written
    // Reached only after a successful write, so a failed one leaves the form marked as changed.
    SetModified(false);
    return 0;
}

int CBoKDivizeStredWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno) || controlId != kIdDruhZar)
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    CDaoZulpasDataFirma* sluzby = divizeSluzby(GetKontext());
    // If no service is available the list stays empty, and a later call can still fill it.
    if (!prvek || !prvek->m_polozky.isEmpty() || !sluzby)
        return 0;
    KontrolaPrvekSink sink(*prvek);
    sluzby->FillComboUzivCiselnik(&sink, GetKontext().GetFirmaId(), kCiselnikDruhZar);
    return 1;
}
