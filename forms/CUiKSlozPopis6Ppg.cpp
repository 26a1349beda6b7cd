/*
 * Builds the page of starting values and the default payee, and keeps its controls in step with
 * the controller inside m_mapa. One table, kVychoziPole, drives the layout, the rules and the
 * enabling of the value fields, while polePodle ties a field id to its member in the controller.
 * The public constructors first run the private one, which creates the widgets and the map, and
 * then fill the controller. Both payee buttons end in ZmenitPrijemce, which writes to the
 * controller and reloads the controls from it.
 */
#include "forms/CUiKSlozPopis6Ppg.h"

#include "forms/CUiOrganVyberDlg.h"
#include "forms/ParametryFirmy.h"
#include "forms/SlozPopisOvladace.h"
#include "ui/DlgItem.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace {

using W6 = CBoKSlozPopis6Wiz;

// One value field: its id, type, mask, label and unit.
struct VychoziPole
{
    int id;
    // Passed on to AddRule as the rule's type. RegisterControls also tests it for 19, the type of
    // the two hours fields.
    int typ;
    // The bit UpdateControls hands to IsPoleAktivni, together with the component's code, to learn
    // whether the field is in use.
    quint32 maska;
    const char16_t* popisek;
    const char16_t* jednotka;
};

// In window order: the left column, then the right one.
const VychoziPole kVychoziPole[] = {
    {W6::kIdCtvrtleti, 8, 0x1, u"Čtvrtletí pro zápočet", u""},
    {W6::kIdHodiny, 19, 0x8, u"Hodiny, minuty", u"[hod:min]"},
    {W6::kIdMesicniSazba, 10, 0x20, u"Měsíční sazba v Kč", u"[Kč,hal]"},
    {W6::kIdSazbaJednotky, 10, 0x200, u"Sazba v Kč,hal/Jedn.", u"[Kč,hal]"},
    {W6::kIdProcenta, 10, 0x40, u"Procenta ze základu", u"[%]"},
    {W6::kIdJednotky, 10, 0x80, u"Jednotky (des.číslo)", u"[Jed.]"},
    {W6::kIdCisloDokladu, 5, 0x2000, u"Číslo dokladu", u""},
    {W6::kIdNormohodiny, 19, 0x10, u"Normo-hodiny, minuty", u"[hod:min]"},
    {W6::kIdMesicniSazbaLK, 10, 0x4000000, u"Měsíční sazba v LK", u"[LK]"},
    {W6::kIdPevnaCastkaLK, 5, 0x8000000, u"Pevná částka v LK", u"[LK]"},
    {W6::kIdSmeny, 10, 0x100, u"Počet směn", u"[Směna]"},
};

// Returns the address of a member of d, so the result is valid only while the controller lives.
// The default branch serves kIdCisloDokladu, which has no case of its own; a new field id without
// a case would be bound to the document number as well.
KontrolaPole polePodle(W6& d, int id)
{
    switch (id) {
    case W6::kIdCtvrtleti:
        return &d.m_ctvrtleti;
    case W6::kIdHodiny:
        return &d.m_hodiny;
    case W6::kIdNormohodiny:
        return &d.m_normohodiny;
    case W6::kIdMesicniSazba:
        return &d.m_mesicniSazba;
    case W6::kIdSazbaJednotky:
        return &d.m_sazbaJednotky;
    case W6::kIdProcenta:
        return &d.m_procenta;
    case W6::kIdJednotky:
        return &d.m_jednotky;
    case W6::kIdSmeny:
        return &d.m_smeny;
    case W6::kIdMesicniSazbaLK:
        return &d.m_mesicniSazbaLK;
    case W6::kIdPevnaCastkaLK:
        return &d.m_pevnaCastkaLK;
    default:
        return &d.m_cisloDokladu;
    }
}

} // namespace

