/*
 * Holds how one liability is paid and lets a form edit it. A derived class supplies the two ends:
 * CistRadek reads the stored row, and the function given to UlozitRadek writes it. A load goes
 * through NacistRadek, which splits the row into form fields and keeps a copy; a save reads the
 * row again and writes only if it still equals that copy. The change callbacks keep the bank block
 * and the day count in step with the method and the due kind.
 */
#include "forms/CBoKPlatbaZaklad.h"

#include "common/CAoBankSpojeni.h"
#include "common/Language.h"
#include "common/PlatbyKody.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace {

QString platbaText(int id)
{
    QString text;
    LoadStringJazyk(text, id, 1);
    return text;
}

// Texts and values are two parallel lists, so an append to one needs its pair in the other.
void platbaPolozky(CAoKontrolaPrvek& prvek, bool utvar, int utvarTextId,
                   std::initializer_list<std::pair<int, quint16>> polozky)
{
    if (utvar) {
        prvek.m_polozky.append(platbaText(utvarTextId));
        prvek.m_data.append(CBoKPlatbaZaklad::kPodleFirmy);
    }
    for (const auto& [textId, data] : polozky) {
        prvek.m_polozky.append(platbaText(textId));
        prvek.m_data.append(data);
    }
}

} // namespace

CBoKPlatbaZaklad::CBoKPlatbaZaklad(const Ovladace& ovladace, bool utvar, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, 0, param), m_bankaWiz(m_banka, this, param), m_ovladace(ovladace),
      m_utvar(utvar)
{
    AddChild(&m_bankaWiz);
    m_bankaWiz.SetControlIds(0, 0, ovladace.banka);
    // Derived members do not exist yet at this point, so only this class's fields are reset; a
    // derived constructor has to call its own SetDefaults.
    CBoKPlatbaZaklad::SetDefaults();
}

void CBoKPlatbaZaklad::SetDefaults()
{
    m_bankaWiz.SetDefaults();
    m_nazev.clear();
    m_kod = 0;
    m_bspoj = 0;
    m_zpusob = m_splatnost = m_dny = 0;
    m_priorita = 0;
    m_zdroj = m_stred = m_cinnost = m_zakazka = 0;
    m_org = 0;
    m_nalezen = false;
}

int CBoKPlatbaZaklad::ClearResults()
{
    const int kod = CAoKontrolaData::ClearResults();
    SetDefaults();
    return kod;
}

void CBoKPlatbaZaklad::NacistRadek(quint16 kod, const Radek& radek)
{
    m_kod = kod;
    m_zpusob = radek.zpusob;
    m_priorita = quint16(radek.priorita);
    m_bspoj = radek.bspoj;
    m_org = radek.org;
    m_zdroj = radek.zdr;
    m_stred = radek.str;
    m_cinnost = radek.cin;
    m_zakazka = radek.zak;
    m_nalezen = true;
    m_nacteny = radek;
    const qint16 dny = radek.dny;
    // The account is chosen by m_zpusob and m_bspoj, so both must be set by now.
    NacistBanku();
    // The sign of the stored days becomes the due kind and their size the count: -5 is 5 days
    // before the pay day, 3 is 3 days after. The value 100 defers to the firm only in a unit's
    // row; in the firm's row it is 100 days after.
    if (m_utvar && dny == kPodleFirmy) {
        m_splatnost = kPodleFirmy;
        m_dny = 0;
    } else if (dny == 0) {
        m_splatnost = kVDenVyplaty;
        m_dny = 0;
    } else {
        m_splatnost = dny < 0 ? kPredVyplatou : kPoVyplate;
        m_dny = quint16(std::abs(dny));
    }
    m_nazev = GetPlatbaKodNazev(kod);
}

void CBoKPlatbaZaklad::NacistBanku()
{
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    CDaoZulpasDataFirma* data = stav ? GetKontext().GetData<CDaoZulpasDataFirma>() : nullptr;
    CAoBankSpojeni spojeni;
    // Method 3, a unit's 100, a missing id or a failed load all end in the last branch, which
    // empties the block so that no earlier account stays shown. data is set only when stav is, so
    // the second branch can use stav untested.
    if (data && m_zpusob == kPlatbaZJinehoUctu && m_bspoj != 0 &&
        data->LoadBankSpoj(GetKontext().GetFirmaId(), m_bspoj, &spojeni) != 0) {
        m_banka.SetBankSpojeni(spojeni);
    } else if (data && m_zpusob == kPlatbaZHlavnihoUctu && stav->GetOrganizaceId() != 0 &&
               data->LoadBankSpojOrg(GetKontext().GetFirmaId(), stav->GetOrganizaceId(),
                                     &spojeni) != 0) {
        m_banka.SetBankSpojeni(spojeni);
    } else {
        m_bankaWiz.SetDefaults();
    }
    m_banka.LoadBankaAdresa(m_banka.banka_id, GetKontext());
}

int CBoKPlatbaZaklad::Validate(int mode)
{
    if (IsReadOnly())
        return 0;
    m_bankaWiz.SetAdresaIds(false, true);
    return m_zpusob == kPlatbaZJinehoUctu ? m_bankaWiz.Validate(mode) : 0;
}

// Reverses the split made by NacistRadek: kind 2 with 5 days gives -5, kind 3 with 5 gives 5. Kind
// 1 returns the count itself, which therefore has to be 0.
qint16 CBoKPlatbaZaklad::GetUlozeneDny() const
{
    if (m_utvar && m_splatnost == kPodleFirmy)
        return kPodleFirmy;
    return m_splatnost == kPredVyplatou ? qint16(-qint16(m_dny)) : qint16(m_dny);
}

