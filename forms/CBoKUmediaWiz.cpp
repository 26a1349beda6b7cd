/*
 * Edits one accounting medium: its option codes, the two groups of its record layout and the
 * choice lists of its controls. A medium comes in through SetTypMedia, which fills in defaults for
 * an accounting system, or through LoadMedium, which reads a stored one and unpacks its options
 * into separate members. The layout is held twice, as loaded and as edited, and Save hands both
 * versions of each group to SaveChanges. Save first packs the option members back into m_medium,
 * so they have to be packed there before the medium is written. Validate stops at the first
 * failing check, and Save does not call it.
 */
#include "forms/CBoKUmediaWiz.h"

#include "common/CAoSBMediaNavesti.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/MediaCasti.h"
#include "forms/MediaVolby.h"
#include "forms/NaplnitUcty.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"

namespace {

constexpr int kUmTextNezadano = 6528;

// Code 0, which SetDefaults puts into m_system and m_formatVety, has no entry in this list or in
// kUmFormaty.
const MediaVolba kUmSystemy[] = {
    {1, u"SAP R/3"}, {2, u"GORDIC"}, {3, u"TWIST Inspire"}, {4, u"NOTIA System2"}};
const MediaVolba kUmFormaty[] = {{1, u"Pohybově"}, {2, u"Obratově"}, {3, u"Podvojně"}};
const MediaVolba kUmBezny[] = {{0, u"Nepoužívat"},
                               {1, u"souhrnně"},
                               {2, u"nákladově"},
                               {3, u"pro banku - souhrnně"},
                               {4, u"pro banku - nákladově"}};
const MediaVolba kUmSpojovaci[] = {{0, u"Nepoužívat"}, {1, u"Používat"}};
// The codes do not follow the display order, and they are not shared with kUmSoubor: code 4 is
// "2-Rok" here but "4-Rok" there, so a code must not be carried from one list to the other.
const MediaVolba kUmDoklad[] = {{0, u"<. . .>"}, {2, u"2-Měsíc"},   {4, u"2-Rok"},
                                {1, u"4-Rok"},   {3, u"4-Pořadí"},  {5, u"4-Poř.MD/DAL"},
                                {6, u"Pořadí"},  {7, u"Poř.MD/DAL"}};
const MediaVolba kUmSoubor[] = {{0, u"<. . .>"}, {2, u"2-Měsíc"}, {3, u"2-Rok"}, {4, u"4-Rok"}};
// Code 1, the default from SetDefaults, is displayed as blanks, while "Mezera" is the separate
// code 6. Code 7 is not offered.
const MediaVolba kUmOddelovace[] = {{1, u"   "}, {6, u"Mezera"}, {2, u"  ;"}, {3, u"  ,"},
                                    {4, u"TAB"}, {5, u"  |"},    {8, u"  ~"}};

} // namespace

CBoKUmediaWiz::CBoKUmediaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    // The qualified name spells out that this class's own version runs: a virtual call made in a
    // constructor does not reach a class derived further.
    CBoKUmediaWiz::SetDefaults();
}

// Resets only the unpacked options. m_medium and the four layout vectors keep their contents.
void CBoKUmediaWiz::SetDefaults()
{
    m_system = 0;
    m_oddelovac = 1;
    m_formatVety = 0;
    m_zaporneObracene = m_stranaDalZaporne = m_zachovatZnamenko = 0;
    m_beznyUcet = 0;
    m_spojovaciUcet = 0;
}

int CBoKUmediaWiz::ClearResults()
{
    // The base class clears its part first, and its result is what the caller gets; the reset
    // below does not influence it.
    const int vysledek = CAoKontrolaData::ClearResults();
    SetDefaults();
    return vysledek;
}

// Applies the rule across fields after loading: a flag of 1 loaded together with format 2 becomes
// 0 here.
void CBoKUmediaWiz::AfterLoad()
{
    if (m_formatVety != 1)
        m_stranaDalZaporne = 0;
}