// Leaves the controller unfilled: the two public constructors do that in their bodies, when m_mapa
// exists. GetOkno() and Kontext() may be used for m_mapa because the base class is built before
// it.
CUiKSlozPopis6Ppg::CUiKSlozPopis6Ppg(CAoSlozPopisData* data, QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext)
    : CUiXKontrolaPpg(kIdd, stranky, nullptr, kontext),
      m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext()))
{
    using namespace slozpopis;
    setWindowTitle(QStringLiteral("Výchozí"));
    auto* sloupec = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    sloupec->addLayout(radek);
    QGridLayout* mrizky[2] = {nullptr, nullptr};
    for (QGridLayout*& mrizka : mrizky) {
        auto* ramec = new QGroupBox(this);
        mrizka = new QGridLayout(ramec);
        radek->addWidget(ramec);
    }
    for (int i = 0; i < int(std::size(kVychoziPole)); ++i) {
        const VychoziPole& pole = kVychoziPole[i];
        // The first six entries form the left column and the rest the right one: entry 5
        // (kIdJednotky) lands in left row 5, entry 7 (kIdNormohodiny) in right row 1. An entry
        // added to or moved within the table shifts this split, so the number 6 has to follow it.
        const bool pravy = i >= 6;
        QWidget* ramec = mrizky[pravy]->parentWidget();
        const int r = pravy ? i - 6 : i;
        // "Počet směn" stands one line lower, as in the left column "Jednotky".
        const int r2 = pole.id == W6::kIdSmeny ? 5 : r;
        mrizky[pravy]->addWidget(Popisek(ramec, QString::fromUtf16(pole.popisek)), r2, 0);
        auto* edit = Pole(ramec, pole.id);
        edit->setAlignment(Qt::AlignRight);
        mrizky[pravy]->addWidget(edit, r2, 1);
        mrizky[pravy]->addWidget(Popisek(ramec, QString::fromUtf16(pole.jednotka)), r2, 2);
    }
    auto* prijemce = new QGridLayout;
    sloupec->addLayout(prijemce);
    prijemce->addWidget(Popisek(this, QStringLiteral("Příjmce srážky")), 0, 0);
    prijemce->addWidget(Pole(this, W6::kIdPrijemceText), 0, 1);
    auto* vyber = new QPushButton(QStringLiteral("Výběr..."), this);
    SetDlgCtrlID(vyber, W6::kIdVyber);
    prijemce->addWidget(vyber, 0, 2);
    prijemce->addWidget(Pole(this, W6::kIdBankaText), 1, 1);
    auto* nezadano = new QPushButton(QStringLiteral("<Nezadáno>"), this);
    SetDlgCtrlID(nezadano, W6::kIdNezadano);
    prijemce->addWidget(nezadano, 1, 2);
    sloupec->addStretch();
    connect(vyber, &QPushButton::clicked, this, [this] { OnVyber(); });
    connect(nezadano, &QPushButton::clicked, this, [this] { OnNezadano(); });
}

CUiKSlozPopis6Ppg::CUiKSlozPopis6Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint8 trida,
                                     quint8 podskupina, QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext)
    : CUiKSlozPopis6Ppg(data, stranky, kontext)
{
    m_mapa.GetData().InitNew(obdobi, trida, podskupina);
}

CUiKSlozPopis6Ppg::CUiKSlozPopis6Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint16 kod,
                                     const CAoPopisSlozka& definice,
                                     QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext)
    : CUiKSlozPopis6Ppg(data, stranky, kontext)
{
    m_mapa.GetData().InitFromPopis(obdobi, kod, definice);
}

