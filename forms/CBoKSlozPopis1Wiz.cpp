/*
 * Moves a wage-component definition between its packed form and the fields of a sheet page.
 * InitNew or InitFromPopis first sets class and sub-group through InitZaklad; InitFromPopis then
 * also unpacks the definition's bits into flags. SetupControl fills four lists from those fields
 * and the component catalogue, so it has to follow one of the two. Validate reports the first
 * failing check, and GetDanZapocet, GetSazbaProc and GetInformace pack the fields again.
 */
#include "forms/CBoKSlozPopis1Wiz.h"

#include "common/Language.h"
#include "common/Money.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/base/CAoPopisSlozkaText.h"
#include "payroll/base/CAoRozlozeni.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/PrintfFormat.h"

#include <array>

namespace {

// Tax treatment bits 1 and 2 (annual and special rates) carry a rate of their own.
constexpr quint8 kTridySeSazbou = 0x06;
constexpr quint16 kInfoMenu = 0x01;
constexpr quint16 kInfoOddelovac = 0x02;
constexpr quint16 kInfoFixni = 0x04;
constexpr quint16 kInfoTrvala = 0x80;
// The bits of an existing component's word that the page does not edit.
constexpr quint16 kInfoPrenesene = 0xff7c;
constexpr quint8 kDanSocialni = 0x08;
constexpr quint8 kDanZdravotni = 0x10;
constexpr quint8 kDanPrumer = 0x20;
constexpr quint8 kDanSsp = 0x40;
constexpr quint16 kPosledniKodSMetodou = 5999;

QString text(int id)
{
    QString vysledek;
    LoadStringJazyk(vysledek, id, 1);
    return vysledek;
}

// The two lists run in parallel: the data at an index belongs to the text at the same index, so
// both must grow together.
void pridat(CAoKontrolaPrvek& prvek, const QString& polozka, qint32 data)
{
    prvek.m_polozky.append(polozka);
    prvek.m_data.append(data);
}

// Null while the context has no time state; callers test for it before they touch the catalogue.
CBoSlozkyStav* katalog(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? &kontext.GetSlozkyStav() : nullptr;
}

} // namespace

CBoKSlozPopis1Wiz::CBoKSlozPopis1Wiz(CAoSlozPopisData* data, qint32 id, const CAoParamDDX& param)
    : CBoKSlozPopisZaklad(data, id, param)
{
    CBoKSlozPopis1Wiz::SetDefaults();
}

void CBoKSlozPopis1Wiz::SetDefaults()
{
    SetDefaultsZaklad();
    m_rok = 0;
    m_obdobi = CAoObdobi();
    m_mnemo.clear();
    m_nazev.clear();
    m_zkratka.clear();
    m_klavesa.clear();
    m_stalost = 0;
    m_vypocet = 0;
    m_novyKod = 0;
    m_vMenu = 1;
    m_oddelovac = 0;
    m_mesicText.clear();
    m_rokText.clear();
    m_danTrida = 1;
    m_sazba = 0.0;
    m_socialni = 1;
    m_zdravotni = 1;
    m_prumer = 1;
    m_ssp = 1;
    m_vypocetPovolen = 1;
}

void CBoKSlozPopis1Wiz::InitObdobi(const CAoObdobi& obdobi)
{
    m_obdobi = obdobi;
    // The shown month and year come from the context's current period, not from the argument,
    // which is only kept in m_obdobi. Without a time state a default period stands in.
    const CAoObdobi aktualni =
        GetKontext().GetCasovyStav() ? GetKontext().GetAktualniObdobi() : CAoObdobi();
    m_rok = aktualni.rok;
    m_mesicText = aktualni.FormatNazevMesice(0);
    m_rokText = platform::formatPrintf(u"%4.4i", {int(aktualni.rok)});
}

void CBoKSlozPopis1Wiz::InitNew(const CAoObdobi& obdobi, quint8 trida, quint8 podskupina)
{
    InitZaklad(trida, podskupina, false);
    InitObdobi(obdobi);
    m_mnemo.clear();
    m_vypocetPovolen = 1;
    // Classes above 2 start with no tax class and none of the four insurance and average flags.
    if (trida > 2) {
        m_danTrida = 0;
        m_sazba = 0.0;
        m_socialni = m_zdravotni = m_prumer = m_ssp = 0;
    }
    // Classes 2 and 4 start as monthly and class 5 as permanent; the other classes keep the value
    // m_stalost already has.
    if (trida == 2 || trida == 4)
        m_stalost = 1;
    else if (trida == 5)
        m_stalost = 0;
}