void CBoKPlatbaZaklad::UlozitBanku()
{
    if (m_zpusob != kPlatbaZJinehoUctu)
        return;
    m_bankaWiz.SetAdresaIds(false, true);
    m_bankaWiz.Save(0);
    // A row that already refers to a connection keeps it; otherwise it takes the id just stored,
    // which is why this runs before the row is written.
    if (m_bspoj == 0)
        m_bspoj = m_banka.bspoj_id;
}

void CBoKPlatbaZaklad::ObnovitSestavy()
{
    // Nothing is kept to drop: each report view makes its data service when it is opened and
    // reads the payment configuration then, and the pay run and the lists read the rows
    // themselves, so the next report already sees the change.
}

int CBoKPlatbaZaklad::UlozitRadek(const std::function<void()>& zapsatRadek)
{
    if (IsReadOnly())
        return 0;
    // A row that is not there would take the update silently and look stored.
    if (!m_nalezen)
        return kChybaRadekChybi;
    int kod = 0;
    ZapisVTransakci(*GetKontext().GetCasovyStav(), [&] {
        // The row is compared inside the same transaction as the write; kod carries the reason
        // out, as the function answers only true or false.
        Radek ted;
        if (!CistRadek(ted))
            kod = kChybaRadekChybi;
        else if (!(ted == m_nacteny))
            kod = kChybaZmenenJinym;
        if (kod != 0)
            return false;
        UlozitBanku();
        zapsatRadek();
        // A further save of this form (a record button) compares with what it wrote.
        CistRadek(m_nacteny);
        return true;
    });
    if (kod != 0)
        return kod;
    ObnovitSestavy();
    return 0;
}

int CBoKPlatbaZaklad::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    // A filled combo is left alone, or its items would double. The bank combo passes on to the
    // bank block at the end.
    if (!prvek->m_polozky.isEmpty() && controlId != m_ovladace.banka)
        return 1;
    switch (controlId) {
    case 2231:
        platbaPolozky(
            *prvek, m_utvar, 6933,
            {{6934, kPlatbaZHlavnihoUctu}, {6935, kPlatbaZJinehoUctu}, {6936, kPlatbaNeplatit}});
        return 1;
    case 2233:
        platbaPolozky(*prvek, m_utvar, 6933,
                      {{6688, kVDenVyplaty}, {6689, kPredVyplatou}, {6690, kPoVyplate}});
        return 1;
    case 2234: {
        // "Priorita [1]" is stored as 14, "Priorita [15]" as 0.
        if (m_utvar) {
            prvek->m_polozky.append(platbaText(6937));
            prvek->m_data.append(kPodleFirmy);
        }
        for (int i = 0; i < 15; ++i) {
            prvek->m_polozky.append(platbaText(6938 + i));
            prvek->m_data.append(14 - i);
        }
        return 1;
    }
    default:
        break;
    }
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    CDaoZulpasDataFirma* data = stav ? GetKontext().GetData<CDaoZulpasDataFirma>() : nullptr;
    const int objekty[] = {m_ovladace.zdroj, m_ovladace.stred, m_ovladace.cinnost,
                           m_ovladace.zakazka};
    for (int i = 0; i < 4; ++i) {
        // An id left at its default 0 in Ovladace must match no control.
        if (controlId != objekty[i] || controlId == 0)
            continue;
        prvek->m_polozky.append(platbaText(6528));
        prvek->m_data.append(0);
        if (!data)
            return 1;
        KontrolaPrvekSink sink(*prvek);
        const qint32 firma = GetKontext().GetFirmaId();
        switch (i) {
        case 0:
            data->FillComboZdroj(&sink, firma, 0);
            break;
        case 1:
            data->FillComboStred(&sink, firma, 0);
            break;
        case 2:
            data->FillComboCinnost(&sink, firma, 0);
            break;
        default:
            data->FillComboZakazka(&sink, firma, 0);
            break;
        }
        return 1;
    }
    return m_bankaWiz.SetupControl(okno, controlId, typ);
}

int CBoKPlatbaZaklad::OnZpusobChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                      const KontrolaPole& pole)
{
    const quint16 pred = m_zpusob;
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad || m_zpusob == pred)
        return 0;
    // Going from method 1 to 2 with no stored connection empties the block, otherwise the main
    // account would remain there and be saved as the other one. With a connection its account is
    // loaded back.
    if (m_zpusob == kPlatbaZJinehoUctu && m_bspoj == 0)
        m_bankaWiz.SetDefaults();
    else
        NacistBanku();
    return 0;
}

int CBoKPlatbaZaklad::OnSplatnostChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                         const KontrolaPole& pole)
{
    const quint16 pred = m_splatnost;
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad || m_splatnost == pred)
        return 0;
    // A count belongs to its kind: 5 days before must not turn into 5 days after.
    m_dny = 0;
    return 0;
}

int CBoKPlatbaZaklad::OnUstavChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                     const KontrolaPole& pole)
{
    return m_bankaWiz.OnUstavChanged(smer, hodnota, typ, pole);
}

int CBoKPlatbaZaklad::OnBankaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                     const KontrolaPole& pole)
{
    return m_bankaWiz.OnBankaChanged(smer, hodnota, typ, pole);
}