void CUiKSlozPopis6Ppg::RegisterControls()
{
    CUiXKontrolaPpg::RegisterControls();
    W6& d = m_mapa.GetData();
    // In rule order: the value fields as the table of masks lists them, then the payee.
    for (const int id : {W6::kIdCtvrtleti, W6::kIdHodiny, W6::kIdNormohodiny, W6::kIdMesicniSazba,
                         W6::kIdSazbaJednotky, W6::kIdProcenta, W6::kIdJednotky, W6::kIdSmeny,
                         W6::kIdMesicniSazbaLK, W6::kIdPevnaCastkaLK, W6::kIdCisloDokladu}) {
        // The result is dereferenced without a test against the end of the table, so each id
        // listed above must have an entry in kVychoziPole.
        const auto pole = std::find_if(std::begin(kVychoziPole), std::end(kVychoziPole),
                                       [id](const VychoziPole& p) { return p.id == id; });
        // The hours fields read an empty field as no value (-1 minutes) and show 0 as a time.
        const int vymena = pole->typ == 19 ? 2 : 1;
        m_mapa.AddRule(id, pole->typ, polePodle(d, id), &W6::OnZmenaPole, false, 0, vymena);
    }
    m_mapa.AddRule(W6::kIdVyber, 85);
    m_mapa.AddRule(W6::kIdNezadano, 85);
    // Both texts start disabled, since they only show the payee held by the controller; the payee
    // itself changes through ZmenitPrijemce.
    m_mapa.AddRule(W6::kIdPrijemceText, 1, &d.m_prijemceText, nullptr, false, kStavDisabled);
    m_mapa.AddRule(W6::kIdBankaText, 1, &d.m_bankaText, nullptr, false, kStavDisabled);
}

void CUiKSlozPopis6Ppg::UpdateControls()
{
    const W6& d = m_mapa.GetData();
    for (const VychoziPole& pole : kVychoziPole)
        m_mapa.SetDisabled(pole.id, !d.IsPoleAktivni(d.m_kod, pole.maska));
    // Classes 4 and 5 are the ones with a payee. For another class all four payee controls are
    // locked; for class 4 the two buttons are released, while the two texts are released and then
    // disabled again, because they are for display.
    const bool sPrijemcem = d.m_trida == 4 || d.m_trida == 5;
    m_mapa.SetLocked(W6::kIdVyber, !sPrijemcem);
    m_mapa.SetLocked(W6::kIdNezadano, !sPrijemcem);
    m_mapa.SetLocked(W6::kIdPrijemceText, !sPrijemcem);
    m_mapa.SetLocked(W6::kIdBankaText, !sPrijemcem);
    if (sPrijemcem) {
        m_mapa.SetDisabled(W6::kIdPrijemceText, true);
        m_mapa.SetDisabled(W6::kIdBankaText, true);
    }
}

// Takes 0 as "no payee" and does nothing in read-only mode. LoadControls has to come last: it
// shows what the controller holds, so before SetPrijemce it would bring back the old payee.
void CUiKSlozPopis6Ppg::ZmenitPrijemce(qint32 organizace)
{
    CBoKSlozPopis6Wiz& d = m_mapa.GetData();
    if (d.IsReadOnly())
        return;
    d.SetPrijemce(organizace);
    d.MarkModified();
    LoadControls();
}

void CUiKSlozPopis6Ppg::OnVyber()
{
    // A function set by SetVyberOrganizace replaces the organisation dialog. A result of 0 means
    // that nothing was picked, so the payee already held is passed on: with 15 held, a result of 0
    // gives 15 and a result of 20 gives 20.
    const qint32 organizace = m_vyber ? m_vyber(this) : VybratOrganizaci(this, Kontext());
    ZmenitPrijemce(organizace != 0 ? organizace : m_mapa.GetData().m_prijemce);
}

qint32 CUiKSlozPopis6Ppg::VybratOrganizaci(QWidget* rodic, const CBoFormKontext& kontext)
{
    // A payee may be an organisation of any kind.
    CUiOrganVyberDlg vyber(0, 0, kontext, rodic);
    return vyber.exec() == CUiOrganVyberDlg::kVybrano ? vyber.GetOrganizace() : 0;
}

// Hands 0 straight to ZmenitPrijemce, because OnVyber would turn a 0 back into the payee already
// held.
void CUiKSlozPopis6Ppg::OnNezadano()
{
    ZmenitPrijemce(0);
}