// Overwrites only the values the chosen system prescribes, then replaces both working layout
// groups. The loaded copies are left alone, so the default items differ from them when Save passes
// both to SaveChanges.
void CBoKUmediaWiz::SetTypMedia(quint16 system)
{
    m_system = system;
    CAoUcetniMedium& m = m_medium;
    // System 1 matches neither this test nor the next one and keeps the format already set, which
    // is 0 after SetDefaults.
    if (system == 2 || system == 4)
        m_formatVety = 2;
    // The numbers are codes from the lists above: separator 4 is TAB, the document parts 3, 2, 4
    // are "4-Pořadí", "2-Měsíc" and "2-Rok", and the file parts 2 and 4 are "2-Měsíc" and "4-Rok".
    if (system == 3) {
        m_formatVety = 2;
        m_oddelovac = 4;
        m.doklad_cis1 = 3;
        m.doklad_cis2 = 2;
        m.doklad_cis3 = 4;
        m.doklad_txt1.clear();
        m.doklad_txt2 = QStringLiteral("/");
        m.doklad_txt3.clear();
        m.soub_cis1 = 2;
        m.soub_cis2 = 4;
        m.soub_cis3 = 0;
        m.soub_txt1 = QStringLiteral("TWIST");
        m.ucto_klicmd = QStringLiteral("MD");
        m.ucto_klicdal = QStringLiteral("D");
        m.domaci_mena = QStringLiteral("CZK");
        m.soubor = QStringLiteral("TXT");
        m.exp_cesta = QStringLiteral("C:\\");
        m.doklad_druh = QStringLiteral("MZDY");
    }
    m_uvodni.Clear();
    m_bezne.Clear();
    NaplnVychoziPolozkyUM(system, m.umedium_id, m_uvodni, m_bezne);
}

// Refreshes the loaded copies from the database and then makes the working copies equal to them,
// which discards unsaved layout edits. Without a data layer both groups end up empty. The third
// group that the load fills, pata, is dropped.
void CBoKUmediaWiz::NacistRozlozeni()
{
    m_uvodniNactene.Clear();
    m_bezneNactene.Clear();
    CBoVector<CAoVetnaPolozka> pata;
    if (CDaoZulpasData* data = GetKontext().GetData())
        DataCast<CDaoZulpasDataMedia>(data)->LoadDetailMedia(
            GetKontext().GetFirmaId(), m_medium.umedium_id, m_uvodniNactene, m_bezneNactene, pata,
            CAoVetnaPolozka::kUcetniMedium);
    m_uvodni = m_uvodniNactene;
    m_bezne = m_bezneNactene;
}

void CBoKUmediaWiz::LoadMedium(qint32 umediumId)
{
    // The id is set before the load because the medium object passed to it also carries the key.
    m_medium.umedium_id = umediumId;
    if (CDaoZulpasData* data = GetKontext().GetData())
        DataCast<CDaoZulpasDataMedia>(data)->LoadUcetniMedium(m_medium);
    const CAoUcetniMedium& m = m_medium;
    // The options are unpacked from m_medium only here, so these members and m_medium can differ
    // until Save calls SetInfo.
    m_system = m.GetTypMedia();
    m_oddelovac = m.GetOddelovacKod();
    m_formatVety = m.GetFormatVety();
    m_zaporneObracene = m.IsZaporneObracene();
    m_stranaDalZaporne = m.IsStranaDalZaporne();
    m_zachovatZnamenko = m.IsZachovatZnamenko();
    m_beznyUcet = m.GetBeznyUcet();
    m_spojovaciUcet = quint8(m.IsSpojovaciUcet());
    NacistRozlozeni();
}

void CBoKUmediaWiz::SetMediumId(CBoVector<CAoVetnaPolozka>& polozky) const
{
    for (CAoVetnaPolozka& p : polozky)
        p.m_lMediumId = m_medium.umedium_id;
}

// The order of the checks decides which message comes first when several fields are missing. A
// read-only form passes without any check.
int CBoKUmediaWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    const CAoUcetniMedium& m = m_medium;
    if (m.exp_cesta.isEmpty())
        return kChybaCesta;
    // A mask that starts with a dot has an extension but no name in front of it, so it is refused
    // like an empty one.
    const QString maska = m.GetMaskaSouboru();
    if (maska.isEmpty() || maska.startsWith(u'.'))
        return kChybaJmenoSouboru;
    if (m.soubor.isEmpty())
        return kChybaPripona;
    if (m.korekce_zdr == 0)
        return kChybaZdroj;
    if (m.korekce_str == 0)
        return kChybaStred;
    if (m.korekce_cin == 0)
        return kChybaCinnost;
    if (m.korekce_zak == 0)
        return kChybaZakazka;
    return 0;
}

