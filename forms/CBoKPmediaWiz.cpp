/*
 * Edits one payment medium: its record and the items of its header, detail and footer. LoadMedium
 * reads both and splits the packed values of the record into form fields; Save packs them again
 * and writes everything in one transaction. Each group is held twice, as edited and as loaded, and
 * Save hands both copies to SaveChanges. The items of a group must be numbered 1, 2, ... without
 * gaps, because they are moved by their number. A medium with the id 0 is new and gets inserted.
 */
#include "forms/CBoKPmediaWiz.h"

#include "common/CAoOrganizace.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/MediaCasti.h"
#include "forms/MediaVolby.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"

#include <QString>
#include <algorithm>
#include <iterator>

namespace {

// The code is stored, not the position. IsPlatnyFormat searches this same table, so a format added
// here is both offered and accepted.
const MediaVolba kPmediaFormaty[] = {
    {1, u"ČNB (soubor KPC)"},
    {2, u"CITIBANK"},
    {3, u"MULTI-CASH"},
    {4, u"GEMINI"},
    {5, u"SGB"},
    {6, u"ČSOB (KLIENTOB)"},
    {7, u"ČNB (soubor PLA - formát FS2)"},
};

// The order is that of the combo; the codes are neither ascending nor complete, 7 being absent, so
// a range test could not replace IsPlatnyOddelovac.
const MediaVolba kPmediaOddelovace[] = {
    {1, u"   "}, {6, u"Mezera"}, {2, u"  ;"}, {3, u"  ,"}, {4, u"TAB"}, {5, u"  |"}, {8, u"  ~"},
};

const MediaVolba kPmediaPredani[] = {
    {1, u"V den vyúčtování"}, {2, u"Před dnem vyúčtování"}, {3, u"Po dni vyúčtování"},
    {4, u"V den vytvoření"},  {5, u"V den tisku/exportu"},
};

// A code has the same text in this list and the next, though the choice differs: 6 is only here, 1
// and 11 only there.
const MediaVolba kPmediaCastiPolozky[] = {
    {0, u"<. . .>"},           {2, u"Předání - Měsíc"},   {16, u"Předání - Rok (1)"},
    {3, u"Předání - Rok (2)"}, {4, u"Předání - Rok (4)"}, {12, u"Období - Měsíc"},
    {15, u"Období - Rok (1)"}, {13, u"Období - Rok (2)"}, {14, u"Období - Rok (4)"},
    {5, u"Pořadí souboru"},    {6, u"Pořadí věty"},
};

const MediaVolba kPmediaCastiSouboru[] = {
    {0, u"<. . .>"},           {1, u"Předání - Den"},
    {2, u"Předání - Měsíc"},   {16, u"Předání - Rok (1)"},
    {3, u"Předání - Rok (2)"}, {4, u"Předání - Rok (4)"},
    {11, u"Období - Den"},     {12, u"Období - Měsíc"},
    {15, u"Období - Rok (1)"}, {13, u"Období - Rok (2)"},
    {14, u"Období - Rok (4)"}, {5, u"Pořadí souboru"},
};

constexpr quint8 kPmediaDruhBanky = 5;

} // namespace

CBoKPmediaWiz::CBoKPmediaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKPmediaWiz::SetDefaults();
}

void CBoKPmediaWiz::SetDefaults()
{
    // No format has the code 0, so Validate gives kChybaFormat until one is chosen.
    m_typMedia = 0;
    m_oddelovac = 1;
    m_pocetDnu = 0;
    m_rezimPredani = kPredaniVDen;
}

int CBoKPmediaWiz::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    SetDefaults();
    return vysledek;
}

// One signed number carries both mode and count: 5 days before is -5, 5 days after is 5, the day
// itself is 0. The two modes without a count take 100 and 101, so that many days after cannot be
// expressed.
qint16 CBoKPmediaWiz::KodujPredani(quint16 rezim, quint8 dny)
{
    switch (rezim) {
    case kPredaniPred:
        return qint16(-qint16(dny));
    case kPredaniPo:
        return qint16(dny);
    case kPredaniVytvoreni:
        return 100;
    case kPredaniTisk:
        return 101;
    default:
        return 0;
    }
}

void CBoKPmediaWiz::DekodujPredani(qint16 datum, quint16& rezim, quint8& dny)
{
    dny = 0;
    // The fixed values are tested before the sign, or 100 would be read as 100 days after. A count
    // of 0 days before or after was coded as 0 and comes back as kPredaniVDen.
    if (datum == 0) {
        rezim = kPredaniVDen;
    } else if (datum == 100) {
        rezim = kPredaniVytvoreni;
    } else if (datum == 101) {
        rezim = kPredaniTisk;
    } else if (datum < 0) {
        rezim = kPredaniPred;
        dny = quint8(-datum);
    } else {
        rezim = kPredaniPo;
        dny = quint8(datum);
    }
}