void CBoKSlozPopis1Wiz::InitFromPopis(const CAoObdobi& obdobi, quint16 kod,
                                      const CAoPopisSlozka& definice)
{
    InitZaklad(kod, definice);
    InitObdobi(obdobi);
    CAoPopisSlozkaText texty;
    if (const CBoSlozkyStav* slozky = katalog(GetKontext());
        slozky && slozky->FindText(kod, texty)) {
        m_mnemo = texty.mnemo;
        m_nazev = texty.nazev;
        m_zkratka = texty.zkratka;
        // A null character means no shortcut key; it must become an empty string, not a string
        // holding one null character.
        m_klavesa = texty.zkrklav.isNull() ? QString() : QString(texty.zkrklav);
    }
    // The stored bit and the field have opposite senses: bit 0x80 set gives 0 (permanent).
    // GetInformace turns it back the same way.
    m_stalost = (definice.informace & kInfoTrvala) ? 0 : 1;
    m_vypocet = definice.vypocet;
    m_vMenu = (definice.informace & kInfoMenu) ? 1 : 0;
    m_oddelovac = (definice.informace & kInfoOddelovac) ? 1 : 0;
    m_socialni = (definice.danzapocet & kDanSocialni) ? 1 : 0;
    m_zdravotni = (definice.danzapocet & kDanZdravotni) ? 1 : 0;
    // Needs m_vypocet from above: for the two methods without an average the stored bit 0x20 is
    // ignored, so the flag comes out 0.
    m_prumer = (definice.danzapocet & kDanPrumer) && !IsVypocetBezPrumeru(m_vypocet) ? 1 : 0;
    m_ssp = (definice.danzapocet & kDanSsp) ? 1 : 0;
    m_danTrida = definice.danzapocet & 0x07;
    // Only tax classes 2, 4 and 6 meet the mask 0x06. The stored rate is in hundredths, so 1500 is
    // shown as 15.0.
    m_sazba = (m_danTrida & kTridySeSazbou) ? definice.sazbaproc / 100.0 : 0.0;

    m_vypocetPovolen = 1;
    const CBoSlozkyStav* slozky = katalog(GetKontext());
    if (!slozky)
        return;
    const auto metoda = slozky->GetRozlozeni().find(m_vypocet);
    if (metoda == slozky->GetRozlozeni().end())
        return;
    // One bit for the class and sub-group, tested against the mask of classes (druh) that a method
    // serves.
    const quint8 bit = GetTridaVypoctu(m_trida, m_podskupina);
    const bool bezMetod =
        m_trida == 3 || m_trida == 6 || (m_trida == 2 && m_podskupina >= 3 && m_podskupina <= 5);
    if (bezMetod)
        m_vypocetPovolen = 0;
    else if (bit != 0 && m_vypocet != Vypocet::NEZADAN && (metoda->second.druh & bit) == 0)
        m_vypocetPovolen = 0;
}

int CBoKSlozPopis1Wiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    const CBoSlozkyStav* slozky = katalog(GetKontext());
    // The catalogue's default word, not the edited definition, decides whether a component is
    // fixed and so needs no method.
    const bool fixni = slozky && (slozky->GetDefaultInformace(m_kod) & kInfoFixni);
    if (m_kod <= kPosledniKodSMetodou && !fixni && m_vypocet == Vypocet::NEZADAN)
        return kChybaVypocet;
    // With no code of its own, the component needs one picked from the list that NaplnitNovyKod
    // fills.
    if (m_kod == 0 && m_novyKod == 0)
        return kChybaSkupina;
    if (m_nazev.isEmpty())
        return kChybaNazev;
    if (m_zkratka.isEmpty())
        return kChybaZkratka;
    return 0;
}

int CBoKSlozPopis1Wiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has items is left alone, so a repeated call cannot add them twice.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    switch (controlId) {
    case kIdDruh:
        NaplnitDruh(*prvek);
        return 1;
    case kIdVypocet:
        NaplnitVypocet(*prvek);
        return 1;
    case kIdNovyKod:
        // An existing component keeps its code, so its list stays empty, yet the control still
        // counts as handled.
        if (!m_definice)
            NaplnitNovyKod(*prvek);
        return 1;
    case kIdDanTrida:
        NaplnitDanTridu(*prvek);
        return 1;
    default:
        return 0;
    }
}

void CBoKSlozPopis1Wiz::NaplnitDruh(CAoKontrolaPrvek& prvek) const
{
    // One item only, its caption id computed from the class: class 1 with sub-group 3 gives 28130,
    // class 4 gives 27400. A class outside 1 to 6 gets an empty caption.
    int id = 0;
    if (m_trida == 1)
        id = 28100 + 10 * m_podskupina;
    else if (m_trida == 2)
        id = 28200 + 10 * m_podskupina;
    else if (m_trida >= 3 && m_trida <= 6)
        id = 27000 + 100 * m_trida;
    pridat(prvek, id ? text(id) : QString(), m_podskupina);
}