int CBoKUmediaWiz::Save(int)
{
    const CBoFormKontext& k = GetKontext();
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = k.GetCasovyStav();
    CDaoZulpasData* data = k.GetData();
    if (!stav || !data)
        return kKodBezZpravy;
    // Must come before the transaction: both the insert and the update write m_medium, which has
    // held the old options until now.
    m_medium.SetInfo(m_system, m_formatVety, m_zaporneObracene != 0, m_stranaDalZaporne != 0,
                     m_zachovatZnamenko != 0, m_beznyUcet, m_spojovaciUcet, m_oddelovac);
    // Remembered before the write, because the insert below sets the id and the medium would no
    // longer look new afterwards.
    const bool novy = m_medium.umedium_id == 0;
    const bool ulozeno = ZapisVTransakci(*stav, [&] {
        if (novy) {
            m_medium.umedium_id = DataCast<CDaoZulpasDataMedia>(data)->InsertUcetniMedium(
                m_medium, m_medium.GetNazev());
            // An id of 0 means that no row was inserted; returning false reports the failure to
            // ZapisVTransakci before any layout item is written.
            if (m_medium.umedium_id == 0)
                return false;
            // The items of a new medium were created while it had no id, so they get the new one
            // before SaveChanges stores them.
            SetMediumId(m_uvodni);
            SetMediumId(m_bezne);
        } else {
            DataCast<CDaoZulpasDataMedia>(data)->UpdateUcetniMedium(m_medium, m_medium.GetNazev());
        }
        CDaoMediaStore store(*data);
        SaveChanges(m_uvodni, m_uvodniNactene, store);
        SaveChanges(m_bezne, m_bezneNactene, store);
        return true;
    });
    if (!ulozeno) {
        m_medium.umedium_id = 0;
        return kKodBezZpravy;
    }
    if (novy)
        k.GetUzivatel().SetZmeneno(true);
    // The new rows are numbered by the database: read again, a further save updates them.
    NacistRozlozeni();
    SetModified(false);
    return 0;
}

// Fills a list on demand and returns 1 when it did. A control that already has items is left as it
// is, so a repeated call does not duplicate them.
int CBoKUmediaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    // Shared by the four cost lists; the current value goes along as the selected one.
    const auto kategorie = [&](KontrolaPrvekSink::NaplnitKategorii naplnit, qint32 vybrany) {
        sink.AddKategorie(GetKontext(), kUmTextNezadano, naplnit, vybrany);
    };
    const CAoUcetniMedium& m = m_medium;
    switch (controlId) {
    case kIdSystem:
        NaplnitVolby(*prvek, kUmSystemy);
        return 1;
    case kIdFormatVety:
        NaplnitVolby(*prvek, kUmFormaty);
        return 1;
    case kIdBeznyUcet:
        NaplnitVolby(*prvek, kUmBezny);
        return 1;
    case kIdSpojovaci:
        NaplnitVolby(*prvek, kUmSpojovaci);
        return 1;
    case kIdDokladCis1:
    case kIdDokladCis2:
    case kIdDokladCis3:
        NaplnitVolby(*prvek, kUmDoklad);
        return 1;
    case kIdSoubCis1:
    case kIdSoubCis2:
        NaplnitVolby(*prvek, kUmSoubor);
        return 1;
    case kIdOddelovac:
        NaplnitVolby(*prvek, kUmOddelovace);
        return 1;
    case kIdBeznyMd:
    case kIdSpojMd:
        NaplnitUcty(*prvek, 5318, GetKontext().GetSlozkyStav().GetUctyMd());
        return 1;
    case kIdBeznyDal:
    case kIdSpojDal:
        NaplnitUcty(*prvek, 5319, GetKontext().GetSlozkyStav().GetUctyDal());
        return 1;
    case kIdZdroj:
        kategorie(&CDaoZulpasDataFirma::FillComboZdroj, m.korekce_zdr);
        return 1;
    case kIdStred:
        kategorie(&CDaoZulpasDataFirma::FillComboStred, m.korekce_str);
        return 1;
    case kIdCinnost:
        kategorie(&CDaoZulpasDataFirma::FillComboCinnost, m.korekce_cin);
        return 1;
    case kIdZakazka:
        kategorie(&CDaoZulpasDataFirma::FillComboZakazka, m.korekce_zak);
        return 1;
    default:
        return 0;
    }
}