void CBoKPmediaWiz::NacistRozlozeni()
{
    // Cleared first, so that without a data service the layout ends up empty instead of keeping
    // the previous medium's.
    m_hlavickaNactene.Clear();
    m_detailNactene.Clear();
    m_pataNactene.Clear();
    if (CDaoZulpasData* data = GetKontext().GetData())
        DataCast<CDaoZulpasDataMedia>(data)->LoadDetailMedia(
            GetKontext().GetFirmaId(), m_medium.pmedium_id, m_hlavickaNactene, m_detailNactene,
            m_pataNactene, CAoVetnaPolozka::kPlatebniMedium);
    // Edits go to these copies; the loaded ones stay untouched until the next load, so that Save
    // can tell what has changed.
    m_hlavicka = m_hlavickaNactene;
    m_detail = m_detailNactene;
    m_pata = m_pataNactene;
}

void CBoKPmediaWiz::LoadMedium(qint32 pmediumId)
{
    m_medium.pmedium_id = pmediumId;
    if (CDaoZulpasData* data = GetKontext().GetData())
        DataCast<CDaoZulpasDataMedia>(data)->LoadPlatebniMedium(m_medium);
    NacistRozlozeni();
    m_oddelovac = quint16(m_medium.GetOddelovacKod());
    m_typMedia = quint16(m_medium.GetFormatMedia());
    DekodujPredani(m_medium.datum_predani, m_rezimPredani, m_pocetDnu);
}

void CBoKPmediaWiz::SetMediumId(CBoVector<CAoVetnaPolozka>& polozky) const
{
    for (CAoVetnaPolozka& polozka : polozky)
        polozka.m_lMediumId = m_medium.pmedium_id;
}

bool CBoKPmediaWiz::IsPlatnyFormat(quint16 format)
{
    return std::any_of(std::begin(kPmediaFormaty), std::end(kPmediaFormaty),
                       [format](const MediaVolba& v) { return v.kod == format; });
}

bool CBoKPmediaWiz::IsPlatnyOddelovac(quint16 oddelovac)
{
    return std::any_of(std::begin(kPmediaOddelovace), std::end(kPmediaOddelovace),
                       [oddelovac](const MediaVolba& v) { return v.kod == oddelovac; });
}

int CBoKPmediaWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (!IsPlatnyFormat(m_typMedia))
        return kChybaFormat;
    const CAoPlatebniMedium& m = m_medium;
    // Every format in the table but 4 needs a currency, and 1 and 6 also need the three client
    // fields. A new format code needs a decision here too.
    const bool sMenou = m_typMedia >= 1 && m_typMedia <= 7 && m_typMedia != 4;
    const bool sKlientem = m_typMedia == 1 || m_typMedia == 6;
    if (m.nazev.isEmpty())
        return 15426;
    if (sMenou && m.mena.isEmpty())
        return 15463;
    if (m.exp_cesta.isEmpty())
        return 15422;
    // A start above 0 turns on the numbering checks: stop and next must be given and next must lie
    // from start to stop. Start 5 with stop 3 gives 15462; start 1, stop 99 and next 100 give
    // 15416.
    if (m.soubor_start > 0 && m.soubor_stop == 0)
        return 15412;
    if (m.soubor_start > 0 && m.soubor_stop < m.soubor_start)
        return 15462;
    if (m.soubor_start > 0 && m.soubor_next == 0)
        return 15413;
    if ((m.soubor_start > 0 && m.soubor_next > m.soubor_stop) || m.soubor_next < m.soubor_start)
        return 15416;
    if (m.soubor1.isEmpty())
        return 15411;
    if (sKlientem && m.nazev_klienta.isEmpty())
        return 15404;
    if (sKlientem && m.prideleny_kod.isEmpty())
        return 15465;
    if (sKlientem && m.cislo_pobocky.isEmpty())
        return 15464;
    // The spaces are removed in the record itself, so "01 00" is kept as "0100". An empty code is
    // allowed; otherwise it must be four digits 0 to 9, and "100" gives 10083.
    m_medium.ustav.remove(u' ');
    if (m_medium.ustav.isEmpty())
        return 0;
    bool cifry = m_medium.ustav.size() == 4;
    for (const QChar c : m_medium.ustav)
        cifry = cifry && c >= u'0' && c <= u'9';
    return cifry ? 0 : 10083;
}

int CBoKPmediaWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    CDaoZulpasData* data = GetKontext().GetData();
    if (!stav || !data)
        return kKodBezZpravy;
    m_medium.SetInfoMedium(m_typMedia, m_oddelovac);
    m_medium.datum_predani = KodujPredani(m_rezimPredani, m_pocetDnu);
    const bool novy = m_medium.pmedium_id == 0;
    const qint32 puvodniId = m_medium.pmedium_id;
    const bool ulozeno = ZapisVTransakci(*stav, [&] {
        if (!novy) {
            DataCast<CDaoZulpasDataMedia>(data)->UpdatePlatebniMedium(m_medium);
        } else {
            m_medium.pmedium_id =
                DataCast<CDaoZulpasDataMedia>(data)->InsertPlatebniMedium(m_medium);
            if (m_medium.pmedium_id == 0)
                return false;
            // The items refer to their medium by its id, which exists only after the insert and
            // must be in them before SaveChanges writes them.
            SetMediumId(m_hlavicka);
            SetMediumId(m_detail);
            SetMediumId(m_pata);
        }
        CDaoMediaStore store(*data);
        SaveChanges(m_detail, m_detailNactene, store);
        SaveChanges(m_hlavicka, m_hlavickaNactene, store);
        SaveChanges(m_pata, m_pataNactene, store);
        return true;
    });
    if (!ulozeno) {
        // After a failed insert the id goes back to 0; otherwise the next Save would take the
        // medium for a stored one and update a row that is not there.
        m_medium.pmedium_id = puvodniId;
        return kKodBezZpravy;
    }
    if (novy)
        GetKontext().GetUzivatel().SetZmeneno(true);
    // The rows just inserted get their ids only in the database: the layout is read again, so
    // that a further save updates those rows instead of inserting them a second time.
    NacistRozlozeni();
    SetModified(false);
    return 0;
}

int CBoKPmediaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A combo that has items is skipped, so the bank list is not rebuilt when m_medium.ustav
    // changes later.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    switch (controlId) {
    case kIdBanka:
        if (CDaoZulpasData* data = GetKontext().GetData()) {
            KontrolaPrvekSink sink(*prvek);
            DataCast<CDaoZulpasDataFirma>(data)->FillOrganizaceCombo(
                &sink, GetKontext().GetFirmaId(), kPmediaDruhBanky, m_medium.ustav, false);
        }
        return 1;
    case kIdTypMedia:
        NaplnitVolby(*prvek, kPmediaFormaty);
        return 1;
    case kIdRezimPredani:
        NaplnitVolby(*prvek, kPmediaPredani);
        return 1;
    case kIdPolCis1:
    case kIdPolCis2:
    case kIdPolCis3:
        NaplnitVolby(*prvek, kPmediaCastiPolozky);
        return 1;
    case kIdSoubCis1:
    case kIdSoubCis2:
    case kIdSoubCis3:
        NaplnitVolby(*prvek, kPmediaCastiSouboru);
        return 1;
    case kIdOddelovac:
        NaplnitVolby(*prvek, kPmediaOddelovace);
        return 1;
    default:
        return 0;
    }
}

int CBoKPmediaWiz::OnPolCis1Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    // Here and in the five handlers below the changed part is passed first and the other two of
    // its triple after it, so the order of the arguments matters.
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.pol_cis1, m_medium.pol_cis2,
                      m_medium.pol_cis3);
}

int CBoKPmediaWiz::OnPolCis2Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.pol_cis2, m_medium.pol_cis1,
                      m_medium.pol_cis3);
}

int CBoKPmediaWiz::OnPolCis3Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.pol_cis3, m_medium.pol_cis2,
                      m_medium.pol_cis1);
}

int CBoKPmediaWiz::OnSoubCis1Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.soub_cis1, m_medium.soub_cis2,
                      m_medium.soub_cis3);
}

int CBoKPmediaWiz::OnSoubCis2Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.soub_cis2, m_medium.soub_cis1,
                      m_medium.soub_cis3);
}

int CBoKPmediaWiz::OnSoubCis3Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.soub_cis3, m_medium.soub_cis2,
                      m_medium.soub_cis1);
}

int CBoKPmediaWiz::OnRezimPredaniChanged(int smer, CAoKontrolaPrvek& h, int typ,
                                         const KontrolaPole& p)
{
    // These modes carry no count. The direction needs no test, since DekodujPredani leaves 0 for
    // them on a load as well.
    if (ExchangeValue(smer, h, typ, p) &&
        (m_rezimPredani == kPredaniVDen || m_rezimPredani == kPredaniVytvoreni ||
         m_rezimPredani == kPredaniTisk))
        m_pocetDnu = 0;
    return 0;
}