void CBoKSlozPopis1Wiz::NaplnitVypocet(CAoKontrolaPrvek& prvek)
{
    const CBoSlozkyStav* slozky = katalog(GetKontext());
    if (!slozky)
        return;
    const auto polozka = [](quint8 vypocet, const CAoRozlozeni& rozlozeni) -> QString {
        // The second line of the method's text is its description; value(1) gives an empty string
        // when there is no second line.
        const QString popis = text(rozlozeni.textId).split(u'\n').value(1);
        return popis + QStringLiteral(" : ") + GetVypocetText(vypocet);
    };
    const quint8 bit = GetTridaVypoctu(m_trida, m_podskupina);
    for (const auto& [vypocet, rozlozeni] : slozky->GetRozlozeni()) {
        // A class bit of 0 offers no method from the table.
        if (bit != 0 && (rozlozeni.druh & bit))
            pridat(prvek, polozka(vypocet, rozlozeni), vypocet);
    }
    const auto soucasna = slozky->GetRozlozeni().find(m_vypocet);
    // Nothing to add when the current method is unknown to the table or was already listed by the
    // loop.
    if (soucasna == slozky->GetRozlozeni().end() || (bit != 0 && (soucasna->second.druh & bit)))
        return;
    // A method the class may not use stays shown, unchangeable, on an existing component; a
    // new component is not offered it.
    if (m_kod != 0) {
        m_vypocetPovolen = 0;
        pridat(prvek, polozka(m_vypocet, soucasna->second), m_vypocet);
    }
}

void CBoKSlozPopis1Wiz::NaplnitNovyKod(CAoKontrolaPrvek& prvek) const
{
    const CBoSlozkyStav* slozky = katalog(GetKontext());
    if (!slozky)
        return;
    // Class 2 with sub-group 3 gives 2300, and the five blocks are then 2340 to 2349 up to 2380 to
    // 2389.
    const quint16 zaklad = quint16(m_trida * 1000 + m_podskupina * 100);
    for (int blok = 0; blok < 5; ++blok) {
        const quint16 od = quint16(zaklad + 40 + 10 * blok);
        quint16 kod = 0;
        // The item carries the free code found in its block. A block with no free code is left
        // out, so the list can end up shorter than five or empty.
        if (slozky->NextFreeKod(od, quint16(od + 9), kod))
            pridat(prvek, text(4583 + blok), kod);
    }
}

void CBoKSlozPopis1Wiz::NaplnitDanTridu(CAoKontrolaPrvek& prvek)
{
    // Pairs of caption id and tax class. The values go straight into the low three bits of the tax
    // byte, so they are not consecutive.
    static constexpr std::array<std::pair<int, qint32>, 5> kTridy = {
        {{5982, 0}, {5983, 1}, {5984, 2}, {5985, 4}, {5986, 6}}};
    for (const auto& [id, trida] : kTridy)
        pridat(prvek, text(id), trida);
}

quint8 CBoKSlozPopis1Wiz::GetDanZapocet() const
{
    // The class fills the low three bits and the flags the four above. The defaults, class 1 with
    // all four flags at 1, give 0x79.
    quint8 dan = m_danTrida & 0x07;
    if (m_socialni == 1)
        dan |= kDanSocialni;
    if (m_zdravotni == 1)
        dan |= kDanZdravotni;
    if (m_prumer == 1)
        dan |= kDanPrumer;
    if (m_ssp == 1)
        dan |= kDanSsp;
    return dan;
}

qint16 CBoKSlozPopis1Wiz::GetSazbaProc() const
{
    // Rounded because a product such as 0.29 * 100.0 falls just below 29 in binary and plain
    // truncation would store 28.
    return qint16(RoundToInt(m_sazba * 100.0));
}

quint16 CBoKSlozPopis1Wiz::GetInformace() const
{
    quint16 informace = 0;
    if (m_stalost == 0)
        informace |= kInfoTrvala;
    if (m_vMenu == 1)
        informace |= kInfoMenu;
    if (m_oddelovac == 1)
        informace |= kInfoOddelovac;
    // Bits edited elsewhere survive: a stored 0x95 passes on 0x14, while 0x80, 0x02 and 0x01 come
    // from the fields alone.
    if (m_definice)
        informace |= m_definice->informace & kInfoPrenesene;
    return informace;
}