// The changed part goes first, followed by the other two parts of the same number. The handlers
// below keep this argument order for their own part.
int CBoKUmediaWiz::OnDokladCis1Changed(int smer, CAoKontrolaPrvek& h, int typ,
                                       const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.doklad_cis1, m_medium.doklad_cis2,
                      m_medium.doklad_cis3);
}

int CBoKUmediaWiz::OnDokladCis2Changed(int smer, CAoKontrolaPrvek& h, int typ,
                                       const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.doklad_cis2, m_medium.doklad_cis1,
                      m_medium.doklad_cis3);
}

int CBoKUmediaWiz::OnDokladCis3Changed(int smer, CAoKontrolaPrvek& h, int typ,
                                       const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.doklad_cis3, m_medium.doklad_cis2,
                      m_medium.doklad_cis1);
}

int CBoKUmediaWiz::OnSoubCis1Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.soub_cis1, m_medium.soub_cis2,
                      m_medium.soub_cis3);
}

int CBoKUmediaWiz::OnSoubCis2Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.soub_cis2, m_medium.soub_cis1,
                      m_medium.soub_cis3);
}

// m_beznyUcet is tested after the exchange, so it already holds the new choice. Switching to 0
// ("Nepoužívat") also clears both accounts, so that no unused account is saved with the medium.
int CBoKUmediaWiz::OnBeznyUcetChanged(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    if (ExchangeValue(smer, h, typ, p) && m_beznyUcet == 0)
        m_medium.bezny_ucet_md = m_medium.bezny_ucet_dal = 0;
    return 0;
}

int CBoKUmediaWiz::OnSpojovaciUcetChanged(int smer, CAoKontrolaPrvek& h, int typ,
                                          const KontrolaPole& p)
{
    if (ExchangeValue(smer, h, typ, p) && m_spojovaciUcet == 0)
        m_medium.spoj_ucet_md = m_medium.spoj_ucet_dal = 0;
    return 0;
}

bool CBoKUmediaWiz::ZrusitPolozku(quint8 skupina, quint8 poradi)
{
    CBoVector<CAoVetnaPolozka>& polozky = GetSkupina(skupina);
    for (std::size_t i = 0; i < polozky.GetSize(); ++i) {
        if (polozky[i].poradi != poradi)
            continue;
        polozky.RemoveAt(i);
        // Starts at i because the removal moved the next item there. Removing order 2 from 1, 2,
        // 3, 4 leaves 1, 3, 4, which becomes 1, 2, 3.
        for (std::size_t j = i; j < polozky.GetSize(); ++j)
            polozky[j].poradi = quint8(polozky[j].poradi - 1);
        SetModified(true);
        return true;
    }
    return false;
}

// Expects the item to carry its new order already, while its position still matches the old one.
// With the second of four items changed to order 4, puvodni is 2: taking it out leaves 1, 3, 4,
// renumbered to 1, 2, 3, and InsertByPoradi then receives the item with order 4.
void CBoKUmediaWiz::PresunoutPolozku(quint8 skupina, quint8 puvodni)
{
    CBoVector<CAoVetnaPolozka>& polozky = GetSkupina(skupina);
    // Orders count from 1 and positions from 0. An order of 0 would wrap round to a huge unsigned
    // index, so it is refused along with orders past the end.
    const std::size_t index = std::size_t(puvodni) - 1;
    if (puvodni == 0 || index >= polozky.GetSize())
        return;
    // Has to be a copy, since the element is removed before it is inserted again.
    const CAoVetnaPolozka kopie = polozky[index];
    polozky.RemoveAt(index);
    for (std::size_t i = index; i < polozky.GetSize(); ++i)
        polozky[i].poradi = quint8(polozky[i].poradi - 1);
    polozky.InsertByPoradi(kopie);
    SetModified(true);
}