int CBoKPmediaWiz::OnSouborStartChanged(int smer, CAoKontrolaPrvek& h, int typ,
                                        const KontrolaPole& p)
{
    if (ExchangeValue(smer, h, typ, p) && m_medium.soubor_start == 0) {
        m_medium.soubor_stop = 0;
        m_medium.soubor_next = 0;
    }
    return 0;
}

int CBoKPmediaWiz::OnUstavChanged(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    if (!ExchangeValue(smer, h, typ, p))
        return 0;
    qint32 org = 0;
    CDaoZulpasData* data = GetKontext().GetData();
    const qint32 pocet =
        data ? DataCast<CDaoZulpasDataFirma>(data)->CountOrganizace(
                   GetKontext().GetFirmaId(), kPmediaDruhBanky, m_medium.ustav, &org)
             : 0;
    // The bank is set only when the code fits exactly one; with no match or with two the id is 0
    // and the bank is left to be picked.
    m_medium.banka_id = pocet == 1 ? org : 0;
    return 0;
}

int CBoKPmediaWiz::OnBankaChanged(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    if (!ExchangeValue(smer, h, typ, p))
        return 0;
    CAoOrganizace banka;
    CDaoZulpasData* data = GetKontext().GetData();
    // The code follows the picked bank. When the bank cannot be loaded, its id is cleared but the
    // code already there stays.
    if (data && m_medium.banka_id != 0 &&
        DataCast<CDaoZulpasDataFirma>(data)->LoadOrganizace(GetKontext().GetFirmaId(),
                                                            m_medium.banka_id, &banka) > 0)
        m_medium.ustav = banka.ico_kod;
    else
        m_medium.banka_id = 0;
    return 0;
}

CBoVector<CAoVetnaPolozka>& CBoKPmediaWiz::GetSkupina(quint8 skupina)
{
    if (skupina == CAoVetnaPolozka::kHlavicka)
        return m_hlavicka;
    if (skupina == CAoVetnaPolozka::kPata)
        return m_pata;
    // Any other group number counts as the detail.
    return m_detail;
}

void CBoKPmediaWiz::PridatPolozku(const CAoVetnaPolozka& polozka)
{
    GetSkupina(polozka.m_bSkupina).InsertByPoradi(polozka);
    SetModified(true);
}

// The result points into the edited group, so it must not be kept across an insert, move or
// removal there. A change made through it does not set the modified flag.
CAoVetnaPolozka* CBoKPmediaWiz::FindPolozka(quint8 skupina, quint8 poradi)
{
    for (CAoVetnaPolozka& polozka : GetSkupina(skupina)) {
        if (polozka.poradi == poradi)
            return &polozka;
    }
    return nullptr;
}

void CBoKPmediaWiz::PresunoutPolozku(quint8 skupina, quint8 puvodni)
{
    CBoVector<CAoVetnaPolozka>& polozky = GetSkupina(skupina);
    // The edited item is the one at its old place: the items are numbered 1, 2, ... in order.
    const std::size_t index = std::size_t(puvodni) - 1;
    if (puvodni == 0 || index >= polozky.GetSize())
        return;
    // Copied by value because RemoveAt takes the original away. The item already has its new
    // number, hence the lookup by the old one. Moving 2 to 4 among 1, 2, 3, 4 leaves 1, 3, 4,
    // renumbered to 1, 2, 3, and the copy goes in as 4.
    const CAoVetnaPolozka kopie = polozky[index];
    polozky.RemoveAt(index);
    for (std::size_t i = index; i < polozky.GetSize(); ++i)
        polozky[i].poradi = quint8(polozky[i].poradi - 1);
    polozky.InsertByPoradi(kopie);
    SetModified(true);
}

bool CBoKPmediaWiz::ZrusitPolozku(quint8 skupina, quint8 poradi)
{
    CBoVector<CAoVetnaPolozka>& polozky = GetSkupina(skupina);
    for (std::size_t i = 0; i < polozky.GetSize(); ++i) {
        if (polozky[i].poradi != poradi)
            continue;
        polozky.RemoveAt(i);
        // The next item has moved to i, so the loop starts there: removing 2 from 1, 2, 3 leaves
        // 1, 3 and then 1, 2, the gapless order that PresunoutPolozku counts on.
        for (std::size_t j = i; j < polozky.GetSize(); ++j)
            polozky[j].poradi = quint8(polozky[j].poradi - 1);
        SetModified(true);
        return true;
    }
    return false;
}
